#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class HubTrafficLog;
class QPlainTextEdit;
class QStatusBar;
class QWidget;

namespace Ui {
class HubTrafficViewController;
}

// The "Hub traffic" window: the hub traffic log as read-only text, newest last, opened at the newest line
// and following the lines as they come while the view is at its bottom, with "Copy log", "Save log" and
// "Clear log", and a status bar that confirms a copy. A window of its own, so it stays in view and keeps
// following while an alert is up; Escape and Ctrl+W close it, and its errors are shown over it.
class HubTrafficViewController : public QObject {
    Q_OBJECT

public:
    // The window, loaded from its form with the lines logged so far, not yet shown. Its view is a window
    // of the parent's, or a top-level one.
    explicit HubTrafficViewController(QWidget *parent = nullptr);
    ~HubTrafficViewController() override;

    QWidget *window() const { return trafficWindow; }
    void showWindow();

    // The log's text as it is shown: one line per chunk, joined by line breaks.
    QString logText() const;

    void copyLog();
    void saveLog();
    void clearLog();

private:
    void appendNewestLine();
    void showAllLines();
    void followNewestLine();

    // Whether the view stays at the newest line: from the start, and again once the user scrolls back down.
    bool followingNewest = true;

    std::unique_ptr<Ui::HubTrafficViewController> ui;
    QPointer<QWidget> trafficWindow;
    QPointer<QStatusBar> statusBar;
    HubTrafficLog &log;
};
