/*
 * Sends the hub's commands over a DeviceLink by one of two routes. Queued requests carry a test
 * that tells when the reply is complete; plain sends are written directly and report whether that
 * worked. Settings are split into a command byte and payload pieces, so the order of the calls is
 * the order in which the hub reads them. The query number returned lets the pane match a later
 * answer to its command.
 */
#include "DeviceCommandSenders.h"

#include "DeviceCommand.h"
#include "DeviceLink.h"

#include <utility>

namespace {
using namespace DeviceCommand;

// The query number comes back as soon as the request is queued, and says nothing about whether it
// was written or answered.
QString queueQuery(DeviceLink &link, char command, ReplyTest replyTest) {
    link.queueRequest(commandByte(command), std::move(replyTest));
    return queryText(command);
}

// The query number is filled in even when the write fails, so callers must look at written.
QuerySent sendQuery(DeviceLink &link, char command) {
    return QuerySent{queryText(command), link.sendBytes(commandByte(command))};
}

// The pieces after the command byte go only when every piece before them could be written.
QString queueTextSetting(DeviceLink &link, char command, const QByteArray &payload,
                         DeviceRequest::Secret secret = DeviceRequest::Secret::None) {
    // The empty test means that no reply is awaited here; the hub answers only after the
    // terminator.
    link.queueRequest(DeviceRequest{commandByte(command), {}});
    // The final true ties this piece to the one before it. The command byte leaves it out, because
    // it starts a new command and must not depend on an earlier one.
    link.queueRequest(DeviceRequest{payload, {}, secret, true});
    link.queueRequest(
        DeviceRequest{terminator(), ReplyTests::moreThan(3), DeviceRequest::Secret::None, true});
    return queryText(command);
}

// No terminator follows, as the payload is a single code: throttle value 21 goes out as "e", then
// the byte 14.
QString queueCodeSetting(DeviceLink &link, char command, int code) {
    link.queueRequest(DeviceRequest{commandByte(command), {}});
    link.queueRequest(
        DeviceRequest{codePayload(code), ReplyTests::moreThan(3), DeviceRequest::Secret::None, true});
    return queryText(command);
}
} // namespace

QString DeviceCommand::queryPowerStatus(DeviceLink &link) {
    return queueQuery(link, powerStatus, ReplyTests::moreThan(3));
}

DeviceCommand::QuerySent DeviceCommand::queryADCNumber(DeviceLink &link) {
    return sendQuery(link, adcNumber);
}

DeviceCommand::QuerySent DeviceCommand::queryNetworkConnectivity(DeviceLink &link) {
    return sendQuery(link, networkConnectivity);
}

QString DeviceCommand::checkNetworkConnection(DeviceLink &link) {
    // The same command byte as queryNetworkConnectivity(), but queued, and complete at the line
    // end whatever the reply's length.
    return queueQuery(link, networkConnectivity, ReplyTests::endsWithLfCr());
}

QString DeviceCommand::queryMacAddress(DeviceLink &link) {
    return queueQuery(link, macAddress, ReplyTests::moreThan(18));
}

DeviceCommand::QuerySent DeviceCommand::queryFirmwareVersion(DeviceLink &link) {
    return sendQuery(link, firmwareVersion);
}

DeviceCommand::QuerySent DeviceCommand::queryWifiFirmwareVersion(DeviceLink &link) {
    return sendQuery(link, wifiFirmwareVersion);
}

void DeviceCommand::resetHubModem(DeviceLink &link) {
    // No reply is awaited, so the request does not wait for a time-out.
    link.queueRequest(commandByte(DeviceCommand::resetModem), ReplyTests::acceptAtOnce());
}

void DeviceCommand::resetHub(DeviceLink &link) {
    link.queueRequest(commandByte(DeviceCommand::resetDevice), ReplyTests::acceptAtOnce());
}

// A "b" without the "7" before it would be the command that stores a WEP key.
bool DeviceCommand::enterBootloader(DeviceLink &link) {
    // The && keeps the order and holds back the "b" when the "7" could not be written. True means
    // only that both bytes were written, not that the bootloader has started.
    return link.sendBytes(commandByte(DeviceCommand::resetDevice)) &&
           link.sendBytes(commandByte(bootloaderEntry));
}

bool DeviceCommand::beginFirmwareUpload(DeviceLink &link) {
    // True says the byte was written; the bootloader's "U" still has to arrive.
    return link.sendBytes(commandByte(DeviceCommand::startFirmwareUpload));
}

QString DeviceCommand::sendSSID(DeviceLink &link, const QString &ssid) {
    // "My Net" goes out as "8", "My$Net", 0x00.
    return queueTextSetting(link, setSSID, textPayload(replaceSSIDSpacesWithDollarSign(ssid)));
}

QString DeviceCommand::sendNetworkPassword(DeviceLink &link, const QString &password) {
    // Spaces are not replaced here, unlike in the SSID. Only the payload piece is marked secret;
    // the command byte and terminator reveal nothing of it.
    return queueTextSetting(link, setNetworkPassword, textPayload(password), DeviceRequest::Secret::Payload);
}

QString DeviceCommand::sendSecurityType(DeviceLink &link, int securityCode) {
    return queueCodeSetting(link, setSecurityType, securityCode);
}

QString DeviceCommand::sendWEPKey(DeviceLink &link, const QString &key) {
    return queueTextSetting(link, setWEPKey, textPayload(key), DeviceRequest::Secret::Payload);
}

QString DeviceCommand::queryStoredSSID(DeviceLink &link) {
    QString queryNumber;
    // The line end LF LF CR takes 3 bytes, so a minimum of 4 asks for at least one byte before it.
    link.queueRequest(requestWithQueryNumber(queryNumber, queryText(getSSID), 4));
    return queryNumber;
}

QString DeviceCommand::queryStoredNetworkPassword(DeviceLink &link) {
    QString queryNumber;
    DeviceRequest request = requestWithQueryNumber(queryNumber, queryText(getNetworkPassword), 4);
    // Here the reply is the secret, not the "d" that is sent. It must be set before the request is
    // moved into the queue.
    request.secret = DeviceRequest::Secret::Answer;
    link.queueRequest(std::move(request));
    return queryNumber;
}

QString DeviceCommand::sendThrottle(DeviceLink &link, int throttleValue) {
    // 90 becomes code 60, sent as one byte.
    return queueCodeSetting(link, setThrottle, throttleCode(throttleValue));
}

QString DeviceCommand::queryThrottle(DeviceLink &link) {
    // Values 21 to 90 are stored as codes 14 to 60: two digits and LF CR already make 4 bytes,
    // which passes the test.
    return queueQuery(link, getThrottle, ReplyTests::moreThan(3));
}

DeviceCommand::QuerySent DeviceCommand::sendTemperatureUnit(DeviceLink &link, int unitCode) {
    // The unit's code goes out only after "g" was written, and written is true only when both
    // were.
    return QuerySent{queryText(setTemperatureUnit), link.sendBytes(commandByte(setTemperatureUnit)) &&
                                                        link.sendBytes(codePayload(unitCode))};
}

DeviceCommand::QuerySent DeviceCommand::queryTemperatureUnit(DeviceLink &link) {
    return sendQuery(link, getTemperatureUnit);
}
