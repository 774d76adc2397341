#pragma once

#include "AnswerAccumulation.h"
#include "AnswerGathering.h"
#include "DevicePane.h"
#include "FirmwareUpdateFlow.h"
#include "FirmwareUpdatePresenter.h"
#include "SleepInhibition.h"
#include "UnfinishedUpdateNotice.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

namespace Ui {
class UtilitiesViewController;
}

// The Utilities pane of the setup window: the hub's status values and settings, the firmware version check
// and the firmware update. Every answer of the hub is told apart by queryNumber, the command sent last.
//
// A device pane (DevicePane), made afresh with create() every time its tab is selected. Every way into the
// pane's code (its buttons, the link's events, its flows' timers and signals) runs through its entry
// (PaneEntry), which holds the pane until that code has returned; the version check's pauses and the
// update's hold of the port keep the pane alive through the same entry. From the version check's first
// pause (or the update's second question) to the update's last alert the pane needs its tab: it says so
// as the check or the update begins (needsItsTab), and the setup window lets no other tab be selected
// until the pane's code has returned with keepsItsTab() false.
//
// The firmware conversation is the flows': the version check (FirmwareVersionCheckFlow) and the update
// (FirmwareUpdateFlow), which takes the hub's chunks while the bootloader's answer is awaited; the pane
// shows them through its FirmwareUpdatePresenter and forwards its firmware operations to them. While an
// upload runs, and during the version check's two pauses, the link holds the hub's chunks, replies and
// time-outs, and they are handled afterwards, in order. From the bootloader entry to the upload's last
// line (or its failure) the update holds the hub's port exclusively and the pane's controls are locked.
class UtilitiesViewController : public DevicePane<UtilitiesViewController, Ui::UtilitiesViewController> {
    Q_OBJECT

public:
    // Only loads the form; create() also sets up the link and the temperature units (awakeFromNib).
    UtilitiesViewController();
    ~UtilitiesViewController() override;

    // The text of the latest chunk or reply (null when it was not UTF-8 text, or once shown).
    const QString &lastReceivedString() const { return latestText; }
    // The stage of the bootloader exchange (FirmwareUpdateFlow::stageText): null, "1" (awaiting ">"), "2"
    // (awaiting "U"), "3" (uploading or done).
    QString bootloaderSequence() const { return FirmwareUpdateFlow::stageText(firmware.update().stage()); }
    bool isUploadingFirmware() const { return firmware.update().isUploading(); }
    // From the bootloader entry to the upload's end or failure: the port is held, the controls locked.
    bool isUpdatingFirmware() const { return firmware.update().holdsPort(); }
    // The program ends without asking: see FirmwareUpdatePresenter::endAfterCurrentLine.
    void endUpdateAfterCurrentLine(std::function<void()> ended) {
        firmware.endAfterCurrentLine(std::move(ended));
    }
    // After an update's last line: the hub's version is asked for until it answers.
    bool isReadingVersionBack() const { return firmware.readBack().isWaiting(); }
    // The version check or the update runs: the setup window keeps this pane's tab selected.
    bool keepsItsTab() const { return firmware.runs(); }
    // logind's locks on sleep and shutdown, held while the update holds the port.
    const SleepInhibition &updateInhibition() const { return sleepInhibition; }

    void awakeFromNib();
    void setUpTemperatureDisplayPopupButton();

    // Status queries.
    void buttonPowerStatus(QObject *sender);
    void buttonADC(QObject *sender);
    void buttonNetworkConnectivityStatus(QObject *sender);
    void buttonMacAddress(QObject *sender);
    void buttonFirmwareVersion(QObject *sender);
    void wifiFirmwareQuery(QObject *sender);
    void buttonGetSSID(QObject *sender);
    void buttonGetNetworkPassword(QObject *sender);
    void buttonGetThrottle(QObject *sender);
    void buttonGetTemperatureUnit(QObject *sender);

    // Settings and resets.
    void buttonSetSSID(QObject *sender);
    void buttonSetPassword(QObject *sender);
    void buttonSetThrottle(QObject *sender);
    void buttonSetTemperatureUnit(QObject *sender);
    void resetDevice(QObject *sender);
    void resetModem(QObject *sender);

    // Firmware.
    void buttonUpdateFirmware(QObject *sender);
    // The unfinished update of the chosen hub: sent again, or forgotten after a question.
    void finishUpdate();
    void forgetUnfinishedUpdate();
    // The notice of an unfinished update shown or hidden as the chosen hub's record says.
    void showUnfinishedUpdate();
    void beginUpdate();
    void UpdateFirmwareResetAndEnterBootloader();
    void UpdateFirmwareWrite();
    void UpdateFirmwareWrite2();

Q_SIGNALS:
    // An update has taken the hub's port (true) or let go of it (false).
    void firmwareUpdateRunningChanged(bool running);
    // The version check or the update begins: the setup window keeps this pane's tab selected.
    void needsItsTab();

private:
    void didReceiveData(const QByteArray &chunk, ChunkSecrecy secrecy) override;
    void didReceiveReply(const QByteArray &reply) override;
    void requestDidTimeOut() override;
    void deviceWasRemoved() override;
    void handleChunk(const QByteArray &chunk, ChunkSecrecy secrecy);
    void handleReply(const QByteArray &reply);
    void reset(QObject *sender, void (*send)(DeviceLink &), const QString &alertTitle);
    void showVersion(bool shows, const QString &answer, const QString &alertMessage);

    void displayADC(const QString &answer, ChunkSecrecy secrecy);
    void displayNetworkConnectivity(const QString &answer, ChunkSecrecy secrecy);
    void accumulate(AnswerAccumulation::Accumulator &accumulator, const QString &answer, ChunkSecrecy secrecy,
                    const QString &alertMessage);
    void displayFirmwareVersion(const QString &answer);
    void displayWifiFirmwareVersion(const QString &answer);
    void displayThrottle(const QString &answer);
    void displayTemperatureUnit(const QString &answer);
    void displayTemperatureUnitSetAlert(const QString &answer);
    void showAnswerAlert(const QString &title, const QString &message);
    static QString gatheredMessage(const AnswerGathering &gathered);

    void portHoldChanged(bool held);
    void connectUnfinishedUpdateNotice();
    void setControlsEnabled(bool enabled);
    void connectButtons();

    FirmwareUpdatePresenter firmware;
    SleepInhibition sleepInhibition;
    UnfinishedUpdateNotice *unfinishedUpdateNotice;

    QString latestText;
    AnswerAccumulation::Accumulator adcNumber;
    AnswerAccumulation::Accumulator connectivityStatus;
    QMap<QString, int> tempDisplayDictionary;
    // While the chunks that came during an alert are handled: their alerts, gathered.
    AnswerGathering *gathering = nullptr;
};
