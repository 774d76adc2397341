/*
 * Pairs each accepted client socket with a second socket to the service and lets signals copy
 * bytes and closings both ways, so nothing is relayed or counted unless the event loop of its
 * thread runs.
 */
#include "ConnectionCounter.h"

#include <QTcpSocket>

ConnectionCounter::ConnectionCounter(quint16 servicePort)
    : servicePort(servicePort) {
    connect(this, &QTcpServer::newConnection, this, &ConnectionCounter::relay);
}

bool ConnectionCounter::listen() {
    // Port 0 lets the system pick a free port, which port() then reports.
    return QTcpServer::listen(QHostAddress::LocalHost, 0);
}

int ConnectionCounter::takeConnectionCount() {
    const int count = connections;
    connections = 0;
    return count;
}

void ConnectionCounter::relay() {
    while (QTcpSocket *client = nextPendingConnection()) {
        ++connections;
        // Being a child of the client socket, it is deleted along with it.
        auto *service = new QTcpSocket(client);
        service->connectToHost(QHostAddress::LocalHost, servicePort);
        connect(client, &QIODevice::readyRead, service,
                [client, service] { service->write(client->readAll()); });
        connect(service, &QIODevice::readyRead, client,
                [client, service] { client->write(service->readAll()); });
        connect(service, &QAbstractSocket::disconnected, client, &QAbstractSocket::disconnectFromHost);
        connect(client, &QAbstractSocket::disconnected, service, &QAbstractSocket::disconnectFromHost);
        connect(client, &QAbstractSocket::disconnected, client, &QObject::deleteLater);
    }
}
