/*
 * Drives the utilities pane as a user would, finding controls by accessible name and clicking or
 * typing into them. The constructor attaches the hub, then creates and shows the pane, so a test
 * must check isReady before relying on the link. To prove what was sent, a test calls
 * sendMarkerAndWait and then receivedBeforeMarker, in that order.
 */
#include "UtilitiesPaneFixture.h"

#include "DeviceLinkTestAccess.h"
#include "NamedControls.h"
#include "SerialPort.h"

#include <QComboBox>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

UtilitiesPaneFixture::UtilitiesPaneFixture() {
    // Without its hub the pane finds no device, and isReady says so.
    (void)device.attach();
    pane = UtilitiesViewController::create();
    pane->view()->show();
}

bool UtilitiesPaneFixture::isReady() const {
    const std::shared_ptr<SerialPort> &port = DeviceLinkTestAccess::port(pane->deviceLink());
    return hub.isPluggedIn() && port && port->isOpen();
}

QWidget *UtilitiesPaneFixture::control(const QString &accessibleName) const {
    return NamedControls::named(pane->view(), accessibleName);
}

void UtilitiesPaneFixture::press(const QString &accessibleName) {
    auto *button = qobject_cast<QPushButton *>(control(accessibleName));
    // A failed check returns from this helper alone; the calling test goes on, with the failure
    // recorded.
    QVERIFY2(button, qPrintable(accessibleName));
    QTest::mouseClick(button, Qt::LeftButton);
}

void UtilitiesPaneFixture::type(const QString &accessibleName, const QString &text) {
    auto *field = qobject_cast<QLineEdit *>(control(accessibleName));
    QVERIFY2(field, qPrintable(accessibleName));
    field->clear();
    // Key by key, as typed; QTest::keyClicks knows only ASCII.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    QCOMPARE(field->text(), text);
}

void UtilitiesPaneFixture::selectTemperatureUnit(const QString &title) {
    auto *popup = qobject_cast<QComboBox *>(control(QStringLiteral("Temperature unit")));
    QVERIFY(popup);
    // An unknown title gives index -1, which clears the selection, so the comparison below fails.
    popup->setCurrentIndex(popup->findText(title));
    QCOMPARE(popup->currentText(), title);
}

bool UtilitiesPaneFixture::isBusy() const {
    const auto *indicator = pane->view()->findChild<QProgressBar *>(QStringLiteral("loginProgressIndicator"));
    return indicator && indicator->isVisible();
}

double UtilitiesPaneFixture::opacity() const {
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(pane->view()->graphicsEffect());
    // Without an effect the view is drawn fully opaque.
    return effect ? effect->opacity() : 1.0;
}

QProgressBar *UtilitiesPaneFixture::uploadProgress() const {
    return qobject_cast<QProgressBar *>(control(QStringLiteral("Firmware upload")));
}

QString UtilitiesPaneFixture::writeFile(const QString &name, const QByteArray &content) {
    const QString path = device.folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

bool UtilitiesPaneFixture::sendMarkerAndWait() {
    const qsizetype before = hub.received().size();
    press(QStringLiteral("Read temperature unit"));
    // The size must have grown, so that an "h" left from an earlier marker does not end the wait.
    return QTest::qWaitFor([&] { return hub.received().size() > before && hub.received().endsWith('h'); },
                           20000);
}

QByteArray UtilitiesPaneFixture::receivedBeforeMarker() const {
    // Needs a marker that has arrived: it drops the last byte, which is then the "h".
    return hub.received().chopped(1);
}
