// Idle wake-ups at each pane of the setup window: the window in this process, its account pane loaded
// from the stand-in account service on loopback, the simulated hub on a pseudo-terminal as the only
// serial device, no network scan. At each tab the loop is let settle, then left alone for 10 s while
// every wake-up of the event dispatcher, the context switches of every thread and the CPU ticks are
// counted, and every timer and socket event is noted with the object it went to. The baseline is a bare
// window with two fields shown the same way in the same process, with the same stand-ins running.
//
//   bench_pane_idle [seconds]   (default 10)

#include "AppTestSupport.h"
#include "GlobalVariables.h"
#include "ProcFiles.h"
#include "ScriptedDialogs.h"
#include "SerialPortManager.h"
#include "SetupMenuViewController.h"
#include "SimulatedHub.h"
#include "StandinAccountService.h"
#include "WifiScan.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {
constexpr int settleMs = 3000;

QTextStream out(stdout);

qint64 contextSwitchesOfAllThreads() {
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray status = ProcFiles::read(tasks.filePath(tid + QStringLiteral("/status")));
        total += ProcFiles::statusField(status, "voluntary_ctxt_switches") +
                 ProcFiles::statusField(status, "nonvoluntary_ctxt_switches");
    }
    return total;
}

qint64 processCpuTicks() {
    const QByteArray stat = ProcFiles::read(QStringLiteral("/proc/self/stat"));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// "Class 'name' in Class 'name'": the object an event went to and its parent, which for a QTimer is
// usually the object that owns it.
QString describe(const QObject *object) {
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += QStringLiteral(" '%1'").arg(object->objectName());
    if (const QObject *parent = object->parent()) {
        text += QStringLiteral(" in ") + QString::fromLatin1(parent->metaObject()->className());
        if (!parent->objectName().isEmpty())
            text += QStringLiteral(" '%1'").arg(parent->objectName());
    }
    return text;
}

// Qt's classes all start with Q and a capital; the application's classes never do.
bool isOurs(const QObject *object) {
    const QByteArray name = object->metaObject()->className();
    return !(name.size() > 1 && name.at(0) == 'Q' && name.at(1) >= 'A' && name.at(1) <= 'Z');
}

class IdleWatch : public QObject {
public:
    struct Figures {
        qint64 dispatcherWakeUps = 0;
        qint64 contextSwitches = 0;
        qint64 cpuTicks = 0;
        QMap<QString, int> events; // "timer: QTimer in Pane" -> count
        int ownEvents = 0;         // those that went to an object of the application's own or its timer
    };

    Figures watch(int seconds) {
        Figures figures;
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        counting = &figures;
        const QMetaObject::Connection awake =
            connect(dispatcher, &QAbstractEventDispatcher::awake, this, [&] { ++figures.dispatcherWakeUps; });
        qApp->installEventFilter(this);
        const qint64 switchesBefore = contextSwitchesOfAllThreads();
        const qint64 cpuBefore = processCpuTicks();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        figures.contextSwitches = contextSwitchesOfAllThreads() - switchesBefore;
        figures.cpuTicks = processCpuTicks() - cpuBefore;
        qApp->removeEventFilter(this);
        disconnect(awake);
        counting = nullptr;
        // The wake-up that ends the watch is the watch's own, and so is its timer's event.
        figures.dispatcherWakeUps = std::max<qint64>(0, figures.dispatcherWakeUps - 1);
        return figures;
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!counting)
            return false;
        const char *kind = nullptr;
        switch (event->type()) {
        case QEvent::Timer:
            kind = "timer";
            break;
        case QEvent::SockAct:
            kind = "socket";
            break;
        case QEvent::MetaCall:
            kind = "queued call";
            break;
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
            kind = "repaint";
            break;
        default:
            return false;
        }
        // The watch's own single shot is not counted.
        if (watched->parent() && qobject_cast<QEventLoop *>(watched->parent()))
            return false;
        ++counting->events[QString::fromLatin1(kind) + QStringLiteral(": ") + describe(watched)];
        if (isOurs(watched) || (watched->parent() && isOurs(watched->parent())))
            ++counting->ownEvents;
        return false;
    }

private:
    Figures *counting = nullptr;
};

void settle() {
    QTest::qWait(settleMs);
}

void print(const QString &name, const IdleWatch::Figures &figures, const IdleWatch::Figures &baseline) {
    const qint64 beyond = figures.dispatcherWakeUps - baseline.dispatcherWakeUps;
    out << "  " << name.leftJustified(22) << " dispatcher wake-ups " << figures.dispatcherWakeUps
        << " (beyond the baseline's " << beyond << "), context switches " << figures.contextSwitches
        << ", CPU ticks " << figures.cpuTicks << "; events to the application's own objects "
        << figures.ownEvents << " (" << (figures.ownEvents == 0 && beyond <= 0 ? "met" : "missed") << ")\n";
    for (auto event = figures.events.cbegin(); event != figures.events.cend(); ++event)
        out << "      " << event.value() << " x " << event.key() << '\n';
}
} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;

    StandinAccountService service;
    if (!AppTestSupport::connectClientTo(service)) {
        out << "pane idle: the stand-in account service did not start\n";
        return 1;
    }
    StandinAccountService::Account account;
    account.accountLogin = QStringLiteral("idle");
    account.password = QStringLiteral("idle-password");
    account.email = QStringLiteral("idle@example.com");
    account.name = QStringLiteral("Idle Owner");
    GlobalVariables::setGlobalAccountID(service.addAccount(account));
    GlobalVariables::setUserIsLoggedIn(QStringLiteral("1"));

    QTemporaryDir folder;
    SimulatedHub hub;
    if (!hub.start() || !hub.placeLinkAt(folder.filePath(QStringLiteral("dev/ttyUSB0")))) {
        out << "pane idle: the simulated hub did not start\n";
        return 1;
    }
    SerialPortManager::shared().useGivenDevices({hub.devicePath()});
    WifiScan::useBusConnection(QStringLiteral("no-bus-in-this-benchmark"));
    ScriptedDialogs dialogs;
    IdleWatch idle;

    QWidget bare;
    auto *form = new QFormLayout(&bare);
    form->addRow(QStringLiteral("User name"), new QLineEdit);
    form->addRow(QStringLiteral("Password"), new QLineEdit);
    bare.show();
    settle();
    const IdleWatch::Figures baseline = idle.watch(seconds);
    bare.hide();

    out << "idle at each pane for " << seconds
        << " s (offscreen, in one process; goal: no dispatcher wake-ups"
        << " beyond the baseline's and no event to an object of the application's own)\n"
        << "  (the baseline's focused field blinks its cursor; the QSingleShotTimer in the dispatcher is the"
        << " watch's own end)\n";
    print(QStringLiteral("baseline (bare window)"), baseline, baseline);

    SetupMenuViewController setupMenu;
    setupMenu.showWindow();
    QTabBar *tabBar = setupMenu.tabView()->tabBar();
    for (int index = 0; index < setupMenu.tabView()->count(); ++index) {
        if (index > 0)
            QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(index).center());
        settle();
        print(setupMenu.tabView()->tabText(index), idle.watch(seconds), baseline);
    }
    if (!dialogs.alerts.isEmpty()) {
        out << "  alerts shown:";
        for (const ScriptedDialogs::Alert &alert : dialogs.alerts)
            out << " [" << alert.title << ": " << alert.message << ']';
        out << '\n';
    }
    SerialPortManager::shared().useGivenDevices({});
    return 0;
}
