#pragma once

#include "PaneEntry.h"
#include "PaneForm.h"

#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <functional>
#include <memory>

class QWidget;

// What every pane of the setup window is: a controller with its form and view, made by create() and
// held by std::shared_ptr only. That one pointer is the pane's whole lifetime, and its view's:
//
// - The pane owns its view and form (PaneForm) and deletes them with itself; nothing else deletes them.
//   A tab only lends the view a place: PaneInTab, the one thing that puts a view into a tab, takes it
//   out again before it lets go of the pane, and before the tab goes. So a view is deleted exactly once,
//   and lives as long as any code of its pane can still run.
// - Who may hold a pane: its tab (PaneInTab, until the tab's next selection makes the pane afresh); the
//   code running in it (every way in runs through the pane's entry, PaneEntry, and the device link holds
//   its pane while it hands it an event: HeldWhileRunning, let go of from the event loop once that code
//   has returned, so that an alert's nested event loop, in which another tab may be selected, never
//   frees the pane under the code that shows it); a request it has out (the web client keeps the pane
//   it answers); and a flow of the pane that runs on past the code that began it (the firmware version
//   check's pauses, the firmware update's hold of the port), through the entry's keepAliveUntilDone,
//   let go of from the event loop when the flow ends. A flow is a member of its pane: it reaches the
//   pane through references it was given (the entry, the link, the busy state), never through a pointer
//   of its own, and it takes no hold but those of the entry. Widgets and timers inside the pane belong
//   to its view's Qt tree or to the pane's members; they never hold the pane.
//
// Self is the pane's own class (deriving from PaneController<Self, Form>), Form the Ui class of its form.
template <typename Self, typename Form>
class PaneController : public QObject, public std::enable_shared_from_this<Self> {
public:
    // A new pane, made and then woken up with its awakeFromNib: the one place where that runs, once the
    // pane is held by its shared pointer, so that what it starts there may keep it alive.
    static std::shared_ptr<Self> create() {
        auto pane = std::make_shared<Self>();
        pane->entry.setPane(pane);
        pane->awakeFromNib();
        return pane;
    }

    // The pane's view, which the setup window puts into its tab; it lives as long as the pane.
    QWidget *view() const { return ui.view(); }

protected:
    PaneController() = default;

    // Runs one way into the pane's code (a button, a timer, a flow's signal, a reply) through its entry,
    // which holds the pane until it has returned.
    void entered(const std::function<void()> &code) { entry.run(code); }

    // The button's press runs the action, entered.
    void onPress(QPushButton *button, void (Self::*action)(QObject *)) {
        connect(button, &QPushButton::clicked, this, [this, button, action] {
            entered([this, button, action] { (static_cast<Self *>(this)->*action)(button); });
        });
    }

    // Return in the field presses the button, the field's action (as a press does, and not while the button
    // is disabled).
    static void pressOnReturn(QLineEdit *field, QPushButton *button) {
        connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
    }

    PaneForm<Form> ui;
    PaneEntry entry;
};
