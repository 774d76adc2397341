#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QWidget;
class StandinAccountService;

// What the application's tests share: the stand-in service as the client's peer, and views read the way
// the user sees them.
namespace AppTestSupport {

// The path of every request the service is sent, as received, under the service's base path.
inline const QString servicePath = QStringLiteral("/GrilloraAPI/RestServiceImpl.svc/");

// Starts the service and points WebServiceClient::shared() at it, trusting its certificate; the
// reachability probe reports "reachable". False when the service could not start.
bool connectClientTo(StandinAccountService &service);

// Sends one request of the test's own and waits for its answer; returns every path the service received
// until then. A request sent before would show up in front of the marker.
QStringList pathsReceivedUpToMarker(StandinAccountService &service);
inline const QString markerPath = servicePath + QStringLiteral("getAccounts/marker");

// The opacity the screen is drawn with (1.0 without an effect).
double opacityOf(const QWidget *screen);

// The application's windows on screen.
QList<QWidget *> visibleWindows();

void click(QAbstractButton *button);

} // namespace AppTestSupport
