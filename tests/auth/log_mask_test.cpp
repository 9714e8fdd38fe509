/*
 * Checks auth::commandForLog, which rewrites a command line for the log with each secret argument
 * replaced by one fixed run of 30 stars, whatever its length.
 */
#include "auth/log_mask.h"

#include <gtest/gtest.h>

namespace {

TEST(LogMask, HidesEverySecret)
{
    const QString stars = QStringLiteral("******************************");
    struct Row {
        QString line;
        bool inside;
        QString shown;
    };
    // inside marks a line sent within an AUTH exchange: the whole line is masked, even an empty
    // one, except the lone "*" that cancels it. Outside, only verb and mechanism stay; the PASS
    // verb is shown upper case, and IMAP LOGIN hides the user name too.
    const Row rows[] = {
        {QStringLiteral("PASS secret"), false, QStringLiteral("PASS ") + stars},
        {QStringLiteral("pass secret with blanks"), false, QStringLiteral("PASS ") + stars},
        {QStringLiteral("USER alice"), false, QStringLiteral("USER alice")},
        {QStringLiteral("APOP alice c4c9334bac560ecc979e58001b3e22fb"), false, QStringLiteral("APOP alice ") + stars},
        {QStringLiteral("AUTH PLAIN AGFsaWNlAHNlY3JldA=="), false, QStringLiteral("AUTH PLAIN ") + stars},
        {QStringLiteral("AUTH CRAM-MD5"), false, QStringLiteral("AUTH CRAM-MD5")},
        {QStringLiteral("AUTH"), false, QStringLiteral("AUTH")},
        {QStringLiteral("a1 AUTHENTICATE XOAUTH2 dXNlcj1hAWF1dGg9QmVhcmVyIHQBAQ=="), false,
         QStringLiteral("a1 AUTHENTICATE XOAUTH2 ") + stars},
        {QStringLiteral("a2 LOGIN alice \"pass word\""), false, QStringLiteral("a2 LOGIN ") + stars},
        {QStringLiteral("dGltIGI5MTNhNjAyYzdlZGE3YTQ5NWI0ZTZlNzMzNGQzODkw"), true, stars},
        {QStringLiteral(""), true, stars},
        {QStringLiteral("*"), true, QStringLiteral("*")},
        {QStringLiteral("STAT"), false, QStringLiteral("STAT")},
        {QStringLiteral("TOP 1 5"), false, QStringLiteral("TOP 1 5")},
    };
    for (const Row &row : rows)
        EXPECT_EQ(auth::commandForLog(row.line, row.inside), row.shown) << row.line.toStdString();
}

} // namespace
