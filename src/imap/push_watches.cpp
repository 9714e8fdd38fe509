/*
 * Keeps one IdleWatch per account number (from 1) that passes watched(), held in m_watches. sync()
 * drops entries above the count, reloads each account, and rebuilds an entry only when the stored
 * account differs from the held copy, so an unchanged account keeps its running connection. Each
 * entry owns a TableGeneration, which gives its watch the folder key the mail table was last
 * checked with and only reads the table. A watch's checkNow becomes checkAccount(n). The online
 * flag is kept so that watches made later start with it.
 */
#include "imap/push_watches.h"

#include "settings/account.h"

namespace imap {
namespace {

// What an IDLE connection needs of the account's rows: the folder generation they were
// listed from, to tell a folder made anew. It reads the table and never changes it.
class TableGeneration : public RowSink {
public:
    TableGeneration(const pop3::MailTable &table, int account, AccountSnapshot snapshot)
        : m_table(table), m_account(account), m_snapshot(std::move(snapshot)) {}

    // Gives a key only when the table's row for this account was checked under the same identity
    // and folder as this watch's snapshot and holds a UIDVALIDITY other than 0. Otherwise it
    // returns nullopt, for example after the account moved to another folder but before the table
    // was checked again.
    std::optional<MailboxKey> knownKey() const override
    {
        if (!m_table.hasAccount(m_account))
            return std::nullopt;
        const pop3::AccountCheckData &data = m_table.check(m_account);
        if (data.uidValidity == 0 || data.identity != m_snapshot.identity || data.folder != m_snapshot.folder)
            return std::nullopt;
        return m_snapshot.keyWith(data.uidValidity);
    }
    QList<Uid> knownUids() const override { return {}; }
    std::optional<FolderCounts> knownCounts() const override { return std::nullopt; }
    // An IDLE connection lists, fetches and removes nothing: these never come.
    void checked(const CheckOutcome &) override {}
    void bodyFetched(Uid, QByteArray) override {}
    bool removing(const QList<Uid> &, Disposal) override { return false; }
    void removed(const QList<Uid> &, Disposal) override {}

private:
    const pop3::MailTable &m_table;
    int m_account;
    AccountSnapshot m_snapshot;
};

bool watched(const settings::Account &account)
{
    return account.Proto == settings::kProtoImap && account.Check != 0 && !account.Hname.trimmed().isEmpty();
}

} // namespace

struct PushWatches::Watched {
    settings::Account account;
    // The watch holds a reference to rows, so rows is declared first. Members are destroyed in
    // reverse order, so the watch goes before the rows it reads.
    std::unique_ptr<TableGeneration> rows;
    std::unique_ptr<IdleWatch> watch;
};

PushWatches::PushWatches(const pop3::MailTable &table, IdleWatch::SocketFactory sockets, QObject *parent)
    : QObject(parent), m_table(table), m_sockets(std::move(sockets))
{
}

PushWatches::~PushWatches() = default;

void PushWatches::sync(int accountCount)
{
    // Numbers above the new count are dropped, and dropping one destroys its watch.
    for (auto it = m_watches.begin(); it != m_watches.end();) {
        if (it.key() > accountCount)
            it = m_watches.erase(it);
        else
            ++it;
    }
    for (int n = 1; n <= accountCount; ++n) {
        const settings::Account account = settings::loadadata(n);
        const auto held = m_watches.constFind(n);
        // An equal stored account keeps its running connection, while any changed field replaces
        // it.
        if (held != m_watches.constEnd() && (*held)->account == account)
            continue;
        m_watches.remove(n); // another server, folder or login: a new connection
        if (!watched(account))
            continue;
        auto w = std::make_shared<Watched>();
        w->account = account;
        w->rows = std::make_unique<TableGeneration>(m_table, n, AccountSnapshot::of(account));
        w->watch = std::make_unique<IdleWatch>(account, *w->rows, m_sockets);
        // n is captured by value, so each watch reports its own account number.
        connect(w->watch.get(), &IdleWatch::checkNow, this, [this, n] { Q_EMIT checkAccount(n); });
        // The current online flag is set before start(), so a watch made while offline starts out
        // knowing it.
        w->watch->setOnline(m_online);
        w->watch->start();
        m_watches.insert(n, std::move(w));
    }
}

void PushWatches::stopAll()
{
    m_watches.clear();
}

void PushWatches::setOnline(bool online)
{
    m_online = online;
    for (const auto &w : std::as_const(m_watches))
        w->watch->setOnline(online);
}

void PushWatches::reopenPush()
{
    for (const auto &w : std::as_const(m_watches))
        w->watch->reopen();
}

IdleWatch *PushWatches::watchOf(int account) const
{
    const auto it = m_watches.constFind(account);
    return it == m_watches.constEnd() ? nullptr : (*it)->watch.get();
}

} // namespace imap
