/*
 * Builds and runs the modal editor of one mail account. The constructor lays out the first column
 * in twips, adds the receive and login column and then widens the window. intoform copies a stored
 * account into the boxes, and account() reads the boxes back into a settings::Account. okClicked
 * accepts only when the port and the login choice pass their checks. m_tlsPin holds the
 * certificate the user accepted; typing a new server name or pressing the forget button clears it.
 * updateCertButton keeps the certificate button, the state label and the forget button in step
 * with the TLS choice, the server name and that pin.
 */
#include "options/account_editor.h"

#include "options/certificate_dialog.h"
#include "options/certificate_probe.h"
#include "options/color_patch.h"
#include "options/controls.h"
#include "options/password_keeping.h"
#include "options/window_frame.h"
#include "platform/tls_certificate.h"
#include "settings/colour.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>

namespace options {
namespace {

// The password box shows one "*" per character, as its tooltip tells the user.
class StarPasswordStyle : public QProxyStyle {
public:
    // Only two hints are changed and every other hint goes to the base style. The mask character
    // is returned as its character code. A mask delay of 0 means a typed character is never shown
    // in clear before it is masked.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The patch is created as a child of `parent`, so Qt deletes it with the frame. Its first colour
// is decoded from the stored qint32 form, and it is placed by a twips rectangle.
ColorPatch *makeColorPatch(QWidget *parent, const QString &name, qint32 storedColor, Twips at)
{
    auto *patch = new ColorPatch(parent);
    patch->setObjectName(name);
    patch->setToolTip(QStringLiteral("ｸﾘｯｸすると色を選択できるぜ"));
    patch->setColor(settings::colorFromStored(storedColor));
    place(patch, at);
    return patch;
}

// The first bytes of a fingerprint, as the certificate window writes them ("ab:cd:ef:01").
QString pinOpening(const QString &pin)
{
    // Takes two characters at a time from the start of the pin and stops after four pairs, so
    // "abcdef0123" gives "ab:cd:ef:01". An odd last character is dropped, and a pin shorter than
    // two characters gives an empty string.
    QStringList pairs;
    for (qsizetype i = 0; i + 1 < pin.size() && pairs.size() < 4; i += 2)
        pairs.append(pin.mid(i, 2));
    return pairs.join(u':');
}

} // namespace

// The order of the calls matters. buildControls creates Portbox, MailPassWord and TlsBox, and the
// other two builders connect to those boxes and splice the tab order after them. widenForOwnColumn
// keeps the height that setUpFixedWindow gave, and the window is centred only once its final size
// is set.
AccountEditor::AccountEditor(OptionServices &services, QWidget *parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("accountform"));
    setWindowTitle(QStringLiteral("ｱｶｳﾝﾄ"));
    setModal(true);
    setUpFixedWindow(this, 5535, 3990);
    buildControls();
    buildReceiveControls();
    buildLoginControls();
    widenForOwnColumn();
    centreOnScreen(this);
}

void AccountEditor::buildControls()
{
    makeLabel(this, QStringLiteral("Label6_1"), QStringLiteral("名前:"), {0, 120, 900, 195});
    Accountname = makeTextBox(this, QStringLiteral("Accountname"),
                              QStringLiteral("好きな名前を付けてくれよな、省略すると「ﾕｰｻﾞｰ名@ﾒｰﾙｻｰﾊﾞ」になるぜ"),
                              {960, 120, 2955, 270});
    makeLabel(this, QStringLiteral("Label6_0"), QStringLiteral("ﾒｰﾙｻｰﾊﾞ:"), {0, 480, 900, 195});
    // The server box gives up 300 twips so that the port box holds five digits.
    Hostname = makeTextBox(this, QStringLiteral("Hostname"), QStringLiteral("ﾒｰﾙｻｰﾊﾞの名前を入れるんだぞ"),
                           {960, 480, 2655, 270});
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("ﾎﾟｰﾄ番号:"), {3660, 480, 780, 195});
    Portbox = makeTextBox(this, QStringLiteral("Portbox"), QStringLiteral("通常は110のままでいいぜ"),
                          {4500, 480, 855, 270});
    // 110 is defaultPort for the starting protocol with no encryption, which is also the baseline
    // that m_portProto and m_portTls start at. A later protocol or TLS choice therefore sees this
    // text as the usual port and replaces it.
    Portbox->setText(QStringLiteral("110"));
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("ﾕｰｻﾞｰ名:"), {0, 840, 900, 195});
    UserName = makeTextBox(this, QStringLiteral("UserName"), QStringLiteral("ﾕｰｻﾞｰ名(ｱｶｳﾝﾄ)を入れてくれよな"),
                           {960, 840, 1515, 270});
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("ﾊﾟｽﾜｰﾄﾞ:"), {0, 1200, 945, 195});
    MailPassWord = makeTextBox(this, QStringLiteral("MailPassWord"),
                               QStringLiteral("ﾊﾟｽﾜｰﾄﾞを入れてくれよな、*で表示されるから間違えないようにな"),
                               {960, 1200, 1515, 285});
    // The style is parented to the editor so that it is deleted with the editor; QWidget::setStyle
    // does not take ownership of it.
    auto *starStyle = new StarPasswordStyle;
    starStyle->setParent(this);
    MailPassWord->setStyle(starStyle);
    MailPassWord->setEchoMode(QLineEdit::Password);
    // These hints ask input methods to hide the text and not to learn it or predict from it.
    MailPassWord->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);

    auto *tlsLabel = makeLabel(this, QStringLiteral("LabelTls"), QStringLiteral("暗号化:"), {0, 1560, 900, 195});
    TlsBox = new QComboBox(this);
    TlsBox->setObjectName(QStringLiteral("TlsBox"));
    TlsBox->setToolTip(QStringLiteral("ﾒｰﾙｻｰﾊﾞとの通信を暗号化するか選んでくれよな"));
    // The items' positions 0, 1 and 2 are the stored Tls values that intoform sets and account()
    // reads.
    TlsBox->addItems({QStringLiteral("なし"), QStringLiteral("SSL/TLS"), QStringLiteral("STARTTLS")});
    place(TlsBox, {960, 1560, 1515, 270});
    tlsLabel->setBuddy(TlsBox);
    TlsCertButton = makeButton(this, QStringLiteral("TlsCertButton"), QStringLiteral("証明書を確認"),
                               QStringLiteral("ｻｰﾊﾞの証明書を見て、信頼するか決められるぜ"), {2640, 1560, 1455, 270});
    auto *pinLabel = makeLabel(this, QStringLiteral("LabelPin"), QStringLiteral("証明書:"), {0, 1920, 900, 195});
    // Plain text, so the fingerprint and the messages are never read as rich text.
    TlsPinState = makeLabel(this, QStringLiteral("TlsPinState"), QString(), {960, 1920, 3480, 195});
    TlsPinState->setTextFormat(Qt::PlainText);
    TlsForgetButton = makeButton(this, QStringLiteral("TlsForgetButton"), QStringLiteral("忘れる"),
                                 QStringLiteral("信頼した証明書を忘れて、認証局で確かめるように戻すぞ"),
                                 {4560, 1890, 855, 255});
    pinLabel->setBuddy(TlsForgetButton);

    QGroupBox *frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("ﾎﾟｯﾌﾟｱｯﾌﾟの表示色"),
                                  {2640, 840, 2775, 615});
    makeLabel(frame1, QStringLiteral("Label3"), QStringLiteral("文字:"), {120, 240});
    // The starting colours come from a default settings::Account, so a new account keeps the
    // defaults unless the user picks new ones.
    Colorbox = makeColorPatch(frame1, QStringLiteral("Colorbox"), settings::Account{}.Scolor1, {600, 240, 495, 255});
    makeLabel(frame1, QStringLiteral("Label5"), QStringLiteral("背景:"), {1560, 240});
    Colorbox2 = makeColorPatch(frame1, QStringLiteral("Colorbox2"), settings::Account{}.Scolor2, {2085, 240, 495, 255});

    QGroupBox *frame2 = makeFrame(this, QStringLiteral("Frame2"), QStringLiteral("ｻｳﾝﾄﾞの設定"),
                                  {120, 2280, 5295, 1215});
    Option1[0] = makeOption(frame2, QStringLiteral("Option1_0"), QStringLiteral("共通"),
                            QStringLiteral("全般で指定したWAVﾌｧｲﾙを使うぞ"), {120, 240});
    Option1[1] = makeOption(frame2, QStringLiteral("Option1_1"), QStringLiteral("指定"),
                            QStringLiteral("ｱｶｳﾝﾄ別にで指定したWAVﾌｧｲﾙを使うぞ"), {1080, 240});
    Option1[2] = makeOption(frame2, QStringLiteral("Option1_2"), QStringLiteral("無し"),
                            QStringLiteral("ｻｳﾝﾄﾞを再生しないぞ"), {2040, 240});
    // "共通" is Wavmode 0, the value account() also falls back to.
    Option1[0]->setChecked(true);
    makeLabel(frame2, QStringLiteral("Label4"), QStringLiteral("WAVﾌｧｲﾙの場所:"), {120, 600});
    Wavbox = makeTextBox(frame2, QStringLiteral("Wavbox"),
                         QStringLiteral("直接入力するか、→の参照ボタンでWAVファイルを選べるぜ"), {120, 840, 4680, 270});
    Command3 = makeBrowseButton(frame2, QStringLiteral("Command3"), {4920, 840, 255, 255});
    keepBelowCaption(frame1);
    keepBelowCaption(frame2);

    Check1 = makeCheck(this, QStringLiteral("Check1"), QStringLiteral("ﾁｪｯｸする"),
                       QStringLiteral("ここにチェックを入れないとメールのチェックをしないぜ"), {120, 3600});
    Check1->setChecked(true);
    Check2 = makeCheck(this, QStringLiteral("Check2"), QStringLiteral("ｺﾞﾐﾒｰﾙ練成する"),
                       QStringLiteral("ここにチェックを入れないとｺﾞﾐﾒｰﾙ練成しないぜ"), {1560, 3600});
    Check2->setChecked(true);
    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                          QStringLiteral("設定を保存して閉じるぞ"), {3600, 3600, 855, 255});
    // OK stays off until the server box holds text.
    Command1->setEnabled(false);
    Command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("ｷｬﾝｾﾙ"),
                          QStringLiteral("変更は保存せずに閉じるぞ"), {4560, 3600, 855, 255});

    // textChanged fires both when the user types and when setText is called, so OK and the
    // certificate button follow the server name in both cases.
    connect(Hostname, &QLineEdit::textChanged, this, [this](const QString &host) {
        Command1->setEnabled(!host.isEmpty());
        updateCertButton();
    });
    // An accepted certificate belongs to the server it came from.
    connect(Hostname, &QLineEdit::textEdited, this, [this] {
        // textEdited fires only on user edits, so filling the box from the store keeps the stored
        // pin.
        m_tlsPin.clear();
        updateCertButton();
    });
    connect(TlsBox, &QComboBox::currentIndexChanged, this, &AccountEditor::tlsChosen);
    connect(TlsCertButton, &QPushButton::clicked, this, &AccountEditor::checkCertificate);
    connect(TlsForgetButton, &QPushButton::clicked, this, &AccountEditor::forgetPin);
    // Called once here so the label has its text before any signal arrives.
    updateCertButton();
    connect(Colorbox, &ColorPatch::clicked, this, [this] { pickColorFor(Colorbox); });
    connect(Colorbox2, &ColorPatch::clicked, this, [this] { pickColorFor(Colorbox2); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        const QString path = m_services.files.pickFile(this, accountWavFileRequest());
        // An empty path means the choice was cancelled, and the box keeps its text.
        if (!path.isEmpty())
            Wavbox->setText(path);
    });
    connect(Command1, &QPushButton::clicked, this, &AccountEditor::okClicked);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // Tab follows the boxes down the left, takes in the colour frame beside the user name and
    // password, then the security rows, the sound frame and the buttons.
    const QList<QWidget *> order = {Accountname, Hostname,   Portbox,    UserName,   MailPassWord,
                                    Colorbox,    Colorbox2,  TlsBox,     TlsCertButton, TlsForgetButton,
                                    Option1[0],  Option1[1], Option1[2], Wavbox,     Command3,
                                    Check1,      Check2,     Command1,   Command2};
    // Each widget is chained to the next one in the list; the receive and login builders later
    // insert their own boxes after Portbox and MailPassWord.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void AccountEditor::intoform(int n)
{
    const settings::Account a = settings::loadadata(n);
    Accountname->setText(a.Aname);
    Hostname->setText(a.Hname);
    Portbox->setText(QString::number(a.Portno));
    UserName->setText(a.Uname);
    MailPassWord->setText(a.Passw);
    Check1->setChecked(a.Check != 0);
    Check2->setChecked(a.Alc != 0);
    Colorbox->setColor(settings::colorFromStored(a.Scolor1));
    Colorbox2->setColor(settings::colorFromStored(a.Scolor2));
    // A stored Wavmode outside 0 to 2 leaves whichever radio button is already checked.
    if (a.Wavmode >= 0 && a.Wavmode <= 2)
        Option1[a.Wavmode]->setChecked(true);
    Wavbox->setText(a.Wavdir2_);
    // Set without its signal, so that showing the stored choice proposes no other port.
    TlsBox->blockSignals(true);
    // A stored value outside 0 to 2 is shown as "なし".
    TlsBox->setCurrentIndex(a.Tls >= 0 && a.Tls <= 2 ? a.Tls : 0);
    TlsBox->blockSignals(false);
    m_tlsPin = a.TlsPin;
    // OK is enabled even when the stored server name is empty.
    Command1->setEnabled(true);
    updateCertButton();
    // This comes last because it takes TlsBox's current index as the baseline for port proposals.
    fillReceiveAndLogin(a);
}

settings::Account AccountEditor::account() const
{
    settings::Account a;
    a.Aname = Accountname->text();
    a.Hname = Hostname->text();
    // toShort gives 0 for text that is not a number or is out of range. okClicked has already
    // limited an accepted editor to 0 through 32767.
    a.Portno = Portbox->text().trimmed().toShort();
    a.Uname = UserName->text();
    a.Passw = MailPassWord->text();
    a.Check = Check1->isChecked() ? 1 : 0;
    a.Alc = Check2->isChecked() ? 1 : 0;
    a.Scolor1 = settings::storedFromColor(Colorbox->color());
    a.Scolor2 = settings::storedFromColor(Colorbox2->color());
    // "指定" is stored as 1, "無し" as 2, and anything else as 0.
    a.Wavmode = Option1[1]->isChecked() ? 1 : Option1[2]->isChecked() ? 2 : 0;
    a.Wavdir2_ = Wavbox->text();
    a.Tls = static_cast<qint16>(TlsBox->currentIndex());
    // The pin is stored only while encryption is chosen. The editor's own m_tlsPin stays, so
    // switching back to encryption shows the pin again.
    a.TlsPin = a.Tls != 0 ? m_tlsPin : QString();
    takeReceiveAndLogin(a);
    return a;
}

void AccountEditor::tlsChosen(int tls)
{
    // The index is not needed, because proposeDefaultPort and updateCertButton read TlsBox
    // themselves.
    Q_UNUSED(tls);
    proposeDefaultPort();
    updateCertButton();
}

void AccountEditor::updateCertButton()
{
    const bool tls = TlsBox->currentIndex() != 0;
    // The certificate button needs encryption and a server name that is not blank.
    TlsCertButton->setEnabled(tls && !Hostname->text().trimmed().isEmpty());
    if (!tls)
        TlsPinState->setText(QStringLiteral("暗号化しないので証明書は使わないぜ"));
    else if (m_tlsPin.isEmpty())
        TlsPinState->setText(QStringLiteral("信頼できる認証局で確かめるぜ"));
    else
        TlsPinState->setText(QStringLiteral("信頼した証明書だけを受け入れるぜ (SHA-256 %1…)").arg(pinOpening(m_tlsPin)));
    // Forgetting is offered only when there is a pin to forget under encryption.
    TlsForgetButton->setEnabled(tls && !m_tlsPin.isEmpty());
}

void AccountEditor::forgetPin()
{
    m_tlsPin.clear();
    updateCertButton();
    TlsCertButton->setFocus();
}

void AccountEditor::checkCertificate()
{
    bool ok = false;
    const int port = Portbox->text().trimmed().toInt(&ok);
    // Returns without a message when the port is not 1 through 65535. For example, "0" passes
    // portIsValid but cannot be probed.
    if (!TlsCertButton->isEnabled() || !ok || port < 1 || port > 65535)
        return;
    // probeCertificate returns only when it has a result, so the wait cursor covers the whole
    // call. The cursor is restored before any dialog appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CertificateProbeResult probe = probeCertificate(Hostname->text(), static_cast<quint16>(port),
                                                          static_cast<qint16>(TlsBox->currentIndex()),
                                                          m_services.tlsAuthorities);
    QApplication::restoreOverrideCursor();
    // An empty chain means the probe failed, and its failure text is added to the message.
    if (probe.chain.isEmpty()) {
        m_services.dialogs.message({QStringLiteral("証明書を受け取れなかったぜ: ") + probe.failure,
                                    QStringLiteral("ポムク"), platform::MsgIcon::Exclamation,
                                    platform::MsgButtons::Ok, 0});
        return;
    }
    CertificateDialog dialog(probe, m_tlsPin, this);
    // Accepting stores the pin of the chain's first certificate. Rejecting leaves the earlier pin
    // as it was.
    if (dialog.exec() == QDialog::Accepted)
        m_tlsPin = platform::certificatePin(probe.chain.first());
    updateCertButton();
}

void AccountEditor::pickColorFor(ColorPatch *patch)
{
    const qint32 chosen = m_services.colors.pickColor(this);
    // -1 means no colour was chosen, and the patch keeps its colour.
    if (chosen != -1)
        patch->setColor(settings::colorFromStored(chosen));
}

bool AccountEditor::portIsValid() const
{
    bool ok = false;
    const int port = Portbox->text().trimmed().toInt(&ok);
    // The range 0 to 32767 fits the qint16 Portno, so the toShort in account() cannot overflow.
    return ok && port >= 0 && port <= 32767;
}

void AccountEditor::okClicked()
{
    // The checks run in order: the port, then the login choice, which reports and moves focus by
    // itself. Only when both pass is the name filled in and the editor accepted.
    if (!portIsValid()) {
        m_services.dialogs.message({QStringLiteral("ﾎﾟｰﾄ番号は0から32767までの数字を入れてくれよな"),
                                    QStringLiteral("ポムク"), platform::MsgIcon::Exclamation,
                                    platform::MsgButtons::Ok, 0});
        Portbox->setFocus();
        Portbox->selectAll();
        return;
    }
    if (!loginIsComplete())
        return;
    if (Accountname->text().isEmpty())
        Accountname->setText(UserName->text() + u'@' + Hostname->text());
    accept();
}

} // namespace options
