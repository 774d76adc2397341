#include "GrilloraApplication.h"
#include "ToolkitBridges.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    keepToolkitAccessibilityBridgesOut();
    QApplication qtApplication(argc, argv);
    GrilloraApplication application;
    application.start();
    return QApplication::exec();
}
