#pragma once
// Shows a server's certificate (subject, issuer, validity, SHA-256 fingerprint) and whether it
// verifies, and lets the user accept it: the account then trusts that certificate alone.

#include "options/certificate_probe.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace options {

class CertificateDialog : public QDialog {
    Q_OBJECT
public:
    // probe: a result with a certificate. pinned: the fingerprint (certificatePin) of the
    // certificate the account trusts now, empty when it trusts none of its own.
    CertificateDialog(const CertificateProbeResult &probe, const QString &pinned = QString(),
                      QWidget *parent = nullptr);

    QLabel *verdict;
    QLabel *subject;
    QLabel *issuer;
    QLabel *validity;
    QLabel *fingerprint;
    QPushButton *trustButton;
    QPushButton *cancelButton;
};

} // namespace options
