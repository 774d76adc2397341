#include "AppTestSupport.h"

#include "StandinAccountService.h"
#include "WebServiceClient.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QTest>
#include <QWidget>
#include <memory>

namespace AppTestSupport {

bool connectClientTo(StandinAccountService &service) {
    // When the start fails, the shared client keeps the settings it had.
    if (!service.start())
        return false;
    WebServiceClient &client = WebServiceClient::shared();
    client.setServiceBaseURL(service.baseURL());
    client.addTrustedCertificate(service.certificate());
    WebServiceClient::setReachabilityProbe([] { return true; });
    return true;
}

QStringList pathsReceivedUpToMarker(StandinAccountService &service) {
    WebServiceClient &client = WebServiceClient::shared();
    const HoldCount requester;
    bool answered = false;
    client.fetchJSON(client.serviceURL(WebServiceClient::getAccountsEndpoint, {QStringLiteral("marker")}),
                     requester.take(), [&answered](const QJsonDocument &) { answered = true; });
    // qWaitFor runs the event loop, so the answer can arrive meanwhile. After 20 seconds the
    // reason is returned as the one entry, which a failed comparison of paths then prints.
    if (!QTest::qWaitFor([&answered] { return answered; }, 20000))
        return {QStringLiteral("(the marker request got no answer)")};
    return service.receivedPaths();
}

double opacityOf(const QWidget *screen) {
    // An effect of another kind casts to null and counts as 1.0 too.
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(screen->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

QList<QWidget *> visibleWindows() {
    QList<QWidget *> windows;
    const QList<QWidget *> topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels) {
        // topLevelWidgets lists hidden windows as well.
        if (widget->isVisible())
            windows.append(widget);
    }
    return windows;
}

void click(QAbstractButton *button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace AppTestSupport
