#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Runs work once a window has painted its first frame, from the event loop after that frame went to
// the screen: what the first frame does not need waits until it is there. Never runs when the window is
// never painted; deletes itself with the window or once it has run.
class AfterFirstFrame : public QObject {
    Q_OBJECT

public:
    static void run(QWidget *window, std::function<void()> work);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AfterFirstFrame(QWidget *window, std::function<void()> work);

    QPointer<QWidget> window;
    std::function<void()> work;
};
