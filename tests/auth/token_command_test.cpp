/*
 * Tests auth::TokenCommand, which runs an external command and takes its standard output as a
 * token. run() blocks and returns a TokenResult holding either the trimmed token or a one-line
 * error, while start() returns at once and emits finished later. Failures are checked by the
 * substring the error must contain, not by its full text.
 */
#include "auth/token_command.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(TokenCommand, PrintsTheTokenTrimmed)
{
    // printf writes two leading spaces and two trailing newlines. Both are trimmed, and the
    // punctuation . - _ ~ / + = stays in the token.
    const auth::TokenResult r = auth::TokenCommand::run(QStringLiteral("/bin/sh -c \"printf '  ya29.tok-en_1~/+=\\n\\n'\""));
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.token, QStringLiteral("ya29.tok-en_1~/+="));
}

TEST(TokenCommand, FailuresAreToldInOneLine)
{
    struct Row {
        const char *what;
        QString command;
        std::chrono::milliseconds limit;
        const char *says;
    };
    // Each row pairs a failure kind with a time limit and the substring its error must contain.
    // Endless output gets ten seconds so the output limit trips before the timeout. The 300 ms
    // limit against a 30-second sleep exercises the timeout.
    const Row rows[] = {
        {"not found", QStringLiteral("/nonexistent/oauth-helper --client-secret s3cr3t"), 5s, "見つからない"},
        {"empty command", QStringLiteral("   "), 5s, "設定されてない"},
        {"non-zero exit", QStringLiteral("/bin/sh -c \"echo token expired >&2; exit 3\""), 5s, "終了コード3"},
        {"empty output", QStringLiteral("/bin/true"), 5s, "何も出力しなかった"},
        {"two words", QStringLiteral("/bin/echo two words"), 5s, "使えない文字"},
        {"endless output", QStringLiteral("/usr/bin/yes"), 10s, "長すぎる"},
        {"too slow", QStringLiteral("/bin/sleep 30"), 300ms, "終わらない"},
        {"killed", QStringLiteral("/bin/sh -c \"kill -9 $$\""), 5s, "異常終了"},
    };
    for (const Row &row : rows) {
        const auth::TokenResult r = auth::TokenCommand::run(row.command, row.limit);
        EXPECT_FALSE(r.ok()) << row.what;
        EXPECT_TRUE(r.token.isEmpty()) << row.what;
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(row.says))) << row.what << ": " << r.error.toStdString();
        // The not-found row passes a secret as an argument, and no error may echo it back.
        EXPECT_FALSE(r.error.contains(QStringLiteral("s3cr3t"))) << row.what;
    }
    // What a failing command writes to stderr is carried into the error text.
    const auth::TokenResult failed = auth::TokenCommand::run(QStringLiteral("/bin/sh -c \"echo token expired >&2; exit 3\""));
    EXPECT_TRUE(failed.error.contains(QStringLiteral("token expired")));
}

TEST(TokenCommand, RunsWithoutAShell)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("made-by-a-shell"));
    // The command is split into arguments with no shell, so "tok>" plus the path reaches echo as
    // one argument and nothing is redirected.
    const auth::TokenResult r = auth::TokenCommand::run(QStringLiteral("/bin/echo tok>") + target);
    EXPECT_FALSE(r.ok()); // echo printed "tok>..." itself: no redirection happened
    EXPECT_FALSE(QFile::exists(target));
}

TEST(TokenCommand, AsynchronousRunReportsOnce)
{
    auth::TokenCommand command;
    int reports = 0;
    QString token;
    QObject::connect(&command, &auth::TokenCommand::finished, [&](const auth::TokenResult &r) {
        ++reports;
        token = r.token;
    });
    command.start(QStringLiteral("/bin/echo abc"));
    // start() returns before the command ends, so running() is still true here.
    EXPECT_TRUE(command.running());
    QEventLoop loop;
    QObject::connect(&command, &auth::TokenCommand::finished, &loop, &QEventLoop::quit);
    // The five-second timer ends the loop if finished never comes, so the test fails instead of
    // hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    // If finished has already been delivered, entering the loop would wait for the timer, so it is
    // skipped.
    if (reports == 0)
        loop.exec();
    // Delivers any queued second emission before counting, so a double report would show as 2.
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(token, QStringLiteral("abc"));
    EXPECT_FALSE(command.running());
}

} // namespace
