// The package's udev rule for the hub's cable adapters: udevadm's own check where this udev has one, and
// the rule's matches applied, as udev applies them, to made-up devices: the serial device of every
// adapter of the list is given to the user at the seat and kept from ModemManager; other serial
// devices, and the adapters' USB devices themselves, are left as they are.

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

namespace {
// A device as udev sees it: its subsystem and kernel name, its attributes, and its parents, nearest first.
struct Device {
    QString subsystem;
    QString kernel;
    // A missing attribute differs from an empty one: apply() asks contains() before it compares,
    // so an attribute has to be entered here to take part in a match.
    QMap<QString, QString> attributes;
};
using DeviceChain = QList<Device>;

// What the rules did to the device.
struct Outcome {
    // Rules add to this set and take nothing out of it, so the same tag given by two rules appears
    // once; in the environment below, a later value replaces an earlier one.
    QSet<QString> tags;
    QMap<QString, QString> environment;
};

// One part of a rule. ATTRS{idVendor}=="0403" becomes name ATTRS, attribute idVendor, operation ==
// and value 0403; a key without braces has an empty attribute.
struct Key {
    QString name;
    QString attribute;
    QString operation;
    QString value;
};

struct Rule {
    // Counted from 1, blank and comment lines included; it serves the problem messages and has no
    // part in matching.
    int lineNumber = 0;
    QList<Key> keys;
};

// udev's patterns: shell globs, with | between alternatives.
bool patternMatches(const QString &pattern, const QString &value) {
    const QStringList alternatives = pattern.split(QLatin1Char('|'));
    return std::any_of(alternatives.begin(), alternatives.end(), [&](const QString &alternative) {
        // The converted glob is anchored at both ends, so the whole value has to fit: ttyUSB*
        // takes ttyUSB0 but not myttyUSB0.
        return QRegularExpression(QRegularExpression::wildcardToRegularExpression(alternative))
            .match(value)
            .hasMatch();
    });
}

// Reads the rules; a line this reader does not know makes the test fail instead of being passed over.
QList<Rule> readRules(const QString &path, QString *problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *problem = QStringLiteral("cannot read ") + path;
        return {};
    }
    // The four groups are name, attribute, operation and value, in the order of Key's fields,
    // because the captures are passed to it by position. A value cannot contain a double quote.
    static const QRegularExpression keyPattern(
        QStringLiteral(R"re(^\s*([A-Z_]+)(?:\{([^}]*)\})?\s*(==|!=|\+=|:=|=)\s*"([^"]*)"\s*$)re"));
    QList<Rule> rules;
    int lineNumber = 0;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        Rule rule{lineNumber, {}};
        // Splitting at quote, comma and space keeps a comma inside a value intact, but it eats the
        // closing quote of each part except the last. From KERNEL=="ttyUSB*", TAG+="uaccess" come
        // KERNEL=="ttyUSB* and TAG+="uaccess"; the next line gives the first its quote back.
        for (const QString &part : line.split(QStringLiteral("\", "))) {
            const QString text = part.endsWith(QLatin1Char('"')) ? part : part + QLatin1Char('"');
            const QRegularExpressionMatch key = keyPattern.match(text);
            if (!key.hasMatch()) {
                *problem = QStringLiteral("line %1: cannot read \"%2\"").arg(lineNumber).arg(text);
                // Rules read so far are dropped too. A file without rules also gives an empty
                // list, so callers tell the two apart by the problem text.
                return {};
            }
            rule.keys.append({key.captured(1), key.captured(2), key.captured(3), key.captured(4)});
        }
        rules.append(rule);
    }
    return rules;
}

// Applies the rules to the device (chain.first(), its parents after it) on an "add" event, as udev does:
// a rule's own-device keys match the device, its parent keys (ATTRS, SUBSYSTEMS, KERNELS) all match one
// device of the chain; when every match holds, its assignments are made.
Outcome apply(const QList<Rule> &rules, const DeviceChain &chain, QString *problem) {
    Outcome outcome;
    const Device &device = chain.constFirst();
    for (const Rule &rule : rules) {
        // Starts as true, so a rule without own-device keys is decided by its parent keys alone;
        // one false match then keeps it false.
        bool ownMatch = true;
        // Parent keys are collected first and judged together after the loop, because they have to
        // hold on the same device: a vendor ID found on one parent and a product ID found on
        // another are no match.
        QList<Key> parentKeys;
        // Held back until the whole rule is known to match, so an assignment written before a
        // match key still depends on it.
        QList<Key> assignments;
        for (const Key &key : rule.keys) {
            const bool isMatch =
                key.operation == QStringLiteral("==") || key.operation == QStringLiteral("!=");
            if (!isMatch) {
                assignments.append(key);
                continue;
            }
            // Comparing the pattern's result with this flag serves both operators. For
            // KERNEL!="ttyS*" and ttyUSB0 the pattern gives false and the flag is false, so the
            // key holds.
            const bool equal = key.operation == QStringLiteral("==");
            if (key.name == QStringLiteral("SUBSYSTEM"))
                ownMatch = ownMatch && patternMatches(key.value, device.subsystem) == equal;
            else if (key.name == QStringLiteral("KERNEL"))
                ownMatch = ownMatch && patternMatches(key.value, device.kernel) == equal;
            else if (key.name == QStringLiteral("ACTION"))
                ownMatch = ownMatch && patternMatches(key.value, QStringLiteral("add")) == equal;
            else if (key.name == QStringLiteral("ATTRS") || key.name == QStringLiteral("SUBSYSTEMS") ||
                     key.name == QStringLiteral("KERNELS"))
                parentKeys.append(key);
            else
                *problem = QStringLiteral("line %1: no match key %2 here").arg(rule.lineNumber).arg(key.name);
        }
        // The search starts at the device itself, as the chain includes it, so ATTRS can also
        // match the device's own attributes. A rule without parent keys passes here.
        const bool parentMatch =
            parentKeys.isEmpty() || std::any_of(chain.begin(), chain.end(), [&](const Device &parent) {
                return std::all_of(parentKeys.begin(), parentKeys.end(), [&](const Key &key) {
                    const QString value = key.name == QStringLiteral("ATTRS")
                                              ? parent.attributes.value(key.attribute)
                                          : key.name == QStringLiteral("SUBSYSTEMS") ? parent.subsystem
                                                                                     : parent.kernel;
                    // Without this, ATTRS{idVendor}!="0403" would hold on the tty entry, which has
                    // no such attribute and would be compared as an empty string.
                    const bool present =
                        key.name != QStringLiteral("ATTRS") || parent.attributes.contains(key.attribute);
                    return present &&
                           patternMatches(key.value, value) == (key.operation == QStringLiteral("=="));
                });
            });
        if (!ownMatch || !parentMatch)
            continue;
        for (const Key &key : assignments) {
            if (key.name == QStringLiteral("TAG") && key.operation == QStringLiteral("+="))
                outcome.tags.insert(key.value);
            else if (key.name == QStringLiteral("ENV") && key.operation == QStringLiteral("="))
                outcome.environment.insert(key.attribute, key.value);
            else
                *problem = QStringLiteral("line %1: no assignment %2%3 here")
                               .arg(rule.lineNumber)
                               .arg(key.name, key.operation);
        }
    }
    return outcome;
}

// A USB-serial adapter's serial device with its parents: the usb-serial port, the USB interface and the
// USB device that carries the IDs.
DeviceChain adapterSerialDevice(const QString &vendor, const QString &product, const QString &kernel) {
    // The order matters: index 2 is the USB interface and index 3 the USB device, and
    // otherDevicesAreLeftAlone_data() cuts the chain at these places.
    return {
        {QStringLiteral("tty"), kernel, {{QStringLiteral("dev"), QStringLiteral("188:0")}}},
        {QStringLiteral("usb-serial"), kernel, {{QStringLiteral("port_number"), QStringLiteral("0")}}},
        {QStringLiteral("usb"),
         QStringLiteral("1-2:1.0"),
         {{QStringLiteral("bInterfaceNumber"), QStringLiteral("00")}}},
        {QStringLiteral("usb"),
         QStringLiteral("1-2"),
         {{QStringLiteral("idVendor"), vendor}, {QStringLiteral("idProduct"), product}}},
    };
}

// Vendor and product of every adapter in the list.
QList<QPair<QString, QString>> listedAdapters() {
    QFile list(QStringLiteral(HUB_ADAPTER_LIST));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QPair<QString, QString>> adapters;
    for (const QString &line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '));
        // A line needs at least three words separated by single spaces, of which the first two are
        // taken; a blank line splits into one empty word and is passed over.
        if (!line.startsWith(QLatin1Char('#')) && words.size() >= 3)
            adapters.append({words.at(0), words.at(1)});
    }
    return adapters;
}
} // namespace

class HubAdapterRuleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void udevadmVerifies();
    void everyListedAdapterIsGiven_data();
    void everyListedAdapterIsGiven();
    void otherDevicesAreLeftAlone_data();
    void otherDevicesAreLeftAlone();
};

void HubAdapterRuleTest::udevadmVerifies() {
    const QString udevadm = QStandardPaths::findExecutable(QStringLiteral("udevadm"));
    if (udevadm.isEmpty())
        QSKIP("udevadm is not installed (Debian package udev)");
    QProcess verify;
    // Puts udevadm's error output into what readAll() returns, so a failed check shows its reason.
    verify.setProcessChannelMode(QProcess::MergedChannels);
    // A trial run: a udevadm without this command ends with a nonzero exit code, which leads to a
    // skip instead of a failure.
    verify.start(udevadm, {QStringLiteral("verify"), QStringLiteral("--help")});
    QVERIFY(verify.waitForFinished());
    if (verify.exitCode() != 0)
        QSKIP("This udevadm has no verify command (it came with systemd 253)");
    // The process object is used again, which is possible because the trial run has finished. With
    // names never resolved, the check does not look up the users and groups of the machine it runs
    // on.
    verify.start(udevadm, {QStringLiteral("verify"), QStringLiteral("--resolve-names=never"),
                           QStringLiteral(HUB_RULE)});
    QVERIFY(verify.waitForFinished());
    QVERIFY2(verify.exitCode() == 0, verify.readAll().constData());
}

void HubAdapterRuleTest::everyListedAdapterIsGiven_data() {
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("product");
    const QList<QPair<QString, QString>> adapters = listedAdapters();
    // An empty or unreadable list would otherwise leave the test without a single adapter to
    // check.
    QVERIFY(!adapters.isEmpty());
    for (const auto &[vendor, product] : adapters)
        QTest::addRow("%s:%s", qPrintable(vendor), qPrintable(product)) << vendor << product;
}

void HubAdapterRuleTest::everyListedAdapterIsGiven() {
    QFETCH(QString, vendor);
    QFETCH(QString, product);
    QString problem;
    const QList<Rule> rules = readRules(QStringLiteral(HUB_RULE), &problem);
    // Checked before the rules are applied: after a reading error the list is empty, and the
    // comparisons below would blame the rule for not matching.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const Outcome outcome =
        apply(rules, adapterSerialDevice(vendor, product, QStringLiteral("ttyUSB0")), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Whole sets are compared, so an additional tag or environment entry fails the test as much as
    // a missing one.
    QCOMPARE(outcome.tags, QSet<QString>{QStringLiteral("uaccess")});
    QCOMPARE(outcome.environment,
             (QMap<QString, QString>{{QStringLiteral("ID_MM_DEVICE_IGNORE"), QStringLiteral("1")}}));
}

void HubAdapterRuleTest::otherDevicesAreLeftAlone_data() {
    QTest::addColumn<DeviceChain>("chain");
    QTest::newRow("an Arduino's ACM device")
        << adapterSerialDevice(QStringLiteral("2341"), QStringLiteral("0043"), QStringLiteral("ttyACM0"));
    // The kernel name is that of the listed adapters' test and the vendor is that of 0403:6001
    // below, so this row fails if a rule goes by the vendor ID alone.
    QTest::newRow("an FTDI vendor ID with another product")
        << adapterSerialDevice(QStringLiteral("0403"), QStringLiteral("6002"), QStringLiteral("ttyUSB0"));
    // Neither entry has attributes, so no ATTRS key can hold on this chain, whichever operator it
    // uses.
    QTest::newRow("the built-in serial port")
        << DeviceChain{{QStringLiteral("tty"), QStringLiteral("ttyS0"), {}},
                       {QStringLiteral("platform"), QStringLiteral("serial8250"), {}}};
    // The kernel name may stay empty, since the two entries that carry it, at index 0 and 1, are
    // cut off in both rows below.
    DeviceChain usbDevice = adapterSerialDevice(QStringLiteral("0403"), QStringLiteral("6001"), QString());
    // The USB device is now first in the chain and carries the IDs itself, so ATTRS keys on them
    // can match; the rule's own-device keys have to keep it out.
    QTest::newRow("a listed adapter's USB device, not its serial device") << usbDevice.mid(3);
    QTest::newRow("a listed adapter's USB interface") << usbDevice.mid(2);
}

void HubAdapterRuleTest::otherDevicesAreLeftAlone() {
    QFETCH(DeviceChain, chain);
    QString problem;
    const QList<Rule> rules = readRules(QStringLiteral(HUB_RULE), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // With no rules the outcome is empty, and each row would pass without having tested anything.
    QVERIFY(!rules.isEmpty());
    const Outcome outcome = apply(rules, chain, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(outcome.tags, QSet<QString>());
    QCOMPARE(outcome.environment, (QMap<QString, QString>()));
}

// No application object is created; the one process that is run is waited for with
// waitForFinished(), which needs no event loop.
QTEST_APPLESS_MAIN(HubAdapterRuleTest)
#include "tst_hub_adapter_rule.moc"
