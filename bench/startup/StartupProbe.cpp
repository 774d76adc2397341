// Linked into the two programs that the start-up benchmark launches (the application's own main and a bare
// window): reports on standard output when the first top-level window was exposed, when the event loop
// first went idle after that, the CPU time the process had used at each (which a loaded machine does
// not stretch the way it stretches the wall clock), the peak resident memory then, and optionally what the
// process did while left idle. The application is unchanged: this file only adds a start-up function and an
// event filter.
//
// GRILLORA_BENCH_IDLE_SECONDS: seconds to stay idle and count wake-ups before exiting (0 or unset: exit
// at once when idle).

#include "BenchStatistics.h"
#include "ProcFiles.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMap>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
// Per thread (named "<comm>#<tid>"): voluntary plus involuntary context switches so far, that is how often
// it went to sleep or was put aside, roughly its wake-ups.
QMap<QString, qint64> contextSwitchesPerThread() {
    QMap<QString, qint64> switches;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray status = ProcFiles::read(tasks.filePath(tid + QStringLiteral("/status")));
        const QString name =
            QString::fromLocal8Bit(ProcFiles::read(tasks.filePath(tid + QStringLiteral("/comm")))).trimmed();
        switches.insert(name + QLatin1Char('#') + tid,
                        ProcFiles::statusField(status, "voluntary_ctxt_switches") +
                            ProcFiles::statusField(status, "nonvoluntary_ctxt_switches"));
    }
    return switches;
}

// User plus system CPU time of the whole process, in clock ticks.
qint64 processCpuTicks() {
    const QByteArray stat = ProcFiles::read(QStringLiteral("/proc/self/stat"));
    // The fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// User plus system CPU time of all the process's threads so far, in nanoseconds.
qint64 processCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 * 1000 * 1000 + now.tv_nsec;
}

void report(const QByteArray &line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class StartupProbe : public QObject {
public:
    StartupProbe() {
        idleSeconds = qEnvironmentVariableIntValue("GRILLORA_BENCH_IDLE_SECONDS");
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (mappedAt == 0 && event->type() == QEvent::Expose) {
            const auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isTopLevel() && window->isExposed()) {
                mappedAt = BenchStatistics::monotonicNanoseconds();
                mappedCpuNs = processCpuNanoseconds();
                watchForIdle();
            }
        }
        return false;
    }

private:
    void watchForIdle() {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this, dispatcher] {
            if (idleAt != 0)
                return;
            idleAt = BenchStatistics::monotonicNanoseconds();
            idleCpuNs = processCpuNanoseconds();
            QObject::disconnect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, nullptr);
            reportStartUp();
            if (idleSeconds <= 0)
                std::_Exit(0);
            // Deferred: the loop is about to block, and this must not wake it.
            QMetaObject::invokeMethod(
                this, [this] { startIdleWatch(); }, Qt::QueuedConnection);
        });
    }

    void reportStartUp() {
        const QByteArray status = ProcFiles::read(QStringLiteral("/proc/self/status"));
        report("mapped_ns=" + QByteArray::number(mappedAt));
        report("idle_ns=" + QByteArray::number(idleAt));
        report("mapped_cpu_ns=" + QByteArray::number(mappedCpuNs));
        report("idle_cpu_ns=" + QByteArray::number(idleCpuNs));
        report("peak_rss_kb=" + QByteArray::number(ProcFiles::statusField(status, "VmHWM")));
        report("threads=" + QByteArray::number(ProcFiles::statusField(status, "Threads")));
    }

    void startIdleWatch() {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        switchesBefore = contextSwitchesPerThread();
        cpuBefore = processCpuTicks();
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { ++mainThreadWakeUps; });
        QTimer::singleShot(std::chrono::seconds(idleSeconds), this, [this] { reportIdle(); });
    }

    void reportIdle() {
        const qint64 cpuAfter = processCpuTicks();
        const QMap<QString, qint64> switchesAfter = contextSwitchesPerThread();
        qint64 total = 0;
        for (auto thread = switchesAfter.cbegin(); thread != switchesAfter.cend(); ++thread) {
            const qint64 delta = thread.value() - switchesBefore.value(thread.key(), 0);
            total += delta;
            report("idle_thread_switches " + thread.key().toLocal8Bit() + '=' + QByteArray::number(delta));
        }
        // The wake-up that ends the watch is the watch's own.
        report("idle_main_wakeups=" + QByteArray::number(mainThreadWakeUps - 1));
        report("idle_switches=" + QByteArray::number(total));
        report("idle_cpu_ticks=" + QByteArray::number(cpuAfter - cpuBefore));
        std::_Exit(0);
    }

    int idleSeconds = 0;
    qint64 mappedAt = 0;
    qint64 idleAt = 0;
    qint64 mappedCpuNs = 0;
    qint64 idleCpuNs = 0;
    qint64 mainThreadWakeUps = 0;
    qint64 cpuBefore = 0;
    QMap<QString, qint64> switchesBefore;
};

void installStartupProbe() {
    new StartupProbe();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installStartupProbe)
