#pragma once

#include "AnswerShaping.h"
#include "HubCommandInterpreter.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <chrono>

class PseudoTerminal;
struct termios;

// A stand-in for the hub on its USB-serial cable: a pseudo-terminal that speaks the hub's command
// language and bootloader exchange, remembers what it was told, records every byte it received, and
// can be made to answer badly or be unplugged. Runs on the main thread's event loop.
class SimulatedHub : public QObject {
    Q_OBJECT

public:
    explicit SimulatedHub(QObject *parent = nullptr);
    ~SimulatedHub() override;

    // Plugs the hub in: a new pseudo-terminal. False when none could be made.
    bool start();
    // The pseudo-terminal's own node (/dev/pts/<n>); empty while unplugged.
    QString terminalPath() const;
    // Places a symbolic link to the device at linkPath (folders made as needed), kept pointing at the
    // current pseudo-terminal across unplugging and plugging in. Choose a path that contains the
    // adapter pattern, such as <folder>/dev/ttyUSB0.
    bool placeLinkAt(const QString &linkPath);
    // The link when one was placed, else the pseudo-terminal's node.
    QString devicePath() const;

    // Closes the pseudo-terminal (the application sees a hang-up) and removes the link; answers not yet
    // sent are dropped. plugIn makes a new pseudo-terminal and repoints the link.
    void unplug();
    bool plugIn();
    bool isPluggedIn() const;

    HubSettings &settings() { return interpreter.settings; }
    HubIdentity &identity() { return interpreter.identity; }
    void setAnswer(char command, const QByteArray &answer) { interpreter.setAnswer(command, answer); }
    void clearAnswers() { interpreter.clearAnswers(); }
    bool inBootloader() const { return interpreter.inBootloader(); }
    bool takesLines() const { return interpreter.takesLines(); }
    const QMap<quint32, char> &flash() const { return interpreter.flash(); }
    // Whether the hub keeps its power while unplugged (its own supply, the default), so that a bootloader
    // taking lines goes on taking them once plugged in again; without, it prompts ">" as it is plugged in.
    void setKeepsPowerWhenUnplugged(bool keeps) { keepsPower = keeps; }
    const QByteArray &firmwareUpload() const { return interpreter.firmwareUpload(); }
    const QList<FirmwareLine> &firmwareLines() const { return interpreter.firmwareLines(); }

    AnswerFaults &faults() { return answerFaults; }

    // Takes the bytes the application writes at a real line's pace, bytesPerSecond of them (960 at 9600
    // baud, ten bits a character), each received when its last bit would be in; 0, the default, takes
    // them as they come. The application's side of a pseudo-terminal never waits for the line, so this
    // is what shows whether its pauses are measured from the wire.
    void setLineRate(int bytesPerSecond);
    int lineRate() const { return bytesPerSecond; }

    // Writes bytes at once, as a message of the hub's own (no faults apply).
    void sendUnprompted(const QByteArray &bytes);

    // Every byte received since start or the last clear, in order.
    const QByteArray &received() const { return receivedBytes; }
    void clearReceived() { receivedBytes.clear(); }

    // The device side's line settings as the application set them, read with termios.
    bool readLineSettings(struct termios *settings) const;
    bool writeLineSettings(const struct termios &settings);
    bool isHeldExclusively() const;
    bool isControllingTerminal() const;

Q_SIGNALS:
    void bytesReceived(const QByteArray &bytes);
    void answerPieceSent(const QByteArray &bytes);
    void pluggedIn();
    void unplugged();

private:
    void receive(const QByteArray &bytes);
    void takeBytesDue();
    void take(const QByteArray &bytes, std::chrono::microseconds now);
    std::chrono::microseconds elapsed() const;
    void sendNextPiece();
    bool pointLinkAtTerminal();

    PseudoTerminal *terminal;
    HubCommandInterpreter interpreter;
    AnswerFaults answerFaults;
    QElapsedTimer clock;
    QQueue<AnswerPiece> outgoing;
    QTimer pieceTimer;
    QByteArray receivedBytes;

    struct ByteOnTheLine {
        char byte;
        std::chrono::microseconds dueAt;
    };
    int bytesPerSecond = 0;
    QQueue<ByteOnTheLine> onTheLine;
    std::chrono::microseconds lineFreeAt{0};
    QTimer lineTimer;
    QString linkPath;
    bool keepsPower = true;
};
