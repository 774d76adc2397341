#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <chrono>

// What the hub remembers of what it was told, as it was sent (the SSID with "$" for spaces).
struct HubSettings {
    QByteArray ssid;
    QByteArray networkPassword;
    int securityCode = 0;
    QByteArray wepKey;
    int throttleCode = 30;
    int temperatureUnit = 0; // 0 Fahrenheit, 1 Celsius
};

// What the hub reports about itself, without line ends.
struct HubIdentity {
    QByteArray powerStatus = "POWER OK";
    QByteArray adcNumber = "ADC 0512";
    QByteArray networkConnectivity = "CONNECTED";
    QByteArray macAddress = "AC:67:B2:1F:3C:90";
    QByteArray firmwareVersion = "10.5";
    QByteArray wifiFirmwareVersion = "WIFI FW 2.4.1";
};

// One line of a firmware upload as the bootloader saw it: the bytes that came without a pause, and the
// quiet on the line from the end of the line before (for the first: from the "U") to the start of its
// first byte.
struct FirmwareLine {
    QByteArray bytes;
    std::chrono::microseconds gapBefore{0};
    bool operator==(const FirmwareLine &other) const {
        return bytes == other.bytes && gapBefore == other.gapBefore;
    }
};

// The hub's side of the command language: takes the bytes received, in order, and gives the answers
// to send. Line ends are LF CR; stored texts ("c", "d") end LF LF CR.
//
// "7" restarts the hub; a "b" within restartWindow of it enters the bootloader, which prompts ">",
// answers "u" with "U" and then records the upload until its end-of-file record (":00000001FF") and the
// CR of that line, after which the hub runs its firmware again. The sender marks the end of each line
// only by pausing, so the bootloader starts a new line when firmwareLineGap has passed since the last
// byte; an empty line shows only as a longer gap.
//
// The bootloader stores each line that is a whole Intel HEX data record (its checksum right) in the
// flash at the record's address, and refuses any other line; "u" erases the flash first. At its prompt
// it takes nothing but "u". An upload that was cut leaves it taking lines, as long as it keeps its power
// (the cable was pulled from a hub with its own supply); when the power returns it prompts ">" by itself
// (powerReturned). Once the end record has come the hub runs the firmware it was given: when its image
// holds the text "FIRMWARE " and a version (digits and dots), that is the version it reports.
class HubCommandInterpreter {
public:
    static constexpr std::chrono::milliseconds restartWindow{250};
    static constexpr std::chrono::milliseconds firmwareLineGap{50};

    // `now`: when the bytes were received, their last bit in.
    QList<QByteArray> receive(const QByteArray &bytes, std::chrono::microseconds now);
    // How long one character takes on the line (zero: bytes arrive at once), for the quiet before a line.
    void setCharacterTime(std::chrono::microseconds time) { characterTime = time; }

    bool inBootloader() const { return mode == Mode::BootloaderPrompted || mode == Mode::Uploading; }
    bool takesLines() const { return mode == Mode::Uploading; }
    // The hub was without power: a bootloader under way starts again at its prompt, and the ">" it then
    // sends is returned (empty when the hub runs its firmware).
    QByteArray powerReturned();
    // The flash as the bootloader wrote it: address and byte, from the records it took.
    const QMap<quint32, char> &flash() const { return flashBytes; }
    // The flash a file's data records fill, as the bootloader would write it.
    static QMap<quint32, char> flashOf(const QByteArray &file);
    // Every byte received after the bootloader's "U" (the firmware's records).
    const QByteArray &firmwareUpload() const { return upload; }
    // The upload's lines, as the pauses between them cut it.
    const QList<FirmwareLine> &firmwareLines() const { return uploadLines; }
    // Replaces the computed answer of a command (the command still has its effect).
    void setAnswer(char command, const QByteArray &answer) { answerOverrides.insert(command, answer); }
    void clearAnswers() { answerOverrides.clear(); }

    HubSettings settings;
    HubIdentity identity;

private:
    enum class Mode { Commands, CollectingText, AwaitingCode, BootloaderPrompted, Uploading, EndingUpload };

    void receiveCommand(char command, std::chrono::microseconds now, QList<QByteArray> &answers);
    void finishText(QList<QByteArray> &answers);
    void finishCode(char code, QList<QByteArray> &answers);
    void answer(char command, const QByteArray &computed, QList<QByteArray> &answers) const;
    void recordUploadByte(char byte, std::chrono::microseconds now);
    void storeLastLine();
    void bootFirmware();

    Mode mode = Mode::Commands;
    char settingCommand = 0;
    QByteArray collected;
    std::chrono::microseconds restartedAt{-1};
    QByteArray upload;
    QList<FirmwareLine> uploadLines;
    std::chrono::microseconds lastUploadByteAt{0};
    std::chrono::microseconds characterTime{0};
    QHash<char, QByteArray> answerOverrides;
    QMap<quint32, char> flashBytes;
};
