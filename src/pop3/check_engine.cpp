#include "pop3/check_engine.h"

#include "platform/events.h"
#include "settings/account.h"
#include "settings/general_settings.h"
#include "settings/settings_store.h"

#include <limits>

namespace pop3 {
namespace {

const QString kAppCaption = QStringLiteral("ポムク LAN");

QString mailCountCaption(qint32 newMailCount)
{
    return QString::number(newMailCount) + QStringLiteral("通のメールが届いてるぜ!");
}

// The 16-bit counters keep counting while their limit is 0; they stop at the top instead of
// wrapping.
void countUp(qint16 &counter)
{
    if (counter < std::numeric_limits<qint16>::max())
        ++counter;
}

} // namespace

EngineOptions EngineOptions::fromStore()
{
    using settings::Program;
    using settings::readOption;
    EngineOptions o;
    o.accountno = readOption(QStringLiteral("accountno"), Program::Checker);
    o.Option3value = readOption(QStringLiteral("Option3value"), Program::Checker);
    o.Option8value = readOption(QStringLiteral("Option8value"), Program::Checker);
    o.Checktimerval = readOption(QStringLiteral("Checktimerval"), Program::Checker);
    o.Closetimerval = readOption(QStringLiteral("Closetimerval"), Program::Checker);
    o.Timeupval = readOption(QStringLiteral("Timeupval"), Program::Checker);
    return o;
}

CheckEngine::CheckEngine(MailTable &table, EngineHost &engineHost, platform::Dialogs &dialogs,
                         std::unique_ptr<PopSocket> sock, QObject *parent)
    : QObject(parent)
    , mailTable(table)
    , host(engineHost)
    , m_dialogs(dialogs)
    , m_socket(sock ? std::move(sock) : std::make_unique<TcpPopSocket>())
    , m_login(*this)
    , m_check(*this)
    , m_retrieve(*this)
    , m_delete(*this)
{
    connect(m_socket.get(), &PopSocket::notified, this, &CheckEngine::onSockNotify);
    checktimer.onTick([this] { checktimerTick(); });
    logontimer.onTick([this] {
        logontimer.stop();
        checkNext();
    });
    timeuptimer.onTick([this] { timeuptimerTick(); });
    closetimer.onTick([this] { closetimerTick(); });
    retrtimer.onTick([this] {
        retrtimer.stop();
        retrNext();
    });
    deltimer.onTick([this] {
        deltimer.stop();
        deleNext();
    });
    Timer1.onTick([this] { Timer1.stop(); });
    checktimer.start();
}

CheckEngine::~CheckEngine()
{
    closeConnection();
}

QString CheckEngine::accountName(int n) const
{
    return settings::readSetting(settings::numberedKey(QStringLiteral("Aname"), n), QString());
}

void CheckEngine::startDeleteRun(std::unique_ptr<DeletionLog> log)
{
    subReset();
    m_deletionLog = std::move(log);
    goneCount = 0;
    deleNext();
}

void CheckEngine::checkmail(qint16 mode)
{
    if (mode != 0) {
        host.freezeMascot();
        recheckAfterDelete = false;
        prevMailCount = newMailCount;
    }
    subReset();
    clearNewFlags();
    checkNext();
}

void CheckEngine::subReset()
{
    Timer1.start();
    subDisConn();
    // The conversation cut short here never gets its QUIT confirmed: the next connection would
    // close it anyway, and a delete run's log must be settled before that run is forgotten.
    closeConnection();
    // A run that this one interrupts must not resume from a step timer already under way.
    stopDrivers();
    m_deletionLog.reset();
    newMailCount = 0;
    curAcct = 0;
    sockLog.clear();
}

void CheckEngine::clearNewFlags()
{
    for (int a = 1; a <= qMin(accountCount(), mailTable.accountCount()); ++a)
        mailTable.check(a).hasNewMail = false;
}

bool CheckEngine::anyNewMail() const
{
    for (int a = 1; a <= qMin(accountCount(), mailTable.accountCount()); ++a)
        if (mailTable.check(a).hasNewMail)
            return true;
    return false;
}

void CheckEngine::checkNext()
{
    for (;;) {
        timeuptimer.stop();
        if (curAcct >= accountCount()) {
            closeConnection();
            endOfCheck();
            return;
        }
        ++curAcct;
        account = settings::loadadata(curAcct);
        host.setCaption(kAppCaption + QStringLiteral(" -チェック中:") + account.Aname + QLatin1Char('-'));
        if (account.Check == 0)
            continue;
        // The table follows the account count; should it lag behind, it grows, keeping entries.
        if (mailTable.accountCount() < curAcct)
            mailTable.resizeAccounts(accountCount());
        timeupCount = 1;
        timeuptimer.start();
        logon(static_cast<qint16>(SockMode::Check));
        return;
    }
}

void CheckEngine::endOfCheck()
{
    host.setRetrBtEnabled(false);
    host.setDelBtEnabled(false);
    host.setMailBoxEnabled(true);
    host.ClearMarks();
    // After a delete run the caption also says which marked messages had gone meanwhile.
    const QString note = recheckAfterDelete ? goneNote() : QString();
    if (newMailCount != 0) {
        host.FillMailList();
        host.setCaption(mailCountCaption(newMailCount) + note);
    } else {
        host.setCaption(kAppCaption + note);
        host.clearMailList();
    }
    if (anyNewMail()) {
        host.startMailArrival();
        host.SetListHeader();
    } else {
        host.returnMascotToBase();
    }
    checktimer.start();
    host.setBusyPointer(false);
}

void CheckEngine::restartTimeup()
{
    // Called for each command sent and each whole reply, never for a mere byte: a reply that
    // trickles in still has to be complete within "Timeupval" minutes of its command.
    timeuptimer.stop();
    timeuptimer.start();
    timeupCount = 1;
}

QString CheckEngine::goneNote() const
{
    if (goneCount == 0)
        return QString();
    return QStringLiteral(" (%1通はもうサーバに無かったので飛ばしたぜ)").arg(goneCount);
}

void CheckEngine::checktimerTick()
{
    // "Checktimerval" 0 means no timed checks (the design's timer with interval 0).
    if (options.Checktimerval == 0)
        return;
    countUp(checkCount);
    if (checkCount < options.Checktimerval)
        return;
    checktimer.stop();
    checkmail(1);
    checkCount = 0;
    checktimer.start();
}

void CheckEngine::timeuptimerTick()
{
    if (timeupCount < options.Timeupval || options.Timeupval == 0) {
        countUp(timeupCount);
        return;
    }
    timeuptimer.stop();
    if (popState != PopState::QuitSent)
        subDisConn();
    timeuptimer.stop();
    if (sockMode != SockMode::Check)
        host.setCaption(newMailCount != 0 ? mailCountCaption(newMailCount) : kAppCaption);
    checkFailed(CheckFailure::NoConnection, QString());
    timeupCount = 1;
    driverTimerOf(sockMode).start();
    host.setBusyPointer(false);
    host.mascotAfterTimeup();
    host.controlsOn();
}

void CheckEngine::closetimerTick()
{
    // With "Closetimerval" 0 the list never closes by itself: nothing to count, so the timer
    // rests until a list is shown with a time set.
    if (options.Closetimerval == 0) {
        closetimer.stop();
        return;
    }
    countUp(closeCount);
    if (closeCount >= options.Closetimerval && options.Closetimerval != 0) {
        closetimer.stop();
        closeCount = 0;
        host.hideMailform();
    }
}

void CheckEngine::stopDrivers()
{
    logontimer.stop();
    retrtimer.stop();
    deltimer.stop();
}

Conversation &CheckEngine::conversationOf(SockMode mode)
{
    switch (mode) {
    case SockMode::Retrieve:
        return m_retrieve;
    case SockMode::Delete:
        return m_delete;
    case SockMode::Check:
        break;
    }
    return m_check;
}

platform::Timer &CheckEngine::driverTimerOf(SockMode mode)
{
    switch (mode) {
    case SockMode::Retrieve:
        return retrtimer;
    case SockMode::Delete:
        return deltimer;
    case SockMode::Check:
        break;
    }
    return logontimer;
}

bool CheckEngine::mailboxAsListed(const StatReply &stat) const
{
    if (!mailTable.hasAccount(curAcct))
        return false;
    const AccountCheckData &data = mailTable.check(curAcct);
    return stat.count == data.mailCount && stat.size == data.mailSize;
}

} // namespace pop3
