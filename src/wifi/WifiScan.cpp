/*
 * Reads the nearby access points from NetworkManager over D-Bus without blocking. A reading goes
 * through stages: whether the service is there, its devices, their types, the wireless devices'
 * access point lists, and each access point's properties. Stages with many calls queue them
 * through call() and name the next stage with whenAllAnswered(). Every stage can end the reading
 * through finish(), which reports once. Each reading has its own number, so that answers to an
 * abandoned one are ignored.
 */
#include "WifiScan.h"

#include "AnswerDecoding.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace {
const QString service = QStringLiteral("org.freedesktop.NetworkManager");
const QString managerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString managerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString deviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString wirelessInterface = QStringLiteral("org.freedesktop.NetworkManager.Device.Wireless");
const QString accessPointInterface = QStringLiteral("org.freedesktop.NetworkManager.AccessPoint");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString busService = QStringLiteral("org.freedesktop.DBus");
const QString busPath = QStringLiteral("/org/freedesktop/DBus");
// NM_DEVICE_TYPE_WIFI
constexpr uint wifiDeviceType = 2;
// Calls out at once: enough to keep the bus busy, few enough that each reply is handled in a short
// step and the bus's own queue stays small.
constexpr int callsInFlight = 16;

// Shared by all scans; while it is empty, start() uses the system bus.
QString &chosenConnectionName() {
    static QString name;
    return name;
}

// An error reply can carry its message as an argument, so the number of arguments alone does not
// tell an answer from an error.
bool isAnswer(const QDBusMessage &reply) {
    return reply.type() == QDBusMessage::ReplyMessage;
}

// The reply's one argument, when the reply is an answer with exactly one.
std::optional<QVariant> onlyArgument(const QDBusMessage &reply) {
    const QList<QVariant> arguments = reply.arguments();
    if (!isAnswer(reply) || arguments.size() != 1)
        return std::nullopt;
    return arguments.at(0);
}

// The reply's one argument read as Value, when it has the D-Bus signature given.
template <typename Value>
std::optional<Value> argumentOfSignature(const QDBusMessage &reply, QLatin1String signature) {
    const std::optional<QVariant> argument = onlyArgument(reply);
    if (!argument || !argument->canConvert<QDBusArgument>())
        return std::nullopt;
    const auto structured = argument->value<QDBusArgument>();
    // Checked first because qdbus_cast does not report a mismatch: its empty result would pass for
    // an empty list.
    if (structured.currentSignature() != signature)
        return std::nullopt;
    return qdbus_cast<Value>(structured);
}

std::optional<QList<QDBusObjectPath>> objectPaths(const QDBusMessage &reply) {
    return argumentOfSignature<QList<QDBusObjectPath>>(reply, QLatin1String("ao"));
}

// Properties.Get wraps the value in a D-Bus variant, which is taken off here; the type of the
// value inside is left to the caller to check.
std::optional<QVariant> propertyValue(const QDBusMessage &reply) {
    const std::optional<QVariant> argument = onlyArgument(reply);
    if (!argument || !argument->canConvert<QDBusVariant>())
        return std::nullopt;
    return argument->value<QDBusVariant>().variant();
}

std::optional<QVariantMap> allProperties(const QDBusMessage &reply) {
    return argumentOfSignature<QVariantMap>(reply, QLatin1String("a{sv}"));
}

// A property that is missing or of another type reads as 0, the same as having no flag set.
quint32 unsignedProperty(const QVariantMap &properties, const QString &name) {
    const QVariant value = properties.value(name);
    return value.typeId() == QMetaType::UInt ? value.toUInt() : 0;
}

// The access point of these properties; none without a name that is UTF-8 text.
std::optional<AccessPoint> accessPointOf(const QVariantMap &properties) {
    const QVariant ssid = properties.value(QStringLiteral("Ssid"));
    if (ssid.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    const QString name = AnswerDecoding::decodeUtf8(ssid.toByteArray());
    // This also leaves out hidden networks, which announce an empty name.
    if (name.isEmpty())
        return std::nullopt;
    const QVariant strength = properties.value(QStringLiteral("Strength"));
    AccessPoint accessPoint;
    accessPoint.name = name;
    // Strength is a single byte on the bus; anything else counts as 0, so the access point is
    // still listed, as the weakest.
    accessPoint.strength = strength.typeId() == QMetaType::UChar ? int(strength.value<uchar>()) : 0;
    accessPoint.flags = unsignedProperty(properties, QStringLiteral("Flags"));
    accessPoint.wpaFlags = unsignedProperty(properties, QStringLiteral("WpaFlags"));
    accessPoint.rsnFlags = unsignedProperty(properties, QStringLiteral("RsnFlags"));
    return accessPoint;
}

// The bus answers for a name nobody holds.
bool nobodyServes(const QDBusMessage &reply) {
    return reply.type() == QDBusMessage::ErrorMessage &&
           (QDBusError(reply).type() == QDBusError::ServiceUnknown ||
            reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"));
}
} // namespace

// callContext is the parent of the call watchers and the receiver of their signals, so that
// abandon() can drop all the outstanding calls of a reading by replacing this one object.
WifiScan::WifiScan(QObject *parent)
    : QObject(parent)
    , bus(QString())
    , callContext(new QObject(this)) {
    deadlineTimer.setSingleShot(true);
    connect(&deadlineTimer, &QTimer::timeout, this, [this] { finish(ScanOutcome::Failed); });
}

// Takes effect at the next start(); a reading under way stays on its connection.
void WifiScan::useBusConnection(const QString &connectionName) {
    chosenConnectionName() = connectionName;
}

void WifiScan::start(std::chrono::milliseconds deadline) {
    const QString &name = chosenConnectionName();
    startOn(name.isEmpty() ? QDBusConnection::systemBus() : QDBusConnection(name), deadline);
}

void WifiScan::startOn(const QDBusConnection &connection, std::chrono::milliseconds deadline) {
    // A reading still under way is dropped without a report, so finished comes only for the latest
    // start.
    abandon();
    bus = connection;
    // Must be set before anything can call finish(), which does nothing while no reading is
    // running.
    running = true;
    if (!bus.isConnected()) {
        // Without a bus NetworkManager cannot be running; the report still comes from the event loop.
        QTimer::singleShot(0, callContext, [this, reading = currentReading] {
            // The old callContext is deleted with a delay, so this timer may still fire after
            // another start(); the number tells the two readings apart.
            if (reading == currentReading)
                finish(ScanOutcome::NotRunning);
        });
        return;
    }
    // One deadline covers the whole reading. It has to run before the first call, because
    // sendQueued() takes each call's timeout from the time remaining.
    deadlineTimer.start(deadline);
    // The bus itself is asked, not NetworkManager, since a call to a service that is not running
    // may make the bus start it.
    call({busService,
          busPath,
          busService,
          QStringLiteral("NameHasOwner"),
          {service},
          [this](const QDBusMessage &reply) {
              const std::optional<QVariant> hasOwner = isAnswer(reply) && reply.arguments().size() == 1
                                                           ? std::optional(reply.arguments().at(0))
                                                           : std::nullopt;
              if (!hasOwner || hasOwner->typeId() != QMetaType::Bool)
                  return finish(ScanOutcome::Failed);
              if (!hasOwner->toBool())
                  return finish(ScanOutcome::NotRunning);
              readDevices();
          }});
}

void WifiScan::readDevices() {
    call({service,
          managerPath,
          managerInterface,
          QStringLiteral("GetDevices"),
          {},
          [this](const QDBusMessage &reply) {
              // An empty list is a valid answer and leads to NoWirelessDevice further on; only an
              // unreadable reply fails the scan.
              const std::optional<QList<QDBusObjectPath>> devices = objectPaths(reply);
              if (!devices)
                  return finish(ScanOutcome::Failed);
              readDeviceTypes(*devices);
          }});
}

// A device that went away since the list was read is simply not there any more.
void WifiScan::readDeviceTypes(const QList<QDBusObjectPath> &devices) {
    // Replies may come in any order, so each one fills the slot of its device. The list is shared
    // because the reply handlers and the next stage outlive this function.
    auto isWireless = std::make_shared<QList<bool>>(devices.size(), false);
    for (qsizetype index = 0; index < devices.size(); ++index) {
        call({service,
              devices.at(index).path(),
              propertiesInterface,
              QStringLiteral("Get"),
              {deviceInterface, QStringLiteral("DeviceType")},
              [isWireless, index](const QDBusMessage &reply) {
                  const std::optional<QVariant> type = propertyValue(reply);
                  (*isWireless)[index] =
                      type && type->typeId() == QMetaType::UInt && type->toUInt() == wifiDeviceType;
              }});
    }
    // Without any devices nothing was queued, and this runs at once.
    whenAllAnswered([this, devices, isWireless] {
        QList<QString> wirelessDevices;
        for (qsizetype index = 0; index < devices.size(); ++index) {
            if (isWireless->at(index))
                wirelessDevices.append(devices.at(index).path());
        }
        if (wirelessDevices.isEmpty())
            return finish(ScanOutcome::NoWirelessDevice);
        readAccessPointLists(wirelessDevices);
    });
}

// A device whose list cannot be read adds nothing; the scan fails only when no list could be read.
void WifiScan::readAccessPointLists(const QList<QString> &wirelessDevices) {
    // An unset slot means that the list could not be read, an empty list that the device sees no
    // access points. One unreadable and one empty list therefore give Found with no entries, while
    // two unreadable ones give Failed.
    auto lists = std::make_shared<QList<std::optional<QList<QDBusObjectPath>>>>(wirelessDevices.size());
    for (qsizetype index = 0; index < wirelessDevices.size(); ++index) {
        call({service,
              wirelessDevices.at(index),
              wirelessInterface,
              QStringLiteral("GetAllAccessPoints"),
              {},
              [lists, index](const QDBusMessage &reply) { (*lists)[index] = objectPaths(reply); }});
    }
    whenAllAnswered([this, lists] {
        bool anyRead = false;
        QList<QString> accessPointPaths;
        for (const std::optional<QList<QDBusObjectPath>> &list : *lists) {
            if (!list)
                continue;
            anyRead = true;
            for (const QDBusObjectPath &path : *list)
                accessPointPaths.append(path.path());
        }
        if (!anyRead)
            return finish(ScanOutcome::Failed);
        readAccessPoints(accessPointPaths);
    });
}

// An access point that went away since its device's list was read is simply not there any more.
void WifiScan::readAccessPoints(const QList<QString> &accessPointPaths) {
    // Slots keep the access points in the order they were listed, whichever reply comes first;
    // NetworkList settles ties between equal strengths by that order. Slots left unset are skipped
    // below.
    auto found = std::make_shared<QList<std::optional<AccessPoint>>>(accessPointPaths.size());
    for (qsizetype index = 0; index < accessPointPaths.size(); ++index) {
        call({service,
              accessPointPaths.at(index),
              propertiesInterface,
              QStringLiteral("GetAll"),
              {accessPointInterface},
              [found, index](const QDBusMessage &reply) {
                  const std::optional<QVariantMap> properties = allProperties(reply);
                  if (properties)
                      (*found)[index] = accessPointOf(*properties);
              }});
    }
    whenAllAnswered([this, found] {
        QList<AccessPoint> accessPoints;
        for (const std::optional<AccessPoint> &accessPoint : *found) {
            if (accessPoint)
                accessPoints.append(*accessPoint);
        }
        // Also reached with no access points at all, which is a successful scan that found
        // nothing.
        finish(ScanOutcome::Found, accessPoints);
    });
}

void WifiScan::call(Call next) {
    queued.push_back(std::move(next));
    sendQueued();
}

void WifiScan::sendQueued() {
    // With 40 calls queued, 16 go out and 24 wait; each answer then makes room for one more.
    while (running && inFlight < callsInFlight && !queued.empty()) {
        const Call next = std::move(queued.front());
        queued.pop_front();
        QDBusMessage message =
            QDBusMessage::createMethodCall(next.service, next.path, next.interface, next.method);
        message.setArguments(next.arguments);
        // No call may outlast the reading. The lower limit of 1 keeps the timeout positive when
        // the deadline is just expiring, as -1 would stand for the default timeout of D-Bus.
        const int remainingMs = int(std::max<qint64>(1, deadlineTimer.remainingTime()));
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, remainingMs), callContext);
        ++inFlight;
        // The number is copied at sending, so that the answer can be matched with the reading that
        // asked, even if another has begun by then.
        const quint64 reading = currentReading;
        const ReplyHandler handler = next.handler;
        connect(watcher, &QDBusPendingCallWatcher::finished, callContext, [this, watcher, reading, handler] {
            // The watcher is still emitting its signal here, so it cannot be deleted directly.
            watcher->deleteLater();
            answered(reading, watcher->reply(), handler);
        });
    }
}

void WifiScan::answered(quint64 reading, const QDBusMessage &reply, const ReplyHandler &handler) {
    // This comes before the count is lowered: abandon() has already set it to 0, and a late answer
    // would otherwise upset the count of the new reading.
    if (reading != currentReading || !running)
        return;
    --inFlight;
    // NetworkManager may stop halfway through, so this is checked for every answer and not just
    // the first.
    if (nobodyServes(reply))
        return finish(ScanOutcome::NotRunning);
    handler(reply);
    // The handler may have finished the reading, and a receiver of finished may have started
    // another, in which case running is true again and only the number shows the change.
    if (!running || reading != currentReading)
        return;
    // The queue is served first, so that the stage counts as done only when nothing is left to
    // send.
    sendQueued();
    runWhenIdle();
}

// To be called after a stage has queued all its calls: with nothing queued or in flight, next runs
// immediately. Only one next step is held at a time.
void WifiScan::whenAllAnswered(std::function<void()> next) {
    afterAnswers = std::move(next);
    runWhenIdle();
}

void WifiScan::runWhenIdle() {
    if (inFlight > 0 || !queued.empty() || !afterAnswers)
        return;
    // Moved out and cleared before it runs, because next() may itself set the following stage's
    // step, which clearing afterwards would wipe out. The local copy also keeps the function alive
    // if it ends the reading and abandon() clears the member.
    const std::function<void()> next = std::move(afterAnswers);
    afterAnswers = nullptr;
    next();
}

// Ends the current reading silently and leaves everything ready for a new one. Raising the number
// is what makes answers still on their way count as stale.
void WifiScan::abandon() {
    ++currentReading;
    running = false;
    deadlineTimer.stop();
    queued.clear();
    inFlight = 0;
    afterAnswers = nullptr;
    // The watchers still out are deleted from the event loop, not from within one of their own signals;
    // their answers, if any still come, belong to an abandoned reading and are ignored.
    callContext->deleteLater();
    callContext = new QObject(this);
}

void WifiScan::finish(ScanOutcome outcome, QList<AccessPoint> accessPoints) {
    // The deadline and an answer can both try to end a reading; the first one does, and the other
    // finds it no longer running.
    if (!running)
        return;
    // The state is cleared before the signal goes out, so that a receiver can call start() right
    // away without its new reading being abandoned here.
    abandon();
    Q_EMIT finished(ScanResult{outcome, std::move(accessPoints)});
}
