#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

class DeviceLink;
class PaneEntry;

// The firmware version check before an update: the hub's answer to "4" is read after a pause, the account
// service is asked for the latest release of its major version ("GetLatestFirmware/<major>"), and after a
// second pause the two are compared (FirmwareVersionCheck); compared tells the pane the outcome.
//
// Both pauses hold the link's events, so no chunk replaces the hub's answer before it has been read, and
// chunks that arrive during a pause are handled after it, in order. The pane owns the check; during each
// pause the check keeps the pane alive through its entry (PaneEntry::keepAliveUntilDone), the service
// request holds it (PaneEntry::hold), and the pauses' ends and the reply run through the entry.
class FirmwareVersionCheckFlow : public QObject {
    Q_OBJECT

public:
    FirmwareVersionCheckFlow(DeviceLink &link, PaneEntry &entry, QObject *parent = nullptr);

    // The update was asked for on a hub showing "PC Connected...": the next answer to "4" is the
    // version to check. The hub has as long as a request to begin its answer, else hubDidNotAnswer.
    void awaitHubVersion(bool awaits);
    bool awaitsHubVersion() const { return awaitingHubVersion; }
    // The check of the hub's answer to "4" begins: the events are held and the first pause starts.
    void start(const QString &hubAnswer);
    // A pause runs or the service's reply is awaited.
    bool isRunning() const { return pause.isActive() || awaitingLatestFirmware; }
    // The latest release the service named at the last comparison; none before one.
    std::optional<double> latestNamed() const { return latest; }

Q_SIGNALS:
    // The hub runs the latest release (true), or another version (false).
    void compared(bool hubIsUpToDate);
    // No answer to "4" came in time: the check no longer awaits it.
    void hubDidNotAnswer();

private:
    void pauseThen(std::function<void()> step);
    void fetchLatestFirmware(double version, long long major);

    DeviceLink &link;
    PaneEntry &entry;
    QTimer pause;
    QTimer answerWait;
    std::function<void()> afterPause;
    bool awaitingHubVersion = false;
    bool awaitingLatestFirmware = false;
    std::optional<double> latest;
};
