#pragma once
// The design's timers (interval in milliseconds, Enabled on/off, a tick handler).
// Tests never wait for a real minute: fire() runs the tick at once.

#include <QObject>
#include <QTimer>

#include <functional>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(int intervalMs = 1000, QObject *parent = nullptr) : QObject(parent)
    {
        m_timer.setInterval(intervalMs);
        connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
    }

    void setInterval(int ms) { m_timer.setInterval(ms); }
    int interval() const { return m_timer.interval(); }

    // Enabled = true (re)starts the countdown from the full interval, as the design's timers do.
    void setEnabled(bool on)
    {
        if (on)
            m_timer.start();
        else
            m_timer.stop();
    }
    bool isEnabled() const { return m_timer.isActive(); }
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    void onTick(std::function<void()> handler) { m_handler = std::move(handler); }

public Q_SLOTS:
    // Runs the tick handler now, as if the interval had elapsed.
    void fire()
    {
        if (m_handler)
            m_handler();
        Q_EMIT ticked();
    }

Q_SIGNALS:
    void ticked();

private:
    QTimer m_timer;
    std::function<void()> m_handler;
};

} // namespace platform
