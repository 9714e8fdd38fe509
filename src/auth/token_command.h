#pragma once
// The OAuth2 access token of an account ("Tokencmd"+n): a command the user set prints it. The
// command runs without a shell (its line split as QProcess::splitCommand does: blanks separate,
// double quotes group), with no input, for at most the time limit; its standard output, trimmed,
// is the token. Every failure is one message in the program's voice naming only the program
// (arguments may hold a client secret). The token itself is never logged or kept.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <chrono>

namespace auth {

struct TokenResult {
    QString token;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

inline constexpr std::chrono::milliseconds kTokenTimeLimit{30000};
// Real access tokens are a few KiB at most; more is no token.
inline constexpr qsizetype kMaxTokenOutput = 16 * 1024;

class TokenCommand : public QObject {
    Q_OBJECT
public:
    explicit TokenCommand(QObject *parent = nullptr);
    ~TokenCommand() override;

    void setTimeLimit(std::chrono::milliseconds limit) { m_limit = limit; }
    // Starts the command; finished() follows once, also for a command that cannot start.
    void start(const QString &commandLine);
    bool running() const { return m_process != nullptr; }

    // Runs the command and waits for it, processing events meanwhile, never beyond the limit.
    static TokenResult run(const QString &commandLine, std::chrono::milliseconds limit = kTokenTimeLimit);

Q_SIGNALS:
    void finished(const auth::TokenResult &result);

private:
    void readOutput();
    void processFinished(int exitCode, QProcess::ExitStatus status);
    void processFailed(QProcess::ProcessError error);
    void timeUp();
    void end(const TokenResult &result);
    QString errorOutputLine() const;

    std::chrono::milliseconds m_limit = kTokenTimeLimit;
    QProcess *m_process = nullptr;
    QTimer m_timer;
    QString m_program;
    QByteArray m_output;
    bool m_tooLong = false;
};

} // namespace auth
