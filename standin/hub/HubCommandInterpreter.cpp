/*
 * Plays the hub's side of the serial line as a state machine fed one byte at a time. In command
 * mode a byte either is answered at once or opens a setting, whose text or code is taken from the
 * bytes that follow. A restart followed promptly by 'b' leads to the bootloader, which records a
 * firmware upload line by line and decodes it into a map of flash bytes. After the end record the
 * version found in that image replaces the reported one. Time comes in from the caller, and
 * answers are returned, not written.
 */
#include "HubCommandInterpreter.h"

#include <cctype>
#include <utility>

namespace {
const QByteArray lineEnd = "\n\r";
const QByteArray storedTextEnd = "\n\n\r";
const QByteArray endOfFileRecord = ":00000001FF";
const QByteArray firmwareVersionMarker = "FIRMWARE ";

QByteArray line(const QByteArray &text) {
    return text + lineEnd;
}

// A line as a whole Intel HEX data record: its bytes written at its address; false for anything else.
bool storeRecord(QByteArray line, QMap<quint32, char> &flash) {
    while (line.endsWith('\r'))
        line.chop(1);
    // The shortest record is a colon and ten hex digits: length, two address bytes, type and
    // checksum. Whole bytes after the colon make the line's size odd.
    if (!line.startsWith(':') || line.size() < 11 || line.size() % 2 == 0)
        return false;
    const QByteArray bytes = QByteArray::fromHex(line.mid(1));
    // fromHex skips characters that are not hex digits, so the size comparison is what refuses
    // them. Example: ":0100100041AE" has 13 characters and gives 6 bytes, which is 5 plus its
    // length byte 1; it stores 0x41 at address 0x0010.
    if (bytes.size() * 2 != line.size() - 1 || bytes.size() != 5 + quint8(bytes.at(0)))
        return false;
    quint8 sum = 0;
    for (const char byte : bytes)
        sum = quint8(sum + quint8(byte));
    // The bytes including the checksum must add up to 0 modulo 256, and only type 0 carries data.
    // In the example 01+00+10+00+41+AE is 0x100, so the sum is 0.
    if (sum != 0 || bytes.at(3) != 0)
        return false;
    const quint32 address = (quint32(quint8(bytes.at(1))) << 8) | quint8(bytes.at(2));
    for (int index = 0; index < quint8(bytes.at(0)); ++index)
        flash.insert(address + quint32(index), bytes.at(4 + index));
    return true;
}

QByteArray confirmation(char command) {
    switch (command) {
    case '8':
        return line("SSID SAVED");
    case '9':
        return line("PASSWORD SAVED");
    case 'a':
        return line("SECURITY SAVED");
    case 'b':
        return line("KEY SAVED");
    case 'e':
        return line("THROTTLE SAVED");
    case 'g':
        return line("OK");
    default:
        return {};
    }
}
} // namespace

// The mode outlives the call, so a setting or an upload may arrive in pieces of any size. All
// bytes of one call share the same now, so a pause can only show between calls.
QList<QByteArray> HubCommandInterpreter::receive(const QByteArray &bytes, std::chrono::microseconds now) {
    QList<QByteArray> answers;
    for (const char byte : bytes) {
        switch (mode) {
        case Mode::Commands:
            receiveCommand(byte, now, answers);
            break;
        case Mode::CollectingText:
            // The zero byte ends the text and is not stored; coming first, it saves an empty text.
            if (byte == '\0')
                finishText(answers);
            else
                collected.append(byte);
            break;
        case Mode::AwaitingCode:
            finishCode(byte, answers);
            break;
        case Mode::BootloaderPrompted:
            if (byte == 'u') {
                mode = Mode::Uploading;
                // The first line's pause is measured from the 'u'.
                lastUploadByteAt = now;
                flashBytes.clear();
                upload.clear();
                uploadLines.clear();
                answers.append("U");
            }
            break;
        case Mode::Uploading:
            recordUploadByte(byte, now);
            if (upload.endsWith(endOfFileRecord)) {
                mode = Mode::EndingUpload;
                // The end record may share its line with a data record sent without a pause. It is
                // taken off so the data record can be decoded, then put back so the recorded line
                // stays complete. This must come before bootFirmware, which reads the decoded
                // bytes.
                uploadLines.last().bytes.chop(endOfFileRecord.size());
                storeLastLine();
                uploadLines.last().bytes.append(endOfFileRecord);
                bootFirmware();
            }
            break;
        case Mode::EndingUpload:
            // The CR that ends the end-of-file record's line still belongs to the upload; anything else
            // is a command again.
            if (byte == '\r' && now - characterTime - lastUploadByteAt < firmwareLineGap) {
                recordUploadByte(byte, now);
                break;
            }
            // With CR LF after the end record, the CR joins the upload and the LF lands here,
            // where it is ignored as no command.
            mode = Mode::Commands;
            receiveCommand(byte, now, answers);
            break;
        }
    }
    return answers;
}

void HubCommandInterpreter::receiveCommand(char command, std::chrono::microseconds now,
                                           QList<QByteArray> &answers) {
    const bool justRestarted = restartedAt.count() >= 0 && now - restartedAt <= restartWindow;
    // Any byte read as a command uses up the restart, so only a 'b' directly after '7' can reach
    // the bootloader. It is cleared before the switch because '7' sets it anew.
    restartedAt = std::chrono::microseconds{-1};
    switch (command) {
    case '0':
        return answer(command, line(identity.powerStatus), answers);
    case '1':
        return answer(command, line(identity.adcNumber), answers);
    case '2':
        return answer(command, line(identity.networkConnectivity), answers);
    case '3':
        return answer(command, line(identity.macAddress), answers);
    case '4':
        return answer(command, line(identity.firmwareVersion), answers);
    case '5':
        return answer(command, line(identity.wifiFirmwareVersion), answers);
    case '6':
        return answer(command, line("MODEM RESET"), answers);
    case '7':
        restartedAt = now;
        // A restart has no answer of its own, but going through answer() lets an override supply
        // one.
        return answer(command, {}, answers);
    case 'b':
        // 'b' has two meanings: within the restart window it calls the bootloader, otherwise it
        // falls through and collects the WEP key.
        if (justRestarted) {
            mode = Mode::BootloaderPrompted;
            upload.clear();
            uploadLines.clear();
            answer(command, ">", answers);
            return;
        }
        [[fallthrough]];
    case '8':
    case '9':
        mode = Mode::CollectingText;
        settingCommand = command;
        collected.clear();
        return;
    case 'a':
    case 'e':
    case 'g':
        mode = Mode::AwaitingCode;
        settingCommand = command;
        return;
    case 'c':
        return answer(command, settings.ssid + storedTextEnd, answers);
    case 'd':
        return answer(command, settings.networkPassword + storedTextEnd, answers);
    case 'f':
        return answer(command, line(QByteArray::number(settings.throttleCode)), answers);
    case 'h':
        return answer(command, line(QByteArray::number(settings.temperatureUnit)), answers);
    default:
        return; // not a command: ignored
    }
}

void HubCommandInterpreter::finishText(QList<QByteArray> &answers) {
    mode = Mode::Commands;
    if (settingCommand == '8')
        settings.ssid = collected;
    else if (settingCommand == '9')
        settings.networkPassword = collected;
    else
        settings.wepKey = collected;
    answer(settingCommand, confirmation(settingCommand), answers);
}

void HubCommandInterpreter::finishCode(char code, QList<QByteArray> &answers) {
    mode = Mode::Commands;
    // Through unsigned char, so codes above 127 do not turn negative; the code is the byte's
    // value, not a digit: '1' is stored as 49.
    const int value = static_cast<unsigned char>(code);
    if (settingCommand == 'a')
        settings.securityCode = value;
    else if (settingCommand == 'e')
        settings.throttleCode = value;
    else
        settings.temperatureUnit = value;
    answer(settingCommand, confirmation(settingCommand), answers);
}

void HubCommandInterpreter::answer(char command, const QByteArray &computed,
                                   QList<QByteArray> &answers) const {
    // An override replaces the computed answer, and an empty one silences the command; the setting
    // has been stored either way.
    const QByteArray chosen = answerOverrides.value(command, computed);
    if (!chosen.isEmpty())
        answers.append(chosen);
}

QByteArray HubCommandInterpreter::powerReturned() {
    if (!inBootloader())
        return {};
    // Only the mode changes: what an interrupted upload recorded stays until the next 'u' clears
    // it.
    mode = Mode::BootloaderPrompted;
    return ">";
}

// Decodes a file with the same record rules as an upload, so the two maps can be compared; lines
// that are not valid data records are skipped.
QMap<quint32, char> HubCommandInterpreter::flashOf(const QByteArray &file) {
    QMap<quint32, char> flash;
    for (const QByteArray &line : file.split('\n'))
        storeRecord(line, flash);
    return flash;
}

// The firmware names its version in its image as text: "FIRMWARE " and the version's digits and dots.
void HubCommandInterpreter::bootFirmware() {
    // The map iterates in address order, so records may arrive in any order; gaps between
    // addresses are closed up, not filled.
    QByteArray image;
    for (const char byte : std::as_const(flashBytes))
        image.append(byte);
    const qsizetype marker = image.indexOf(firmwareVersionMarker);
    if (marker < 0)
        return;
    // "FIRMWARE 10.6" followed by a zero byte gives "10.6". A marker without digits or dots after
    // it leaves the old version in place.
    QByteArray version;
    for (qsizetype at = marker + firmwareVersionMarker.size();
         at < image.size() && (std::isdigit(static_cast<unsigned char>(image.at(at))) || image.at(at) == '.');
         ++at)
        version.append(image.at(at));
    if (!version.isEmpty())
        identity.firmwareVersion = version;
}

void HubCommandInterpreter::storeLastLine() {
    if (!uploadLines.isEmpty())
        storeRecord(uploadLines.last().bytes, flashBytes);
}

void HubCommandInterpreter::recordUploadByte(char byte, std::chrono::microseconds now) {
    // characterTime is taken off so that the byte's own time on the line does not count as pause.
    const std::chrono::microseconds sinceLastByte = now - characterTime - lastUploadByteAt;
    if (uploadLines.isEmpty() || sinceLastByte >= firmwareLineGap) {
        // A line is decoded only once the next one begins, when it is known to be complete; this
        // must precede the append, as storeLastLine works on the last entry.
        storeLastLine();
        uploadLines.append(FirmwareLine{{}, sinceLastByte});
    }
    uploadLines.last().bytes.append(byte);
    upload.append(byte);
    lastUploadByteAt = now;
}
