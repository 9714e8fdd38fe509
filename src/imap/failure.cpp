/*
 * Turns a Failure into the message the user reads. Each reason has its own fixed sentence in the
 * program's voice, and the server's own words, when there are any, follow it on a new line. None
 * yields an empty text, so a caller can test the result for emptiness to learn that there was
 * nothing to report.
 */
#include "imap/failure.h"

namespace imap {

QString failureText(Failure failure, const QString &serverText)
{
    QString text;
    switch (failure) {
    case Failure::None:
        // None returns at once, so even a non-empty serverText gives an empty result.
        return QString();
    case Failure::Connect:
        text = QStringLiteral("IMAPｻｰﾊﾞにつながらないぜ");
        break;
    case Failure::Tls:
        text = QStringLiteral("IMAPｻｰﾊﾞと暗号化できなかったぜ");
        break;
    case Failure::Greeting:
        text = QStringLiteral("IMAPｻｰﾊﾞに断られたぜ");
        break;
    case Failure::PlainLogin:
        text = QStringLiteral("このｻｰﾊﾞは暗号化しないとﾛｸﾞｲﾝさせてくれないぜ");
        break;
    case Failure::Unsendable:
        text = QStringLiteral("ﾕｰｻﾞ名かﾊﾟｽﾜｰﾄﾞに改行が入ってるぜ");
        break;
    case Failure::LoginRefused:
        text = QStringLiteral("ﾕｰｻﾞ名かﾊﾟｽﾜｰﾄﾞが違うみたいだぜ");
        break;
    case Failure::NoSafeLogin:
        text = QStringLiteral("安全にﾛｸﾞｲﾝする方法がないぜ");
        break;
    case Failure::NoSecret:
        text = QStringLiteral("ﾊﾟｽﾜｰﾄﾞかﾄｰｸﾝが手に入らないぜ");
        break;
    case Failure::FolderRefused:
        text = QStringLiteral("ﾌｫﾙﾀﾞが開けなかったぜ");
        break;
    case Failure::CommandRefused:
        text = QStringLiteral("IMAPｻｰﾊﾞがｺﾏﾝﾄﾞを受け付けなかったぜ");
        break;
    case Failure::ValidityChanged:
        text = QStringLiteral("ﾌｫﾙﾀﾞが作り直されたから、もう一度ﾁｪｯｸしてくれだぜ");
        break;
    case Failure::TooManyMessages:
        text = QStringLiteral("ﾌｫﾙﾀﾞのﾒｰﾙが多すぎて数えきれないぜ");
        break;
    case Failure::ServerBye:
        text = QStringLiteral("IMAPｻｰﾊﾞが途中で切っちまったぜ");
        break;
    case Failure::ProtocolFault:
        text = QStringLiteral("IMAPｻｰﾊﾞの返事がおかしいぜ");
        break;
    case Failure::Closed:
        text = QStringLiteral("IMAPｻｰﾊﾞとの接続が切れたぜ");
        break;
    case Failure::TimeUp:
        text = QStringLiteral("IMAPｻｰﾊﾞから返事がないぜ");
        break;
    case Failure::NoIdle:
        text = QStringLiteral("このｻｰﾊﾞはIDLEできないから、いつものﾀｲﾏｰでﾁｪｯｸするぜ");
        break;
    }
    // An empty serverText adds nothing. Otherwise it follows a line break: LoginRefused with the
    // server text "AUTHENTICATIONFAILED" gives the login sentence, a newline, then that text.
    if (!serverText.isEmpty())
        text += QStringLiteral("\n") + serverText;
    return text;
}

} // namespace imap
