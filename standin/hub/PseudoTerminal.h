#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;
struct termios;

// One pseudo-terminal seen from the device's side: the application opens devicePath() like a serial
// device; this object reads and writes the other end, without blocking, on the main thread's loop.
//
// It keeps a descriptor of the device side open itself, so that the application closing (and, with
// HUPCL, hanging up) the device does not end the pseudo-terminal: the application can open it again.
// Only close() ends it, which the application sees as a hang-up.
class PseudoTerminal : public QObject {
    Q_OBJECT

public:
    explicit PseudoTerminal(QObject *parent = nullptr);
    ~PseudoTerminal() override;

    // A new pseudo-terminal, its device side raw at 9600 baud. False when none could be made.
    bool open();
    void close();
    bool isOpen() const { return controller >= 0; }
    // The device node, /dev/pts/<n>; empty when closed.
    QString devicePath() const { return deviceNode; }

    // The device side's current line settings (as the application left them).
    bool readLineSettings(struct termios *settings) const;
    // Replaces the device side's line settings (what an application will find when it opens it).
    bool writeLineSettings(const struct termios &settings);
    // Whether the device side is held for exclusive use (TIOCEXCL).
    bool isHeldExclusively() const;
    // Whether the device side is some session's controlling terminal.
    bool isControllingTerminal() const;

    // Bytes the application has written that this side has not read yet.
    int bytesWaiting() const;

    // Queued behind anything not yet written; written as the application reads.
    void write(const QByteArray &bytes);

Q_SIGNALS:
    void received(const QByteArray &bytes);

private:
    void readAvailable();
    void writePending();

    int controller = -1;
    int heldDevice = -1;
    QString deviceNode;
    QSocketNotifier *readNotifier = nullptr;
    QSocketNotifier *writeNotifier = nullptr;
    QByteArray unwritten;
};
