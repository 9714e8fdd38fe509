/*
 * Runs the account's token command as a child process and turns its outcome into a TokenResult.
 * start() launches it and arms the single-shot timer; readOutput gathers standard output, and
 * whichever comes first of the process finishing, failing to start or the timer firing reaches
 * end(), which tears the process down and emits finished(). run() wraps this in a local event loop
 * for callers that wait.
 */
#include "auth/token_command.h"

#include <QEventLoop>
#include <QFileInfo>

namespace auth {
namespace {

constexpr qsizetype kMaxErrorLine = 120;

// After trimming, accepts only a bearer token's characters; error must not be null, as it is
// written on every failure.
QString tokenOf(const QByteArray &output, QString *error)
{
    const QByteArray trimmed = output.trimmed();
    if (trimmed.isEmpty()) {
        *error = QStringLiteral("何も出力しなかったぜ");
        return {};
    }
    for (const char c : trimmed) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '.' || c == '_' || c == '~' || c == '+' || c == '/' || c == '=';
        if (!ok) {
            *error = QStringLiteral("トークンに使えない文字(空白や改行も)を出力したぜ");
            return {};
        }
    }
    return QString::fromLatin1(trimmed);
}

} // namespace

TokenCommand::TokenCommand(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TokenCommand::timeUp);
}

TokenCommand::~TokenCommand()
{
    // Disconnecting first keeps the kill from reaching processFinished, so the destructor emits no
    // finished().
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
        delete m_process;
    }
}

void TokenCommand::start(const QString &commandLine)
{
    // A start while a command runs is ignored and gets no finished() of its own.
    if (m_process)
        return;
    m_output.clear();
    m_tooLong = false;
    const QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty()) {
        m_program.clear();
        // Deferred so finished() arrives after start() returns, as it does for a real process.
        QTimer::singleShot(0, this, [this] { end({{}, QStringLiteral("トークンを出すコマンドが設定されてないぜ")}); });
        return;
    }
    m_program = QFileInfo(words.first()).fileName();
    m_process = new QProcess(this);
    m_process->setProgram(words.first());
    m_process->setArguments(words.mid(1));
    // With no input the command cannot sit waiting for the user to type.
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this, &TokenCommand::readOutput);
    connect(m_process, &QProcess::finished, this, &TokenCommand::processFinished);
    connect(m_process, &QProcess::errorOccurred, this, &TokenCommand::processFailed);
    m_timer.start(m_limit);
    m_process->start(QIODevice::ReadOnly);
}

void TokenCommand::readOutput()
{
    if (!m_process)
        return;
    m_output += m_process->readAllStandardOutput();
    // Past 16 KiB the output is dropped and the process killed; processFinished reports this
    // before the exit status, which the kill makes abnormal.
    if (m_output.size() > kMaxTokenOutput && !m_tooLong) {
        m_tooLong = true;
        m_output.clear();
        m_process->kill();
    }
}

QString TokenCommand::errorOutputLine() const
{
    if (!m_process)
        return {};
    // Only the first line of at most 4096 octets of standard error, cut to 120 characters, goes
    // into the message.
    QString line = QString::fromUtf8(m_process->readAllStandardError().left(4096)).trimmed();
    line = line.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (line.size() > kMaxErrorLine)
        line = line.left(kMaxErrorLine) + QStringLiteral("…");
    return line;
}

void TokenCommand::processFinished(int exitCode, QProcess::ExitStatus status)
{
    if (!m_process)
        return;
    // Picks up output that arrived after the last readyRead.
    readOutput();
    const QString who = QStringLiteral("トークンを出すコマンド「%1」が").arg(m_program);
    if (m_tooLong) {
        end({{}, who + QStringLiteral("長すぎる出力をしたから止めたぜ")});
        return;
    }
    if (status != QProcess::NormalExit) {
        end({{}, who + QStringLiteral("異常終了したぜ")});
        return;
    }
    if (exitCode != 0) {
        const QString detail = errorOutputLine();
        end({{}, who + QStringLiteral("終了コード%1で失敗したぜ").arg(exitCode)
                     + (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail)});
        return;
    }
    QString why;
    const QString token = tokenOf(m_output, &why);
    // The buffer is overwritten before it is released, so the token's bytes do not remain in that
    // memory.
    m_output.fill('\0');
    m_output.clear();
    if (token.isEmpty()) {
        end({{}, who + why});
        return;
    }
    end({token, {}});
}

void TokenCommand::processFailed(QProcess::ProcessError error)
{
    // QProcess emits no finished() for a process that never started, so this is the only way to
    // end() in that case.
    if (!m_process || error != QProcess::FailedToStart)
        return; // crashes and the like arrive through finished()
    end({{}, QStringLiteral("トークンを出すコマンド「%1」が見つからないか、実行できないぜ").arg(m_program)});
}

void TokenCommand::timeUp()
{
    if (!m_process)
        return;
    // Truncates: a 30000 ms limit reads as 30, 1500 ms as 1.
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(m_limit).count();
    end({{}, QStringLiteral("トークンを出すコマンド「%1」が%2秒たっても終わらないから止めたぜ").arg(m_program).arg(seconds)});
}

void TokenCommand::end(const TokenResult &result)
{
    m_timer.stop();
    if (m_process) {
        QProcess *process = m_process;
        // m_process is cleared first so slots already queued see nullptr and return; deleteLater
        // because end() may run inside one of the process's own signals.
        m_process = nullptr;
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
        process->deleteLater();
    }
    m_output.clear();
    Q_EMIT finished(result);
}

TokenResult TokenCommand::run(const QString &commandLine, std::chrono::milliseconds limit)
{
    TokenCommand command;
    command.setTimeLimit(limit);
    TokenResult result;
    bool done = false;
    QEventLoop loop;
    connect(&command, &TokenCommand::finished, &loop, [&](const TokenResult &r) {
        result = r;
        done = true;
        loop.quit();
    });
    command.start(commandLine);
    // If finished() was already emitted inside start(), exec() would wait for a quit that has
    // already happened.
    if (!done)
        loop.exec();
    return result;
}

} // namespace auth
