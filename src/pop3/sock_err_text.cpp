/*
 * Turns socket and name-lookup failures into Windows Sockets error codes, and those codes into
 * display text. POSIX errno values go through one fixed table and getaddrinfo results through a
 * switch. SockErrText then looks the resulting code up in the text table. Each lookup is a linear
 * scan of a small constant array. A code missing from the text table is shown as its number in
 * parentheses, and an errno with no counterpart passes through unchanged, so it still reaches the
 * user as "(n)".
 */
#include "pop3/sock_err_text.h"

#include <cerrno>
#include <netdb.h>

namespace pop3 {
namespace {

struct ErrText {
    int code;
    const char16_t *text;
};

// SockErrText returns the first row whose code matches, so a code listed twice would hide its
// later text.
constexpr ErrText kTexts[] = {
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

struct ErrnoCode {
    int err;
    int code;
};

// Several errno values share one code (EACCES and EPERM both give 10013, ECONNRESET and EPIPE both
// give 10054), so the mapping cannot be reversed to recover the errno.
constexpr ErrnoCode kErrnoCodes[] = {
    {EINTR, 10004},           {EACCES, 10013},         {EPERM, 10013},
    {EFAULT, 10014},          {EINVAL, 10022},         {EMFILE, 10024},
    {ENFILE, 10024},          {EAGAIN, 10035},         {EINPROGRESS, 10035},
    {EALREADY, 10037},        {ENOTSOCK, 10038},       {EBADF, 10038},
    {EDESTADDRREQ, 10039},    {EMSGSIZE, 10040},       {EPROTOTYPE, 10041},
    {ENOPROTOOPT, 10042},     {EPROTONOSUPPORT, 10043}, {ESOCKTNOSUPPORT, 10044},
    {EOPNOTSUPP, 10045},      {EPFNOSUPPORT, 10046},   {EAFNOSUPPORT, 10047},
    {EADDRINUSE, 10048},      {EADDRNOTAVAIL, 10049},  {ENETDOWN, 10050},
    {ENETUNREACH, 10051},     {ENETRESET, 10052},      {ECONNABORTED, 10053},
    {ECONNRESET, 10054},      {EPIPE, 10054},          {ENOBUFS, 10055},
    {ENOMEM, 10055},          {EISCONN, 10056},        {ENOTCONN, 10057},
    {ESHUTDOWN, 10058},       {ETIMEDOUT, 10060},      {ECONNREFUSED, 10061},
    {EHOSTDOWN, 10064},       {EHOSTUNREACH, 10065},
};

} // namespace

QString SockErrText(int code)
{
    for (const ErrText &row : kTexts)
        if (row.code == code)
            return QString::fromUtf16(row.text);
    // Example: SockErrText(0) gives "(0)", and an errno passed through unchanged, such as 2, gives
    // "(2)".
    return QLatin1Char('(') + QString::number(code) + QLatin1Char(')');
}

int wsaCodeFromErrno(int err)
{
    // Success stays 0 without scanning the table.
    if (err == 0)
        return 0;
    for (const ErrnoCode &row : kErrnoCodes)
        if (row.err == err)
            return row.code;
    // No WSA counterpart: the errno itself, shown as "(n)".
    return err;
}

int wsaCodeFromLookup(int eaiError)
{
    // Example: EAI_NONAME gives 11001, which has a text; an EAI_* value not named here, such as
    // EAI_FAIL, falls to the default 11003.
    switch (eaiError) {
    case 0:
        return 0;
    case EAI_NONAME:
        return 11001;
    case EAI_AGAIN:
        return 11002;
#ifdef EAI_NODATA
    case EAI_NODATA:
        return 11004;
#endif
#ifdef EAI_ADDRFAMILY
    case EAI_ADDRFAMILY:
        return 11004;
#endif
    // EAI_SYSTEM leaves the real cause in errno, so errno is read here before anything else can
    // change it; an errno of 0 falls back to 11003, so a failed lookup never reads as success.
    case EAI_SYSTEM: {
        const int code = wsaCodeFromErrno(errno);
        return code != 0 ? code : 11003;
    }
    default:
        return 11003;
    }
}

} // namespace pop3
