#pragma once
// A private Dovecot POP3 server (and, when asked, IMAP beside it) on free loopback ports, with its configuration, users and
// maildirs in a temporary folder. It runs beside any system Dovecot (own base_dir, state_dir,
// port). Needs root, as the tests run in CI, and /usr/sbin/dovecot.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class DovecotServer {
public:
    DovecotServer();
    ~DovecotServer();
    DovecotServer(const DovecotServer &) = delete;
    DovecotServer &operator=(const DovecotServer &) = delete;

    // Users must be added before start().
    void addUser(const QByteArray &name, const QByteArray &password);
    // Before start(): TLS with this certificate and key (PEM files): STLS on port(), POP3S on
    // tlsPort(). Required: logins over plain text are refused; else they are served too.
    void requireTls(const QString &certFile, const QString &keyFile, bool required = true);
    // Before start(): Dovecot's auth_mechanisms ("plain apop cram-md5 scram-sha-256"; its
    // default is plain). The users' {PLAIN} passwords serve every password mechanism, APOP too.
    void setAuthMechanisms(const QByteArray &mechanisms) { m_authMechanisms = mechanisms; }
    // Before start(): XOAUTH2 and OAUTHBEARER checked by Dovecot's oauth2 passdb, which POSTs
    // the token to this introspection URL and takes the answer's "username" and "active".
    void setOAuth2Introspection(const QString &url) { m_introspectionUrl = url; }
    // Before start(): IMAP on imapPort() too (STARTTLS there and IMAPS on imapsPort() when TLS
    // is set), with the special-use folders Trash (\Trash) and Junk (\Junk) made on demand.
    void enableImap();
    // Before start(): a new login and POP3 process for each session, as a server set up for
    // users runs (else processes are kept and reused, which is quicker for tests).
    void newProcessPerSession() { m_reuseProcesses = false; }
    // Dovecot is told it alone writes the maildirs (as on a server where only it delivers):
    // opening a folder then does not look through every file of cur/ again.
    void onlyDovecotWrites() { m_onlyDovecotWrites = true; }
    // Before start(): the mailboxes in Dovecot's own single-file format (sdbox) instead of
    // maildirs, as servers with large mailboxes keep them: opening a folder reads its index
    // only, where a maildir has its directory read again after every delivery. messageFiles()
    // then sees nothing; deliver() imports through doveadm.
    void dboxStorage() { m_dbox = true; }
    // Starts the server and waits until it greets; false with error() set when it does not.
    bool start();
    void stop();
    quint16 port() const { return m_port; }
    quint16 tlsPort() const { return m_tlsPort; }
    quint16 imapPort() const { return m_imapPort; }
    quint16 imapsPort() const { return m_imapsPort; }
    // The message files of a user's folder ("" is INBOX), new and cur together, with their
    // maildir flag suffixes (":2,S" seen, "T" deleted).
    QStringList messageFiles(const QByteArray &user, const QString &folder = QString()) const;
    // Runs doveadm with this server's configuration; its exit code, -1 when it did not run.
    int doveadm(const QStringList &arguments, QByteArray *output = nullptr) const;
    // Delivers one message the way a mail server does, through Dovecot's own delivery agent
    // (the folder's index is kept up to date, unlike a file dropped into the maildir).
    bool deliverByAgent(const QByteArray &user, const QByteArray &rawMessage) const;
    QString error() const { return m_error; }
    QString logText() const;
    // The methods of a user's logins to `service` ("pop3", "imap") as the log names them, in
    // order; waits a moment for at least `atLeast` of them.
    QStringList loginMethods(const QByteArray &service, const QByteArray &user, int atLeast) const;

    // Drops messages into the user's maildir, numbered after what is there already: the
    // server gives them numbers in this order. Raw messages with CR LF line ends.
    void deliver(const QByteArray &user, const QList<QByteArray> &rawMessages);

private:
    QString authSettings() const;
    bool imapAnswers() const;
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

    QTemporaryDir m_dir;
    quint16 m_port = 0;
    quint16 m_tlsPort = 0;
    bool m_imap = false;
    quint16 m_imapPort = 0;
    quint16 m_imapsPort = 0;
    QString m_certFile;
    QString m_keyFile;
    bool m_tlsRequired = true;
    QByteArray m_authMechanisms;
    QString m_introspectionUrl;
    bool m_reuseProcesses = true;
    bool m_onlyDovecotWrites = false;
    bool m_dbox = false;
    QString m_error;
    QList<QByteArray> m_users;
    qint64 m_pid = 0;
    int m_delivered = 0;
};

} // namespace testsupport
