#pragma once
// What the checker says about accounts whose last check failed: a line for the list's caption
// and the words of the mascot's balloon. A failure stays until that account's next good check;
// a missing network, once the user's own check met it, until the network is back.

#include "pop3/engine_host.h"

#include <QMap>
#include <QString>

namespace mailform {

// The reason in the mascot's words ("ユーザー名かパスワードが違うって言われたぜ", ...).
QString checkFailureReason(pop3::CheckFailure kind);

// A server's or the system's text made fit for one line of a caption: controls and line
// breaks become blanks, and a long text is cut with "…".
QString shortDetail(const QString &detail, int maxChars = 40);

class CheckNotices {
public:
    // Records the failure of account `account` named `name` (replacing an older one of it).
    void failed(int account, const QString &name, pop3::CheckFailure kind, const QString &detail);
    // The account's check went through; true when that took a failure back.
    bool succeeded(int account);
    // Forgets the accounts' failures (their numbers may name other accounts now).
    void clear() { m_failures.clear(); }
    bool isEmpty() const { return m_failures.isEmpty(); }
    bool has(int account) const { return m_failures.contains(account); }
    // A check the user asked for found no network (true) or the network is back (false);
    // true when that changed what is said.
    bool setNoNetwork(bool noNetwork);
    bool noNetwork() const { return m_noNetwork; }

    // What follows the engine's caption: empty without failures.
    QString captionSuffix() const;
    // The balloon's lines: empty without failures.
    QString balloonText() const;

private:
    struct Failure {
        QString name;
        pop3::CheckFailure kind;
        QString detail;
    };
    QMap<int, Failure> m_failures; // by account number, so they read in the list's order
    bool m_noNetwork = false;
};

} // namespace mailform
