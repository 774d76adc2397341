/*
 * Finds a display for a benchmark, starting Xvfb only when DISPLAY is unset or empty, and stops
 * that process on destruction.
 */
#include "OwnXServer.h"

#include <QStandardPaths>

QString OwnXServer::start() {
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return qEnvironmentVariable("DISPLAY");
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        return {};
    // With -displayfd 1 Xvfb picks a free display number and writes it to stdout once ready, so
    // waiting for output also waits for readiness.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    if (!server.waitForStarted() || !server.waitForReadyRead(30000))
        return {};
    return QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());
}

OwnXServer::~OwnXServer() {
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished();
    }
}
