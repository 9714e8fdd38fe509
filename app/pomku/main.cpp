// pomku: the resident mail checker. Wiring only: the list window, the engine, the desktop
// mascot, the hot keys and the platform services.

#include "hotkey_link.h"
#include "mailform/engine_link.h"
#include "mailform/mailform.h"
#include "mascot/desktop_mascot.h"
#include "platform/dialogs.h"
#include "platform/global_keys.h"
#include "platform/process_launcher.h"
#include "platform/program_start.h"
#include "platform/single_instance.h"
#include "platform/sound.h"
#include "platform/system_wake.h"
#include "platform/termination_signals.h"
#include "platform/ui_font.h"
#include "platform/ui_language.h"
#include "resources/picture_names.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>

#include <cstdlib>
#include <functional>

int main(int argc, char **argv)
{
    // --version needs no display; everything else needs X11 (XWayland on Wayland).
    if (const int status = platform::settleBeforeApplication(QStringLiteral("pomku"), argc, argv); status >= 0)
        return status;
    QApplication app(argc, argv);
    // Caught from here on: a signal that comes while the windows are still being made waits in
    // the notifier's pipe until the handler below is connected and the event loop reads it.
    platform::TerminationSignals terminations;
    QApplication::setApplicationName(QStringLiteral("pomku"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(platform::japaneseUiFont());
    // Message boxes answer with はい/いいえ, as the questions are Japanese.
    platform::useJapaneseUi(app);
    QIcon icon;
    for (int size : pomku::pictures::programIconSizes())
        icon.addFile(pomku::pictures::programIcon(QStringLiteral("pomku"), size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    platform::QtDialogs dialogs;
    platform::SystemSound sound;
    platform::SystemProcessLauncher launcher;
    mailform::MailForm form(mailform::Services{dialogs, sound, launcher});
    mailform::EngineLink engine(form, dialogs);
    mascot::DesktopMascot mascot(form, engine, dialogs, sound);
    engine.setMascot(mascot);
    // Awake with the machine: a resume or the network's return checks every account; without
    // a network checks wait. Known before the start's own check, so that one waits too.
    platform::SystemWake systemWake;
    systemWake.watchSleep();
    systemWake.watchNetwork();
    engine.followSystem(systemWake);

    const std::unique_ptr<platform::GlobalKeys> globalKeys = platform::createGlobalKeys();
    hotkeys::HotKeyCommands commands;
    // A pressed key arrives inside the X event filter; its command runs from the event loop,
    // so the windows and message boxes it opens get their own input.
    auto later = [&form](std::function<void()> command) {
        QMetaObject::invokeMethod(&form, std::move(command), Qt::QueuedConnection);
    };
    commands.mnu_opt = [&form, later] { later([&form] { form.mnu_opt(); }); };
    commands.checkmail = [&engine, later](int mode) { later([&engine, mode] { engine.checkmail(mode); }); };
    commands.mnu_pop = [&form, later] { later([&form] { form.mnu_pop(); }); };
    commands.ExecMailapp = [&form, later](int n) { later([&form, n] { form.ExecMailapp(n); }); };
    commands.mnu_end = [&form, later] { later([&form] { form.mnu_end(); }); };
    commands.OpenOption = [&form] { form.OpenOption(); };
    commands.Endfun = [&form] { form.Endfun(); };
    // "Ends at once": an exit request would be lost before app.exec() runs (the keys are
    // registered during start-up) and would leave nested waits running. Every setting is
    // already written through, and the instance lock and the key grabs die with the process.
    commands.End = [] { std::exit(0); };
    hotkeys::BasKey basKey(*globalKeys, dialogs, commands);
    HotKeyLink hotKeys(basKey, form);
    form.attach(engine, mascot, &hotKeys);

    QObject::connect(&form, &mailform::MailForm::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // Logging off or shutting down runs the shutdown path; answering No keeps the session.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form, [&form](QSessionManager &manager) {
        if (form.isUnloaded())
            return;
        if (!form.queryUnload(manager.allowsInteraction()))
            manager.cancel();
        manager.release();
    });
    // A session that ends by signal runs the shutdown path without a question. Before the
    // main loop runs (start-up, first-run questions, the editor's wait), quitting the loop
    // would only close the box in hand and the start would go on: end at once instead.
    bool mainLoopRunning = false;
    QObject::connect(&terminations, &platform::TerminationSignals::terminationRequested, &form,
                     [&form, &app, &mainLoopRunning] {
                         if (!form.isUnloaded())
                             form.queryUnload(false);
                         if (!mainLoopRunning)
                             std::exit(0);
                         app.quit();
                     });

    platform::SingleInstance instance(QStringLiteral("pomku"));
    if (!form.startUp(instance))
        return 0;
    // The list shows once at start beside the mascot, with its header and caption.
    form.show();
    mainLoopRunning = true;
    return app.exec();
}
