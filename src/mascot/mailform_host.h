/*
 * Adapts the list window and the check engine to MascotHost. It holds plain references to both and
 * owns neither, so both must outlive it.
 */
#pragma once
// The mascot's view of the checker, served by the list window and the engine.

#include "mascot/mascot_host.h"

namespace mailform {
class CheckCycle;
class MailForm;
} // namespace mailform

namespace mascot {

class MailformHost : public MascotHost {
public:
    // Both targets are bound once at construction and cannot be changed later.
    MailformHost(mailform::MailForm &form, mailform::CheckCycle &engine) : m_form(form), m_engine(engine) {}

    QString caption() const override;
    int newMailCount() const override;
    int prevMailCount() const override;
    qint32 junkCounter() const override;
    void setJunkCounter(qint32 value) override;
    void setAlcBtEnabled(bool on) override;
    void Popup_Sound() override;
    void DoAlchemy() override;
    void checkmail(int mode) override;
    void mnu_opt() override;
    void mnu_pop() override;
    void mnu_end() override;
    void ExecMailapp(int index) override;
    void startCheckTimer() override;
    void stopCheckTimer() override;

private:
    mailform::MailForm &m_form;
    mailform::CheckCycle &m_engine;
};

} // namespace mascot
