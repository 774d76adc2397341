#pragma once

#include <QTcpServer>

// A relay on a loopback port that passes every connection on to the service's port unchanged and counts
// the connections made to it.
class ConnectionCounter : public QTcpServer {
public:
    explicit ConnectionCounter(quint16 servicePort);

    bool listen();
    quint16 port() const { return serverPort(); }
    // The connections made since the last call.
    int takeConnectionCount();

private:
    void relay();

    quint16 servicePort;
    int connections = 0;
};
