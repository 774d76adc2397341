#pragma once

#include <QWidget>
#include <memory>

// A pane's form (the Ui class of its .ui file) and the view made from it, both owned by the pane alone:
// made with the pane and deleted with it, never before (PaneController.h). The form's widgets are reached
// through ->, as with the form itself.
template <typename Form> class PaneForm {
public:
    PaneForm()
        : paneView(std::make_unique<QWidget>())
        , form(std::make_unique<Form>()) {
        form->setupUi(paneView.get());
    }

    PaneForm(const PaneForm &) = delete;
    PaneForm &operator=(const PaneForm &) = delete;

    Form *operator->() const { return form.get(); }
    Form &operator*() const { return *form; }
    QWidget *view() const { return paneView.get(); }

private:
    std::unique_ptr<QWidget> paneView;
    std::unique_ptr<Form> form;
};
