#include "FirmwareVersionReadBack.h"

#include "DeviceCommandSenders.h"
#include "DeviceLink.h"
#include "PaneEntry.h"

FirmwareVersionReadBack::FirmwareVersionReadBack(DeviceLink &link, PaneEntry &entry, QObject *parent)
    : QObject(parent)
    , link(link)
    , entry(entry) {
    wait.setSingleShot(true);
    entry.on(&wait, &QTimer::timeout, this, [this] { waitedInVain(); });
}

// The first "4" goes from the event loop, once the chunks held during the upload (and the bootloader's
// "U") have been handed over: none of them is the answer.
void FirmwareVersionReadBack::start(const QString &device) {
    this->device = device;
    attempt = 0;
    waiting = true;
    entry.keepAliveUntilDone();
    wait.start(0);
}

// Another pane's request still out on the port would take the answer into its own: the try waits.
void FirmwareVersionReadBack::ask() {
    // Another device picked during the upload is taken once the update lets go of the port.
    if (link.path() != device) {
        end();
        Q_EMIT leftTheHub();
        return;
    }
    if (link.hasRequestsOutstanding()) {
        wait.start(requestsOutstandingWait);
        return;
    }
    ++attempt;
    gathered.clear();
    DeviceCommand::queryFirmwareVersion(link);
    wait.start(waitPerTry);
    Q_EMIT tryStarted(attempt, tries);
}

bool FirmwareVersionReadBack::takeAnswer(const QString &text) {
    if (!waiting || attempt == 0)
        return false;
    gathered += text;
    const qsizetype lineEnd = gathered.indexOf(QLatin1Char('\n'));
    if (lineEnd < 0)
        return true;
    const QString version = gathered.left(lineEnd).trimmed();
    // A stray line end is no answer: the wait goes on.
    if (version.isEmpty()) {
        gathered.clear();
        return true;
    }
    end();
    Q_EMIT answered(version);
    return true;
}

void FirmwareVersionReadBack::waitedInVain() {
    if (!waiting)
        return;
    if (attempt < tries)
        return ask();
    end();
    Q_EMIT silent();
}

void FirmwareVersionReadBack::end() {
    wait.stop();
    waiting = false;
    entry.letGoWhenDone();
}
