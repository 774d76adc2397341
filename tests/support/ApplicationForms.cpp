/*
 * Opens the application's forms by clicking through them, then works out which controls the
 * keyboard reaches and in what order. Opening yields a root widget plus any inner forms to leave
 * out, and the control functions take that pair as their input. Both orders start from the same
 * set of reachable controls, so a test can compare them directly. Inner widgets are first mapped
 * to the control they belong to, which keeps a compound control from appearing twice.
 */
#include "ApplicationForms.h"

#include "AppTestSupport.h"
#include "EULAWindowViewController.h"
#include "GrilloraApplication.h"
#include "LoginViewController.h"
#include "MainWindow.h"
#include "SetupMenuViewController.h"

#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

namespace {
const QString loginWindowName = QStringLiteral("login window");
const QString agreementName = QStringLiteral("licence agreement");
const QString setupWindowName = QStringLiteral("setup window");
const QString paneSuffix = QStringLiteral(" pane");

// Climbs from a widget to the outermost control it is a part of, one parent at a time, and never
// goes above root. A widget that is no inner part is returned unchanged.
QWidget *controlStandingFor(QWidget *widget, QWidget *root) {
    QWidget *control = widget;
    while (control != root && control->parentWidget()) {
        QWidget *parent = control->parentWidget();
        // Any one of three signs marks an inner part: a name with Qt's internal prefix, a parent
        // that hands its focus to this widget, or a focus proxy that is one of this widget's
        // ancestors.
        const bool innerPart = control->objectName().startsWith(QStringLiteral("qt_")) ||
                               parent->focusProxy() == control ||
                               (control->focusProxy() && control->focusProxy()->isAncestorOf(control));
        if (!innerPart)
            break;
        control = parent;
    }
    return control;
}

// isAncestorOf is false for the widget itself, so the form's own root needs the separate equality
// test.
bool isInside(const QWidget *widget, const QList<QWidget *> &inner) {
    return std::any_of(inner.begin(), inner.end(), [widget](const QWidget *form) {
        return form == widget || form->isAncestorOf(widget);
    });
}

// The policy is a set of bits: StrongFocus and WheelFocus contain the Tab bit too, so it is masked
// and not compared for equality.
bool takesTabFocus(const QWidget *widget) {
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// The panes the tabs hold: the widgets placed straight into each tab's page.
QList<QWidget *> paneViews(SetupMenuViewController &setupMenu) {
    QList<QWidget *> views;
    for (int index = 0; index < setupMenu.tabView()->count(); ++index)
        views += setupMenu.tabView()->widget(index)->findChildren<QWidget *>(QString(),
                                                                             Qt::FindDirectChildrenOnly);
    return views;
}

// mapTo needs root to be an ancestor of the widget. The shared coordinates make rectangles of
// controls with different parents comparable.
QRect rectInForm(const QWidget *widget, const QWidget *root) {
    return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}
} // namespace

QStringList ApplicationForms::names() {
    QStringList all = {loginWindowName, agreementName, setupWindowName};
    // A temporary setup menu supplies the tab labels, so the list follows whatever tabs it has.
    SetupMenuViewController setupMenu;
    for (int index = 0; index < setupMenu.tabView()->count(); ++index)
        all.append(setupMenu.tabView()->tabText(index) + paneSuffix);
    return all;
}

ApplicationForms::ApplicationForms()
    : application(std::make_unique<GrilloraApplication>()) {
    application->start();
}

ApplicationForms::~ApplicationForms() = default;

ApplicationForms::Form ApplicationForms::open(const QString &name) {
    using AppTestSupport::click;
    if (name == loginWindowName)
        return {application->mainWindow(), {}};

    // Every form but the login window is reached along this one path, and each click has to come
    // before the lookup of the window it opens.
    LoginViewController *login = application->loginViewController();
    click(application->mainWindow()->findChild<QPushButton *>(QStringLiteral("registerGrilloraButton")));
    if (!login->eulaWindow())
        return {};
    QDialog *agreement = login->eulaWindow()->window();
    if (name == agreementName)
        return {agreement, {}};

    click(agreement->findChild<QPushButton *>(QStringLiteral("buttonAccept")));
    SetupMenuViewController *setupMenu = login->setupMenuViewController();
    if (!setupMenu)
        return {};
    // The panes are handed over as inner forms, so their controls are not counted as the setup
    // window's own.
    if (name == setupWindowName)
        return {setupMenu->window(), paneViews(*setupMenu)};

    QTabWidget *tabs = setupMenu->tabView();
    for (int index = 0; index < tabs->count(); ++index) {
        if (tabs->tabText(index) + paneSuffix != name)
            continue;
        // Away and back, so that the pane is the one its tab's selection made.
        QTabBar *tabBar = tabs->tabBar();
        // The remainder wraps the last tab round to the first: with three tabs and index 2, tab (2
        // + 1) % 3 = 0 is clicked before tab 2.
        QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect((index + 1) % tabs->count()).center());
        QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(index).center());
        const QList<QWidget *> views =
            tabs->widget(index)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        // A page must hold exactly one direct child widget to be taken as a pane; none or several
        // count as a failed opening.
        if (views.size() != 1)
            return {};
        return {views.first(), {}};
    }
    return {};
}

QList<QWidget *> reachableControls(const ApplicationForms::Form &form) {
    QList<QWidget *> controls;
    const QList<QWidget *> widgets = form.root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Visibility is judged relative to the root, so the result does not depend on the root
        // itself being on screen, while pages of unselected tabs drop out.
        if (!widget->isVisibleTo(form.root) || isInside(widget, form.inner))
            continue;
        // A menu bar is let in by its type, whatever its focus policy.
        if (!takesTabFocus(widget) && !qobject_cast<QMenuBar *>(widget))
            continue;
        QWidget *control = controlStandingFor(widget, form.root);
        // A control and its inner parts can each pass the tests above, for example a spin box and
        // its line edit, but they stand for one entry.
        if (!controls.contains(control))
            controls.append(control);
    }
    return controls;
}

// Follows Qt's focus chain once round from the first control in reading order. Menu bars are left
// out, as they are in the reading order. The list is empty when no control qualifies.
QList<QWidget *> tabOrder(const ApplicationForms::Form &form) {
    QList<QWidget *> keyboardControls;
    for (QWidget *control : reachableControls(form)) {
        if (!qobject_cast<QMenuBar *>(control))
            keyboardControls.append(control);
    }
    const QList<QWidget *> reading = readingOrder(form);
    QList<QWidget *> order;
    QWidget *start = nullptr;
    for (QWidget *control : reading) {
        if (keyboardControls.contains(control)) {
            start = control;
            break;
        }
    }
    if (!start)
        return order;
    QWidget *widget = start;
    // The chain is circular, so the walk ends on coming back to the start. Testing at the end lets
    // the start itself be examined first.
    do {
        QWidget *control = controlStandingFor(widget, form.root);
        // A control takes its place from its first visible part that accepts Tab; later parts of
        // the same control add nothing.
        if (keyboardControls.contains(control) && !order.contains(control) &&
            widget->isVisibleTo(form.root) && takesTabFocus(widget))
            order.append(control);
        widget = widget->nextInFocusChain();
    } while (widget && widget != start);
    return order;
}

QList<QWidget *> readingOrder(const ApplicationForms::Form &form) {
    QList<QWidget *> controls;
    for (QWidget *control : reachableControls(form)) {
        if (!qobject_cast<QMenuBar *>(control))
            controls.append(control);
    }
    // A control whose middle lies within another's height is on its row.
    std::stable_sort(controls.begin(), controls.end(), [&form](const QWidget *a, const QWidget *b) {
        const QRect first = rectInForm(a, form.root);
        const QRect second = rectInForm(b, form.root);
        // For example, a control spanning y 10 to 29 has its middle at 19. Beside one spanning 15
        // to 44 they share a row, and the left edge decides, although their tops differ.
        const bool sameRow = (first.center().y() >= second.top() && first.center().y() <= second.bottom()) ||
                             (second.center().y() >= first.top() && second.center().y() <= first.bottom());
        if (sameRow)
            return first.left() < second.left();
        return first.top() < second.top();
    });
    return controls;
}

QStringList describe(const QList<QWidget *> &controls) {
    QStringList descriptions;
    for (const QWidget *control : controls)
        descriptions.append(QStringLiteral("%1 (%2)").arg(control->objectName(), control->accessibleName()));
    return descriptions;
}
