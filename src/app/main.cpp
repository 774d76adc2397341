#include "GrilloraApplication.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication qtApplication(argc, argv);
    GrilloraApplication application;
    application.start();
    return QApplication::exec();
}
