#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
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

// The hub's side of the command language: takes the bytes received, in order, and gives the answers
// to send. Line ends are LF CR; stored texts ("c", "d") end LF LF CR.
//
// "7" restarts the hub; a "b" within restartWindow of it enters the bootloader, which prompts ">",
// answers "u" with "U" and then records the upload until its end-of-file record (":00000001FF"),
// after which the hub runs its firmware again.
class HubCommandInterpreter {
public:
    static constexpr std::chrono::milliseconds restartWindow{250};

    QList<QByteArray> receive(const QByteArray &bytes, std::chrono::milliseconds now);

    bool inBootloader() const { return mode == Mode::BootloaderPrompted || mode == Mode::Uploading; }
    // Every byte received after the bootloader's "U" (the firmware's records).
    const QByteArray &firmwareUpload() const { return upload; }
    // Replaces the computed answer of a command (the command still has its effect).
    void setAnswer(char command, const QByteArray &answer) { answerOverrides.insert(command, answer); }
    void clearAnswers() { answerOverrides.clear(); }

    HubSettings settings;
    HubIdentity identity;

private:
    enum class Mode { Commands, CollectingText, AwaitingCode, BootloaderPrompted, Uploading };

    void receiveCommand(char command, std::chrono::milliseconds now, QList<QByteArray> &answers);
    void finishText(QList<QByteArray> &answers);
    void finishCode(char code, QList<QByteArray> &answers);
    void answer(char command, const QByteArray &computed, QList<QByteArray> &answers) const;

    Mode mode = Mode::Commands;
    char settingCommand = 0;
    QByteArray collected;
    std::chrono::milliseconds restartedAt{-1};
    QByteArray upload;
    QHash<char, QByteArray> answerOverrides;
};
