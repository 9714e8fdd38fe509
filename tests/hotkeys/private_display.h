#pragma once
// An Xvfb server of the test's own, so a program under test can hold the usual global keys
// without meeting another test that holds them on the shared display.

#include <QByteArray>
#include <QProcess>
#include <QString>

class PrivateDisplay {
public:
    PrivateDisplay() = default;
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    // Starts Xvfb on a free display number; false with error() set when it does not come up.
    bool start();
    QByteArray name() const { return m_name; } // ":N"
    QString error() const { return m_error; }

private:
    QProcess m_server;
    QByteArray m_name;
    QString m_error;
};
