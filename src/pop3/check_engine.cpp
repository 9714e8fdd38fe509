// The check cycle: checkmail, the driver checkNext over the accounts, the end of a check, and
// the timers of the list window.

#include "pop3/check_engine.h"

#include "pop3/check_job.h"
#include "pop3/delete_job.h"
#include "pop3/retrieve_job.h"
#include "settings/account.h"
#include "settings/general_settings.h"
#include "settings/settings_store.h"

#include <limits>
#include <utility>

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

qint32 addCapped(qint32 total, qint32 count)
{
    const qint64 sum = qint64(total) + qint64(count);
    return static_cast<qint32>(qMin<qint64>(sum, std::numeric_limits<qint32>::max()));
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
    , m_table(table)
    , m_host(engineHost)
    , m_dialogs(dialogs)
    , m_socket(sock ? std::move(sock) : std::make_unique<TcpPopSocket>())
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
    m_quietEnd = true;
    closeConnection();
}

void CheckEngine::setJunkCounter(qint32 value)
{
    value = qBound(0, value, kJunkCounterMax);
    if (value == m_junkCounter)
        return;
    m_junkCounter = value;
    // Stored at once: a crash or a power loss must not lose it.
    settings::writeInt32(QStringLiteral("Pomkucnt"), value);
}

void CheckEngine::addJunk(int count)
{
    if (count > 0)
        setJunkCounter(int(qMin<qint64>(qint64(m_junkCounter) + count, kJunkCounterMax)));
}

void CheckEngine::checkmail(qint16 mode)
{
    startCycle(mode, {});
}

void CheckEngine::checkAccounts(const QSet<int> &accounts)
{
    if (accounts.isEmpty())
        return;
    // Held like a timed check: behind the run under way, and while timed checks are paused
    // (the menu, the held list), where the user may be marking the rows it would rebuild.
    if (m_runUnderway || !checktimer.isEnabled()) {
        m_pushed.unite(accounts);
        return;
    }
    startCycle(1, accounts);
}

void CheckEngine::runPushedChecks()
{
    if (m_pushed.isEmpty())
        return;
    // From the event loop: the run that just ended is still on the stack.
    QMetaObject::invokeMethod(this, [this] {
        if (m_runUnderway || !checktimer.isEnabled())
            return;
        const QSet<int> accounts = std::exchange(m_pushed, {});
        checkAccounts(accounts);
    }, Qt::QueuedConnection);
}

void CheckEngine::startCycle(qint16 mode, const QSet<int> &only)
{
    m_onlyAccounts = only;
    if (only.isEmpty())
        m_pushed.clear(); // a check of every account covers what was pushed meanwhile
    if (mode != 0) {
        // Without a network the check waits for it quietly; the list stays as it is.
        if (m_offline) {
            m_checkWaiting = true;
            return;
        }
        m_checkWaiting = false;
        m_host.freezeMascot();
        m_recheckAfterDelete = false;
        m_prevMailCount = m_newMailCount;
    }
    subReset();
    m_runUnderway = true;
    if (!m_keepArrival)
        clearNewFlags();
    m_settlingJournal = m_journalFactory ? m_journalFactory() : nullptr;
    checkNext();
}

void CheckEngine::subReset()
{
    Timer1.start();
    // The session cut short here never gets its QUIT confirmed: the next connection would
    // close it anyway, and a delete run's journal must hear of it before that run is forgotten.
    subDisConn();
    closeConnection();
    // A run that this one interrupts must not resume from a step timer already under way.
    stopDrivers();
    m_runJournal.reset();
    m_newMailCount = 0;
    m_curAcct = 0;
    m_notes.clear();
    m_sockLog.clear();
}

void CheckEngine::clearNewFlags()
{
    for (int a = 1; a <= qMin<int>(options.accountno, m_table.accountCount()); ++a)
        m_table.check(a).hasNewMail = false;
}

bool CheckEngine::anyNewMail() const
{
    for (int a = 1; a <= qMin<int>(options.accountno, m_table.accountCount()); ++a)
        if (m_table.check(a).hasNewMail)
            return true;
    return false;
}

void CheckEngine::bindAccount(int a)
{
    // The table follows the account count; should it lag behind, it grows, keeping entries.
    if (m_table.accountCount() < a)
        m_table.resizeAccounts(options.accountno);
    // Another server, port, user or TLS mode is another mailbox: nothing of the old one's
    // rows may be shown as this one's or acted on.
    m_table.bindIdentity(a, settings::AccountIdentity::of(m_account));
    // What the list shows of the rows is fixed here too, not read from the store mid-run.
    m_table.setLook(a, AccountLook::of(m_account));
}

void CheckEngine::checkNext()
{
    for (;;) {
        timeuptimer.stop();
        if (m_curAcct >= options.accountno) {
            closeConnection();
            endOfCheck();
            return;
        }
        ++m_curAcct;
        if (!m_onlyAccounts.isEmpty() && !m_onlyAccounts.contains(m_curAcct)) {
            // Not checked this time: its rows as the last check left them still count.
            if (m_table.hasAccount(m_curAcct) && !m_table.check(m_curAcct).stale)
                m_newMailCount = addCapped(m_newMailCount, m_table.check(m_curAcct).mailCount);
            continue;
        }
        m_account = settings::loadadata(m_curAcct);
        if (m_offline && m_account.Check != 0) {
            // Not even "checking" is said of an account that is not reached.
            bindAccount(m_curAcct);
            skipOffline(m_curAcct);
            continue;
        }
        m_host.setCaption(kAppCaption + QStringLiteral(" -チェック中:") + m_account.Aname + QLatin1Char('-'));
        if (m_account.Check == 0)
            continue;
        bindAccount(m_curAcct);
        restartTimeup();
        startSession(SockMode::Check);
        return;
    }
}

void CheckEngine::endOfCheck()
{
    m_settlingJournal.reset();
    m_host.setRetrBtEnabled(false);
    m_host.setDelBtEnabled(false);
    m_host.setMailBoxEnabled(true);
    m_host.ClearMarks();
    // After a delete run the caption also says which marked messages had gone meanwhile.
    const QString note = (m_recheckAfterDelete ? goneNote() : QString()) + m_notes;
    if (m_newMailCount != 0) {
        m_host.FillMailList();
        m_host.setCaption(mailCountCaption(m_newMailCount) + note);
    } else {
        m_host.setCaption(kAppCaption + note);
        m_host.clearMailList();
    }
    const bool arrival = anyNewMail();
    if (arrival) {
        m_host.startMailArrival();
        m_host.SetListHeader();
    } else {
        m_host.returnMascotToBase();
    }
    checktimer.start();
    m_host.setBusyPointer(false);
    runEnded(arrival);
}

void CheckEngine::sessionEnded(const SessionOutcome &outcome)
{
    ++m_endsReporting;
    applyOutcome(outcome);
    --m_endsReporting;
}

void CheckEngine::applyOutcome(const SessionOutcome &outcome)
{
    const quint64 connection = m_connection;
    m_goneCount += outcome.gone;
    addJunk(outcome.deleted + outcome.settled);
    m_notes += outcome.note;
    if (m_sockMode == SockMode::Check && outcome.committed)
        m_newMailCount = addCapped(m_newMailCount, outcome.messageCount);
    if (m_quietEnd)
        return;
    if (outcome.committed) {
        closeConnection();
        m_sockTag = SockTag::SockIdle;
        // The mail a server pushed reaches the list at once: a check of pushed accounts skips
        // the step's second once none of them is left and nothing is to be said first.
        platform::Timer &driver = driverTimerOf(m_sockMode);
        const bool atOnce = m_sockMode == SockMode::Check && outcome.error.isEmpty() && outcome.mustTell.isEmpty() &&
                            pushedAccountsDone();
        driver.setInterval(atOnce ? 0 : kStepMs);
        driver.start();
        if (m_sockMode == SockMode::Check)
            m_host.checkSucceeded(m_curAcct);
    }
    // A check that the network's loss cut short has not failed: it waits for the network.
    const bool waitsForNetwork = !outcome.committed && m_offline && m_sockMode == SockMode::Check;
    if (waitsForNetwork) {
        m_sockTag = SockTag::SockIdle;
        m_checkWaiting = true;
    } else if (!outcome.committed) {
        m_sockTag = SockTag::SockIdle;
        if (m_sockMode == SockMode::Check)
            m_host.checkFailed(m_curAcct, outcome.failure, outcome.error);
        else
            m_host.setCaption(kAppCaption);
    }
    if (!outcome.mustTell.isEmpty())
        tellUser(outcome.mustTell);
    // Nothing of this run goes on while an error box is open.
    if (!outcome.error.isEmpty() && !waitsForNetwork)
        ShowErrMsg(outcome.error);
    if (!outcome.committed && connection == m_connection) {
        driverTimerOf(m_sockMode).setInterval(kStepMs);
        driverTimerOf(m_sockMode).start();
    }
}

void CheckEngine::restartTimeup()
{
    // Called for each command sent and each whole reply: each has its full time again.
    timeuptimer.stop();
    timeuptimer.start();
    m_starvedMinutes = 0;
    m_bytesAtMark = bytesSoFar();
}

qint64 CheckEngine::bytesSoFar() const
{
    return m_otherRun && m_otherRun->running() ? m_otherRun->bytesReceived() : m_bytesReceived;
}

QString CheckEngine::goneNote() const
{
    if (m_goneCount == 0)
        return QString();
    return QStringLiteral(" (%1通はもうサーバに無かったので飛ばしたぜ)").arg(m_goneCount);
}

void CheckEngine::checktimerTick()
{
    // "Checktimerval" 0 means no timed checks (the design's timer with interval 0).
    if (options.Checktimerval == 0)
        return;
    countUp(m_checkCount);
    if (m_checkCount < options.Checktimerval)
        return;
    checktimer.stop();
    checkmail(1);
    m_checkCount = 0;
    checktimer.start();
}

void CheckEngine::timeuptimerTick()
{
    // A minute that brought at least the floor is progress, however slow the link; silence
    // and a trickle below it count towards "Timeupval". A login waiting for its secret owes
    // nothing (the POP3 session stops the time-up for it, see fetchSecret).
    const qint64 received = bytesSoFar();
    const qint64 progress = received - m_bytesAtMark;
    m_bytesAtMark = received;
    if (progress >= kProgressFloor || (m_otherRun && m_otherRun->running() && m_otherRun->waitingForSecret())) {
        m_starvedMinutes = 0;
        return;
    }
    countUp(m_starvedMinutes);
    if (options.Timeupval == 0 || m_starvedMinutes < options.Timeupval)
        return;
    timeuptimer.stop();
    m_starvedMinutes = 0;
    const SockMode mode = m_sockMode;
    if (m_session.running()) {
        SessionEvent timeUp(SessionEvent::Kind::CutShort);
        timeUp.failure = CheckFailure::NoConnection;
        timeUp.text = QString();
        m_session.handle(timeUp); // its end starts the driver timer
    } else if (m_otherRun && m_otherRun->running()) {
        m_otherRun->cutShort(); // the same
    } else {
        driverTimerOf(mode).setInterval(kStepMs);
        driverTimerOf(mode).start();
    }
    if (mode != SockMode::Check)
        m_host.setCaption(m_newMailCount != 0 ? mailCountCaption(m_newMailCount) : kAppCaption);
    m_host.setBusyPointer(false);
    m_host.mascotAfterTimeup();
    m_host.controlsOn();
}

void CheckEngine::closetimerTick()
{
    // With "Closetimerval" 0 the list never closes by itself: nothing to count, so the timer
    // rests until a list is shown with a time set.
    if (options.Closetimerval == 0) {
        closetimer.stop();
        return;
    }
    countUp(m_closeCount);
    if (m_closeCount >= options.Closetimerval) {
        closetimer.stop();
        m_closeCount = 0;
        m_host.hideMailform();
    }
}

void CheckEngine::stopDrivers()
{
    logontimer.stop();
    retrtimer.stop();
    deltimer.stop();
}

std::unique_ptr<SessionJob> CheckEngine::jobOf(SockMode mode) const
{
    switch (mode) {
    case SockMode::Retrieve:
        return std::make_unique<RetrieveJob>();
    case SockMode::Delete:
        return std::make_unique<DeleteJob>();
    case SockMode::Check:
        break;
    }
    return std::make_unique<CheckJob>();
}

bool CheckEngine::pushedAccountsDone() const
{
    if (m_onlyAccounts.isEmpty())
        return false;
    for (int a : m_onlyAccounts)
        if (a > m_curAcct && a <= options.accountno)
            return false;
    return true;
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

} // namespace pop3
