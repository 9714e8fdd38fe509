/*
 * Builds the checker's Mascot on top of a zapoform. The constructor wraps the list window and
 * engine in a MailformHost, warns about pictures that failed to load, and creates the zapoform
 * with the host, random source, dialogs and sound. applyOptions maps the checker's numbered
 * options onto MascotOptions. savedState reads back the values stored at exit, and unloadWindows
 * takes everything down.
 */
#include "mascot/desktop_mascot.h"

#include "settings/checker_options.h"

#include <QDebug>

#include <limits>

namespace mascot {

DesktopMascot::DesktopMascot(mailform::MailForm &form, mailform::CheckCycle &engine, platform::Dialogs &dialogs,
                             platform::Sound &sound, const MascotPictures &pictures)
    : m_host(form, engine)
{
    // A missing picture only produces a warning; the zapoform is created anyway.
    if (const QStringList missing = pictures.missing(); !missing.isEmpty())
        qWarning() << "pomku: pictures missing:" << missing;
    m_zapo = std::make_unique<zapoform>(MascotServices{m_host, m_random, dialogs, sound}, pictures);
}

DesktopMascot::~DesktopMascot() = default;

void DesktopMascot::applyOptions(const settings::CheckerOptions &options)
{
    MascotOptions o;
    o.alwaysOnTop = options.option(6);
    o.alchemyAfterMail = options.option(4);
    o.alchemySound = options.option(11);
    o.alchemySoundPath = options.wavDirAlc;
    o.mailer1 = !options.mailerDir1.isEmpty();
    o.mailer2 = !options.mailerDir2.isEmpty();
    o.zapoBottom = options.zapoBottom;
    o.itemFlag = options.itemFlag;
    o.itemX = options.itemX;
    o.itemY = options.itemY;
    m_zapo->applyOptions(o);
}

mailform::MascotSavedState DesktopMascot::savedState() const
{
    mailform::MascotSavedState saved;
    // zapoBottom is clamped into the qint16 range, so 40000 twips is stored as 32767 rather than
    // wrapping.
    saved.zapoBottom = qint16(qBound(int(std::numeric_limits<qint16>::min()), m_zapo->zapoBottom,
                                     int(std::numeric_limits<qint16>::max())));
    saved.itemFlag = m_zapo->itemFlag;
    saved.itemRight = m_zapo->itemForm().rightTwips();
    saved.itemBottom = m_zapo->itemForm().bottomTwips();
    return saved;
}

void DesktopMascot::unloadWindows()
{
    // The timers are stopped before any window is unloaded, so no tick arrives after the unloads.
    m_zapo->stopTimers();
    m_zapo->balloonForm().Unload();
    m_zapo->Unload();
    m_zapo->tipForm().Timer1.stop();
    m_zapo->tipForm().hide();
    m_zapo->itemForm().Unload();
}

} // namespace mascot
