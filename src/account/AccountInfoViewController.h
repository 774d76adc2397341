#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace Ui {
class AccountInfoViewController;
}

// The Account Information pane of the setup window: the account's details, loaded from the service for a
// logged-in user and empty for a new account, checked and saved.
//
// The setup window makes a new pane with create() every time its tab is selected and holds it through a
// shared pointer; a request the pane has out keeps it alive after its tab has moved on.
class AccountInfoViewController : public QObject,
                                  public std::enable_shared_from_this<AccountInfoViewController> {
    Q_OBJECT

public:
    // A new pane with its view loaded from its form.
    static std::shared_ptr<AccountInfoViewController> create();

    AccountInfoViewController();
    ~AccountInfoViewController() override;

    // The pane's view, which the setup window puts into its tab. The pane owns it and deletes it with
    // itself; it is null only if something else deleted it first.
    QWidget *view() const;

private:
    std::unique_ptr<Ui::AccountInfoViewController> ui;
    QPointer<QWidget> paneView;
};
