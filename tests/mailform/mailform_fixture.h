/*
 * Each MailformTest runs in its own temporary user folders, with the settings store reloaded after
 * they exist. makeForm builds a MailForm over recording dialogs, sound and launcher, attaches
 * FakeCheckCycle and RecordingMascot, and by default runs loadoption, so anything that loadoption
 * must see goes into the store first. addAccount writes accounts to the store; bindAccount and
 * listMessages copy an account's look into the engine's table and fill its rows, which is what the
 * grid shows. rowOrder, column and clickRow read and drive the grid by design row, skipping header
 * row 0. The doubles record calls as strings or keep the values they were given, for the tests to
 * inspect.
 */
#pragma once
// A list window on a fresh temporary store, with an engine double, a recording mascot and
// recording platform services.

#include "mailform/check_cycle.h"
#include "mailform/mailform.h"
#include "mailform/mascot_port.h"
#include "platform/dialogs.h"
#include "platform/process_launcher.h"
#include "platform/sound.h"
#include "settings/account.h"
#include "settings/checker_options.h"
#include "settings/settings_store.h"

#include <QFile>
#include <QTemporaryDir>

#include "temp_user_dirs.h"

#include <gtest/gtest.h>

#include <memory>

class FakeCheckCycle : public mailform::CheckCycle {
public:
    // The settle timer stops itself on every tick, so each start fires it at most once.
    FakeCheckCycle() { timer1.onTick([this] { timer1.stop(); }); }

    pop3::MailTable &mailTable() override { return table; }
    void checkmail(int mode) override { calls << QStringLiteral("checkmail(%1)").arg(mode); }
    void deleteMarked(std::unique_ptr<pop3::DeletionLog> log) override
    {
        // Records whether a deletion log came with the call and keeps that log for inspection.
        calls << (log ? QStringLiteral("deleteMarked(log)") : QStringLiteral("deleteMarked"));
        deletionLog = std::move(log);
    }
    void retrieveMarked() override { calls << QStringLiteral("retrieveMarked"); }
    int newMailCount() const override { return newMail; }
    int prevMailCount() const override { return prevMail; }
    void clearMailCounts() override
    {
        newMail = 0;
        prevMail = 0;
        calls << QStringLiteral("clearMailCounts");
    }
    bool recheckAfterDelete() const override { return recheck; }
    qint32 junkCounter() const override { return counter; }
    void setJunkCounter(qint32 value) override { counter = value; }
    QString sockLog() const override { return log; }
    void applyOptions(const settings::CheckerOptions &options) override
    {
        applied = options;
        ++appliedTimes;
    }
    void startCloseTimer() override { calls << QStringLiteral("startCloseTimer"); }
    void startCheckTimer() override { calls << QStringLiteral("startCheckTimer"); }
    void stopCheckTimer() override { calls << QStringLiteral("stopCheckTimer"); }
    platform::Timer &settleTimer() override { return timer1; }

    pop3::MailTable table;
    std::unique_ptr<pop3::DeletionLog> deletionLog; // the last delete run's
    int newMail = 0;
    int prevMail = 0;
    bool recheck = false;
    qint32 counter = 0;
    QString log;
    QStringList calls;
    settings::CheckerOptions applied;
    int appliedTimes = 0;
    platform::Timer timer1{300};
};

class RecordingMascot : public mailform::Mascot {
public:
    void applyOptions(const settings::CheckerOptions &) override { ++appliedTimes; }
    void ShowZapo() override { calls << QStringLiteral("ShowZapo"); }
    void freeze() override { calls << QStringLiteral("freeze"); }
    void startMailArrival() override { calls << QStringLiteral("startMailArrival"); }
    void returnToBase() override { calls << QStringLiteral("returnToBase"); }
    void afterTimeup() override { calls << QStringLiteral("afterTimeup"); }
    void startAlchemyGesture(int mode) override { calls << QStringLiteral("startAlchemyGesture(%1)").arg(mode); }
    void returnToIdle() override { calls << QStringLiteral("returnToIdle"); }
    void resumeAfterOptions() override { calls << QStringLiteral("resumeAfterOptions"); }
    void stopTimers() override { calls << QStringLiteral("stopTimers"); }
    void sayNotice(const QString &text) override
    {
        notice = text;
        ++noticesSaid;
    }
    void clearNewMailFlag() override { flag = 0; }
    int newMailFlag() const override { return flag; }
    void setMailerMenuEnabled(int index, bool enabled) override { mailerMenu[index] = enabled; }
    mailform::MascotSavedState savedState() const override { return saved; }
    void unloadWindows() override { calls << QStringLiteral("unloadWindows"); }

    QStringList calls;
    int appliedTimes = 0;
    int flag = 0;
    QString notice;
    int noticesSaid = 0;
    // Three slots so that mailer indexes 1 and 2 can be used as they are; slot 0 stays unused
    // here.
    bool mailerMenu[3] = {false, false, false};
    mailform::MascotSavedState saved;
};

class MailformTest : public TempUserDirsTest {
protected:
    void SetUp() override
    {
        TempUserDirsTest::SetUp();
        // Reloaded only after the base set-up has made the temporary folders.
        settings::reloadStore();
    }
    void TearDown() override
    {
        // The window is destroyed before the base tear-down removes the temporary folders.
        form.reset();
        TempUserDirsTest::TearDown();
    }

    // Builds the window after the store has been prepared and reads the settings.
    mailform::MailForm &makeForm(bool load = true)
    {
        // A second call replaces the previous form; the row-order test builds one per case.
        form = std::make_unique<mailform::MailForm>(mailform::Services{dialogs, sound, launcher});
        form->attach(engine, mascot);
        if (load)
            form->loadoption();
        return *form;
    }

    // The text colour defaults to 0, black, and the background to 16777088, light cyan.
    void addAccount(int n, const QString &name, qint32 textColour = 0, qint32 background = 16777088)
    {
        settings::Account a = settings::clearadata();
        a.Aname = name;
        a.Hname = QStringLiteral("127.0.0.1");
        a.Scolor1 = textColour;
        a.Scolor2 = background;
        settings::saveadata(n, a);
        // The account count only grows: adding account 1 after account 2 keeps it at 2.
        settings::writeSetting(QStringLiteral("accountno"), QString::number(qMax(n, accounts())));
    }
    int accounts() const { return settings::readInt16(QStringLiteral("accountno"), 0); }

    // What the engine does when a session of account `a` begins: the account as stored now
    // becomes what the list shows of its rows.
    void bindAccount(int a)
    {
        // The table grows to hold account `a` and is never shrunk here.
        if (engine.table.accountCount() < a)
            engine.table.resizeAccounts(a);
        engine.table.setLook(a, pop3::AccountLook::of(settings::loadadata(a)));
    }
    // Puts `count` listed messages of account `a` into the table ("from a.j" / "subject a.j"),
    // as a check of the account that was bound first.
    void listMessages(int a, int count)
    {
        bindAccount(a);
        // Room for `count` messages is made before rows 1..count are written.
        engine.table.growTo(count);
        for (int j = 1; j <= count; ++j) {
            pop3::MailEntry &e = engine.table.entry(j, a);
            e.fromText = QStringLiteral("from %1.%2").arg(a).arg(j);
            e.subjectText = QStringLiteral("subject %1.%2").arg(a).arg(j);
        }
        // The count is set last, after the rows are filled.
        engine.table.check(a).mailCount = qint16(count);
    }

    // (account, message) of every message row, top to bottom.
    QList<QPair<int, int>> rowOrder() const
    {
        QList<QPair<int, int>> rows;
        const mailform::MailGrid *grid = form->lvwMailBox();
        // Row 0 is the header; columns 5 and 6 hold the account and message numbers.
        for (int r = 1; r < grid->rowCountWithHeader(); ++r)
            rows.append({grid->cellText(r, 5).toInt(), grid->cellText(r, 6).toInt()});
        return rows;
    }
    QStringList column(int col) const
    {
        QStringList texts;
        const mailform::MailGrid *grid = form->lvwMailBox();
        for (int r = 1; r < grid->rowCountWithHeader(); ++r)
            texts << grid->cellText(r, col);
        return texts;
    }
    void clickRow(int row)
    {
        // Makes the row current and runs the click handler, without any mouse event or
        // hit-testing.
        form->lvwMailBox()->setCurrentDesignRow(row);
        form->lvwMailBoxClick();
    }

    QString dataPath() const { return root() + QStringLiteral("/data/pomkucheck"); }

    platform::ScriptedDialogs dialogs;
    platform::RecordingSound sound;
    platform::RecordingProcessLauncher launcher;
    FakeCheckCycle engine;
    RecordingMascot mascot;
    std::unique_ptr<mailform::MailForm> form;

};
