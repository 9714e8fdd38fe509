#pragma once
// Helpers of the tests on a real X display: pumping events until something holds, xdotool.

#include "pump.h"

#include <QApplication>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using testsupport::pumpUntil;

// Lets events that are not supposed to do anything arrive before the test looks.
inline void settle(int ms = 300)
{
    testsupport::pumpFor(ms);
}

inline void xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(process.waitForFinished(10000)) << "xdotool did not end";
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Saves the whole screen, as the user would see it, for a person to look at.
inline QString screenshot(const QString &name)
{
    const QString dir = qEnvironmentVariable("POMKU_BINARY_DIR", QStringLiteral(".")) + QStringLiteral("/screenshots");
    QProcess::execute(QStringLiteral("mkdir"), {QStringLiteral("-p"), dir});
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    return path;
}
