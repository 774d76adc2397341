#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>

class DeviceLink;

// Sends a firmware file's lines to the hub's bootloader, driven by the event loop so the window keeps
// working: every character of a line as a write of its own, then, once the line has left the wire, a
// pause of 0.1 s, also after an empty line, which sends nothing. Nothing is awaited from the bootloader
// and nothing is sent again.
//
// The upload fails, and sends nothing more, when the link has no open port or a write fails (the hub was
// unplugged, for instance).
class FirmwareUpload : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds pauseAfterLine{100};

    explicit FirmwareUpload(DeviceLink &link, QObject *parent = nullptr);

    // Sends the first line at once; the rest follow from the event loop.
    void start(const QStringList &lines);
    // Ends a running upload as failed (finished(false)), sending nothing more.
    void stop();
    // The program ends: the upload stops once the line being sent has left the wire (at once between
    // lines), sends nothing more and tells no one but the call, which runs then; finished is not sent.
    void endAfterLine(std::function<void()> ended);
    bool isRunning() const { return running; }

Q_SIGNALS:
    // After each line has left the wire, as its pause begins.
    void progressed(int linesSent, int lineCount);
    // After the last line's pause (completed), or as soon as a line could not be sent.
    void finished(bool completed);

private:
    void sendNextLine();
    void startPause();
    void lineHasLeft();
    void afterPause();
    bool pauseHasPassed();
    void finish(bool completed);
    bool endsAfterThisLine();
    bool portIsOpen() const;

    DeviceLink &link;
    QStringList lines;
    int linesSent = 0;
    bool running = false;
    std::function<void()> endedAfterLine;
    // Until the line written last has left the wire (the driver's queue and the line's own speed), and
    // until the pause after it has passed.
    QTimer untilLineHasLeft;
    QTimer pause;
    std::chrono::steady_clock::time_point pauseEnd;
};
