#pragma once

#include <QMainWindow>
#include <memory>

namespace Ui {
class MainWindow;
}

// The main window, from its form. The login screen fills it; its menu holds Quit (Ctrl+Q).
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QAction *quitAction() const;
    // Moves the menu bar into the desktop's global menu bar where there is one, as Qt does by default;
    // until then it is in the window.
    void useNativeMenuBar();

private:
    std::unique_ptr<Ui::MainWindow> ui;
};
