#pragma once

#include <QString>

class DeviceLink;

// One function per command the panes send, writing exactly the command's pieces through the pane's
// link, each piece a request or a plain send as the hub expects it. A command whose answers the pane
// tells apart returns its query number, which the pane keeps as its last command; the resets and the
// bootloader exchange have none. No answer or time-out reaches the pane before the function has returned:
// they come later, as the link's events. Plain sends also say whether every byte could be written.
// The pieces after a command's byte go out only once every piece before them could be written: when one
// could not, the rest are not written (requests: the command fails with the time-out of the piece that
// failed), so the hub never runs a payload as commands. The requests say which piece, or which answer,
// is a secret.
namespace DeviceCommand {
// What a plain send with a query number did.
struct QuerySent {
    QString queryNumber;
    bool written = false;
};

// "0": request, reply of more than 3 bytes.
QString queryPowerStatus(DeviceLink &link);
// "1": plain send; the answer comes as chunks.
QuerySent queryADCNumber(DeviceLink &link);
// "2" from the utilities pane: plain send; the answer comes as chunks.
QuerySent queryNetworkConnectivity(DeviceLink &link);
// "2" from the Wi-Fi pane: request, reply ending in LF CR.
QString checkNetworkConnection(DeviceLink &link);
// "3": request, reply of more than 18 bytes.
QString queryMacAddress(DeviceLink &link);
// "4": plain send.
QuerySent queryFirmwareVersion(DeviceLink &link);
// "5": plain send.
QuerySent queryWifiFirmwareVersion(DeviceLink &link);
// "6" and "7" from the reset buttons: requests that complete once written.
void resetHubModem(DeviceLink &link);
void resetHub(DeviceLink &link);
// "7" then at once "b", as plain sends: the hub restarts into its bootloader, which prompts ">".
bool enterBootloader(DeviceLink &link);
// "u" to the bootloader, as a plain send; it answers "U".
bool beginFirmwareUpload(DeviceLink &link);
// "8", the SSID with "$" for spaces, 0x00: three requests, only the last waiting for more than 3 bytes.
QString sendSSID(DeviceLink &link, const QString &ssid);
// "9", the password as typed, 0x00: the same.
QString sendNetworkPassword(DeviceLink &link, const QString &password);
// "a", one code byte: two requests, the last waiting for more than 3 bytes.
QString sendSecurityType(DeviceLink &link, int securityCode);
// "b", the key as typed, 0x00: three requests, as "8".
QString sendWEPKey(DeviceLink &link, const QString &key);
// "c" and "d": request, reply of at least 4 bytes ending LF LF CR.
QString queryStoredSSID(DeviceLink &link);
QString queryStoredNetworkPassword(DeviceLink &link);
// "e", the throttle code of the value (21 to 90): two requests, the last waiting for more than 3 bytes.
QString sendThrottle(DeviceLink &link, int throttleValue);
// "f": request, reply of more than 3 bytes (the code as decimal text).
QString queryThrottle(DeviceLink &link);
// "g" then the unit's code byte, as two plain sends; the hub answers "OK\n\r".
QuerySent sendTemperatureUnit(DeviceLink &link, int unitCode);
// "h": plain send; the hub answers "0\n\r" (Fahrenheit) or "1\n\r" (Celsius).
QuerySent queryTemperatureUnit(DeviceLink &link);
} // namespace DeviceCommand
