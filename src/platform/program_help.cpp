/*
 * Builds the "--help" text from three parts: a usage line with the program's name, a purpose
 * paragraph chosen by that name, and the option and file sections both programs share. The name
 * fills both %1 places, in the usage line and in the closing man page pointer.
 */
#include "platform/program_help.h"

namespace platform {
namespace {

// Any name other than "pomku" or "pomkuopt" gets an empty string, so the help runs straight from
// the usage line into the options.
QString purpose(const QString &program)
{
    if (program == QLatin1String("pomku"))
        return QStringLiteral("常駐して POP3 のメールボックスを見回り、届いたメールを一覧に出すぜ。\n"
                              "ゴミメールはあんたのルールで練成(削除)する。アカウントやルールは pomkuopt で決めてくれ。\n");
    if (program == QLatin1String("pomkuopt"))
        return QStringLiteral("ポムク LAN の設定エディタだぜ。アカウント、音、メーラー、起動キー、ゴミメールフィルタを決める。\n"
                              "pomku が動いているときは pomku から開くと、閉じたあとすぐに新しい設定で動くぜ。\n");
    return {};
}

} // namespace

QString helpText(const QString &program)
{
    return QStringLiteral("使い方: %1 [オプション]\n").arg(program) + purpose(program)
        + QStringLiteral("\n"
                         "オプション:\n"
                         "  -h, --help          この説明を出して終わる\n"
                         "  -v, --version       バージョンを出して終わる\n"
                         "  -display 名前       つなぐ X ディスプレイ (既定は $DISPLAY)\n"
                         "  -platform 名前      Qt のプラットフォーム (既定は xcb。X11 か XWayland が要る)\n"
                         "\n"
                         "ファイル:\n"
                         "  $XDG_CONFIG_HOME/pomkucheck/pomkucheck.ini  設定 (普通は ~/.config の下)\n"
                         "  $XDG_DATA_HOME/pomkucheck/                   ゴミメールフィルタ、免除メールアドレス、ゴミメール.txt\n"
                         "\n"
                         "くわしくは man %1 と 読んでね.txt を見てくれよな。\n")
              .arg(program);
}

} // namespace platform
