/*
 * Finds out what udev records of a serial device and makes from it a label to show and an identity
 * to remember. factsOf asks the replacement source if one is set, else udevFactsOf, which resolves
 * the node, collects its udev properties and hands them to factsFromUdevProperties. That step
 * needs no device, only a hash of properties. label and stableIdentity work on the resulting facts
 * and fall back to the path when these are empty.
 */
#include "SerialDeviceIdentity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <libudev.h>
#include <memory>
#include <sys/stat.h>

namespace {
const QString byIdFolder = QStringLiteral("/dev/serial/by-id/");

SerialDeviceIdentity::FactsSource &factsSource() {
    static SerialDeviceIdentity::FactsSource source;
    return source;
}

// udev writes unsafe bytes of a string as \xNN (ID_MODEL_ENC); the string itself is UTF-8.
QString decodeUdevString(const QString &encoded) {
    QByteArray bytes;
    const QByteArray raw = encoded.toUtf8();
    for (qsizetype index = 0; index < raw.size(); ++index) {
        // The bound makes sure that both hex digits exist: a string that ends in "\x2" is kept as
        // it stands.
        if (raw.at(index) == '\\' && index + 3 < raw.size() && raw.at(index + 1) == 'x') {
            bool ok = false;
            const int value = raw.mid(index + 2, 2).toInt(&ok, 16);
            if (ok) {
                bytes.append(char(value));
                // Three here and one from the loop step over the four characters: "USB\x20UART"
                // becomes "USB UART".
                index += 3;
                continue;
            }
        }
        bytes.append(raw.at(index));
    }
    // Decoded only once all bytes are joined, since one character may span several escapes:
    // "\xc3\xa9" is a single é.
    return QString::fromUtf8(bytes).simplified();
}
} // namespace

SerialDeviceFacts SerialDeviceIdentity::factsFromUdevProperties(const QHash<QString, QString> &properties) {
    SerialDeviceFacts facts;
    facts.product = decodeUdevString(properties.value(QStringLiteral("ID_MODEL_ENC")));
    if (facts.product.isEmpty())
        facts.product = properties.value(QStringLiteral("ID_MODEL"))
                            .replace(QLatin1Char('_'), QLatin1Char(' '))
                            .simplified();
    facts.serialNumber = properties.value(QStringLiteral("ID_SERIAL_SHORT")).trimmed();
    const QStringList links =
        properties.value(QStringLiteral("DEVLINKS")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &link : links) {
        // DEVLINKS also lists links from other folders; the first one under by-id is taken.
        if (link.startsWith(byIdFolder)) {
            facts.byIdPath = link;
            break;
        }
    }
    return facts;
}

SerialDeviceFacts SerialDeviceIdentity::udevFactsOf(const QString &path) {
    const QString node = QFileInfo(path).canonicalFilePath();
    struct stat status {};
    // The lookup below goes by character device number, and st_rdev holds one only for a device
    // node, so other files end here.
    if (node.isEmpty() || ::stat(QFile::encodeName(node).constData(), &status) != 0 ||
        !S_ISCHR(status.st_mode))
        return {};
    const std::unique_ptr<struct udev, decltype(&udev_unref)> context(udev_new(), &udev_unref);
    if (!context)
        return {};
    // Declared after context and therefore released before it.
    const std::unique_ptr<struct udev_device, decltype(&udev_device_unref)> device(
        udev_device_new_from_devnum(context.get(), 'c', status.st_rdev), &udev_device_unref);
    if (!device)
        return {};
    QHash<QString, QString> properties;
    for (struct udev_list_entry *entry = udev_device_get_properties_list_entry(device.get()); entry;
         entry = udev_list_entry_get_next(entry)) {
        properties.insert(QString::fromUtf8(udev_list_entry_get_name(entry)),
                          QString::fromUtf8(udev_list_entry_get_value(entry)));
    }
    return factsFromUdevProperties(properties);
}

QString SerialDeviceIdentity::label(const SerialDeviceFacts &facts, const QString &path) {
    if (!facts.product.isEmpty() && !facts.serialNumber.isEmpty())
        return QCoreApplication::translate("SerialDeviceIdentity", "%1 (serial number %2) at %3")
            .arg(facts.product, facts.serialNumber, path);
    if (!facts.product.isEmpty())
        return QCoreApplication::translate("SerialDeviceIdentity", "%1 at %2").arg(facts.product, path);
    if (!facts.serialNumber.isEmpty())
        return QCoreApplication::translate("SerialDeviceIdentity", "Serial number %1 at %2")
            .arg(facts.serialNumber, path);
    return path;
}

QString SerialDeviceIdentity::stableIdentity(const SerialDeviceFacts &facts, const QString &path) {
    // The serial number alone decides, without the product: the same number gives the same
    // identity at any path.
    if (!facts.serialNumber.isEmpty())
        return QStringLiteral("serial:") + facts.serialNumber;
    if (!facts.byIdPath.isEmpty())
        return facts.byIdPath;
    return path;
}

void SerialDeviceIdentity::setFactsSource(FactsSource source) {
    factsSource() = std::move(source);
}

SerialDeviceFacts SerialDeviceIdentity::factsOf(const QString &path) {
    // An empty std::function tests as false, which is how setting an empty source brings udev
    // back.
    return factsSource() ? factsSource()(path) : udevFactsOf(path);
}
