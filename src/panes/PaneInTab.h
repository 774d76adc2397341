#pragma once

#include <QLayout>
#include <QWidget>
#include <memory>
#include <utility>

// One tab's pane: the setup window's hold on it, and the one place that lends a pane's view to a tab
// (see PaneController.h). The tab page must outlive it, and every view lent to the page is taken out again
// before its pane is let go of.
template <typename Pane> class PaneInTab {
public:
    PaneInTab() = default;
    ~PaneInTab() { release(); }

    PaneInTab(const PaneInTab &) = delete;
    PaneInTab &operator=(const PaneInTab &) = delete;

    // A new pane, shown in the tab page (a widget with a layout). The one before leaves the tab at once
    // and lives on only while something else holds it (a request it has out, code running in it).
    void showNew(QWidget *tabPage) {
        std::shared_ptr<Pane> replaced = std::exchange(current, Pane::create());
        takeOutOfItsTab(replaced);
        replaced.reset();
        QWidget *view = current->view();
        tabPage->layout()->addWidget(view);
        view->show();
    }

    // The view leaves its tab, and the pane is let go of.
    void release() {
        takeOutOfItsTab(current);
        current.reset();
    }

    // Null until the first showNew, and after release.
    const std::shared_ptr<Pane> &pane() const { return current; }

private:
    static void takeOutOfItsTab(const std::shared_ptr<Pane> &pane) {
        if (!pane)
            return;
        pane->view()->hide();
        pane->view()->setParent(nullptr);
    }

    std::shared_ptr<Pane> current;
};
