#pragma once

#include <QLabel>

// A label for a status line of plain text. Where its width is too narrow for the text, the text is
// wrapped into lines of about equal length, so that no word is left on a line of its own.
class StatusLineLabel : public QLabel {
    Q_OBJECT

public:
    explicit StatusLineLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
