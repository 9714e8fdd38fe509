/*
 * Stands in for the mascot's host. The values the mascot reads come from public fields a test
 * sets, and each command appends one line to log, so a test can check which commands came and in
 * what order. The timer and AlcBt commands also keep their last state in flags. The three optional
 * callbacks run after the log line of Popup_Sound, DoAlchemy and mnu_opt, while that command is
 * still in progress.
 */
#pragma once
// The rest of the checker as the mascot sees it, recorded: the caption, the counters, and
// every command in the order it came.

#include "mascot/mascot_host.h"

#include <QStringList>

#include <functional>

class FakeHost : public mascot::MascotHost {
public:
    QString captionText = QStringLiteral("ポムク LAN");
    int mailCount = 0;
    int prevCount = 0;
    // Read and written through junkCounter and setJunkCounter, so a test sees the value the mascot
    // stored.
    qint32 junk = 0;
    bool alcBtEnabled = true;
    bool checkTimerRunning = true;
    QStringList log;
    // Runs inside Popup_Sound / DoAlchemy, for tests that look at that moment.
    std::function<void()> onPopupSound;
    std::function<void()> onDoAlchemy;
    std::function<void()> onMnuOpt;

    QString caption() const override { return captionText; }
    int newMailCount() const override { return mailCount; }
    int prevMailCount() const override { return prevCount; }
    qint32 junkCounter() const override { return junk; }
    void setJunkCounter(qint32 value) override { junk = value; }
    void setAlcBtEnabled(bool on) override
    {
        alcBtEnabled = on;
        log << (on ? QStringLiteral("AlcBt on") : QStringLiteral("AlcBt off"));
    }
    void Popup_Sound() override
    {
        log << QStringLiteral("Popup_Sound");
        if (onPopupSound)
            onPopupSound();
    }
    void DoAlchemy() override
    {
        log << QStringLiteral("DoAlchemy");
        if (onDoAlchemy)
            onDoAlchemy();
    }
    // The mode goes into the logged line, as in checkmail(1).
    void checkmail(int mode) override { log << QStringLiteral("checkmail(%1)").arg(mode); }
    void mnu_opt() override
    {
        log << QStringLiteral("mnu_opt");
        if (onMnuOpt)
            onMnuOpt();
    }
    void mnu_pop() override { log << QStringLiteral("mnu_pop"); }
    void mnu_end() override { log << QStringLiteral("mnu_end"); }
    void ExecMailapp(int index) override { log << QStringLiteral("ExecMailapp(%1)").arg(index); }
    void startCheckTimer() override
    {
        checkTimerRunning = true;
        log << QStringLiteral("checktimer on");
    }
    void stopCheckTimer() override
    {
        checkTimerRunning = false;
        log << QStringLiteral("checktimer off");
    }
};
