/*
 * Builds the pieces that make up the hub's commands and converts values to and from the form the
 * hub stores. It keeps no state and sends nothing.
 */
#include "DeviceCommand.h"

QByteArray DeviceCommand::commandByte(char command) {
    return QByteArray(1, command);
}

QString DeviceCommand::queryText(char command) {
    return QString(QLatin1Char(command));
}

QString DeviceCommand::replaceSSIDSpacesWithDollarSign(const QString &ssid) {
    return QString(ssid).replace(QLatin1Char(' '), QLatin1Char('$'));
}

QString DeviceCommand::replaceDollarSignWithSpaces(const QString &text) {
    return QString(text).replace(QLatin1Char('$'), QLatin1Char(' '));
}

QByteArray DeviceCommand::textPayload(const QString &text) {
    return text.toUtf8();
}

QByteArray DeviceCommand::terminator() {
    // The count is needed: a QByteArray made from the literal "\0" would be empty.
    return QByteArray(1, '\0');
}

QByteArray DeviceCommand::codePayload(int code) {
    // Code 0 still gives one byte, since a QString can hold a null character.
    return QString(QChar(char16_t(code))).toUtf8();
}

// Multiplying first matters: 23 gives 46 / 3 = 15, while dividing first would give 14.
int DeviceCommand::throttleCode(int throttleValue) {
    // value / 1.5 == 2 * value / 3, which integer division truncates toward zero exactly.
    return 2 * throttleValue / 3;
}

DeviceRequest DeviceCommand::requestWithQueryNumber(QString &queryNumber, const QString &command,
                                                    int expectedMinimumDataLength) {
    queryNumber = command;
    return DeviceRequest{command.toUtf8(), ReplyTests::endsWithLfLfCr(expectedMinimumDataLength)};
}
