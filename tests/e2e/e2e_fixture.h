#pragma once
// A Dovecot mailbox filled with the mail that make_mailbox.py writes, and a settings store
// prepared the way a user leaves it: one account on that server, the checker's defaults,
// a check at start.

#include "dovecot_server.h"
#include "temp_user_dirs.h"

#include <QByteArray>
#include <QString>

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

    // Messages on the server now (STAT), or -1 when it cannot be asked.
    int serverCount();
    QByteArray junkLogBytes() const;

    testsupport::DovecotServer dovecot;
};
