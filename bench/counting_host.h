#pragma once
// The list window and the mascot of the engine, reduced to counting what a measurement waits
// for: the ends of checks (with or without new mail) and failed checks.

#include "pop3/engine_host.h"

#include <QString>

class CountingHost : public pop3::EngineHost {
public:
    QString caption() const override { return m_caption; }
    void setCaption(const QString &text) override { m_caption = text; }
    void FillMailList() override {}
    void ClearMarks() override {}
    void SetListHeader() override {}
    void clearMailList() override {}
    void setRetrBtEnabled(bool) override {}
    void setDelBtEnabled(bool) override {}
    void setMailBoxEnabled(bool) override {}
    void setBusyPointer(bool) override {}
    void hideMailform() override {}
    void controlsOn() override {}
    void freezeMascot() override {}
    void startMailArrival() override { ++checkEnds; }
    void returnMascotToBase() override { ++checkEnds; }
    void mascotAfterTimeup() override {}
    void checkFailed(int, pop3::CheckFailure, const QString &) override { ++failures; }
    void checkSucceeded(int) override {}

    int checkEnds = 0;
    int failures = 0;

private:
    QString m_caption;
};
