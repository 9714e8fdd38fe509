// Start-up, the hand-off to the options editor and the shutdown.
#include "mailform/mailform.h"

#include "mailform/hotkey_port.h"
#include "mailform/viewform.h"
#include "platform/events.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace mailform {
namespace {

platform::MessageRequest question(const QString &text, const QString &title, platform::MsgIcon icon,
                                  platform::MsgButtons buttons)
{
    platform::MessageRequest request;
    request.text = text;
    request.title = title;
    request.icon = icon;
    request.buttons = buttons;
    return request;
}

} // namespace

QString MailForm::optionsEditorPath() const
{
    if (!m_optionsEditorPath.isEmpty())
        return m_optionsEditorPath;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pomkuopt"));
}

void MailForm::recreateMailTable(int accounts)
{
    if (m_engine)
        m_engine->mailTable().create(accounts);
}

bool MailForm::startUp(platform::SingleInstance &instance)
{
    // Initialize.
    if (!instance.acquire()) {
        m_services.dialogs.message(question(QStringLiteral("既に起動しています"), QStringLiteral("ポムク LAN"),
                                            platform::MsgIcon::Information, platform::MsgButtons::Ok));
        return false;
    }
    // Load.
    hide();
    if (m_hotKeys)
        m_hotKeys->Hook();
    bool firstAccountJustAdded = false;
    for (;;) {
        loadoption();
        if (m_options.accountCount > 0)
            recreateMailTable(m_options.accountCount);
        if (m_hotKeys)
            m_hotKeys->SetHotKeys(1);
        if (m_options.accountCount > 0)
            break;
        firstAccountJustAdded = true;
        const platform::MsgResult answer = m_services.dialogs.message(
            question(QStringLiteral("最初に動作設定と、俺にチェックしてほしい\r\nアカウントの登録をしてくれよな"),
                     QStringLiteral("ザポ"), platform::MsgIcon::Information, platform::MsgButtons::YesNo));
        if (answer != platform::MsgResult::Yes) {
            m_services.dialogs.message(question(QStringLiteral("何だよ、ケチー\r\nしょうがないから終了するぜ"),
                                                QStringLiteral("ザポ"), platform::MsgIcon::Critical,
                                                platform::MsgButtons::Ok));
            if (m_hotKeys) {
                m_hotKeys->SetHotKeys(0);
                m_hotKeys->Unhook();
            }
            return false;
        }
        const qint64 pid = m_services.launcher.startDetached(optionsEditorPath(), {});
        if (pid > 0)
            m_services.launcher.waitProcess(pid);
        if (m_unloaded)
            return false; // the exit key was pressed while the editor ran
    }
    setEngineCaption(QStringLiteral("ポムク LAN"));
    SetListHeader();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    finishLoad();
    // The user who has just registered the first account wants to see it work at once.
    if ((m_options.option(5) || firstAccountJustAdded) && m_engine)
        m_engine->checkmail(1);
    return true;
}

void MailForm::finishLoad()
{
    if (m_mascot)
        m_mascot->ShowZapo();
    m_loaded = true;
}

void MailForm::storeRunningState()
{
    // Before the start sequence has placed the mascot and read the item there is nothing of
    // this run to store (a refused second start, an end during the first-run questions), and
    // writing would put zeros over what the store holds.
    if (!m_loaded)
        return;
    const MascotSavedState saved = m_mascot ? m_mascot->savedState() : MascotSavedState{};
    settings::writeInt16(QStringLiteral("ZapoBottom"), m_mascot ? saved.zapoBottom : m_options.zapoBottom);
    settings::writeInt32(QStringLiteral("Pomkucnt"), m_engine ? m_engine->junkCounter() : m_options.junkCounter);
    settings::writeInt16(QStringLiteral("ItemFlag"), saved.itemFlag);
    settings::writeMeasure(QStringLiteral("ItemX"), saved.itemRight);
    settings::writeMeasure(QStringLiteral("ItemY"), saved.itemBottom);
}

void MailForm::reportStoreWriteFailure()
{
    m_services.dialogs.message(question(settings::storeWriteFailureText(settings::storeFilePath()),
                                        QStringLiteral("ポムク LAN"), platform::MsgIcon::Exclamation,
                                        platform::MsgButtons::Ok));
}

void MailForm::OpenOption()
{
    const int before = m_options.accountCount;
    // The reload after the editor reads the counter and the item back from the store: put
    // what this run has counted and made there first, so neither is lost (the editor may
    // still reset the counter, and that reset then takes effect).
    settings::WriteBatch stored;
    storeRunningState();
    if (!stored.commit())
        reportStoreWriteFailure();
    const qint64 pid = m_services.launcher.startDetached(optionsEditorPath(), {});
    if (pid > 0)
        m_services.launcher.waitProcess(pid);
    if (m_unloaded)
        return; // the program was ended while the editor ran
    loadoption();
    if (m_options.accountCount != before) {
        // Accounts were added or removed: the numbers the notices name may stand for others now.
        if (!m_notices.isEmpty()) {
            m_notices.clear();
            showNotices();
        }
        if (m_engine)
            m_engine->clearMailCounts();
        if (m_mascot)
            m_mascot->clearNewMailFlag();
        recreateMailTable(m_options.accountCount);
        SetListHeader();
    }
    if (m_mascot)
        m_mascot->resumeAfterOptions();
    if (m_hotKeys) {
        m_hotKeys->SetHotKeys(0);
        m_hotKeys->SetHotKeys(1);
    }
}

void MailForm::startTimer1()
{
    if (m_engine)
        m_engine->settleTimer().start();
}

void MailForm::mnu_end()
{
    startTimer1();
    Endfun();
}

bool MailForm::Endfun()
{
    if (m_unloaded)
        return true;
    if (!queryUnload())
        return false;
    return true;
}

bool MailForm::queryUnload(bool mayAsk)
{
    if (m_unloaded)
        return true;
    if (m_inShutdown)
        return false; // already asking; a second exit command waits for that answer
    m_inShutdown = true;
    if (m_engine) {
        platform::Timer &timer1 = m_engine->settleTimer();
        timer1.start();
        while (timer1.isEnabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (mayAsk && !m_options.option(7)) {
        const platform::MsgResult answer = m_services.dialogs.message(question(
            QStringLiteral("終了しますか？"), QStringLiteral("ポムク LAN"), platform::MsgIcon::Information,
            platform::MsgButtons::YesNo));
        if (answer != platform::MsgResult::Yes) {
            hide();
            m_inShutdown = false;
            return false;
        }
    }
    if (m_hotKeys) {
        m_hotKeys->SetHotKeys(0);
        m_hotKeys->Unhook();
    }
    // One replacement of the settings file for everything the exit stores.
    settings::WriteBatch stored;
    storeRunningState();
    if (m_mascot)
        m_mascot->unloadWindows();
    if (m_loaded)
        saveListLayout();
    if (!stored.commit() && mayAsk)
        reportStoreWriteFailure();
    m_unloaded = true;
    m_inShutdown = false;
    if (m_viewform)
        m_viewform->close();
    close();
    Q_EMIT unloaded();
    return true;
}

} // namespace mailform
