/*
 * Builds MascotOptions directly from the settings store under the checker's keys. A numbered
 * option counts as on when its value is non-zero, and each mailer entry is enabled when its
 * directory setting is non-empty.
 */
#include "mascot/mascot_options.h"

#include "settings/general_settings.h"
#include "settings/settings_store.h"

namespace mascot {

MascotOptions MascotOptions::fromStore()
{
    using settings::Program;
    MascotOptions o;
    o.alwaysOnTop = settings::readOption(QStringLiteral("Option6value"), Program::Checker) != 0;
    o.alchemyAfterMail = settings::readOption(QStringLiteral("Option4value"), Program::Checker) != 0;
    o.alchemySound = settings::readOption(QStringLiteral("Option11value"), Program::Checker) != 0;
    o.alchemySoundPath = settings::readSetting(QStringLiteral("Wavdir_alc"));
    o.mailer1 = !settings::readSetting(QStringLiteral("Mailerdir1")).isEmpty();
    o.mailer2 = !settings::readSetting(QStringLiteral("Mailerdir2")).isEmpty();
    o.zapoBottom = settings::readOption(QStringLiteral("ZapoBottom"), Program::Checker);
    // The item's month and corner are read with 0 as their default.
    o.itemFlag = settings::readInt16(QStringLiteral("ItemFlag"), 0);
    o.itemX = settings::readMeasure(QStringLiteral("ItemX"), 0);
    o.itemY = settings::readMeasure(QStringLiteral("ItemY"), 0);
    return o;
}

} // namespace mascot
