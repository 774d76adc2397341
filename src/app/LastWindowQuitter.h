#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Ends the application once none of its windows is open any more. It looks only after a close has been
// handled and the event loop is idle again, so the login window closing just before the setup window
// opens does not end it (Qt's own quitOnLastWindowClosed could).
class LastWindowQuitter : public QObject {
    Q_OBJECT

public:
    explicit LastWindowQuitter(QObject *parent = nullptr);

    void watch(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void quitIfNoWindowIsOpen();

    QList<QPointer<QWidget>> windows;
};
