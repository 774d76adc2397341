#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
struct UnfinishedUpdate;

// The line at the top of the Utilities pane that stays while the chosen hub has an unfinished firmware
// update: when it started and how far it came, with Finish update and a way to forget it.
class UnfinishedUpdateNotice : public QFrame {
    Q_OBJECT

public:
    explicit UnfinishedUpdateNotice(QWidget *parent = nullptr);

    // Shown with the record's facts, or hidden without one.
    void showRecord(const UnfinishedUpdate *record);
    static QString text(const UnfinishedUpdate &record);

    QPushButton *finishButton() const { return finish; }
    QPushButton *forgetButton() const { return forget; }

private:
    QLabel *message;
    QPushButton *finish;
    QPushButton *forget;
};
