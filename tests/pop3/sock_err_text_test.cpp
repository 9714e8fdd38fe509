/*
 * Checks SockErrText and the two functions that feed it codes. SockErrText turns a Windows-style
 * socket or host-lookup code into a fixed Japanese text, or into the number in parentheses when
 * the code has no row. wsaCodeFromErrno and wsaCodeFromLookup translate POSIX errno values and
 * getaddrinfo EAI_ results into those same codes. So a failure on this platform comes out with the
 * text of the matching table row.
 */
#include "pop3/sock_err_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <netdb.h>

using pop3::SockErrText;

namespace {

// One expected pairing of a code with its exact text, kept as UTF-16 so it compares against
// QString::fromUtf16 without any codec.
struct Row {
    int code;
    const char16_t *text;
};

// The whole table, one row per code.
const Row kTable[] = {
    {10004, u"呼び出しがｷｬﾝｾﾙされました"},
    {10013, u"指定されたｱﾄﾞﾚｽは、ﾌﾞﾛｰﾄﾞｷｬｽﾄﾊﾟｹｯﾄの送信をｻﾎﾟｰﾄしていません"},
    {10014, u"32bitｲﾝﾀｰﾈｯﾄｱﾄﾞﾚｽ指定に誤りがあります"},
    {10022, u"関数の呼び出し順番に誤りがあります"},
    {10024, u"利用可能なﾌｧｲﾙ番号が存在しません"},
    {10035, u"このｿｹｯﾄはﾉﾝﾌﾞﾛｯｷﾝｸﾞ型です"},
    {10036, u"ﾌﾞﾛｯｷﾝｸﾞ呼び出し進行中です"},
    {10037, u"ﾉﾝﾌﾞﾛｯｷﾝｸﾞ型の処理を処理中です"},
    {10038, u"ｿｹｯﾄ以外が指定されました"},
    {10039, u"ﾘﾓｰﾄｱﾄﾞﾚｽが指定されていません"},
    {10040, u"ﾃﾞｰﾀがﾊﾞｯﾌｧを超過したため、切り詰められました"},
    {10041, u"ｿｹｯﾄは指定されたﾌﾟﾛﾄｺﾙをｻﾎﾟｰﾄしていません"},
    {10042, u"ﾌﾟﾛﾄｺﾙのｵﾌﾟｼｮﾝに誤りがあります"},
    {10043, u"指定されたﾌﾟﾛﾄｺﾙはｻﾎﾟｰﾄされていません"},
    {10044, u"指定されたｿｹｯﾄﾀｲﾌﾟはｻﾎﾟｰﾄされていません"},
    {10045, u"指定されたｿｹｯﾄがｻﾎﾟｰﾄしていない操作です"},
    {10046, u"指定されたｱﾄﾞﾚｽﾌｧﾐﾘがｻﾎﾟｰﾄされていません"},
    {10047, u"指定されたﾌﾟﾛﾄｺﾙでは、指定されたｱﾄﾞﾚｽﾌｧﾐﾘがｻﾎﾟｰﾄされていません"},
    {10048, u"指定されたｱﾄﾞﾚｽは使用中です"},
    {10049, u"指定されたｱﾄﾞﾚｽは使用できません"},
    {10050, u"ﾈｯﾄﾜｰｸがﾀﾞｳﾝしています"},
    {10051, u"ﾘﾓｰﾄﾎｽﾄのﾈｯﾄﾜｰｸに接続できません"},
    {10052, u"ﾈｯﾄﾜｰｸから切断されました"},
    {10053, u"ﾈｯﾄﾜｰｸ不良で接続が中止されました"},
    {10054, u"ﾘﾓｰﾄﾎｽﾄから切断されました"},
    {10055, u"ﾊﾞｯﾌｧ領域不足"},
    {10056, u"ｿｹｯﾄはすでに接続されています"},
    {10057, u"ｿｹｯﾄが接続されていません"},
    {10058, u"ｿｹｯﾄがｼｬｯﾄﾀﾞｳﾝされています"},
    {10060, u"接続処理ﾀｲﾑｱｳﾄ"},
    {10061, u"接続が拒否されました"},
    {10064, u"ﾘﾓｰﾄﾎｽﾄがﾀﾞｳﾝしています"},
    {10065, u"ﾎｽﾄへのﾙｰﾄが存在しません"},
    {10067, u"ﾌﾟﾛｾｽが多すぎます"},
    {10091, u"ﾈｯﾄﾜｰｸｻﾌﾞｼｽﾃﾑに通信するための準備ができていません"},
    {10092, u"指定されたﾊﾞｰｼﾞｮﾝはｻﾎﾟｰﾄされていません"},
    {10093, u"WSAStartup関数を呼び出していないか、失敗しました"},
    {11001, u"ﾎｽﾄが見つかりません"},
    {11002, u"権限があるﾎｽﾄが見つかりません"},
    {11003, u"修復不可能なｴﾗｰ"},
    {11004, u"要求された型のﾃﾞｰﾀﾚｺｰﾄﾞがありません"},
};

TEST(SockErrText, EveryCodeOfTheTableHasItsText)
{
    // The row's code is streamed into the failure message, so a mismatch names the code that
    // failed.
    for (const Row &row : kTable)
        EXPECT_EQ(SockErrText(row.code), QString::fromUtf16(row.text)) << row.code;
}

TEST(SockErrText, OtherCodesAreTheNumberInParentheses)
{
    // Zero has no row, so it is formatted like any other unknown code rather than treated as
    // success.
    EXPECT_EQ(SockErrText(0), QStringLiteral("(0)"));
    // 10059 and 10062 lie between codes that do have rows, which shows the lookup matches exact
    // codes, not ranges.
    EXPECT_EQ(SockErrText(10062), QStringLiteral("(10062)"));
    EXPECT_EQ(SockErrText(10059), QStringLiteral("(10059)"));
    // A negative code keeps its sign inside the parentheses.
    EXPECT_EQ(SockErrText(-5), QStringLiteral("(-5)"));
}

TEST(SockErrText, PosixErrorsMapToTheWindowsCodes)
{
    // Pairs of errno value and expected code. Several errno values may share one code, as
    // ECONNRESET and EPIPE do with 10054.
    const std::pair<int, int> rows[] = {
        {0, 0},
        {ECONNREFUSED, 10061},
        {ETIMEDOUT, 10060},
        {ECONNRESET, 10054},
        {EPIPE, 10054},
        {ENETUNREACH, 10051},
        {EHOSTUNREACH, 10065},
        {EAGAIN, 10035},
        {EINPROGRESS, 10035},
        {ECONNABORTED, 10053},
        {EADDRNOTAVAIL, 10049},
        {EMFILE, 10024},
        {ENOTCONN, 10057},
        {EIO, EIO}, // no counterpart: shown as its own number
    };
    for (const auto &[err, code] : rows)
        EXPECT_EQ(pop3::wsaCodeFromErrno(err), code) << err;
}

TEST(SockErrText, LookupFailuresMapToTheHostCodes)
{
    // Zero means the lookup succeeded and stays zero, so no text is looked up for it.
    EXPECT_EQ(pop3::wsaCodeFromLookup(0), 0);
    EXPECT_EQ(pop3::wsaCodeFromLookup(EAI_NONAME), 11001);
    EXPECT_EQ(pop3::wsaCodeFromLookup(EAI_AGAIN), 11002);
    EXPECT_EQ(pop3::wsaCodeFromLookup(EAI_FAIL), 11003);
}

} // namespace
