#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

// How every pane of the setup window is made and how it owns its view.
//
// A pane holds its form (the Ui class of its .ui file) and the view made from it. The setup window puts
// the view into a tab, which reparents it; the pane still deletes it with itself. The view is null only
// if something else deleted it first. The form's widgets are reached through ->, as with the form itself.
template <typename Form> class PaneForm {
public:
    PaneForm()
        : form(std::make_unique<Form>())
        , paneView(new QWidget) {
        form->setupUi(paneView);
    }
    ~PaneForm() { delete paneView.data(); }

    PaneForm(const PaneForm &) = delete;
    PaneForm &operator=(const PaneForm &) = delete;

    Form *operator->() const { return form.get(); }
    QWidget *view() const { return paneView; }

private:
    std::unique_ptr<Form> form;
    QPointer<QWidget> paneView;
};

// A new pane, made and then woken up with its awakeFromNib: the one place where that runs, once the
// pane is held by its shared pointer, so that what it starts there may keep it alive.
template <typename Pane> std::shared_ptr<Pane> createPane() {
    auto pane = std::make_shared<Pane>();
    pane->awakeFromNib();
    return pane;
}
