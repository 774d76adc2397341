#pragma once

#include "PaneEntry.h"

#include <QObject>
#include <QTimer>
#include <memory>
#include <vector>

// The one owner of a window's panes: it makes them, and it alone decides when each one dies
// (PaneController.h). A pane in a tab lives while it is there. Once its tab lets it go (retire) it lives
// on while it is held: code running in it, a flow of it that runs on, a request it has out. Once nothing
// holds it, it is deleted on a later turn of the event loop, from the owner's own timer, never from
// inside the pane's code, a signal or a queued event. Whatever is still kept when the owner goes is
// deleted with it, while the application and its event loop still exist: the window that owns the owner
// goes before the QApplication.
class PaneOwner : public QObject {
    Q_OBJECT

public:
    PaneOwner();
    ~PaneOwner() override;

    // A new pane (Pane::create, which wakes it), kept by the owner.
    template <typename Pane> Pane *make() {
        std::shared_ptr<Pane> pane = Pane::create();
        Pane *made = pane.get();
        keep(std::move(pane), made->entry);
        return made;
    }
    // The pane leaves its tab: it is deleted once nothing holds it. A pane the owner did not make, or has
    // retired already, is left as it is.
    void retire(const QObject *pane);
    // How many retired panes are still held.
    int retiredCount() const;
    // Deletes every pane now, held or not: their window goes. The holds still out then hold nothing.
    void letGoOfEverything();

Q_SIGNALS:
    // The pane's code, entered through its entry, has returned.
    void paneCodeReturned(const QObject *pane);

private:
    struct Kept {
        std::shared_ptr<QObject> pane;
        const HoldCount *holds;
        bool retired = false;
    };

    void keep(std::shared_ptr<QObject> pane, PaneEntry &entry);
    void deleteRetiredUnheldPanes();

    std::vector<Kept> kept;
    QTimer deletion;
};
