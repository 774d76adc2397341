#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

class DeviceLink;
class PaneEntry;

// After an update's last line: the hub is asked for its firmware version ("4") until it answers, a few
// times with a bounded wait each, as its new firmware starts. The answer is a line; its pieces are
// gathered until its LF. The pane owns the read-back; while it waits it keeps the pane alive through its
// entry, and its time-outs run through the entry.
class FirmwareVersionReadBack : public QObject {
    Q_OBJECT

public:
    static constexpr int tries = 3;
    static constexpr std::chrono::milliseconds waitPerTry{3000};
    static constexpr std::chrono::milliseconds requestsOutstandingWait{100};

    FirmwareVersionReadBack(DeviceLink &link, PaneEntry &entry, QObject *parent = nullptr);

    // The first try: "4" goes out from the event loop, to the hub at device.
    void start(const QString &device);
    bool isWaiting() const { return waiting; }
    // A chunk's text while it waits: taken (true) as a piece of the hub's answer.
    bool takeAnswer(const QString &text);

Q_SIGNALS:
    // A try began: "4" went out (try counts from 1).
    void tryStarted(int attempt, int tries);
    // The version the hub reports, without its line end.
    void answered(const QString &version);
    // No answer to any try.
    void silent();
    // The link went over to another device before a try: no answer can come from the updated hub.
    void leftTheHub();

private:
    void ask();
    void waitedInVain();
    void end();

    DeviceLink &link;
    PaneEntry &entry;
    QTimer wait;
    QString device;
    QString gathered;
    int attempt = 0;
    bool waiting = false;
};
