#pragma once
// SIGTERM, SIGHUP and SIGINT as a Qt signal on the UI thread, so a session that ends by
// signal still runs the program's shutdown path and stores its state.

#include <QObject>

class QSocketNotifier;

namespace platform {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void terminationRequested(int signalNumber);

private:
    void readSignal();
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace platform
