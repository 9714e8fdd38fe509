#pragma once
// What the options editor's windows need from outside, handed in at construction so
// tests can put doubles in place of dialogs and the desktop.

#include "options/pickers.h"
#include "platform/dialogs.h"

#include <QList>
#include <QSslCertificate>
#include <QString>

#include <functional>

namespace options {

struct OptionServices {
    platform::Dialogs &dialogs;
    FilePicker &files;
    ColorPicker &colors;
    // Opens a file in the desktop's default application for its type.
    std::function<void(const QString &path)> openFile;
    // The authorities a server's certificate is checked against; empty means the system's.
    QList<QSslCertificate> tlsAuthorities = {};
};

} // namespace options
