#pragma once

#include "Hold.h"

#include <QObject>
#include <functional>
#include <type_traits>

// The one way into a pane's code, and the pane's holds (the model: PaneController.h). Every way in runs
// through run(): a button (PaneController::onPress), a signal of a widget, timer or flow (on), the hub's
// events (the device link enters through it, DevicePane::setUpLink), a service's reply (answering). While
// that code runs the pane is held, so its owner does not delete it even when an alert's nested event loop
// lets the user replace its tab meanwhile. A request it sends takes a hold of its own (hold()); a flow that
// outlives the code that began it (a pause, an upload) keeps the pane from keepAliveUntilDone to
// letGoWhenDone. Letting go never deletes the pane: its owner does that on a later turn of the event loop.
//
// The pane owns its entry. A pane without an owner (one a test made) is deleted by whoever holds it.
class PaneEntry {
public:
    PaneEntry() = default;
    PaneEntry(const PaneEntry &) = delete;
    PaneEntry &operator=(const PaneEntry &) = delete;

    void run(const std::function<void()> &code);

    // The sender's signal runs the code through run(), with the signal's arguments unless the code takes
    // none (as for a private signal, QTimer::timeout); the connection goes with the sender or the context.
    template <typename Sender, typename SignalOwner, typename... Arguments, typename Code>
    QMetaObject::Connection on(const Sender *sender, void (SignalOwner::*signal)(Arguments...),
                               const QObject *context, Code code) {
        return QObject::connect(sender, signal, context,
                                [this, code](const std::decay_t<Arguments> &...arguments) {
                                    if constexpr (std::is_invocable_v<const Code &, decltype(arguments)...>)
                                        run([&] { code(arguments...); });
                                    else
                                        run([&] { code(); });
                                });
    }

    // A reply's handler that runs through run(); given to the web client with a hold() of the pane,
    // which calls it only while the pane lives.
    template <typename Handler> auto answering(Handler handler) {
        return [this, handler](const auto &reply) -> void { run([&] { handler(reply); }); };
    }

    Hold hold() const { return holds.take(); }
    const HoldCount &holdCount() const { return holds; }
    HoldCount &holdCount() { return holds; }

    // Holding again is holding once.
    void keepAliveUntilDone();
    void letGoWhenDone() { keptAlive = Hold(); }

    // The pane's owner hears when the outermost run has returned (the code of the pane has returned to the
    // event loop, or to the nested loop of an alert shown outside it).
    void whenReturned(std::function<void()> call) { returned = std::move(call); }

private:
    HoldCount holds;
    Hold keptAlive;
    std::function<void()> returned;
    int depth = 0;
};
