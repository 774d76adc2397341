#pragma once

#include "PaneOwner.h"

#include <QLayout>
#include <QWidget>
#include <utility>

// One tab's pane, held through the window's PaneOwner, and the one place that lends a pane's view to a
// tab (see PaneController.h). The tab page must outlive it, and every view lent to the page is taken out
// again before its pane is retired.
template <typename Pane> class PaneInTab {
public:
    explicit PaneInTab(PaneOwner &owner)
        : owner(owner) {}
    ~PaneInTab() { release(); }

    PaneInTab(const PaneInTab &) = delete;
    PaneInTab &operator=(const PaneInTab &) = delete;

    // A new pane, shown in the tab page (a widget with a layout). The one before leaves the tab at once
    // and lives on only while something holds it (a request it has out, code running in it).
    void showNew(QWidget *tabPage) {
        Pane *replaced = current;
        current = owner.template make<Pane>();
        retire(replaced);
        QWidget *view = current->view();
        tabPage->layout()->addWidget(view);
        view->show();
    }

    // The view leaves its tab, and the pane is retired.
    void release() { retire(std::exchange(current, nullptr)); }

    // Null until the first showNew, and after release.
    Pane *pane() const { return current; }

private:
    void retire(Pane *pane) {
        if (!pane)
            return;
        pane->view()->hide();
        pane->view()->setParent(nullptr);
        owner.retire(pane);
    }

    PaneOwner &owner;
    Pane *current = nullptr;
};
