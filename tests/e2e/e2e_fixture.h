#pragma once
// A Dovecot mailbox filled with the mail that make_mailbox.py writes, and a settings store
// prepared the way a user leaves it: one account on that server, the checker's defaults,
// a check at start.

#include "dovecot_server.h"
#include "temp_user_dirs.h"

#include "mailform/engine_link.h"
#include "mailform/mailform.h"
#include "mascot/desktop_mascot.h"
#include "platform/dialogs.h"
#include "platform/process_launcher.h"
#include "platform/sound.h"

#include <QByteArray>
#include <QProcess>
#include <QString>

// Where a test leaves the screenshot `name` (the build folder's tests/e2e/).
inline QString screenshotPath(const QString &name)
{
    return QString::fromLocal8Bit(qgetenv("POMKU_BINARY_DIR")) + QStringLiteral("/tests/e2e/") + name;
}

// The first X window whose title matches the pattern (xdotool's id), empty when there is none.
QString windowWithTitle(const QString &titlePattern);

// The real pomku of this build started on the shared display, its global keys left off (they
// would take Ctrl+F2..F7 from the hot-key tests); false when it did not start.
bool startRealPomku(QProcess &pomku);

// The junk log holds one run of the alchemy over the mailbox: its date line, then the three
// junk messages' block under the account's name, all in code page 932.
void expectOneJunkRun(const QByteArray &bytes);

// The list after the check at start: the five messages of the mailbox, decoded, each with its
// "N", the clip on the multipart one, and the caption's count.
void expectTheMailboxListedAsNew(const mailform::MailForm &form);

class EndToEndTest : public TempUserDirsTest {
protected:
    static constexpr int kMessages = 5;
    static constexpr int kJunk = 3;

    void SetUp() override;
    void TearDown() override;

    // The mailbox make_mailbox.py writes: the default one, or "todays".
    virtual QString mailbox() const { return {}; }
    // The number of messages it holds.
    virtual int messageCount() const { return kMessages; }
    // The account reads its mailbox over IMAP (INBOX, plain) instead of POP3.
    virtual bool overImap() const { return false; }

    // Messages on the server now (STAT), or -1 when it cannot be asked.
    int serverCount();
    QByteArray junkLogBytes() const;

    testsupport::DovecotServer dovecot;
};

// The program's own parts wired as pomku wires them, with recording stand-ins for the user's
// answers, the sound and the programs it starts.
struct WiredPomku {
    WiredPomku()
    {
        engine.setMascot(mascot);
        form.attach(engine, mascot);
    }

    platform::ScriptedDialogs dialogs;
    platform::RecordingSound sound;
    platform::RecordingProcessLauncher launcher;
    mailform::MailForm form{mailform::Services{dialogs, sound, launcher}};
    mailform::EngineLink engine{form, dialogs};
    mascot::DesktopMascot mascot{form, engine, dialogs, sound};
};
