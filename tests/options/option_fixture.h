#pragma once
// An options window over an empty temporary store, with scripted message boxes, pickers
// and desktop.

#include "options/account_editor.h"
#include "options/accounts_page.h"
#include "options/filter_page.h"
#include "options/general_page.h"
#include "options/option_window.h"
#include "options/password_keeping.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "settings/list_files.h"
#include "temp_user_dirs.h"

#include <QCheckBox>
#include <QMap>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <memory>

// A data file of the store as bytes, "<absent>" when there is none.
inline QByteArray fileBytes(const QString &name)
{
    QFile f(settings::dataFilePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Where a control of the layout is: its place in twips, plus how far the window moved it to
// keep it clear of a frame's border (see options::keepBelowCaption).
inline QPoint placedAt(const QWidget *control, int leftTwips, int topTwips)
{
    return QPoint(platform::twipsToPixelsX(leftTwips), platform::twipsToPixelsY(topTwips))
        + control->property("layoutShift").toPoint();
}
inline QSize sizedAt(const QWidget *control, int widthTwips, int heightTwips)
{
    return QSize(platform::twipsToPixelsX(widthTwips),
                 platform::twipsToPixelsY(heightTwips) + control->property("layoutGrowth").toInt());
}

struct ScriptedFilePicker : options::FilePicker {
    QString pickFile(QWidget *, const options::FileRequest &request) override
    {
        requests.append(request);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QStringList answers; // an empty answer is a cancel
    QList<options::FileRequest> requests;
};

struct ScriptedColorPicker : options::ColorPicker {
    qint32 pickColor(QWidget *) override
    {
        ++calls;
        return answers.isEmpty() ? -1 : answers.takeFirst();
    }
    QList<qint32> answers;
    int calls = 0;
};

// A keyring in memory, keyed as the real one by the account's server identity: running or not,
// and refusing writes when told to (as a locked keyring whose prompt was refused).
struct MemoryKeyring : options::PasswordKeyring {
    settings::KeyringResult read(const settings::AccountIdentity &who) const override
    {
        if (!running)
            return {settings::KeyringStatus::NoService, {}, QStringLiteral("ｷｰﾘﾝｸﾞが動いてないぜ")};
        if (!entries.contains(who.key()))
            return {settings::KeyringStatus::NotFound, {}, QStringLiteral("ｷｰﾘﾝｸﾞにﾊﾟｽﾜｰﾄﾞが無いぜ")};
        return {settings::KeyringStatus::Done, entries.value(who.key()), {}};
    }
    settings::KeyringResult write(const settings::AccountIdentity &who, const QString &password) const override
    {
        ++writes;
        if (!running || refuseWrites)
            return {settings::KeyringStatus::Locked, {}, QStringLiteral("ｷｰﾘﾝｸﾞへのｱｸｾｽが断られたぜ")};
        entries.insert(who.key(), password);
        return {settings::KeyringStatus::Done, {}, {}};
    }
    settings::KeyringResult remove(const settings::AccountIdentity &who) const override
    {
        entries.remove(who.key());
        return {settings::KeyringStatus::Done, {}, {}};
    }
    bool available() const override { return running; }

    bool running = false;
    bool refuseWrites = false;
    mutable QMap<QString, QString> entries; // by AccountIdentity::key()
    mutable int writes = 0;
};

class OptionWindowTest : public TempUserDirsTest {
protected:
    std::unique_ptr<options::OptionWindow> openWindow()
    {
        auto window = std::make_unique<options::OptionWindow>(services);
        // Never the desktop's own keyring from a test.
        window->accounts->keyring = keyring;
        return window;
    }
    // The "user" of `window`'s next account editor: fills it in and presses a button.
    static void runNextEditor(options::OptionWindow &window, std::function<void(options::AccountEditor &)> user)
    {
        window.accounts->runEditor = [user](options::AccountEditor &editor) {
            user(editor);
            return editor.result();
        };
    }

    platform::ScriptedDialogs dialogs;
    ScriptedFilePicker files;
    ScriptedColorPicker colors;
    QStringList opened;
    std::shared_ptr<MemoryKeyring> keyring = std::make_shared<MemoryKeyring>();
    options::OptionServices services{dialogs, files, colors, [this](const QString &path) { opened.append(path); }};
};
