/*
 * Keeps a combo box in step with two shared objects, the port manager's device list and the chosen
 * device. A change in either leads to refresh, which rebuilds the entries if the list differs and
 * then selects the chosen one. A user's pick is handed to the choice, whose choiceChanged leads
 * back to refresh.
 */
#include "HubDeviceChooser.h"

#include "HubDeviceChoice.h"
#include "MiddleElidedComboBox.h"
#include "SerialPortManager.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>

namespace {
const char *const chooserName = QT_TRANSLATE_NOOP("HubDeviceChooser", "Hub device");
const char *const nothingChosenText = QT_TRANSLATE_NOOP("HubDeviceChooser", "No device chosen");
} // namespace

HubDeviceChooser::HubDeviceChooser(QStatusBar *statusBar)
    : QObject(statusBar)
    , manager(SerialPortManager::shared())
    , choice(HubDeviceChoice::shared()) {
    auto *box = new QWidget(statusBar);
    box->setObjectName(QStringLiteral("hubDeviceBox"));
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(6, 0, 0, 0);
    auto *label = new QLabel(tr("Hub &device:"), box);
    label->setObjectName(QStringLiteral("hubDeviceLabel"));
    chooser = new MiddleElidedComboBox(box);
    chooser->setObjectName(QStringLiteral("hubDeviceChooser"));
    chooser->setAccessibleName(tr(chooserName));
    chooser->setPlaceholderText(tr(nothingChosenText));
    // A long device label would otherwise crowd the status line out; the open list shows it whole.
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box asks for room for the placeholder, 16 characters in English, however long the device
    // labels are.
    chooser->setMinimumContentsLength(int(tr(nothingChosenText).size()));
    label->setBuddy(chooser);
    layout->addWidget(label);
    layout->addWidget(chooser);
    statusBar->insertWidget(0, box);

    // activated is emitted for the user's picks only, not for setCurrentIndex, so a refresh is
    // never mistaken for a choice.
    connect(chooser, &QComboBox::activated, this, &HubDeviceChooser::userPicked);
    connect(&manager, &SerialPortManager::devicesChanged, this, &HubDeviceChooser::refresh);
    connect(&choice, &HubDeviceChoice::choiceChanged, this, &HubDeviceChooser::refresh);
    refresh();
}

// The entries are made again only when the list itself changed, so an open drop-down is left alone
// while a port opens or closes.
void HubDeviceChooser::refresh() {
    if (!chooser)
        return;
    const QStringList paths = manager.devicePaths();
    if (paths != listedPaths) {
        // The paths stand in the same order as the entries, so an entry's index is also its path's
        // index here; userPicked relies on that.
        listedPaths = paths;
        chooser->clear();
        for (const QString &path : paths) {
            const QString label = SerialDeviceIdentity::label(choice.factsOf(path), path);
            chooser->addItem(label, path);
            chooser->setItemData(chooser->count() - 1, label, Qt::ToolTipRole);
        }
    }
    // This runs even when the list is unchanged, since the choice alone may have changed. A chosen
    // path that is not in the list gives -1, which selects no entry and lets the placeholder show.
    const int chosen = int(listedPaths.indexOf(choice.chosenPath()));
    chooser->setCurrentIndex(chosen);
    chooser->setToolTip(chosen < 0 ? tr(nothingChosenText) : chooser->itemText(chosen));
}

void HubDeviceChooser::userPicked(int index) {
    if (index >= 0 && index < listedPaths.size())
        choice.choose(listedPaths.at(index));
}
