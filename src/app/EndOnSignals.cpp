/*
 * Turns SIGINT and SIGTERM into event loop work: the handler writes the signal's number to a pipe,
 * the notifier wakes on it, and readSignals quits or terminates from ordinary code. The pipe is
 * shared by the whole file because a signal handler is given no object, so only one instance can
 * be in use at a time. The constructor opens the pipe before installing the handlers, and the
 * destructor puts the earlier ones back before closing it.
 */
#include "EndOnSignals.h"

#include "SetupMenuViewController.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {
int signalPipe[2] = {-1, -1};

// Only what is safe in a signal handler: one byte, the signal's number, to the pipe.
void writeToSignalPipe(int signalNumber) {
    // write may change errno, which the interrupted code could be about to read.
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}
} // namespace

EndOnSignals::EndOnSignals(std::function<SetupMenuViewController *()> setupWindow, QObject *parent)
    : QObject(parent)
    , setupWindow(std::move(setupWindow)) {
    // Non-blocking, so a full pipe cannot hang the handler and the loop in readSignals ends once
    // the pipe is empty.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &EndOnSignals::readSignals);
    struct sigaction action {};
    action.sa_handler = writeToSignalPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &interruptBefore);
    ::sigaction(SIGTERM, &action, &terminateBefore);
}

EndOnSignals::~EndOnSignals() {
    if (!notifier)
        return;
    ::sigaction(SIGINT, &interruptBefore, nullptr);
    ::sigaction(SIGTERM, &terminateBefore, nullptr);
    delete notifier;
    for (int &end : signalPipe) {
        ::close(end);
        end = -1;
    }
}

QString EndOnSignals::updateCutShortLine() {
    return QCoreApplication::translate(
        "EndOnSignals", "The firmware update was stopped: the hub stays in its bootloader until "
                        "its firmware is updated again.");
}

void EndOnSignals::readSignals() {
    char byte = 0;
    while (::read(signalPipe[0], &byte, 1) == 1) {
        // Once terminating, a SIGINT is dropped, so it cannot cut short what SIGTERM began.
        if (byte == SIGTERM)
            terminate();
        else if (!terminating)
            QCoreApplication::quit();
    }
}

void EndOnSignals::terminate() {
    if (std::exchange(terminating, true))
        return;
    const auto end = [] { QCoreApplication::exit(terminatedStatus); };
    SetupMenuViewController *setupMenu = setupWindow();
    if (!setupMenu) {
        end();
        return;
    }
    if (setupMenu->endFirmwareUpdateThen(end))
        std::fprintf(stderr, "%s\n", qPrintable(updateCutShortLine()));
}
