// The account editor's layout as a whole: every control inside its parent and clear of its
// siblings, notes whole in their place, in each state the login column shows. With
// POMKU_SHOTS set, the windows are written there as pictures.

#include "option_fixture.h"

#include "settings/account.h"

#include <QComboBox>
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

TEST_F(AccountEditorLayoutTest, EveryNoteOfTheLoginColumnFitsItsPlace)
{
    settings::Account inFile;
    inFile.Hname = QStringLiteral("pop.example.jp");
    inFile.Passw = QStringLiteral("pw");
    settings::saveadata(1, inFile);
    settings::Account unread = inFile;
    unread.Pwkeyring = 1;
    settings::saveadata(2, unread);

    struct State {
        const char *shot;
        bool keyring;
        int account; // 0: a new one
        bool imapWithToken;
    };
    const State states[] = {
        {"account_editor_no_keyring", false, 0, false},
        {"account_editor_keyring", true, 0, false},
        {"account_editor_file_password", true, 1, false},
        {"account_editor_keyring_unread", true, 2, false},
        {"account_editor_imap_token", true, 0, true},
    };
    QStringList placeTexts;
    for (const State &st : states) {
        keyring->running = st.keyring;
        AccountEditor editor(services);
        editor.setKeyring(keyring.get());
        if (st.account)
            editor.intoform(st.account);
        if (st.imapWithToken) {
            editor.ProtoBox->setCurrentIndex(1);
            editor.TokencmdBox->setText(QStringLiteral("oauth2-token hanako"));
        }
        editor.show();
        EXPECT_EQ(layoutFaults(&editor), QStringList()) << st.shot;
        for (QLabel *note : {editor.TokenNote, editor.PasswordPlace}) {
            EXPECT_LE(note->sizeHint().width(), note->width()) << st.shot << ' ' << note->text().toStdString();
            EXPECT_LE(note->sizeHint().height(), note->height()) << st.shot << ' ' << note->text().toStdString();
        }
        placeTexts << editor.PasswordPlace->text();
        writeShot(editor, QString::fromLatin1(st.shot));
    }
    placeTexts.removeDuplicates();
    EXPECT_EQ(placeTexts.size(), 5) << "each state says where the password is";
}

} // namespace
