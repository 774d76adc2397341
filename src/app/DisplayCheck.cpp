/*
 * Puts its own message handler in place while the QApplication is constructed. Ordinary messages
 * are held in a list the handler and the maker share, and a fatal one ends the process from inside
 * the handler, before Qt can abort.
 */
#include "DisplayCheck.h"

#include <QList>
#include <cstdio>
#include <cstdlib>

namespace {
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// The platform plugin's own warning names the display it tried; Qt's closing message only gives advice.
QString reasonFrom(const QString &fatalText) {
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        if (message.category.startsWith("qt.qpa") && message.type == QtWarningMsg)
            return message.text.trimmed();
    }
    // Without such a warning the reason is the first line of the fatal text.
    return fatalText.section(QLatin1Char('\n'), 0, 0).trimmed();
}

void holdWhileMaking(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type != QtFatalMsg) {
        // The category is copied because the context's pointer need not outlive this call.
        heldMessages.append({type, QByteArray(context.category), text});
        return;
    }
    const QString line =
        QStringLiteral("no graphical display found: ") + reasonFrom(text) + QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Runs no destructors or exit handlers on the half-made application, and need not flush
    // streams, hence the flush before it.
    std::_Exit(1);
}
} // namespace

std::unique_ptr<QApplication> makeApplicationOrExit(int &argc, char **argv) {
    previousHandler = qInstallMessageHandler(holdWhileMaking);
    auto application = std::make_unique<QApplication>(argc, argv);
    // Must come before the replay, or the messages would land in the held list again.
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> held = std::exchange(heldMessages, {});
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return application;
}
