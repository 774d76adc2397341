// Another program that holds a serial device, as a terminal program does: opens the device given as its
// argument for exclusive use, says "holding" on its output, and keeps it until its input ends.

#include <QCoreApplication>
#include <QSerialPort>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: device-holder DEVICE\n", stderr);
        return 2;
    }
    QSerialPort device(QString::fromLocal8Bit(argv[1]));
    if (!device.open(QIODevice::ReadWrite)) {
        std::fprintf(stderr, "device-holder: %s\n", qPrintable(device.errorString()));
        return 1;
    }
    std::puts("holding");
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}
