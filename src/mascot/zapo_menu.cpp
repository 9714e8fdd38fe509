// mfile: the mascot's menu, opened with the right button.

#include "mascot/can_act.h"
#include "mascot/mascot_host.h"
#include "mascot/zapoform.h"

#include <QAction>
#include <QMenu>

namespace mascot {

// Each action is found later by its object name, in menuItem and runMenuCommand, so those names
// must stay as they are while the captions may change. The two mailer entries start disabled until
// applyOptions enables them.
void zapoform::buildMenu()
{
    m_mfile = new QMenu(QStringLiteral("FILE"), this);
    m_mfile->setObjectName(QStringLiteral("mfile"));
    auto entry = [this](const char *name, const QString &caption, bool enabled) {
        QAction *action = m_mfile->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
    };
    entry("moption", QStringLiteral("設定"), true);
    m_mfile->addSeparator()->setObjectName(QStringLiteral("sep1"));
    entry("mcheck", QStringLiteral("ﾒｰﾙﾁｪｯｸ"), true);
    entry("mpopup", QStringLiteral("ﾎﾟｯﾌﾟｱｯﾌﾟ"), true);
    entry("mexe1", QStringLiteral("ﾒｰﾗｰ1"), false);
    entry("mexe2", QStringLiteral("ﾒｰﾗｰ2"), false);
    entry("malchemy", QStringLiteral("ｺﾞﾐﾒｰﾙ練成"), true);
    m_mfile->addSeparator()->setObjectName(QStringLiteral("sep2"));
    entry("mabout", QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"), true);
    entry("mend", QStringLiteral("終了"), true);
}

// A linear search by object name; an unknown name gives null, so callers that use the result at
// once must pass a name that buildMenu created.
QAction *zapoform::menuItem(const QString &name) const
{
    for (QAction *action : m_mfile->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

void zapoform::openMenu(const QPoint &globalPos)
{
    // When CanAct refuses, the menu is not opened and the check timer is left as it is.
    if (!CanAct(1, m_host.caption(), m_msg))
        return;
    // No timed check while the menu is open, and again after it, whatever was chosen.
    m_host.stopCheckTimer();
    // menuRunner can be replaced; by default it runs QMenu::exec, which blocks until an entry is
    // chosen and returns null when the menu is dismissed.
    QAction *chosen = menuRunner(*m_mfile, globalPos);
    runMenuCommand(chosen);
    m_host.startCheckTimer();
}

void zapoform::runMenuCommand(QAction *chosen)
{
    // A dismissed menu or an entry that controls has switched off does nothing.
    if (!chosen || !chosen->isEnabled())
        return;
    const QString name = chosen->objectName();
    if (name == QLatin1String("moption")) {
        m_host.mnu_opt();
        m_host.startCheckTimer();
    } else if (name == QLatin1String("mcheck")) {
        m_host.checkmail(1);
        m_host.startCheckTimer();
    } else if (name == QLatin1String("mpopup")) {
        m_host.mnu_pop();
        m_host.startCheckTimer();
    } else if (name == QLatin1String("mexe1")) {
        m_host.ExecMailapp(1);
        m_host.startCheckTimer();
    } else if (name == QLatin1String("mexe2")) {
        m_host.ExecMailapp(2);
        m_host.startCheckTimer();
    } else if (name == QLatin1String("malchemy")) {
        // The mascot's timers stop first, so no animation tick runs while the host's alchemy is
        // underway.
        stopTimers();
        m_host.DoAlchemy();
        m_host.startCheckTimer();
    } else if (name == QLatin1String("mabout")) {
        // The about and end entries do not restart the check timer here; openMenu restarts it
        // after this returns.
        showAbout();
    } else if (name == QLatin1String("mend")) {
        m_host.mnu_end();
    }
}

} // namespace mascot
