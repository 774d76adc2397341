#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace Ui {
class RegisterGrilloraViewController;
}

// The Register Grillora pane of the setup window: reads the hub's MAC address over its cable and registers
// the hub to the account under a name.
//
// The setup window makes a new pane with create() every time its tab is selected and holds it through a
// shared pointer; a request the pane has out keeps it alive after its tab has moved on.
class RegisterGrilloraViewController : public QObject,
                                       public std::enable_shared_from_this<RegisterGrilloraViewController> {
    Q_OBJECT

public:
    // A new pane with its view loaded from its form.
    static std::shared_ptr<RegisterGrilloraViewController> create();

    RegisterGrilloraViewController();
    ~RegisterGrilloraViewController() override;

    // The pane's view, which the setup window puts into its tab. The pane owns it and deletes it with
    // itself; it is null only if something else deleted it first.
    QWidget *view() const;

private:
    std::unique_ptr<Ui::RegisterGrilloraViewController> ui;
    QPointer<QWidget> paneView;
};
