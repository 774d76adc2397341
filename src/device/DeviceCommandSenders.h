#pragma once

#include <QString>

class DeviceLink;

// One function per command the panes send, writing exactly the command's pieces through the pane's
// link, each piece a request or a plain send as the hub expects it. Functions given queryNumber set
// it to the command first; the resets and the bootloader exchange leave it alone. The answer reaches
// the pane later as the link's events. Plain sends return their result, which nothing needs to act on.
// The pieces after a command's byte go out only once every piece before them could be written: when one
// could not, the rest are not written (requests: the command fails with the time-out of the piece that
// failed), so the hub never runs a payload as commands. The requests say which piece, or which answer,
// is a secret.
namespace DeviceCommand {
// "0": request, reply of more than 3 bytes.
void queryPowerStatus(DeviceLink &link, QString &queryNumber);
// "1": plain send; the answer comes as chunks.
bool queryADCNumber(DeviceLink &link, QString &queryNumber);
// "2" from the utilities pane: plain send; the answer comes as chunks.
bool queryNetworkConnectivity(DeviceLink &link, QString &queryNumber);
// "2" from the Wi-Fi pane: request, reply ending in LF CR.
void checkNetworkConnection(DeviceLink &link, QString &queryNumber);
// "3": request, reply of more than 18 bytes.
void queryMacAddress(DeviceLink &link, QString &queryNumber);
// "4": plain send.
bool queryFirmwareVersion(DeviceLink &link, QString &queryNumber);
// "5": plain send.
bool queryWifiFirmwareVersion(DeviceLink &link, QString &queryNumber);
// "6" and "7" from the reset buttons: requests that complete once written.
void resetHubModem(DeviceLink &link);
void resetHub(DeviceLink &link);
// "7" then at once "b", as plain sends: the hub restarts into its bootloader, which prompts ">".
bool enterBootloader(DeviceLink &link);
// "u" to the bootloader, as a plain send; it answers "U".
bool beginFirmwareUpload(DeviceLink &link);
// "8", the SSID with "$" for spaces, 0x00: three requests, only the last waiting for more than 3 bytes.
void sendSSID(DeviceLink &link, QString &queryNumber, const QString &ssid);
// "9", the password as typed, 0x00: the same.
void sendNetworkPassword(DeviceLink &link, QString &queryNumber, const QString &password);
// "a", one code byte: two requests, the last waiting for more than 3 bytes.
void sendSecurityType(DeviceLink &link, QString &queryNumber, int securityCode);
// "b", the key as typed, 0x00: three requests, as "8".
void sendWEPKey(DeviceLink &link, QString &queryNumber, const QString &key);
// "c" and "d": request, reply of at least 4 bytes ending LF LF CR.
void queryStoredSSID(DeviceLink &link, QString &queryNumber);
void queryStoredNetworkPassword(DeviceLink &link, QString &queryNumber);
// "e", the throttle code of the value (21 to 90): two requests, the last waiting for more than 3 bytes.
void sendThrottle(DeviceLink &link, QString &queryNumber, int throttleValue);
// "f": request, reply of more than 3 bytes (the code as decimal text).
void queryThrottle(DeviceLink &link, QString &queryNumber);
// "g" then the unit's code byte, as two plain sends; the hub answers "OK\n\r".
bool sendTemperatureUnit(DeviceLink &link, QString &queryNumber, int unitCode);
// "h": plain send; the hub answers "0\n\r" (Fahrenheit) or "1\n\r" (Celsius).
bool queryTemperatureUnit(DeviceLink &link, QString &queryNumber);
} // namespace DeviceCommand
