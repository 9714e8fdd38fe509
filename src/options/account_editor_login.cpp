// The account editor's own column: how mail is received (protocol, folder) and how the login
// goes (mechanism, token command, where the password is kept).

#include "options/account_editor.h"

#include "auth/mechanism.h"
#include "options/controls.h"
#include "options/password_keeping.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace options {
namespace {

// The column right of the design's window.
constexpr int kColumnLeft = 5535;
constexpr int kColumnWidth = 2940;
// 5535 + 2940 + 120 = 8595 twips: the first column, the new column and a right margin.
constexpr int kWindowWidth = kColumnLeft + kColumnWidth + 120;

// The caption of this column's message boxes.
const QString kTitle = QStringLiteral("ポムク");

} // namespace

AccountEditor::~AccountEditor() = default;

// IMAP uses 993 with SSL/TLS (1) and 143 otherwise; every other protocol uses 995 or 110. STARTTLS
// (2) keeps the plain port, so POP3 with STARTTLS gives 110.
int AccountEditor::defaultPort(int proto, int tls)
{
    if (proto == settings::kProtoImap)
        return tls == 1 ? 993 : 143;
    return tls == 1 ? 995 : 110;
}

void AccountEditor::buildReceiveControls()
{
    QGroupBox *frame = makeFrame(this, QStringLiteral("FrameProto"), QStringLiteral("受信の方法"),
                                 {kColumnLeft, 120, kColumnWidth, 975});
    auto *protoLabel = makeLabel(frame, QStringLiteral("LabelProto"), QStringLiteral("ﾌﾟﾛﾄｺﾙ:"), {120, 240});
    ProtoBox = new QComboBox(frame);
    ProtoBox->setObjectName(QStringLiteral("ProtoBox"));
    ProtoBox->setToolTip(QStringLiteral("ﾒｰﾙｻｰﾊﾞとの話し方を選んでくれよな、IMAPならﾌｫﾙﾀﾞも見張れるぜ"));
    ProtoBox->addItems({QStringLiteral("POP3"), QStringLiteral("IMAP")});
    place(ProtoBox, {960, 240, 1815, 270});
    protoLabel->setBuddy(ProtoBox);
    auto *folderLabel = makeLabel(frame, QStringLiteral("LabelFolder"), QStringLiteral("ﾌｫﾙﾀﾞ:"), {120, 600});
    FolderBox = makeTextBox(frame, QStringLiteral("FolderBox"),
                            QStringLiteral("IMAPで見張るﾌｫﾙﾀﾞだぜ、普通はINBOXのままでいいぜ"), {960, 600, 1815, 270});
    FolderBox->setText(QStringLiteral("INBOX"));
    // Off because the protocol box starts at POP3; protocolChosen turns it on for IMAP.
    FolderBox->setEnabled(false);
    folderLabel->setBuddy(FolderBox);
    keepBelowCaption(frame);

    connect(ProtoBox, &QComboBox::currentIndexChanged, this, &AccountEditor::protocolChosen);
    // Inserts the protocol and folder boxes into the tab chain right after the port box.
    QWidget::setTabOrder(Portbox, ProtoBox);
    QWidget::setTabOrder(ProtoBox, FolderBox);
}

void AccountEditor::buildLoginControls()
{
    QGroupBox *frame = makeFrame(this, QStringLiteral("FrameLogin"), QStringLiteral("ﾛｸﾞｲﾝ"),
                                 {kColumnLeft, 1200, kColumnWidth, 2070});
    auto *mechLabel = makeLabel(frame, QStringLiteral("LabelAuthmech"), QStringLiteral("認証方式:"), {120, 240});
    AuthmechBox = new QComboBox(frame);
    AuthmechBox->setObjectName(QStringLiteral("AuthmechBox"));
    AuthmechBox->setToolTip(
        QStringLiteral("普通は自動でいいぜ、ｻｰﾊﾞが名乗る方式がおかしいときだけ選んでくれよな"));
    // Adds one item per stored value from 0 up to XOAuth2's value, with the stored value as the
    // item's data. findData and currentData rely on this.
    for (qint16 value = 0; value <= auth::storeValue(auth::Mechanism::XOAuth2); ++value)
        AuthmechBox->addItem(auth::displayName(auth::mechanismFromStore(value)), int(value));
    place(AuthmechBox, {960, 240, 1815, 270});
    mechLabel->setBuddy(AuthmechBox);

    auto *tokenLabel = makeLabel(frame, QStringLiteral("LabelTokencmd"), QStringLiteral("ﾄｰｸﾝｺﾏﾝﾄﾞ:"), {120, 600});
    TokencmdBox = makeTextBox(frame, QStringLiteral("TokencmdBox"),
                              QStringLiteral("OAuth2のｱｸｾｽﾄｰｸﾝを出力するｺﾏﾝﾄﾞだぜ、ｼｪﾙは通さないぜ"),
                              {120, 870, 1995, 270});
    tokenLabel->setBuddy(TokencmdBox);
    TokenTestButton = makeButton(frame, QStringLiteral("TokenTestButton"), QStringLiteral("試す"),
                                 QStringLiteral("ﾄｰｸﾝｺﾏﾝﾄﾞを一度動かして、ﾄｰｸﾝが出るか確かめるぜ。中身は見せないぜ"),
                                 {2175, 855, 600, 300});
    TokenTestButton->setEnabled(false); // nothing to try while the command is empty
    TokenNote = makeLabel(frame, QStringLiteral("TokenNote"),
                          QStringLiteral("出力がOAuth2のｱｸｾｽﾄｰｸﾝだぜ。\n入れたらﾊﾟｽﾜｰﾄﾞは要らないぜ"),
                          {120, 1200, 2655, 390});
    // Two lines each, broken by hand where the words allow.
    PasswordPlace = makeLabel(frame, QStringLiteral("PasswordPlace"), QString(), {120, 1650, 2655, 390});
    keepBelowCaption(frame);

    // Both the token command and the mechanism lead to loginChanged, which sets the password box,
    // the test button and the label.
    connect(TokencmdBox, &QLineEdit::textChanged, this, &AccountEditor::loginChanged);
    connect(TokenTestButton, &QPushButton::clicked, this, &AccountEditor::tryTokenCommand);
    connect(AuthmechBox, &QComboBox::currentIndexChanged, this, &AccountEditor::loginChanged);
    connect(MailPassWord, &QLineEdit::textEdited, this, [this] {
        // textEdited fires only on user edits, so a password filled in from the store or the
        // keyring is not counted as typed.
        m_passwordTyped = true;
        showPasswordPlace();
    });
    QWidget::setTabOrder(MailPassWord, AuthmechBox);
    QWidget::setTabOrder(AuthmechBox, TokencmdBox);
    QWidget::setTabOrder(TokencmdBox, TokenTestButton);
    // At this point no keyring has been set, so the label says the password goes into the settings
    // file.
    showPasswordPlace();
}

void AccountEditor::widenForOwnColumn()
{
    // Only the width changes; the height set by setUpFixedWindow stays.
    setFixedSize(platform::twipsToPixelsX(kWindowWidth), height());
}

void AccountEditor::setKeyring(const PasswordKeyring *keyring)
{
    m_keyring = keyring;
    // True only for a keyring object that reports itself available. fillReceiveAndLogin reads the
    // keyring only when this is true, so setKeyring has to come before intoform.
    m_keyringRuns = keyring && keyring->available();
    showPasswordPlace();
}

void AccountEditor::protocolChosen(int proto)
{
    // The folder is meant for IMAP only, so the box is editable only then.
    FolderBox->setEnabled(proto == settings::kProtoImap);
    proposeDefaultPort();
}

void AccountEditor::proposeDefaultPort()
{
    // For example, with POP3 and no encryption as the last choice, the text "110" matches.
    // Choosing SSL/TLS then gives "995", while a port such as "2110" stays as it is.
    const int proto = ProtoBox->currentIndex();
    const int tls = TlsBox->currentIndex();
    const QString usual = QString::number(defaultPort(proto, tls));
    // A port other than the usual one of the previous choice is the user's and stays.
    if (Portbox->text().trimmed() == QString::number(defaultPort(m_portProto, m_portTls)))
        Portbox->setText(usual);
    Portbox->setToolTip(QStringLiteral("通常は%1のままでいいぜ").arg(usual));
    // The current choice becomes the baseline for the next proposal, whether or not the text was
    // replaced.
    m_portProto = proto;
    m_portTls = tls;
}

void AccountEditor::loginChanged()
{
    // A token logs in instead of the password.
    MailPassWord->setEnabled(TokencmdBox->text().trimmed().isEmpty());
    // The test button is on only when there is a command and no trial is running.
    TokenTestButton->setEnabled(!TokencmdBox->text().trimmed().isEmpty() && !m_tokenTrial);
    showPasswordPlace();
}

void AccountEditor::tryTokenCommand()
{
    // Only one trial runs at a time, and a blank command is never started.
    if (m_tokenTrial || TokencmdBox->text().trimmed().isEmpty())
        return;
    // Asynchronous, as the checker runs it: the window stays alive while the command works.
    m_tokenTrial = std::make_unique<auth::TokenCommand>();
    connect(m_tokenTrial.get(), &auth::TokenCommand::finished, this, &AccountEditor::tokenTried);
    // The button stays off until tokenTried runs; its loginChanged turns it on again.
    TokenTestButton->setEnabled(false);
    m_tokenTrial->start(TokencmdBox->text().trimmed());
}

void AccountEditor::tokenTried(const auth::TokenResult &result)
{
    // The command object is the sender: it goes once its signal has returned.
    if (m_tokenTrial)
        m_tokenTrial.release()->deleteLater();
    loginChanged();
    if (result.ok()) {
        // Only the token's length is shown, never its content.
        m_services.dialogs.message({QStringLiteral("ﾄｰｸﾝが出たぜ(%1文字)。中身は見せないでおくぜ").arg(result.token.size()),
                                    kTitle, platform::MsgIcon::Information, platform::MsgButtons::Ok, 0});
        return;
    }
    m_services.dialogs.message({result.error, kTitle, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, 0});
}

void AccountEditor::showPasswordPlace()
{
    // The checks run in priority order. A token command wins, then a missing keyring, then a
    // keyring read that failed and was not retyped, then a stored account whose password is in the
    // file and untouched; anything else says the keyring.
    QString text;
    if (!TokencmdBox->text().trimmed().isEmpty())
        text = QStringLiteral("ﾄｰｸﾝで入るから、\nﾊﾟｽﾜｰﾄﾞはしまわなくていいぜ");
    else if (!m_keyringRuns)
        text = QStringLiteral("ﾊﾟｽﾜｰﾄﾞは設定ﾌｧｲﾙに\n符号化してしまうぜ");
    else if (m_passwordUnread && !m_passwordTyped)
        text = QStringLiteral("ﾊﾟｽﾜｰﾄﾞはｷｰﾘﾝｸﾞにあるけど、\n読めなかったぜ");
    else if (m_filled && m_storedPwkeyring != 1 && !m_passwordTyped && !MailPassWord->text().isEmpty())
        text = QStringLiteral("ﾊﾟｽﾜｰﾄﾞは設定ﾌｧｲﾙにあるぜ、\n入れ直すとｷｰﾘﾝｸﾞにしまうぜ");
    else
        text = QStringLiteral("ﾊﾟｽﾜｰﾄﾞはｷｰﾘﾝｸﾞにしまうぜ");
    PasswordPlace->setText(text);
}

void AccountEditor::fillReceiveAndLogin(const settings::Account &a)
{
    // m_filled enables the label's case for a password kept in the settings file.
    m_filled = true;
    // Set without proposing a port, so that the stored port is shown as it is.
    ProtoBox->blockSignals(true);
    ProtoBox->setCurrentIndex(a.Proto == settings::kProtoImap ? 1 : 0);
    ProtoBox->blockSignals(false);
    FolderBox->setText(a.Folder);
    FolderBox->setEnabled(a.Proto == settings::kProtoImap);
    // The baseline is the stored protocol and the TLS index set by intoform. A stored port is
    // treated as the usual one only if it equals that pair's defaultPort.
    m_portProto = ProtoBox->currentIndex();
    m_portTls = TlsBox->currentIndex();
    Portbox->setToolTip(QStringLiteral("通常は%1のままでいいぜ").arg(defaultPort(m_portProto, m_portTls)));

    // Going through mechanismFromStore and storeValue makes the stored value match one of the
    // items' data. When no item matches, the first item is shown.
    const int mech = AuthmechBox->findData(int(auth::storeValue(auth::mechanismFromStore(a.Authmech))));
    AuthmechBox->setCurrentIndex(mech >= 0 ? mech : 0);
    TokencmdBox->setText(a.Tokencmd);

    m_storedPwkeyring = a.Pwkeyring;
    m_passwordTyped = false;
    m_passwordUnread = false;
    // Only Pwkeyring 1 reads from the keyring; otherwise the box keeps the password intoform took
    // from the stored account.
    if (a.Pwkeyring == 1) {
        // Without a running keyring, a default KeyringResult is used in place of a read.
        const settings::KeyringResult read = m_keyringRuns ? m_keyring->read(settings::AccountIdentity::of(a))
                                                           : settings::KeyringResult{};
        if (read.ok()) {
            MailPassWord->setText(read.password);
        } else {
            // The box is emptied and the failure is remembered, so the label says the keyring
            // could not be read. The message is shown only when a keyring object was set.
            m_passwordUnread = true;
            MailPassWord->clear();
            if (m_keyring)
                m_services.dialogs.message({(read.text.isEmpty() ? QStringLiteral("ｷｰﾘﾝｸﾞが動いてないぜ") : read.text)
                                                + QStringLiteral("\nﾊﾟｽﾜｰﾄﾞは触らなければそのままにしておくぜ"),
                                            kTitle, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, 0});
        }
    }
    // Runs last so that the password box and the label follow the command just loaded.
    loginChanged();
}

void AccountEditor::takeReceiveAndLogin(settings::Account &a) const
{
    a.Proto = static_cast<qint16>(ProtoBox->currentIndex());
    const QString folder = FolderBox->text().trimmed();
    // A blank folder is stored as "INBOX".
    a.Folder = folder.isEmpty() ? QStringLiteral("INBOX") : folder;
    a.Authmech = static_cast<qint16>(AuthmechBox->currentData().toInt());
    a.Tokencmd = TokencmdBox->text().trimmed();
    // Where the password is kept is carried over unchanged from the stored account, or 0 for a new
    // account; the editor never changes it.
    a.Pwkeyring = m_storedPwkeyring;
}

bool AccountEditor::loginIsComplete()
{
    const auto mech = auth::mechanismFromStore(static_cast<qint16>(AuthmechBox->currentData().toInt()));
    const bool hasToken = !TokencmdBox->text().trimmed().isEmpty();
    QString refusal;
    QWidget *fix = AuthmechBox;
    // The first matching rule refuses. A mechanism that needs a token without a command points
    // focus at the command box.
    if (auth::usesToken(mech) && !hasToken) {
        refusal = QStringLiteral("%1にはﾄｰｸﾝｺﾏﾝﾄﾞが要るぜ").arg(auth::displayName(mech));
        fix = TokencmdBox;
    } else if (hasToken && mech != auth::Mechanism::Auto && !auth::usesToken(mech)) {
        refusal = QStringLiteral("ﾄｰｸﾝｺﾏﾝﾄﾞを使うなら、認証方式は自動かOAUTHBEARERかXOAUTH2にしてくれよな");
    } else if (mech == auth::Mechanism::Apop && ProtoBox->currentIndex() == settings::kProtoImap) {
        refusal = QStringLiteral("APOPはPOP3だけの方式だぜ、IMAPでは使えないぜ");
    }
    if (refusal.isEmpty())
        return true;
    m_services.dialogs.message({refusal, kTitle, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, 0});
    // Focus goes to the box that can fix the problem, after the message has closed.
    fix->setFocus();
    return false;
}

} // namespace options
