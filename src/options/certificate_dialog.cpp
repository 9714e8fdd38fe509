/*
 * A modal dialog that shows one probed certificate and lets the user trust it. The constructor
 * takes the first certificate of the probe's chain and computes its pin with certificatePin. It
 * chooses one of four verdicts from whether a pin is given, whether it matches, and whether the
 * probe found problems. Subject, issuer, validity and the fingerprint go into selectable labels in
 * a form. The caller reads the answer from exec: trustButton accepts and cancelButton rejects.
 */
#include "options/certificate_dialog.h"

#include "platform/tls_certificate.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace options {
namespace {

QString nameText(const QSslCertificate &certificate, bool ofIssuer)
{
    // The same code serves the issuer and the subject; ofIssuer picks which names are read.
    const QList<QByteArray> attributes =
        ofIssuer ? certificate.issuerInfoAttributes() : certificate.subjectInfoAttributes();
    QStringList parts;
    for (const QByteArray &attribute : attributes) {
        const QStringList values = ofIssuer ? certificate.issuerInfo(attribute) : certificate.subjectInfo(attribute);
        // An attribute with several values lists them all. For example, CN "mail" and O "Org" give
        // "CN=mail, O=Org".
        parts.append(QString::fromLatin1(attribute) + QLatin1Char('=') + values.join(QStringLiteral(", ")));
    }
    return parts.join(QStringLiteral(", "));
}

QString dateText(const QDateTime &time)
{
    // Shown in local time.
    return time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

// Byte pairs separated by colons, sixteen bytes to a line.
QString fingerprintText(const QString &pin)
{
    QStringList lines;
    // Each step takes 32 characters, which are 16 pairs, per line. A 64-character pin gives two
    // lines of sixteen colon-joined pairs.
    for (qsizetype at = 0; at < pin.size(); at += 32) {
        QStringList pairs;
        for (qsizetype i = at; i < qMin(pin.size(), at + 32); i += 2)
            pairs.append(pin.mid(i, 2));
        lines.append(pairs.join(QLatin1Char(':')));
    }
    return lines.join(QLatin1Char('\n'));
}

QLabel *valueLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Selectable, so the user can copy a value to compare it elsewhere.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setWordWrap(true);
    return label;
}

} // namespace

CertificateDialog::CertificateDialog(const CertificateProbeResult &probe, const QString &pinned, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("certificateform"));
    setWindowTitle(QStringLiteral("ｻｰﾊﾞの証明書"));
    setModal(true);
    // With an empty chain, value(0) yields a null certificate, and the labels come out empty.
    const QSslCertificate certificate = probe.chain.value(0);

    auto *layout = new QVBoxLayout(this);
    verdict = new QLabel(this);
    verdict->setObjectName(QStringLiteral("verdict"));
    verdict->setWordWrap(true);
    const QString pin = platform::certificatePin(certificate);
    const QString problems = probe.problems.join(QLatin1Char('\n'));
    const QString check = QStringLiteral("\n中身を見て、間違いなくそのｻｰﾊﾞのものなら信頼してくれよな。");
    // Only the stored pin is trimmed and lowercased before comparing; the computed pin is used as
    // it is.
    if (!pinned.isEmpty() && pin == pinned.trimmed().toLower())
        verdict->setText(QStringLiteral("このｱｶｳﾝﾄが信頼している証明書だぜ。\nこのｻｰﾊﾞからはこの証明書だけを受け入れるぞ。"));
    else if (!pinned.isEmpty())
        verdict->setText(QStringLiteral("このｱｶｳﾝﾄが信頼している証明書と違うぜ！\n")
                         + (probe.problems.isEmpty() ? QStringLiteral("信頼できる認証局が確かめた証明書ではあるぜ。")
                                                     : problems)
                         + check);
    else if (probe.problems.isEmpty())
        verdict->setText(QStringLiteral("信頼できる認証局が確かめた証明書だぜ。"));
    else
        verdict->setText(QStringLiteral("この証明書は確かめられなかったぜ:\n") + problems + check);
    layout->addWidget(verdict);

    auto *form = new QFormLayout;
    subject = valueLabel(nameText(certificate, false), this);
    subject->setObjectName(QStringLiteral("subject"));
    issuer = valueLabel(nameText(certificate, true), this);
    issuer->setObjectName(QStringLiteral("issuer"));
    validity = valueLabel(dateText(certificate.effectiveDate()) + QStringLiteral(" ～ ") + dateText(certificate.expiryDate()),
                          this);
    validity->setObjectName(QStringLiteral("validity"));
    fingerprint = valueLabel(fingerprintText(pin), this);
    fingerprint->setObjectName(QStringLiteral("fingerprint"));
    // No wrapping, so each line keeps its sixteen pairs. The fixed font lines up the columns.
    fingerprint->setWordWrap(false);
    fingerprint->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    form->addRow(QStringLiteral("発行先:"), subject);
    form->addRow(QStringLiteral("発行者:"), issuer);
    form->addRow(QStringLiteral("有効期間:"), validity);
    form->addRow(QStringLiteral("SHA-256:"), fingerprint);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(this);
    trustButton = buttons->addButton(QStringLiteral("この証明書を信頼する"), QDialogButtonBox::AcceptRole);
    trustButton->setObjectName(QStringLiteral("trustButton"));
    trustButton->setToolTip(QStringLiteral("この証明書を覚えて、次からはこれだけを受け入れるぞ"));
    cancelButton = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setToolTip(QStringLiteral("信頼せずに閉じるぞ"));
    // Enter closes without trusting; the user has to choose trust on purpose.
    cancelButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(460);
}

} // namespace options
