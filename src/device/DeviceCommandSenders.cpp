#include "DeviceCommandSenders.h"

#include "DeviceCommand.h"
#include "DeviceLink.h"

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

void queueTextSetting(DeviceLink &link, QString &queryNumber, char command, const QByteArray &payload) {
    queryNumber = queryText(command);
    link.queueRequest(commandByte(command));
    link.queueRequest(payload);
    link.queueRequest(terminator(), ReplyTests::moreThan(3));
}

void queueCodeSetting(DeviceLink &link, QString &queryNumber, char command, int code) {
    queryNumber = queryText(command);
    link.queueRequest(commandByte(command));
    link.queueRequest(codePayload(code), ReplyTests::moreThan(3));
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

bool DeviceCommand::enterBootloader(DeviceLink &link) {
    const bool resetSent = link.sendBytes(commandByte(DeviceCommand::resetDevice));
    const bool entrySent = link.sendBytes(commandByte(bootloaderEntry));
    return resetSent && entrySent;
}

bool DeviceCommand::beginFirmwareUpload(DeviceLink &link) {
    return link.sendBytes(commandByte(DeviceCommand::startFirmwareUpload));
}

void DeviceCommand::sendSSID(DeviceLink &link, QString &queryNumber, const QString &ssid) {
    queueTextSetting(link, queryNumber, setSSID, textPayload(replaceSSIDSpacesWithDollarSign(ssid)));
}

void DeviceCommand::sendNetworkPassword(DeviceLink &link, QString &queryNumber, const QString &password) {
    queueTextSetting(link, queryNumber, setNetworkPassword, textPayload(password));
}

void DeviceCommand::sendSecurityType(DeviceLink &link, QString &queryNumber, int securityCode) {
    queueCodeSetting(link, queryNumber, setSecurityType, securityCode);
}

void DeviceCommand::sendWEPKey(DeviceLink &link, QString &queryNumber, const QString &key) {
    queueTextSetting(link, queryNumber, setWEPKey, textPayload(key));
}

void DeviceCommand::queryStoredSSID(DeviceLink &link, QString &queryNumber) {
    link.queueRequest(requestWithQueryNumber(queryNumber, queryText(getSSID), 4));
}

void DeviceCommand::queryStoredNetworkPassword(DeviceLink &link, QString &queryNumber) {
    link.queueRequest(requestWithQueryNumber(queryNumber, queryText(getNetworkPassword), 4));
}

void DeviceCommand::sendThrottle(DeviceLink &link, QString &queryNumber, int throttleValue) {
    queueCodeSetting(link, queryNumber, setThrottle, throttleCode(throttleValue));
}

void DeviceCommand::queryThrottle(DeviceLink &link, QString &queryNumber) {
    queueQuery(link, queryNumber, getThrottle, ReplyTests::moreThan(3));
}

bool DeviceCommand::sendTemperatureUnit(DeviceLink &link, QString &queryNumber, int unitCode) {
    queryNumber = queryText(setTemperatureUnit);
    const bool commandSent = link.sendBytes(commandByte(setTemperatureUnit));
    const bool codeSent = link.sendBytes(codePayload(unitCode));
    return commandSent && codeSent;
}

bool DeviceCommand::queryTemperatureUnit(DeviceLink &link, QString &queryNumber) {
    return sendQuery(link, queryNumber, getTemperatureUnit);
}
