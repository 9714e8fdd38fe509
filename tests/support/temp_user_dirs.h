#pragma once
// Points the per-user config, data and runtime folders at a fresh temporary folder for one
// test, so the settings store and the list files start empty.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TempUserDirsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old[3];
};
