#pragma once

#include "DeviceRequest.h"

#include <QByteArray>
#include <QString>

// The hub's command language: every command is one ASCII character, some followed by a payload. Each
// piece (command byte, payload, terminator) is written on its own, never joined with another.
namespace DeviceCommand {
inline constexpr char powerStatus = '0';
inline constexpr char adcNumber = '1';
inline constexpr char networkConnectivity = '2';
inline constexpr char macAddress = '3';
inline constexpr char firmwareVersion = '4';
inline constexpr char wifiFirmwareVersion = '5';
inline constexpr char resetModem = '6';
inline constexpr char resetDevice = '7';
inline constexpr char setSSID = '8';
inline constexpr char setNetworkPassword = '9';
inline constexpr char setSecurityType = 'a';
inline constexpr char setWEPKey = 'b';
inline constexpr char getSSID = 'c';
inline constexpr char getNetworkPassword = 'd';
inline constexpr char setThrottle = 'e';
inline constexpr char getThrottle = 'f';
inline constexpr char setTemperatureUnit = 'g';
inline constexpr char getTemperatureUnit = 'h';
// Sent only to the bootloader, after its prompt.
inline constexpr char startFirmwareUpload = 'u';
// "7" then at once "b" takes the hub into its bootloader.
inline constexpr char bootloaderEntry = 'b';

// Temperature display units, as the one code byte of "g" and the answer of "h".
inline constexpr int fahrenheitCode = 0;
inline constexpr int celsiusCode = 1;

// The command's one byte.
QByteArray commandByte(char command);
// The command as the text a pane keeps in its queryNumber.
QString queryText(char command);
// The hub stores an SSID with "$" for each space.
QString replaceSSIDSpacesWithDollarSign(const QString &ssid);
QString replaceDollarSignWithSpaces(const QString &text);
// A text payload: the text's UTF-8 bytes, no length, quoting or escaping.
QByteArray textPayload(const QString &text);
// The byte 0x00 that follows every text payload.
QByteArray terminator();
// A code payload: the one-character text of that code, as UTF-8 (one byte for every code below 0x80).
QByteArray codePayload(int code);
// The throttle code the hub stores for a throttle value: value / 1.5 truncated (14 for 21, 60 for 90).
int throttleCode(int throttleValue);

// Sets queryNumber to the command and returns its request, not yet queued: the command's byte with the
// test endsWithLfLfCr(expectedMinimumDataLength).
DeviceRequest requestWithQueryNumber(QString &queryNumber, const QString &command,
                                     int expectedMinimumDataLength);
} // namespace DeviceCommand
