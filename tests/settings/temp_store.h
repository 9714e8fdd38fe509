/*
 * A fixture that swaps the two XDG variables for its own folders in SetUp and restores the saved
 * values in TearDown, so a test's config and data land under root().
 */
#pragma once
// Points the per-user config and data folders at a fresh temporary folder for one test.

#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

class TempStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An invalid temporary folder stops the test before any variable is changed.
        ASSERT_TRUE(m_dir.isValid());
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        m_oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/data")));
    }
    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        qputenv("XDG_DATA_HOME", m_oldData);
    }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
    QByteArray m_oldData;
};
