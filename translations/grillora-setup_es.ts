<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccountInfoViewController</name>
    <message>
        <source>Account Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating a new account: choose an account ID, the name you will log in with, and fill in your details. Every field is needed except Name and Address line 2. Press Save to create the account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account ID help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest password help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm guest password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load your account information. Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please log in again to change your account information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Save. Please Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Account ID already exists. Please enter another Account ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Information Saved Successfully. Proceed to Register Grillora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account ID is created by the user. It must be letters and/or numbers with no spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be greater than 5 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest password must be greater than 5 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountSaveChecks</name>
    <message>
        <source>Please enter Account ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account ID cannot have spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter a Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Guest Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter an Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match. Please re-enter the Passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest Passwords do not match.Please re-enter the passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password must be at least 6 characters long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GuestPassword must be at least 6 characters long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest Passwords cannot be the same as password.Please re-enter the passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your City Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter your State Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter your Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter your ZipCode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EULAWindowViewController</name>
    <message>
        <source>Licence Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please read the licence agreement. To create an account and set up your Grillora, accept it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grillora Setup licence agreement

1. You may use Grillora Setup to set up and look after Grillora hubs that you own or are allowed to manage.

2. Grillora Setup sends the account details you enter to the Grillora account service, and the network name, password and settings you enter to your hub over its USB cable. It keeps nothing on your computer.

3. Loading firmware into a hub replaces the hub&apos;s own program. Keep the hub connected and powered until the update has finished.

4. Grillora Setup is provided as it is, without any warranty. To the extent the law allows, the maker is not liable for any damage that comes from using it.

By pressing Accept you agree to these terms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareFile</name>
    <message>
        <source>The firmware file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareProgress</name>
    <message>
        <source>%1 of %2 lines sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 lines · about %3 s left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 lines · about %3 min left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareVersionCheck</name>
    <message>
        <source>Your Grillora is updated with the latest version. There is no need to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest Version Detected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrilloraAppDelegate</name>
    <message>
        <source>Operating System Upgrade Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update to MAC OS 10.9 and above to use Grillora setup Program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrilloraApplication</name>
    <message>
        <source>Grillora Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Grillora Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics copied to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HubConnectionMenus</name>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub &amp;traffic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HubDeviceChooser</name>
    <message>
        <source>Hub device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub &amp;device:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HubLineCheck</name>
    <message>
        <source>The hub cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HubSettingRules</name>
    <message>
        <source>Please enter a valid SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network SSID cannot be greater than 32 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID cannot have a &apos;$&apos; sign. You will need to change your routers Wifi SSID to not include the &apos;$&apos; sign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HubStatusText</name>
    <message>
        <source>No permission to open %1: add yourself to the group %2, then log in again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission to open %1: ask the computer&apos;s administrator for the right to read and write it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hub adapter found: plug in the hub&apos;s USB cable, or choose its device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial device found: plug in the hub&apos;s USB cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial device %1: open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial device %1: not open; the Register Grillora, Wifi Setup and Utilities tabs open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program, then select the tab again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device at %1: plug in the hub&apos;s USB cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HubTrafficViewController</name>
    <message>
        <source>Hub traffic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub traffic log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the hub traffic log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log copied to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginViewController</name>
    <message>
        <source>Log In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in with your Grillora account, or register to create one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account ID or e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Account ID or email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid AccountID/Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogs</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkList</name>
    <message>
        <source>%1 (%2%, %3)</source>
        <comment>network name, signal strength in per cent, security</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Wi-Fi device found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the nearby networks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaneAlerts</name>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your connection and try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>unknown option: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]

Grillora Setup: registers a Grillora hub to its account, gives it the home Wi-Fi
network and reads and changes its settings, over the hub&apos;s USB cable.

Options:
  --help     Show this help and exit.
  --version  Show the version and exit.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Grillora Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1
Account service: %2
Download site: %3
Qt %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuitDuringUpdate</name>
    <message>
        <source>The hub&apos;s firmware is being updated. Do you want to quit anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the program quits now, the hub&apos;s firmware is left incomplete and the hub may not start until its firmware is updated again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterGrilloraViewController</name>
    <message>
        <source>Register Grillora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the hub plugged in, give it a name and save it to register it to your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Register your device. Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Successfully Registered. Proceed to WiFi Setup.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegistrationRules</name>
    <message>
        <source>Please name your Grillora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please save your account information first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to retrieve Mac Address of the Grillora. Please try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialDeviceIdentity</name>
    <message>
        <source>%1 (serial number %2) at %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsChecks</name>
    <message>
        <source>Passwod cannot be greater than 64 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Throttle Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle should be between 20 and 90</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupMenuViewController</name>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Grillora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial device status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating the hub&apos;s firmware: the other tabs open again when it has finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UtilitiesAnswers</name>
    <message>
        <source>Fahrenheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UtilitiesViewController</name>
    <message>
        <source>Utilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read network name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read network password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read temperature unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New network name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set network name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New network password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set network password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set temperature unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset and firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does the Grillora screen display &apos;PC Connected...&apos; ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have downloaded the update file(grillora.hex) from %1 downloads before proceeding. Do you want to proceed with updating the Grillora Firmware?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the firmware file (grillora.hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encountered problem with entering bootloader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encountered problem with uploading data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem encountered during final bootloader sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hub has not answered an earlier request yet. Wait for its answer, then update the firmware again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Resetting Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Resetting Modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC version number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grillora is Connected to your WIFI Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle is displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to enter bootloader mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Updating Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to send it to the hub anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiSettingsChecks</name>
    <message>
        <source>Wifi Password cannot have a &apos;$&apos; sign. You will need to change your routers Wifi Password to not include the &apos;$&apos; sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be greater than 64 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a Security Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter WEP Key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiSetupViewController</name>
    <message>
        <source>Wifi Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the home network the hub is to join, then send its name, security type and password or WEP key to the hub.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearby networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for networks…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use selected network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send network name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check network name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send security type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send WEP key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Resetting Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
