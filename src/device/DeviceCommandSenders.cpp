#include "DeviceCommandSenders.h"

#include "DeviceCommand.h"
#include "DeviceLink.h"

#include <utility>

namespace {
using namespace DeviceCommand;

void queueQuery(DeviceLink &link, QString &queryNumber, char command, ReplyTest replyTest) {
    queryNumber = queryText(command);
    link.queueRequest(commandByte(command), std::move(replyTest));
}

bool sendQuery(DeviceLink &link, QString &queryNumber, char command) {
    queryNumber = queryText(command);
    return link.sendBytes(commandByte(command));
}

// The pieces after the command byte go only when every piece before them could be written.
void queueTextSetting(DeviceLink &link, QString &queryNumber, char command, const QByteArray &payload,
                      DeviceRequest::Secret secret = DeviceRequest::Secret::None) {
    queryNumber = queryText(command);
    link.queueRequest(DeviceRequest{commandByte(command), {}});
    link.queueRequest(DeviceRequest{payload, {}, secret, true});
    link.queueRequest(
        DeviceRequest{terminator(), ReplyTests::moreThan(3), DeviceRequest::Secret::None, true});
}

void queueCodeSetting(DeviceLink &link, QString &queryNumber, char command, int code) {
    queryNumber = queryText(command);
    link.queueRequest(DeviceRequest{commandByte(command), {}});
    link.queueRequest(
        DeviceRequest{codePayload(code), ReplyTests::moreThan(3), DeviceRequest::Secret::None, true});
}
} // namespace

void DeviceCommand::queryPowerStatus(DeviceLink &link, QString &queryNumber) {
    queueQuery(link, queryNumber, powerStatus, ReplyTests::moreThan(3));
}

bool DeviceCommand::queryADCNumber(DeviceLink &link, QString &queryNumber) {
    return sendQuery(link, queryNumber, adcNumber);
}

bool DeviceCommand::queryNetworkConnectivity(DeviceLink &link, QString &queryNumber) {
    return sendQuery(link, queryNumber, networkConnectivity);
}

void DeviceCommand::checkNetworkConnection(DeviceLink &link, QString &queryNumber) {
    queueQuery(link, queryNumber, networkConnectivity, ReplyTests::endsWithLfCr());
}

void DeviceCommand::queryMacAddress(DeviceLink &link, QString &queryNumber) {
    queueQuery(link, queryNumber, macAddress, ReplyTests::moreThan(18));
}

bool DeviceCommand::queryFirmwareVersion(DeviceLink &link, QString &queryNumber) {
    return sendQuery(link, queryNumber, firmwareVersion);
}

bool DeviceCommand::queryWifiFirmwareVersion(DeviceLink &link, QString &queryNumber) {
    return sendQuery(link, queryNumber, wifiFirmwareVersion);
}

void DeviceCommand::resetHubModem(DeviceLink &link) {
    link.queueRequest(commandByte(DeviceCommand::resetModem), ReplyTests::acceptAtOnce());
}

void DeviceCommand::resetHub(DeviceLink &link) {
    link.queueRequest(commandByte(DeviceCommand::resetDevice), ReplyTests::acceptAtOnce());
}

// A "b" without the "7" before it would be the command that stores a WEP key.
bool DeviceCommand::enterBootloader(DeviceLink &link) {
    return link.sendBytes(commandByte(DeviceCommand::resetDevice)) &&
           link.sendBytes(commandByte(bootloaderEntry));
}

bool DeviceCommand::beginFirmwareUpload(DeviceLink &link) {
    return link.sendBytes(commandByte(DeviceCommand::startFirmwareUpload));
}

void DeviceCommand::sendSSID(DeviceLink &link, QString &queryNumber, const QString &ssid) {
    queueTextSetting(link, queryNumber, setSSID, textPayload(replaceSSIDSpacesWithDollarSign(ssid)));
}

void DeviceCommand::sendNetworkPassword(DeviceLink &link, QString &queryNumber, const QString &password) {
    queueTextSetting(link, queryNumber, setNetworkPassword, textPayload(password),
                     DeviceRequest::Secret::Payload);
}

void DeviceCommand::sendSecurityType(DeviceLink &link, QString &queryNumber, int securityCode) {
    queueCodeSetting(link, queryNumber, setSecurityType, securityCode);
}

void DeviceCommand::sendWEPKey(DeviceLink &link, QString &queryNumber, const QString &key) {
    queueTextSetting(link, queryNumber, setWEPKey, textPayload(key), DeviceRequest::Secret::Payload);
}

void DeviceCommand::queryStoredSSID(DeviceLink &link, QString &queryNumber) {
    link.queueRequest(requestWithQueryNumber(queryNumber, queryText(getSSID), 4));
}

void DeviceCommand::queryStoredNetworkPassword(DeviceLink &link, QString &queryNumber) {
    DeviceRequest request = requestWithQueryNumber(queryNumber, queryText(getNetworkPassword), 4);
    request.secret = DeviceRequest::Secret::Answer;
    link.queueRequest(std::move(request));
}

void DeviceCommand::sendThrottle(DeviceLink &link, QString &queryNumber, int throttleValue) {
    queueCodeSetting(link, queryNumber, setThrottle, throttleCode(throttleValue));
}

void DeviceCommand::queryThrottle(DeviceLink &link, QString &queryNumber) {
    queueQuery(link, queryNumber, getThrottle, ReplyTests::moreThan(3));
}

bool DeviceCommand::sendTemperatureUnit(DeviceLink &link, QString &queryNumber, int unitCode) {
    queryNumber = queryText(setTemperatureUnit);
    return link.sendBytes(commandByte(setTemperatureUnit)) && link.sendBytes(codePayload(unitCode));
}

bool DeviceCommand::queryTemperatureUnit(DeviceLink &link, QString &queryNumber) {
    return sendQuery(link, queryNumber, getTemperatureUnit);
}
