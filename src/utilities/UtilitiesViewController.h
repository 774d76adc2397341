#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace Ui {
class UtilitiesViewController;
}

// The Utilities pane of the setup window: the hub's status values and settings, the firmware version check
// and the firmware update.
//
// The setup window makes a new pane with create() every time its tab is selected and holds it through a
// shared pointer; a request the pane has out keeps it alive after its tab has moved on.
class UtilitiesViewController : public QObject, public std::enable_shared_from_this<UtilitiesViewController> {
    Q_OBJECT

public:
    // A new pane with its view loaded from its form.
    static std::shared_ptr<UtilitiesViewController> create();

    UtilitiesViewController();
    ~UtilitiesViewController() override;

    // The pane's view, which the setup window puts into its tab. The pane owns it and deletes it with
    // itself; it is null only if something else deleted it first.
    QWidget *view() const;

private:
    std::unique_ptr<Ui::UtilitiesViewController> ui;
    QPointer<QWidget> paneView;
};
