#pragma once

#include "PaneEntry.h"
#include "PaneForm.h"

#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <functional>
#include <memory>

class PaneOwner;
class QWidget;

// What every pane of the setup window is: a controller with its form and view. The lifetime model, the
// same for every pane:
//
// - Who owns it: its window's PaneOwner, which makes it (create) and alone decides when it dies; a tab
//   holds its pane through the owner (PaneInTab). The pane owns its view and form (PaneForm) and deletes
//   them with itself; a tab only lends the view a place and takes it out before it lets go of the pane.
// - How code enters it: every way in (a button, a widget's or a flow's signal, a timer, the hub's events,
//   a service's reply) runs through its entry (PaneEntry::run, on, answering; onPress here). A pane
//   library never connects a handler past the entry (scripts/lint.sh checks it).
// - How a flow keeps it: a flow that runs on past the code that began it (a pause, an upload) is a member
//   of the pane and keeps it through the entry (keepAliveUntilDone to letGoWhenDone); a request takes a
//   hold (PaneEntry::hold). A flow reaches the pane through references it was given, never a pointer.
// - How it ends: once its tab has let it go and nothing holds it, its owner deletes it on a later turn of
//   the event loop, never inside its own code or signals. Nothing else owns a pane: no queued event,
//   timer, lambda or connection; a hold is a count, not an owner. What the owner still keeps when its
//   window goes is deleted then, before the QApplication.
//
// Self is the pane's own class (deriving from PaneController<Self, Form>), Form the Ui class of its form.
template <typename Self, typename Form> class PaneController : public QObject {
public:
    // A new pane, made and then woken up with its awakeFromNib: the one place where that runs. The caller
    // owns it: the window's PaneOwner, or a test.
    static std::shared_ptr<Self> create() {
        auto pane = std::make_shared<Self>();
        pane->awakeFromNib();
        return pane;
    }

    // The pane's view, which the setup window puts into its tab; it lives as long as the pane.
    QWidget *view() const { return ui.view(); }
    // A hold on the pane from outside its code: its owner keeps it while the hold lives.
    Hold hold() const { return entry.hold(); }

protected:
    PaneController() = default;

    // Runs one way into the pane's code through its entry.
    void entered(const std::function<void()> &code) { entry.run(code); }

    // The button's press runs the action, entered.
    void onPress(QPushButton *button, void (Self::*action)(QObject *)) {
        entry.on(button, &QPushButton::clicked, this,
                 [this, button, action] { (static_cast<Self *>(this)->*action)(button); });
    }

    // Return in the field presses the button, the field's action (as a press does, and not while the button
    // is disabled).
    static void pressOnReturn(QLineEdit *field, QPushButton *button) {
        connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
    }

    PaneForm<Form> ui;
    PaneEntry entry;

private:
    friend class PaneOwner;
};
