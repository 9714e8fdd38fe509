#pragma once
// Modal message boxes behind an interface, so windows can be tested with scripted answers.

#include <QList>
#include <QString>

class QWidget;

namespace platform {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    int defaultButton = 0; // 0 = first button, 1 = second, ...
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult message(const MessageRequest &request) = 0;
};

// Real QMessageBox dialogs, modal, parented to `parent` when given.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    MsgResult message(const MessageRequest &request) override;

private:
    QWidget *m_parent;
};

// Test double: records every request and answers from a script (then the default button).
class ScriptedDialogs : public Dialogs {
public:
    MsgResult message(const MessageRequest &request) override;

    QList<MsgResult> answers;       // consumed front first
    QList<MessageRequest> shown;    // everything that was asked, in order
};

} // namespace platform
