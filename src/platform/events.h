#pragma once
#include <QCoreApplication>

namespace platform {

// "Yield to the message loop once": pending timer ticks, socket notifications and input
// run here, re-entrantly, exactly where the design lets them.
inline void yieldOnce()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace platform
