<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessPointSecurity</name>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Secured</source>
        <translation>Gesichert</translation>
    </message>
</context>
<context>
    <name>AccountInfoViewController</name>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformationen</translation>
    </message>
    <message>
        <source>Creating a new account: choose an account ID, the name you will log in with, and fill in your details. Every field is needed except Name and Address line 2. Press Save to create the account.</source>
        <translation>Neues Konto anlegen: Wählen Sie eine Konto-ID, mit der Sie sich anmelden, und geben Sie Ihre Daten ein. Alle Felder außer Name und Adresszeile 2 sind Pflicht. Klicken Sie auf Speichern, um das Konto anzulegen.</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Kontodaten</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>Konto-ID</translation>
    </message>
    <message>
        <source>Account ID help</source>
        <translation>Hilfe zur Konto-ID</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password help</source>
        <translation>Hilfe zum Passwort</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Guest password</source>
        <translation>Gastpasswort</translation>
    </message>
    <message>
        <source>Guest password help</source>
        <translation>Hilfe zum Gastpasswort</translation>
    </message>
    <message>
        <source>Confirm guest password</source>
        <translation>Gastpasswort bestätigen</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Adresszeile 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Could not load your account information. Please try again</source>
        <translation>Ihre Kontoinformationen konnten nicht geladen werden. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Please log in again to change your account information</source>
        <translation>Bitte melden Sie sich erneut an, um Ihre Kontoinformationen zu ändern</translation>
    </message>
    <message>
        <source>Failed to Save. Please Try Again</source>
        <translation>Speichern fehlgeschlagen. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>This Account ID already exists. Please enter another Account ID</source>
        <translation>Diese Konto-ID ist bereits vergeben. Bitte geben Sie eine andere Konto-ID ein</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message>
        <source>Account Information Saved Successfully. Proceed to Register Grillora</source>
        <translation>Kontoinformationen gespeichert. Fahren Sie mit „Grillora registrieren“ fort</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The account ID is created by the user. It must be letters and/or numbers with no spaces.</source>
        <translation>Die Konto-ID legen Sie selbst fest. Sie darf nur Buchstaben und/oder Ziffern enthalten, ohne Leerzeichen.</translation>
    </message>
    <message>
        <source>Password must be greater than 5 characters.</source>
        <translation>Das Passwort muss mehr als 5 Zeichen haben.</translation>
    </message>
    <message>
        <source>Guest password must be greater than 5 characters.</source>
        <translation>Das Gastpasswort muss mehr als 5 Zeichen haben.</translation>
    </message>
</context>
<context>
    <name>AccountSaveChecks</name>
    <message>
        <source>Please enter Account ID</source>
        <translation>Bitte geben Sie eine Konto-ID ein</translation>
    </message>
    <message>
        <source>Account ID cannot have spaces</source>
        <translation>Die Konto-ID darf keine Leerzeichen enthalten</translation>
    </message>
    <message>
        <source>Please Enter a Password</source>
        <translation>Bitte geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>Please Enter Guest Password</source>
        <translation>Bitte geben Sie ein Gastpasswort ein</translation>
    </message>
    <message>
        <source>Please Enter an Email</source>
        <translation>Bitte geben Sie eine E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Passwords do not match. Please re-enter the Passwords</source>
        <translation>Die Passwörter stimmen nicht überein. Bitte geben Sie sie erneut ein</translation>
    </message>
    <message>
        <source>Guest Passwords do not match.Please re-enter the passwords</source>
        <translation>Die Gastpasswörter stimmen nicht überein. Bitte geben Sie sie erneut ein</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters long</source>
        <translation>Das Passwort muss mindestens 6 Zeichen lang sein</translation>
    </message>
    <message>
        <source>GuestPassword must be at least 6 characters long</source>
        <translation>Das Gastpasswort muss mindestens 6 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Guest Passwords cannot be the same as password.Please re-enter the passwords</source>
        <translation>Das Gastpasswort darf nicht mit dem Passwort übereinstimmen. Bitte geben Sie die Passwörter erneut ein</translation>
    </message>
    <message>
        <source>Please Enter Your Address</source>
        <translation>Bitte geben Sie Ihre Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your City Name</source>
        <translation>Bitte geben Sie Ihren Ort ein</translation>
    </message>
    <message>
        <source>Please Enter your State Name</source>
        <translation>Bitte geben Sie Ihr Bundesland ein</translation>
    </message>
    <message>
        <source>Please Enter your Country</source>
        <translation>Bitte geben Sie Ihr Land ein</translation>
    </message>
    <message>
        <source>Please Enter your ZipCode</source>
        <translation>Bitte geben Sie Ihre Postleitzahl ein</translation>
    </message>
</context>
<context>
    <name>ChosenFirmwareReading</name>
    <message>
        <source>Reading and checking the firmware file %1</source>
        <translation>Die Firmware-Datei %1 wird gelesen und geprüft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EULAWindowViewController</name>
    <message>
        <source>Licence Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Please read the licence agreement. To create an account and set up your Grillora, accept it.</source>
        <translation>Bitte lesen Sie die Lizenzvereinbarung. Um ein Konto anzulegen und Ihren Grillora einzurichten, stimmen Sie ihr zu.</translation>
    </message>
    <message>
        <source>Licence agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Zustimmen</translation>
    </message>
    <message>
        <source>Grillora Setup licence agreement

1. You may use Grillora Setup to set up and look after Grillora hubs that you own or are allowed to manage.

2. Grillora Setup sends the account details you enter to the Grillora account service, and the network name, password and settings you enter to your hub over its USB cable. On your computer it keeps only the hub device you chose and, while a firmware update is under way, a record of that update until it ends; never a password.

3. Loading firmware into a hub replaces the hub&apos;s own program. Keep the hub connected and powered until the update has finished.

4. Grillora Setup is provided as it is, without any warranty. To the extent the law allows, the maker is not liable for any damage that comes from using it.

By pressing Accept you agree to these terms.</source>
        <translation>Lizenzvereinbarung für Grillora Setup

1. Sie dürfen Grillora Setup verwenden, um Grillora-Hubs einzurichten und zu pflegen, die Ihnen gehören oder die Sie verwalten dürfen.

2. Grillora Setup sendet die von Ihnen eingegebenen Kontodaten an den Grillora-Kontodienst und den Netzwerknamen, das Passwort und die Einstellungen, die Sie eingeben, über das USB-Kabel an Ihren Hub. Auf Ihrem Computer speichert es nur das gewählte Hub-Gerät und, während ein Firmware-Update läuft, einen Eintrag zu diesem Update, bis es endet; nie ein Passwort.

3. Beim Laden einer Firmware wird das Programm des Hubs ersetzt. Lassen Sie den Hub verbunden und eingeschaltet, bis das Update abgeschlossen ist.

4. Grillora Setup wird ohne Mängelgewähr und ohne jede Garantie bereitgestellt. Soweit gesetzlich zulässig, haftet der Hersteller nicht für Schäden, die aus der Verwendung entstehen.

Mit einem Klick auf Zustimmen erklären Sie sich mit diesen Bedingungen einverstanden.</translation>
    </message>
</context>
<context>
    <name>EndOnSignals</name>
    <message>
        <source>The firmware update was stopped: the hub stays in its bootloader until its firmware is updated again.</source>
        <translation>Das Update der Firmware wurde abgebrochen: Der Hub bleibt in seinem Bootloader, bis seine Firmware erneut aktualisiert wird.</translation>
    </message>
</context>
<context>
    <name>FirmwareFile</name>
    <message>
        <source>The firmware file could not be read.</source>
        <translation>Die Firmware-Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Die Firmware-Datei ist leer.</translation>
    </message>
    <message>
        <source>The firmware file is not UTF-8 text.</source>
        <translation>Die Firmware-Datei ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The chosen item is not a file of its own (it is a folder, a device or a pipe). Choose the firmware file (grillora.hex).</source>
        <translation>Das gewählte Element ist keine eigene Datei (es ist ein Ordner, ein Gerät oder eine Pipe). Wählen Sie die Firmware-Datei (grillora.hex).</translation>
    </message>
    <message>
        <source>The chosen file is larger than %1 MiB, much larger than a firmware file. Choose the firmware file (grillora.hex).</source>
        <translation>Die gewählte Datei ist größer als %1 MiB, viel größer als eine Firmware-Datei. Wählen Sie die Firmware-Datei (grillora.hex).</translation>
    </message>
</context>
<context>
    <name>FirmwareProgress</name>
    <message>
        <source>%1 of %2 lines sent</source>
        <translation>%1 von %2 Zeilen gesendet</translation>
    </message>
    <message>
        <source>%1 of %2 lines · about %3 s left</source>
        <translation>%1 von %2 Zeilen · noch etwa %3 s</translation>
    </message>
    <message>
        <source>%1 of %2 lines · about %3 min left</source>
        <translation>%1 von %2 Zeilen · noch etwa %3 min</translation>
    </message>
</context>
<context>
    <name>FirmwareVersionCheck</name>
    <message>
        <source>Your Grillora is updated with the latest version. There is no need to update.</source>
        <translation>Ihr Grillora hat bereits die neueste Version. Ein Update ist nicht nötig.</translation>
    </message>
    <message>
        <source>Latest Version Detected</source>
        <translation>Neueste Version erkannt</translation>
    </message>
</context>
<context>
    <name>GrilloraAppDelegate</name>
    <message>
        <source>Operating System Upgrade Required</source>
        <translation>Betriebssystem-Update erforderlich</translation>
    </message>
    <message>
        <source>Please update to MAC OS 10.9 and above to use Grillora setup Program</source>
        <translation>Bitte aktualisieren Sie auf macOS 10.9 oder neuer, um Grillora Setup zu verwenden</translation>
    </message>
</context>
<context>
    <name>GrilloraApplication</name>
    <message>
        <source>Grillora Setup</source>
        <translation>Grillora Setup</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Grillora Setup</source>
        <translation>&amp;Über Grillora Setup</translation>
    </message>
    <message>
        <source>Copy &amp;diagnostics</source>
        <translation>&amp;Diagnosedaten kopieren</translation>
    </message>
    <message>
        <source>Diagnostics copied to the clipboard</source>
        <translation>Diagnosedaten in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>HubConnectionControls</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Hub &amp;traffic</source>
        <translation>Hub-&amp;Kommunikation</translation>
    </message>
</context>
<context>
    <name>HubDeviceChooser</name>
    <message>
        <source>Hub device</source>
        <translation>Hub-Gerät</translation>
    </message>
    <message>
        <source>No device chosen</source>
        <translation>Kein Gerät gewählt</translation>
    </message>
    <message>
        <source>Hub &amp;device:</source>
        <translation>Hub-&amp;Gerät:</translation>
    </message>
</context>
<context>
    <name>HubLineCheck</name>
    <message>
        <source>The hub cannot be reached</source>
        <translation>Der Hub ist nicht erreichbar</translation>
    </message>
    <message>
        <source>The hub is waiting in its bootloader</source>
        <translation>Der Hub wartet in seinem Bootloader</translation>
    </message>
    <message>
        <source>The last firmware update of this hub did not finish, and the hub understands no other command until it has. In the Utilities tab, press Finish update.</source>
        <translation>Die letzte Firmware-Aktualisierung dieses Hubs wurde nicht abgeschlossen, und bis dahin versteht der Hub keinen anderen Befehl. Drücken Sie im Tab Extras auf Aktualisierung abschließen.</translation>
    </message>
</context>
<context>
    <name>HubSettingRules</name>
    <message>
        <source>Please enter a valid SSID</source>
        <translation>Bitte geben Sie eine gültige SSID ein</translation>
    </message>
    <message>
        <source>Network SSID cannot be greater than 32 characters</source>
        <translation>Die SSID darf höchstens 32 Zeichen lang sein</translation>
    </message>
    <message>
        <source>SSID cannot have a &apos;$&apos; sign. You will need to change your routers Wifi SSID to not include the &apos;$&apos; sign</source>
        <translation>Die SSID darf kein „$“-Zeichen enthalten. Ändern Sie die WLAN-SSID Ihres Routers so, dass sie kein „$“-Zeichen enthält</translation>
    </message>
</context>
<context>
    <name>HubStatusText</name>
    <message>
        <source>No permission to open %1: ask the computer&apos;s administrator for the right to read and write it</source>
        <translation>Keine Berechtigung zum Öffnen von %1: Bitten Sie den Administrator des Computers um Lese- und Schreibrechte</translation>
    </message>
    <message>
        <source>No hub adapter found: plug in the hub&apos;s USB cable, or choose its device</source>
        <translation>Kein Hub-Adapter gefunden: Schließen Sie das USB-Kabel des Hubs an oder wählen Sie sein Gerät</translation>
    </message>
    <message>
        <source>No serial device found: plug in the hub&apos;s USB cable</source>
        <translation>Kein serielles Gerät gefunden: Schließen Sie das USB-Kabel des Hubs an</translation>
    </message>
    <message>
        <source>Serial device %1: open</source>
        <translation>Serielles Gerät %1: geöffnet</translation>
    </message>
    <message>
        <source>Serial device %1: not open; the Register Grillora, Wifi Setup and Utilities tabs open it</source>
        <translation>Serielles Gerät %1: nicht geöffnet; die Tabs „Grillora registrieren“, „WLAN einrichten“ und „Extras“ öffnen es</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program, then select the tab again</source>
        <translation>%1 wird von einem anderen Programm verwendet: Schließen Sie es und wählen Sie den Tab erneut</translation>
    </message>
    <message>
        <source>No device at %1: plug in the hub&apos;s USB cable</source>
        <translation>Kein Gerät an %1: Schließen Sie das USB-Kabel des Hubs an</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The hub&apos;s USB adapter has no serial device: the Braille display service brltty has taken it; without a Braille display, remove brltty (sudo apt remove brltty), then plug the hub in again</source>
        <translation>Der USB-Adapter des Hubs hat kein serielles Gerät: Der Braillezeilen-Dienst brltty hat ihn übernommen; ohne Braillezeile entfernen Sie brltty (sudo apt remove brltty) und schließen den Hub erneut an</translation>
    </message>
    <message>
        <source>No permission to open %1: add yourself to the group %2 (sudo adduser $USER %2), then log in again</source>
        <translation>Keine Berechtigung zum Öffnen von %1: Treten Sie der Gruppe %2 bei (sudo adduser $USER %2) und melden Sie sich erneut an</translation>
    </message>
    <message>
        <source>No permission to open %1 yet: you are in the group %2, but this login began before you joined it; log out and in again</source>
        <translation>Noch keine Berechtigung zum Öffnen von %1: Sie sind in der Gruppe %2, aber diese Anmeldung begann vor Ihrem Beitritt; melden Sie sich ab und wieder an</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3): close that program (kill %3), then select the tab again</source>
        <translation>%1 wird von %2 (Prozess %3) verwendet: Schließen Sie dieses Programm (kill %3) und wählen Sie den Tab erneut</translation>
    </message>
    <message>
        <source>%1 is in use, probably by ModemManager looking for a modem: stop it (sudo systemctl stop ModemManager) or install the grillora-setup package, whose udev rule keeps it off the hub, then select the tab again</source>
        <translation>%1 wird verwendet, wahrscheinlich vom ModemManager auf der Suche nach einem Modem: Beenden Sie ihn (sudo systemctl stop ModemManager) oder installieren Sie das Paket grillora-setup, dessen udev-Regel ihn vom Hub fernhält, und wählen Sie den Tab erneut</translation>
    </message>
    <message>
        <source>%1 is not a serial device: choose the hub&apos;s device</source>
        <translation>%1 ist kein serielles Gerät: wählen Sie das Gerät des Hubs</translation>
    </message>
</context>
<context>
    <name>HubTrafficViewController</name>
    <message>
        <source>Hub traffic</source>
        <translation>Hub-Kommunikation</translation>
    </message>
    <message>
        <source>Hub traffic log</source>
        <translation>Protokoll der Hub-Kommunikation</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>Protokoll kopieren</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Save the hub traffic log</source>
        <translation>Protokoll der Hub-Kommunikation speichern</translation>
    </message>
    <message>
        <source>The log could not be saved</source>
        <translation>Das Protokoll konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Log copied to the clipboard</source>
        <translation>Protokoll in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Log saved to %1</source>
        <translation>Protokoll unter %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>IntelHexCheck</name>
    <message>
        <source>Line %1: the line does not start with &quot;:&quot;. This file is not a complete firmware file.</source>
        <translation>Zeile %1: Die Zeile beginnt nicht mit „:“. Diese Datei ist keine vollständige Firmware-Datei.</translation>
    </message>
    <message>
        <source>Line %1: the record holds a character that is not a hexadecimal digit. This file is not a complete firmware file.</source>
        <translation>Zeile %1: Der Datensatz enthält ein Zeichen, das keine Hexadezimalziffer ist. Diese Datei ist keine vollständige Firmware-Datei.</translation>
    </message>
    <message>
        <source>Line %1: the record is too short. This file is not a complete firmware file.</source>
        <translation>Zeile %1: Der Datensatz ist zu kurz. Diese Datei ist keine vollständige Firmware-Datei.</translation>
    </message>
    <message>
        <source>Line %1: the record&apos;s length does not match its byte count. This file is not a complete firmware file.</source>
        <translation>Zeile %1: Die Länge des Datensatzes passt nicht zu seiner Byteanzahl. Diese Datei ist keine vollständige Firmware-Datei.</translation>
    </message>
    <message>
        <source>Line %1: the checksum does not match. This file is not a complete firmware file.</source>
        <translation>Zeile %1: Die Prüfsumme stimmt nicht. Diese Datei ist keine vollständige Firmware-Datei.</translation>
    </message>
    <message>
        <source>Line %1: the record&apos;s type is unknown. This file is not a complete firmware file.</source>
        <translation>Zeile %1: Der Typ des Datensatzes ist unbekannt. Diese Datei ist keine vollständige Firmware-Datei.</translation>
    </message>
    <message>
        <source>Line %1: the end-of-file record holds data. This file is not a complete firmware file.</source>
        <translation>Zeile %1: Der Dateiende-Datensatz enthält Daten. Diese Datei ist keine vollständige Firmware-Datei.</translation>
    </message>
    <message>
        <source>Line %1: the file goes on after its end-of-file record. This file is not a complete firmware file.</source>
        <translation>Zeile %1: Die Datei geht nach ihrem Dateiende-Datensatz weiter. Diese Datei ist keine vollständige Firmware-Datei.</translation>
    </message>
    <message>
        <source>Line %1: the file ends without the end-of-file record &quot;:00000001FF&quot;. This file is not a complete firmware file.</source>
        <translation>Zeile %1: Die Datei endet ohne den Dateiende-Datensatz „:00000001FF“. Diese Datei ist keine vollständige Firmware-Datei.</translation>
    </message>
</context>
<context>
    <name>LoginViewController</name>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Log in with your Grillora account, or register to create one.</source>
        <translation>Melden Sie sich mit Ihrem Grillora-Konto an oder registrieren Sie sich, um eines anzulegen.</translation>
    </message>
    <message>
        <source>Account ID or e-mail</source>
        <translation>Konto-ID oder E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Please enter Account ID or email</source>
        <translation>Bitte geben Sie Konto-ID oder E-Mail ein</translation>
    </message>
    <message>
        <source>Please enter Password</source>
        <translation>Bitte geben Sie das Passwort ein</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Keine Verbindung möglich</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Invalid AccountID/Password</source>
        <translation>Konto-ID oder Passwort ungültig</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message numerus="yes">
        <source>%1
(%n more characters not shown)</source>
        <translation>
            <numerusform>%1
(%n weiteres Zeichen nicht angezeigt)</numerusform>
            <numerusform>%1
(%n weitere Zeichen nicht angezeigt)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NetworkList</name>
    <message>
        <source>%1 (%2%, %3)</source>
        <comment>network name, signal strength in per cent, security</comment>
        <translation>%1 (%2 %, %3)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>Keine Netzwerke gefunden</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager läuft nicht</translation>
    </message>
    <message>
        <source>No Wi-Fi device found</source>
        <translation>Kein WLAN-Gerät gefunden</translation>
    </message>
    <message>
        <source>Could not read the nearby networks</source>
        <translation>Die Netzwerke in der Nähe konnten nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>PaneAlerts</name>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Wi-Fi not connected</source>
        <translation>WLAN nicht verbunden</translation>
    </message>
    <message>
        <source>Please check your connection and try again</source>
        <translation>Bitte prüfen Sie Ihre Verbindung und versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>unknown option: %1</source>
        <translation>unbekannte Option: %1</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]

Set up a Grillora hub: account, registration, Wi-Fi, status, settings, firmware.

Options:
  --help     Show this help and exit.
  --version  Show the version and exit.
</source>
        <translation>Aufruf: %1 [--help] [--version]

Einrichtung eines Grillora-Hubs: Konto, Registrierung, WLAN, Status, Einstellungen, Firmware.

Optionen:
  --help     Diese Hilfe anzeigen und beenden.
  --version  Die Version anzeigen und beenden.
</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Grillora Setup</source>
        <translation>Grillora Setup</translation>
    </message>
    <message>
        <source>Version %1
Account service: %2
Download site: %3
Qt %4</source>
        <translation>Version %1
Kontodienst: %2
Download-Seite: %3
Qt %4</translation>
    </message>
</context>
<context>
    <name>QuitDuringUpdate</name>
    <message>
        <source>The hub&apos;s firmware is being updated. Do you want to quit anyway?</source>
        <translation>Die Firmware des Hubs wird gerade aktualisiert. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>If the program quits now, the hub&apos;s firmware is left incomplete and the hub may not start until its firmware is updated again.</source>
        <translation>Wenn das Programm jetzt beendet wird, bleibt die Firmware des Hubs unvollständig, und der Hub startet möglicherweise erst wieder, wenn seine Firmware erneut aktualisiert wurde.</translation>
    </message>
</context>
<context>
    <name>RegisterGrilloraViewController</name>
    <message>
        <source>Register Grillora</source>
        <translation>Grillora registrieren</translation>
    </message>
    <message>
        <source>With the hub plugged in, give it a name and save it to register it to your account.</source>
        <translation>Geben Sie dem angeschlossenen Hub einen Namen und speichern Sie, um ihn für Ihr Konto zu registrieren.</translation>
    </message>
    <message>
        <source>Hub name</source>
        <translation>Hub-Name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Failed to Register your device. Please try again</source>
        <translation>Ihr Gerät konnte nicht registriert werden. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Device Successfully Registered. Proceed to WiFi Setup.</source>
        <translation>Gerät registriert. Fahren Sie mit „WLAN einrichten“ fort.</translation>
    </message>
</context>
<context>
    <name>RegistrationRules</name>
    <message>
        <source>Please name your Grillora</source>
        <translation>Bitte geben Sie Ihrem Grillora einen Namen</translation>
    </message>
    <message>
        <source>Please save your account information first</source>
        <translation>Bitte speichern Sie zuerst Ihre Kontoinformationen</translation>
    </message>
    <message>
        <source>Failed to retrieve Mac Address of the Grillora. Please try again</source>
        <translation>Die MAC-Adresse des Grillora konnte nicht abgerufen werden. Bitte versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>RequestFailure</name>
    <message>
        <source>The service&apos;s name could not be looked up: check that the computer is connected to the internet.</source>
        <translation>Der Name des Dienstes konnte nicht aufgelöst werden: Prüfen Sie, ob der Computer mit dem Internet verbunden ist.</translation>
    </message>
    <message>
        <source>The service refused the connection.</source>
        <translation>Der Dienst hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Der Dienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was refused: it has expired or is not valid yet. Check the computer&apos;s date and time.</source>
        <translation>Das Zertifikat des Dienstes wurde abgelehnt: Es ist abgelaufen oder noch nicht gültig. Prüfen Sie Datum und Uhrzeit des Computers.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was refused: it was made for another name.</source>
        <translation>Das Zertifikat des Dienstes wurde abgelehnt: Es wurde für einen anderen Namen ausgestellt.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was refused: it is not from a trusted authority.</source>
        <translation>Das Zertifikat des Dienstes wurde abgelehnt: Es stammt nicht von einer vertrauenswürdigen Stelle.</translation>
    </message>
    <message>
        <source>A secure connection to the service could not be made.</source>
        <translation>Es konnte keine sichere Verbindung zum Dienst hergestellt werden.</translation>
    </message>
    <message>
        <source>The connection ended before the service&apos;s whole answer had come.</source>
        <translation>Die Verbindung endete, bevor die ganze Antwort des Dienstes angekommen war.</translation>
    </message>
    <message>
        <source>The service&apos;s answer could not be read.</source>
        <translation>Die Antwort des Dienstes konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The service answered with the error status %1.</source>
        <translation>Der Dienst hat mit dem Fehlerstatus %1 geantwortet.</translation>
    </message>
    <message>
        <source>The service&apos;s answer made no sense.</source>
        <translation>Die Antwort des Dienstes ergab keinen Sinn.</translation>
    </message>
    <message>
        <source>The request could not be sent as typed.</source>
        <translation>Die Anfrage konnte so, wie sie eingegeben wurde, nicht gesendet werden.</translation>
    </message>
</context>
<context>
    <name>SecurityTypes</name>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
</context>
<context>
    <name>SerialDeviceIdentity</name>
    <message>
        <source>%1 (serial number %2) at %3</source>
        <translation>%1 (Seriennummer %2) an %3</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>Serial number %1 at %2</source>
        <translation>Seriennummer %1 an %2</translation>
    </message>
</context>
<context>
    <name>SettingsChecks</name>
    <message>
        <source>Passwod cannot be greater than 64 characters</source>
        <translation>Das Passwort darf höchstens 64 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Invalid Throttle Value</source>
        <translation>Ungültiger Drosselwert</translation>
    </message>
    <message>
        <source>Throttle should be between 20 and 90</source>
        <translation>Der Drosselwert muss zwischen 20 und 90 liegen</translation>
    </message>
</context>
<context>
    <name>SetupMenuViewController</name>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformationen</translation>
    </message>
    <message>
        <source>Register Grillora</source>
        <translation>Grillora registrieren</translation>
    </message>
    <message>
        <source>Wifi Setup</source>
        <translation>WLAN einrichten</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Serial device status</source>
        <translation>Status des seriellen Geräts</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Updating the hub&apos;s firmware: the other tabs open again when it has finished</source>
        <translation>Die Firmware des Hubs wird aktualisiert: Die anderen Tabs sind danach wieder verfügbar</translation>
    </message>
</context>
<context>
    <name>UnfinishedUpdateNotice</name>
    <message>
        <source>Finish update</source>
        <translation>Aktualisierung abschließen</translation>
    </message>
    <message>
        <source>Forget this update</source>
        <translation>Diese Aktualisierung vergessen</translation>
    </message>
    <message>
        <source>Unfinished firmware update</source>
        <translation>Nicht abgeschlossene Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>The last firmware update of this hub did not finish: it started %1, and %2 of %3 lines had been sent. The hub may be waiting in its bootloader until Finish update sends the file again.</source>
        <translation>Die letzte Firmware-Aktualisierung dieses Hubs wurde nicht abgeschlossen: Sie begann %1, und %2 von %3 Zeilen waren gesendet. Der Hub wartet womöglich in seinem Bootloader, bis Aktualisierung abschließen die Datei erneut sendet.</translation>
    </message>
</context>
<context>
    <name>UtilitiesAnswers</name>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
</context>
<context>
    <name>UtilitiesViewController</name>
    <message>
        <source>Utilities</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>Hub-Status</translation>
    </message>
    <message>
        <source>Power status</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>ADC number</source>
        <translation>ADC-Nummer</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Wi-Fi firmware version</source>
        <translation>WLAN-Firmware-Version</translation>
    </message>
    <message>
        <source>Read network name</source>
        <translation>Netzwerknamen lesen</translation>
    </message>
    <message>
        <source>Read network password</source>
        <translation>Netzwerkpasswort lesen</translation>
    </message>
    <message>
        <source>Read throttle</source>
        <translation>Drosselwert lesen</translation>
    </message>
    <message>
        <source>Read temperature unit</source>
        <translation>Temperatureinheit lesen</translation>
    </message>
    <message>
        <source>Hub settings</source>
        <translation>Hub-Einstellungen</translation>
    </message>
    <message>
        <source>New network name</source>
        <translation>Neuer Netzwerkname</translation>
    </message>
    <message>
        <source>Set network name</source>
        <translation>Netzwerknamen setzen</translation>
    </message>
    <message>
        <source>New network password</source>
        <translation>Neues Netzwerkpasswort</translation>
    </message>
    <message>
        <source>Set network password</source>
        <translation>Netzwerkpasswort setzen</translation>
    </message>
    <message>
        <source>New throttle</source>
        <translation>Neuer Drosselwert</translation>
    </message>
    <message>
        <source>Set throttle</source>
        <translation>Drosselwert setzen</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Set temperature unit</source>
        <translation>Temperatureinheit setzen</translation>
    </message>
    <message>
        <source>Reset and firmware</source>
        <translation>Neustart und Firmware</translation>
    </message>
    <message>
        <source>Reset hub</source>
        <translation>Hub neu starten</translation>
    </message>
    <message>
        <source>Reset modem</source>
        <translation>Modem neu starten</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Firmware upload</source>
        <translation>Firmware-Übertragung</translation>
    </message>
    <message>
        <source>Waiting for the hub</source>
        <translation>Warten auf den Hub</translation>
    </message>
    <message>
        <source>Does the Grillora screen display &apos;PC Connected...&apos; ?</source>
        <translation>Zeigt das Display des Grillora „PC Connected...“ an?</translation>
    </message>
    <message>
        <source>You must have downloaded the update file(grillora.hex) from %1 downloads before proceeding. Do you want to proceed with updating the Grillora Firmware?</source>
        <translation>Sie müssen zuvor die Update-Datei (grillora.hex) von den Downloads auf %1 heruntergeladen haben. Möchten Sie mit dem Update der Grillora-Firmware fortfahren?</translation>
    </message>
    <message>
        <source>Choose the firmware file (grillora.hex)</source>
        <translation>Firmware-Datei wählen (grillora.hex)</translation>
    </message>
    <message>
        <source>Encountered problem with entering bootloader</source>
        <translation>Problem beim Starten des Bootloaders</translation>
    </message>
    <message>
        <source>Encountered problem with uploading data</source>
        <translation>Problem beim Übertragen der Daten</translation>
    </message>
    <message>
        <source>Problem encountered during final bootloader sequence</source>
        <translation>Problem beim Abschluss des Bootloader-Vorgangs</translation>
    </message>
    <message>
        <source>The hub has not answered an earlier request yet. Wait for its answer, then update the firmware again.</source>
        <translation>Der Hub hat auf eine frühere Anfrage noch nicht geantwortet. Warten Sie die Antwort ab und aktualisieren Sie die Firmware dann erneut.</translation>
    </message>
    <message>
        <source>Finished Resetting Device</source>
        <translation>Gerät neu gestartet</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Finished Resetting Modem</source>
        <translation>Modem neu gestartet</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Bitte erneut versuchen</translation>
    </message>
    <message>
        <source>ADC version number</source>
        <translation>ADC-Versionsnummer</translation>
    </message>
    <message>
        <source>Grillora is Connected to your WIFI Network</source>
        <translation>Grillora ist mit Ihrem WLAN verbunden</translation>
    </message>
    <message>
        <source>Device Firmware Version</source>
        <translation>Firmware-Version des Geräts</translation>
    </message>
    <message>
        <source>Wifi Firmware Version</source>
        <translation>WLAN-Firmware-Version</translation>
    </message>
    <message>
        <source>Throttle is displayed</source>
        <translation>Aktueller Drosselwert</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to enter bootloader mode</source>
        <translation>Bootloader-Modus konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to upload data</source>
        <translation>Datenübertragung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Finished Updating Firmware</source>
        <translation>Firmware aktualisiert</translation>
    </message>
    <message>
        <source>Do you want to send it to the hub anyway?</source>
        <translation>Möchten Sie sie trotzdem an den Hub senden?</translation>
    </message>
    <message>
        <source>Sets the hub&apos;s throttle, a whole number. Throttle should be between 20 and 90</source>
        <translation>Legt den Drosselwert des Hubs fest, eine ganze Zahl. Der Drosselwert muss zwischen 20 und 90 liegen</translation>
    </message>
    <message numerus="yes">
        <source>%n answers came while the alert before was up; this is the last of them.</source>
        <translation>
            <numerusform>%n Antwort kam, während die vorige Meldung offen war; dies ist die letzte.</numerusform>
            <numerusform>%n Antworten kamen, während die vorige Meldung offen war; dies ist die letzte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

%n answers came while the alert before was up; this is the last of them.</source>
        <translation>
            <numerusform>%1

%n Antwort kam, während die vorige Meldung offen war; dies ist die letzte.</numerusform>
            <numerusform>%1

%n Antworten kamen, während die vorige Meldung offen war; dies ist die letzte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating the hub&apos;s firmware</source>
        <translation>Die Firmware des Hubs wird aktualisiert</translation>
    </message>
    <message>
        <source>The firmware file changed or went away after it was chosen. Choose it again.</source>
        <translation>Die Firmware-Datei hat sich geändert oder ist verschwunden, nachdem sie gewählt wurde. Wählen Sie sie erneut.</translation>
    </message>
    <message>
        <source>The firmware file of the unfinished update is gone or has changed since. Choose the firmware file (grillora.hex) again.</source>
        <translation>Die Firmware-Datei der nicht abgeschlossenen Aktualisierung ist verschwunden oder hat sich seither geändert. Wählen Sie die Firmware-Datei (grillora.hex) erneut.</translation>
    </message>
    <message>
        <source>The hub did not answer after the update</source>
        <translation>Der Hub hat nach der Aktualisierung nicht geantwortet</translation>
    </message>
    <message>
        <source>Its new firmware may not have started. Unplug the hub and plug it in again, then press Finish update.</source>
        <translation>Seine neue Firmware ist womöglich nicht gestartet. Ziehen Sie den Hub ab und stecken Sie ihn wieder ein, dann drücken Sie Aktualisierung abschließen.</translation>
    </message>
    <message>
        <source>Waiting for the hub to answer with its new firmware (try %1 of %2)</source>
        <translation>Warten auf die Antwort des Hubs mit seiner neuen Firmware (Versuch %1 von %2)</translation>
    </message>
    <message>
        <source>The hub now runs firmware version %1.</source>
        <translation>Der Hub läuft jetzt mit der Firmware-Version %1.</translation>
    </message>
    <message>
        <source>The hub now runs firmware version %1, the latest release.</source>
        <translation>Der Hub läuft jetzt mit der Firmware-Version %1, der neuesten Version.</translation>
    </message>
    <message>
        <source>The hub now runs firmware version %1; the latest release is %2.</source>
        <translation>Der Hub läuft jetzt mit der Firmware-Version %1; die neueste Version ist %2.</translation>
    </message>
    <message>
        <source>Forget the unfinished firmware update?</source>
        <translation>Die nicht abgeschlossene Firmware-Aktualisierung vergessen?</translation>
    </message>
    <message>
        <source>The hub may not start until its firmware has been updated again.</source>
        <translation>Der Hub startet womöglich erst wieder, wenn seine Firmware erneut aktualisiert wurde.</translation>
    </message>
    <message>
        <source>The record of the unfinished update could not be removed: %1</source>
        <translation>Der Eintrag der nicht abgeschlossenen Aktualisierung konnte nicht entfernt werden: %1</translation>
    </message>
</context>
<context>
    <name>WifiSettingsChecks</name>
    <message>
        <source>Wifi Password cannot have a &apos;$&apos; sign. You will need to change your routers Wifi Password to not include the &apos;$&apos; sign</source>
        <translation>Das WLAN-Passwort darf kein „$“-Zeichen enthalten. Ändern Sie das WLAN-Passwort Ihres Routers so, dass es kein „$“-Zeichen enthält</translation>
    </message>
    <message>
        <source>Password cannot be greater than 64 characters</source>
        <translation>Das Passwort darf höchstens 64 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Please select a Security Type</source>
        <translation>Bitte wählen Sie einen Sicherheitstyp</translation>
    </message>
    <message>
        <source>Please Enter WEP Key</source>
        <translation>Bitte geben Sie den WEP-Schlüssel ein</translation>
    </message>
</context>
<context>
    <name>WifiSetupViewController</name>
    <message>
        <source>Wifi Setup</source>
        <translation>WLAN einrichten</translation>
    </message>
    <message>
        <source>Choose the home network the hub is to join, then send its name, security type and password or WEP key to the hub.</source>
        <translation>Wählen Sie das Heimnetz, mit dem sich der Hub verbinden soll, und senden Sie Name, Sicherheitstyp und Passwort oder WEP-Schlüssel an den Hub.</translation>
    </message>
    <message>
        <source>Nearby networks</source>
        <translation>Netzwerke in der Nähe</translation>
    </message>
    <message>
        <source>Looking for networks…</source>
        <translation>Suche nach Netzwerken…</translation>
    </message>
    <message>
        <source>Use selected network</source>
        <translation>Gewähltes Netzwerk verwenden</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>Send network name</source>
        <translation>Netzwerknamen senden</translation>
    </message>
    <message>
        <source>Check network name</source>
        <translation>Netzwerknamen prüfen</translation>
    </message>
    <message>
        <source>Security type</source>
        <translation>Sicherheitstyp</translation>
    </message>
    <message>
        <source>Send security type</source>
        <translation>Sicherheitstyp senden</translation>
    </message>
    <message>
        <source>Network password</source>
        <translation>Netzwerkpasswort</translation>
    </message>
    <message>
        <source>Send password</source>
        <translation>Passwort senden</translation>
    </message>
    <message>
        <source>Check password</source>
        <translation>Passwort prüfen</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>WEP-Schlüssel</translation>
    </message>
    <message>
        <source>Send WEP key</source>
        <translation>WEP-Schlüssel senden</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Verbindung prüfen</translation>
    </message>
    <message>
        <source>Reset hub</source>
        <translation>Hub neu starten</translation>
    </message>
    <message>
        <source>Waiting for the hub</source>
        <translation>Warten auf den Hub</translation>
    </message>
    <message>
        <source>Finished Resetting Device</source>
        <translation>Gerät neu gestartet</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Bitte erneut versuchen</translation>
    </message>
</context>
</TS>
