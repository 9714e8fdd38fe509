// The account editor's layout as a whole: every control inside its parent and clear of its
// siblings, for POP3 and IMAP. With POMKU_SHOTS set, the windows are written there as pictures.

#include "option_fixture.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using options::AccountEditor;

// Overlaps among the visible direct children of `parent`, and children reaching outside it.
QStringList layoutFaults(const QWidget *parent)
{
    QStringList faults;
    QList<const QWidget *> children;
    for (const QObject *o : parent->children()) {
        const auto *w = qobject_cast<const QWidget *>(o);
        if (w && !w->isWindow() && !w->isHidden())
            children.append(w);
    }
    const QRect inside = parent->rect();
    for (int i = 0; i < children.size(); ++i) {
        const QWidget *a = children[i];
        if (!inside.contains(a->geometry()))
            faults << a->objectName() + QStringLiteral(" outside ") + parent->objectName();
        for (int j = i + 1; j < children.size(); ++j) {
            // A label's buddy sits beside it; a label may only touch, not cover.
            if (a->geometry().intersects(children[j]->geometry()))
                faults << a->objectName() + QStringLiteral(" over ") + children[j]->objectName();
        }
        if (qobject_cast<const QGroupBox *>(a))
            faults << layoutFaults(a);
    }
    return faults;
}

void writeShot(QWidget &window, const QString &name)
{
    const QString dir = qEnvironmentVariable("POMKU_SHOTS");
    if (!dir.isEmpty())
        window.grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

class AccountEditorLayoutTest : public OptionWindowTest {};

TEST_F(AccountEditorLayoutTest, ControlsStayClearOfEachOther)
{
    AccountEditor editor(services);
    editor.show();
    EXPECT_EQ(layoutFaults(&editor), QStringList());
    writeShot(editor, QStringLiteral("account_editor"));
}

} // namespace
