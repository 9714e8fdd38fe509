#pragma once
// The push connections of the checker: one IdleWatch per IMAP account that takes part in
// checks, made, kept or replaced as the accounts in the store change (sync). A watch's news
// of its folder asks for a check of that account (checkAccount); an account whose server has
// no IDLE is served by the check timer alone. Offline, no watch tries to connect; back online
// or after a resume every watch connects anew (setOnline, reopenPush).

#include "imap/idle_watch.h"
#include "pop3/mail_table.h"

#include <QMap>
#include <QObject>

#include <memory>

namespace imap {

class PushWatches : public QObject {
    Q_OBJECT
public:
    explicit PushWatches(const pop3::MailTable &table, IdleWatch::SocketFactory sockets = {},
                         QObject *parent = nullptr);
    ~PushWatches() override;

    // Reads accounts 1..accountCount from the store and follows them.
    void sync(int accountCount);
    void stopAll();
    void setOnline(bool online);
    void reopenPush();

    // The watch of account `account` (from 1), null when it has none.
    IdleWatch *watchOf(int account) const;
    int watchCount() const { return int(m_watches.size()); }

Q_SIGNALS:
    void checkAccount(int account);

private:
    struct Watched;

    const pop3::MailTable &m_table;
    IdleWatch::SocketFactory m_sockets;
    QMap<int, std::shared_ptr<Watched>> m_watches;
    bool m_online = true;
};

} // namespace imap
