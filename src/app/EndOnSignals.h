#pragma once

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;
class SetupMenuViewController;

// SIGINT and SIGTERM, handled in the event loop (the handler only writes to a pipe that a socket notifier
// reads). SIGINT is Quit: the windows close, and during a firmware update the program asks first.
// SIGTERM, which nobody can answer, ends the program without asking: a firmware upload stops once the
// line being sent has left the wire, standard error says that the hub stays in its bootloader, and the
// run ends with exit status 143 (128 + SIGTERM, what a shell shows for a program the signal ended).
// The handlers in place before are put back when it goes. A signal that comes before the event loop runs
// is handled once it runs.
class EndOnSignals : public QObject {
    Q_OBJECT

public:
    static constexpr int terminatedStatus = 128 + SIGTERM;

    // setupWindow gives the setup window once it is open, else null.
    explicit EndOnSignals(std::function<SetupMenuViewController *()> setupWindow, QObject *parent = nullptr);
    ~EndOnSignals() override;

    EndOnSignals(const EndOnSignals &) = delete;
    EndOnSignals &operator=(const EndOnSignals &) = delete;

    // What standard error says when SIGTERM cuts a firmware update short.
    static QString updateCutShortLine();

private:
    void readSignals();
    void terminate();

    std::function<SetupMenuViewController *()> setupWindow;
    QSocketNotifier *notifier = nullptr;
    struct sigaction interruptBefore {};
    struct sigaction terminateBefore {};
    bool terminating = false;
};
