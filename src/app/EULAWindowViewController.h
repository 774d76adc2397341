#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QDialog;
class QWidget;

namespace Ui {
class EULAWindowViewController;
}

// The licence agreement on the new-account path: a window-modal dialog on the login window whose result
// is 1 for accepted and 0 for declined. Accepting also closes the login window.
class EULAWindowViewController : public QObject {
    Q_OBJECT

public:
    // The agreement's window, attached to sheetParent (the login window) and not yet shown.
    explicit EULAWindowViewController(QWidget *sheetParent);
    ~EULAWindowViewController() override;

    // The agreement's window; show it with open(), its answer comes with finished(int).
    QDialog *window() const;

    void windowDidLoad();
    void buttonCancel(QObject *sender);
    void buttonAccept(QObject *sender);

private:
    std::unique_ptr<Ui::EULAWindowViewController> ui;
    QPointer<QDialog> sheet;
};
