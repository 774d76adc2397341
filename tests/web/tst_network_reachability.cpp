// The network pre-check: the probe's answer reaches the screens' question, and the platform's probe
// (GLib's network monitor) loads.

#include "NetworkReachability.h"
#include "WebServiceClient.h"

#include <QNetworkInformation>
#include <QTest>

class NetworkReachabilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void probeReplacesThePlatformsAndEmptyRestoresIt();
    void glibBackendLoads();
};

void NetworkReachabilityTest::probeReplacesThePlatformsAndEmptyRestoresIt() {
    const bool platformSays = WebServiceClient::isNetworkConnectionNotReachable();

    WebServiceClient::setReachabilityProbe([]() { return false; });
    QVERIFY(WebServiceClient::isNetworkConnectionNotReachable());
    WebServiceClient::setReachabilityProbe([]() { return true; });
    QVERIFY(!WebServiceClient::isNetworkConnectionNotReachable());

    WebServiceClient::setReachabilityProbe({});
    QCOMPARE(WebServiceClient::isNetworkConnectionNotReachable(), platformSays);
}

// Without it every pre-check would say "not reachable", whatever the routes.
void NetworkReachabilityTest::glibBackendLoads() {
    platformReportsInternetReachable();
    const QNetworkInformation *information = QNetworkInformation::instance();
    QVERIFY(information);
    QCOMPARE(information->backendName(), QStringLiteral("glib"));
}

QTEST_GUILESS_MAIN(NetworkReachabilityTest)
#include "tst_network_reachability.moc"
