#pragma once

#include <QComboBox>

// A drop-down whose closed box shows a text too long for it with "…" in the middle, so that both the
// start (a device's name) and the end (its path) stay in view; the open list shows every entry whole.
// With no current entry the box shows its placeholder text, as QComboBox does.
class MiddleElidedComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit MiddleElidedComboBox(QWidget *parent = nullptr);

    // The current entry (else the placeholder text) as the closed box shows it at its present width.
    QString shownText() const;

    // As wide as the current entry, up to preferredCharacters average characters; no narrower than
    // minimumContentsLength allows.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    static constexpr int preferredCharacters = 32;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int labelWidth() const;
    QString fullText() const;
};
