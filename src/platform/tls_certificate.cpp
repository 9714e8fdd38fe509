/*
 * Shared helpers for server certificates: a verifying client configuration, the SHA-256 pin stored
 * for an account, and Japanese texts for refused certificates. certificateProblemTexts maps each
 * QSslError through certificateProblemText and keeps each distinct text once. Errors that share
 * one wording therefore show a single line.
 */
#include "platform/tls_certificate.h"

#include <QCryptographicHash>
#include <QSslSocket>

namespace platform {

QSslConfiguration verifyingConfiguration(const QList<QSslCertificate> &authorities)
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // An empty list keeps the default configuration's authorities instead of setting none.
    if (!authorities.isEmpty())
        config.setCaCertificates(authorities);
    // With VerifyPeer, verification errors end the handshake unless they are ignored.
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return config;
}

QString certificatePin(const QSslCertificate &certificate)
{
    // digest() hashes the DER form, and toHex() turns the 32-byte SHA-256 into 64 lowercase hex
    // characters.
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
}

QString certificateProblemText(const QSslError &error)
{
    switch (error.error()) {
    case QSslError::HostNameMismatch:
        return QStringLiteral("証明書の名前が接続先と違うぜ");
    case QSslError::SelfSignedCertificate:
        return QStringLiteral("自分で署名しただけの証明書だぜ");
    case QSslError::SelfSignedCertificateInChain:
        return QStringLiteral("自分で署名しただけの認証局から出た証明書だぜ");
    case QSslError::UnableToGetIssuerCertificate:
    // These four errors all mean the chain stops short of a known authority, so they share one
    // text.
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
        return QStringLiteral("信頼できる認証局までたどれない証明書だぜ");
    case QSslError::CertificateExpired:
        return QStringLiteral("証明書の期限が切れてるぜ");
    case QSslError::CertificateNotYetValid:
        return QStringLiteral("証明書の有効期間がまだ始まってないぜ");
    case QSslError::CertificateRevoked:
    case QSslError::CertificateBlacklisted:
        return QStringLiteral("取り消された証明書だぜ");
    case QSslError::CertificateSignatureFailed:
    case QSslError::UnableToDecryptCertificateSignature:
        return QStringLiteral("証明書の署名が合わないぜ");
    case QSslError::InvalidPurpose:
        return QStringLiteral("この用途には使えない証明書だぜ");
    case QSslError::NoPeerCertificate:
        return QStringLiteral("証明書を見せてもらえなかったぜ");
    default:
        // Any reason not listed falls back to Qt's own errorString.
        return error.errorString();
    }
}

QStringList certificateProblemTexts(const QList<QSslError> &errors)
{
    QStringList texts;
    for (const QSslError &error : errors)
        if (const QString text = certificateProblemText(error); !texts.contains(text))
            texts.append(text);
    return texts;
}

} // namespace platform
