#include "NetworkReachability.h"
#include "WebServiceClient.h"

#include <QTest>

class NetworkReachabilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlySiteAndOnlineAreReachable_data();
    void onlySiteAndOnlineAreReachable();
    void probeReplacesThePlatformsAndEmptyRestoresIt();
};

void NetworkReachabilityTest::onlySiteAndOnlineAreReachable_data() {
    QTest::addColumn<QNetworkInformation::Reachability>("reachability");
    QTest::addColumn<bool>("reachable");

    QTest::newRow("Unknown") << QNetworkInformation::Reachability::Unknown << false;
    QTest::newRow("Disconnected") << QNetworkInformation::Reachability::Disconnected << false;
    QTest::newRow("Local") << QNetworkInformation::Reachability::Local << false;
    QTest::newRow("Site") << QNetworkInformation::Reachability::Site << true;
    QTest::newRow("Online") << QNetworkInformation::Reachability::Online << true;
}

void NetworkReachabilityTest::onlySiteAndOnlineAreReachable() {
    QFETCH(QNetworkInformation::Reachability, reachability);
    QFETCH(bool, reachable);
    QCOMPARE(isReachableForRequests(reachability), reachable);
}

void NetworkReachabilityTest::probeReplacesThePlatformsAndEmptyRestoresIt() {
    const bool platformSays = WebServiceClient::isNetworkConnectionNotReachable();

    WebServiceClient::setReachabilityProbe([]() { return false; });
    QVERIFY(WebServiceClient::isNetworkConnectionNotReachable());
    WebServiceClient::setReachabilityProbe([]() { return true; });
    QVERIFY(!WebServiceClient::isNetworkConnectionNotReachable());

    WebServiceClient::setReachabilityProbe({});
    QCOMPARE(WebServiceClient::isNetworkConnectionNotReachable(), platformSays);
}

QTEST_GUILESS_MAIN(NetworkReachabilityTest)
#include "tst_network_reachability.moc"
