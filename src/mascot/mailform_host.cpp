/*
 * Each MascotHost call is a one-line forward. The caption, the alchemy button, the sound, alchemy
 * and menu commands, and launching a mail app go to the list window. The counters, checkmail and
 * the check timer go to the engine.
 */
#include "mascot/mailform_host.h"

#include "mailform/check_cycle.h"
#include "mailform/mailform.h"

namespace mascot {

// This is the caption CanAct searches for its busy markers.
QString MailformHost::caption() const { return m_form.engineCaption(); }
int MailformHost::newMailCount() const { return m_engine.newMailCount(); }
int MailformHost::prevMailCount() const { return m_engine.prevMailCount(); }
qint32 MailformHost::junkCounter() const { return m_engine.junkCounter(); }
void MailformHost::setJunkCounter(qint32 value) { m_engine.setJunkCounter(value); }
void MailformHost::setAlcBtEnabled(bool on) { m_form.setAlcBtEnabled(on); }
void MailformHost::Popup_Sound() { m_form.Popup_Sound(); }
void MailformHost::DoAlchemy() { m_form.DoAlchemy(); }
void MailformHost::checkmail(int mode) { m_engine.checkmail(mode); }
void MailformHost::mnu_opt() { m_form.mnu_opt(); }
void MailformHost::mnu_pop() { m_form.mnu_pop(); }
void MailformHost::mnu_end() { m_form.mnu_end(); }
void MailformHost::ExecMailapp(int index) { m_form.ExecMailapp(index); }
void MailformHost::startCheckTimer() { m_engine.startCheckTimer(); }
void MailformHost::stopCheckTimer() { m_engine.stopCheckTimer(); }

} // namespace mascot
