/*
 * Turns a MessageRequest into a QMessageBox: buttonsOf gives the button order of each button set,
 * and both the real box and the scripted double clamp defaultButton into that order, so a negative
 * index picks the first button and one past the end picks the last.
 */
#include "platform/dialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

QList<MsgResult> buttonsOf(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok: return {MsgResult::Ok};
    case MsgButtons::OkCancel: return {MsgResult::Ok, MsgResult::Cancel};
    case MsgButtons::YesNo: return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::YesNoCancel: return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    }
    return {MsgResult::Ok};
}

QMessageBox::StandardButton standardButton(MsgResult r)
{
    switch (r) {
    case MsgResult::Ok: return QMessageBox::Ok;
    case MsgResult::Cancel: return QMessageBox::Cancel;
    case MsgResult::Yes: return QMessageBox::Yes;
    case MsgResult::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qtIcon(MsgIcon i)
{
    switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MsgResult QtDialogs::message(const MessageRequest &request)
{
    QMessageBox box(qtIcon(request.icon), request.title, request.text, QMessageBox::NoButton, m_parent);
    // Texts can come from a mail server ("-ERR ..."); never let them be taken as markup.
    box.setTextFormat(Qt::PlainText);
    const QList<MsgResult> order = buttonsOf(request.buttons);
    for (MsgResult r : order)
        box.addButton(standardButton(r));
    // E.g. YesNo with defaultButton 5 clamps to 1, giving No as the default.
    const int def = qBound(0, request.defaultButton, int(order.size()) - 1);
    box.setDefaultButton(standardButton(order[def]));
    // Closing the box with Esc or its close button gives Cancel or No where offered.
    if (order.contains(MsgResult::Cancel))
        box.setEscapeButton(standardButton(MsgResult::Cancel));
    else if (order.contains(MsgResult::No))
        box.setEscapeButton(standardButton(MsgResult::No));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // exec returns the clicked StandardButton's value, which is matched back to a MsgResult
    // through the same order.
    const int clicked = box.exec();
    for (MsgResult r : order)
        if (clicked == standardButton(r))
            return r;
    // A result that matches no button falls back to Cancel, then No, then Ok, the same preference
    // the escape button was chosen by.
    return order.contains(MsgResult::Cancel) ? MsgResult::Cancel
           : order.contains(MsgResult::No)   ? MsgResult::No
                                             : MsgResult::Ok;
}

MsgResult ScriptedDialogs::message(const MessageRequest &request)
{
    // Each request is recorded before answering, and scripted answers are taken in order without
    // checking that the request offers them.
    shown.append(request);
    if (!answers.isEmpty())
        return answers.takeFirst();
    const QList<MsgResult> order = buttonsOf(request.buttons);
    return order[qBound(0, request.defaultButton, int(order.size()) - 1)];
}

} // namespace platform
