<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessPointSecurity</name>
    <message>
        <source>Open</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>Secured</source>
        <translation>Protegida</translation>
    </message>
</context>
<context>
    <name>AccountInfoViewController</name>
    <message>
        <source>Account Information</source>
        <translation>Datos de la cuenta</translation>
    </message>
    <message>
        <source>Creating a new account: choose an account ID, the name you will log in with, and fill in your details. Every field is needed except Name and Address line 2. Press Save to create the account.</source>
        <translation>Crear una cuenta nueva: elija un ID de cuenta, el nombre con el que iniciará sesión, y rellene sus datos. Todos los campos son obligatorios excepto Nombre y Dirección (línea 2). Pulse Guardar para crear la cuenta.</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Detalles de la cuenta</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>ID de cuenta</translation>
    </message>
    <message>
        <source>Account ID help</source>
        <translation>Ayuda sobre el ID de cuenta</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Password help</source>
        <translation>Ayuda sobre la contraseña</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Guest password</source>
        <translation>Contraseña de invitado</translation>
    </message>
    <message>
        <source>Guest password help</source>
        <translation>Ayuda sobre la contraseña de invitado</translation>
    </message>
    <message>
        <source>Confirm guest password</source>
        <translation>Confirmar contraseña de invitado</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Dirección (línea 2)</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado/provincia</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Could not load your account information. Please try again</source>
        <translation>No se pudieron cargar los datos de su cuenta. Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Please log in again to change your account information</source>
        <translation>Vuelva a iniciar sesión para cambiar los datos de su cuenta</translation>
    </message>
    <message>
        <source>Failed to Save. Please Try Again</source>
        <translation>No se pudo guardar. Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>This Account ID already exists. Please enter another Account ID</source>
        <translation>Este ID de cuenta ya existe. Introduzca otro ID de cuenta</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>Account Information Saved Successfully. Proceed to Register Grillora</source>
        <translation>Datos de la cuenta guardados correctamente. Continúe en Registrar Grillora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The account ID is created by the user. It must be letters and/or numbers with no spaces.</source>
        <translation>Usted elige el ID de cuenta. Debe contener letras o números, sin espacios.</translation>
    </message>
    <message>
        <source>Password must be greater than 5 characters.</source>
        <translation>La contraseña debe tener más de 5 caracteres.</translation>
    </message>
    <message>
        <source>Guest password must be greater than 5 characters.</source>
        <translation>La contraseña de invitado debe tener más de 5 caracteres.</translation>
    </message>
</context>
<context>
    <name>AccountSaveChecks</name>
    <message>
        <source>Please enter Account ID</source>
        <translation>Introduzca el ID de cuenta</translation>
    </message>
    <message>
        <source>Account ID cannot have spaces</source>
        <translation>El ID de cuenta no puede contener espacios</translation>
    </message>
    <message>
        <source>Please Enter a Password</source>
        <translation>Introduzca una contraseña</translation>
    </message>
    <message>
        <source>Please Enter Guest Password</source>
        <translation>Introduzca la contraseña de invitado</translation>
    </message>
    <message>
        <source>Please Enter an Email</source>
        <translation>Introduzca un correo electrónico</translation>
    </message>
    <message>
        <source>Passwords do not match. Please re-enter the Passwords</source>
        <translation>Las contraseñas no coinciden. Vuelva a introducirlas</translation>
    </message>
    <message>
        <source>Guest Passwords do not match.Please re-enter the passwords</source>
        <translation>Las contraseñas de invitado no coinciden. Vuelva a introducirlas</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters long</source>
        <translation>La contraseña debe tener al menos 6 caracteres</translation>
    </message>
    <message>
        <source>GuestPassword must be at least 6 characters long</source>
        <translation>La contraseña de invitado debe tener al menos 6 caracteres</translation>
    </message>
    <message>
        <source>Guest Passwords cannot be the same as password.Please re-enter the passwords</source>
        <translation>La contraseña de invitado no puede ser igual a la contraseña. Vuelva a introducirlas</translation>
    </message>
    <message>
        <source>Please Enter Your Address</source>
        <translation>Introduzca su dirección</translation>
    </message>
    <message>
        <source>Please Enter Your City Name</source>
        <translation>Introduzca su ciudad</translation>
    </message>
    <message>
        <source>Please Enter your State Name</source>
        <translation>Introduzca su estado o provincia</translation>
    </message>
    <message>
        <source>Please Enter your Country</source>
        <translation>Introduzca su país</translation>
    </message>
    <message>
        <source>Please Enter your ZipCode</source>
        <translation>Introduzca su código postal</translation>
    </message>
</context>
<context>
    <name>ChosenFirmwareReading</name>
    <message>
        <source>Reading and checking the firmware file %1</source>
        <translation>Leyendo y comprobando el archivo de firmware %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EULAWindowViewController</name>
    <message>
        <source>Licence Agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>Please read the licence agreement. To create an account and set up your Grillora, accept it.</source>
        <translation>Lea el acuerdo de licencia. Para crear una cuenta y configurar su Grillora, acéptelo.</translation>
    </message>
    <message>
        <source>Licence agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Grillora Setup licence agreement

1. You may use Grillora Setup to set up and look after Grillora hubs that you own or are allowed to manage.

2. Grillora Setup sends the account details you enter to the Grillora account service, and the network name, password and settings you enter to your hub over its USB cable. On your computer it keeps only the hub device you chose and, while a firmware update is under way, a record of that update until it ends; never a password.

3. Loading firmware into a hub replaces the hub&apos;s own program. Keep the hub connected and powered until the update has finished.

4. Grillora Setup is provided as it is, without any warranty. To the extent the law allows, the maker is not liable for any damage that comes from using it.

By pressing Accept you agree to these terms.</source>
        <translation>Acuerdo de licencia de Grillora Setup

1. Puede usar Grillora Setup para configurar y mantener los hubs Grillora de su propiedad o que esté autorizado a administrar.

2. Grillora Setup envía los datos de cuenta que introduzca al servicio de cuentas de Grillora, y el nombre de red, la contraseña y los ajustes que introduzca a su hub a través de su cable USB. En su equipo solo guarda el dispositivo del hub que eligió y, mientras se actualiza el firmware, un registro de esa actualización hasta que termina; nunca una contraseña.

3. Cargar firmware en un hub sustituye el programa propio del hub. Mantenga el hub conectado y encendido hasta que termine la actualización.

4. Grillora Setup se proporciona tal cual, sin ninguna garantía. En la medida en que la ley lo permita, el fabricante no se hace responsable de ningún daño derivado de su uso.

Al pulsar Aceptar, acepta estas condiciones.</translation>
    </message>
</context>
<context>
    <name>EndOnSignals</name>
    <message>
        <source>The firmware update was stopped: the hub stays in its bootloader until its firmware is updated again.</source>
        <translation>La actualización del firmware se ha detenido: el hub se queda en su bootloader hasta que se vuelva a actualizar su firmware.</translation>
    </message>
</context>
<context>
    <name>FirmwareFile</name>
    <message>
        <source>The firmware file could not be read.</source>
        <translation>No se pudo leer el archivo de firmware.</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>El archivo de firmware está vacío.</translation>
    </message>
    <message>
        <source>The firmware file is not UTF-8 text.</source>
        <translation>El archivo de firmware no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The chosen item is not a file of its own (it is a folder, a device or a pipe). Choose the firmware file (grillora.hex).</source>
        <translation>El elemento elegido no es un archivo propiamente dicho (es una carpeta, un dispositivo o una tubería). Elija el archivo del firmware (grillora.hex).</translation>
    </message>
    <message>
        <source>The chosen file is larger than %1 MiB, much larger than a firmware file. Choose the firmware file (grillora.hex).</source>
        <translation>El archivo elegido ocupa más de %1 MiB, mucho más que un archivo de firmware. Elija el archivo del firmware (grillora.hex).</translation>
    </message>
</context>
<context>
    <name>FirmwareProgress</name>
    <message>
        <source>%1 of %2 lines sent</source>
        <translation>%1 de %2 líneas enviadas</translation>
    </message>
    <message>
        <source>%1 of %2 lines · about %3 s left</source>
        <translation>%1 de %2 líneas · quedan unos %3 s</translation>
    </message>
    <message>
        <source>%1 of %2 lines · about %3 min left</source>
        <translation>%1 de %2 líneas · quedan unos %3 min</translation>
    </message>
</context>
<context>
    <name>FirmwareVersionCheck</name>
    <message>
        <source>Your Grillora is updated with the latest version. There is no need to update.</source>
        <translation>Su Grillora ya tiene la última versión. No es necesario actualizarlo.</translation>
    </message>
    <message>
        <source>Latest Version Detected</source>
        <translation>Última versión detectada</translation>
    </message>
</context>
<context>
    <name>GrilloraAppDelegate</name>
    <message>
        <source>Operating System Upgrade Required</source>
        <translation>Se requiere actualizar el sistema operativo</translation>
    </message>
    <message>
        <source>Please update to MAC OS 10.9 and above to use Grillora setup Program</source>
        <translation>Actualice a MAC OS 10.9 o posterior para usar Grillora Setup</translation>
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
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;About Grillora Setup</source>
        <translation>&amp;Acerca de Grillora Setup</translation>
    </message>
    <message>
        <source>Copy &amp;diagnostics</source>
        <translation>Copiar &amp;diagnóstico</translation>
    </message>
    <message>
        <source>Diagnostics copied to the clipboard</source>
        <translation>Diagnóstico copiado al portapapeles</translation>
    </message>
</context>
<context>
    <name>HubConnectionControls</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Hub &amp;traffic</source>
        <translation>&amp;Tráfico del hub</translation>
    </message>
</context>
<context>
    <name>HubDeviceChooser</name>
    <message>
        <source>Hub device</source>
        <translation>Dispositivo del hub</translation>
    </message>
    <message>
        <source>No device chosen</source>
        <translation>Ningún dispositivo elegido</translation>
    </message>
    <message>
        <source>Hub &amp;device:</source>
        <translation>&amp;Dispositivo del hub:</translation>
    </message>
</context>
<context>
    <name>HubLineCheck</name>
    <message>
        <source>The hub cannot be reached</source>
        <translation>No se puede contactar con el hub</translation>
    </message>
    <message>
        <source>The hub is waiting in its bootloader</source>
        <translation>El hub está esperando en su cargador de arranque</translation>
    </message>
    <message>
        <source>The last firmware update of this hub did not finish, and the hub understands no other command until it has. In the Utilities tab, press Finish update.</source>
        <translation>La última actualización del firmware de este hub no terminó, y el hub no entiende ninguna otra orden hasta que termine. En la pestaña Utilidades, pulse Terminar la actualización.</translation>
    </message>
</context>
<context>
    <name>HubSettingRules</name>
    <message>
        <source>Please enter a valid SSID</source>
        <translation>Introduzca un SSID válido</translation>
    </message>
    <message>
        <source>Network SSID cannot be greater than 32 characters</source>
        <translation>El SSID de la red no puede tener más de 32 caracteres</translation>
    </message>
    <message>
        <source>SSID cannot have a &apos;$&apos; sign. You will need to change your routers Wifi SSID to not include the &apos;$&apos; sign</source>
        <translation>El SSID no puede contener el signo «$». Tendrá que cambiar el SSID Wi-Fi del router para que no lo incluya</translation>
    </message>
</context>
<context>
    <name>HubStatusText</name>
    <message>
        <source>No permission to open %1: ask the computer&apos;s administrator for the right to read and write it</source>
        <translation>Sin permiso para abrir %1: pida al administrador del equipo permiso de lectura y escritura</translation>
    </message>
    <message>
        <source>No hub adapter found: plug in the hub&apos;s USB cable, or choose its device</source>
        <translation>No se encontró el adaptador del hub: conecte el cable USB del hub o elija su dispositivo</translation>
    </message>
    <message>
        <source>No serial device found: plug in the hub&apos;s USB cable</source>
        <translation>No se encontró ningún dispositivo serie: conecte el cable USB del hub</translation>
    </message>
    <message>
        <source>Serial device %1: open</source>
        <translation>Dispositivo serie %1: abierto</translation>
    </message>
    <message>
        <source>Serial device %1: not open; the Register Grillora, Wifi Setup and Utilities tabs open it</source>
        <translation>Dispositivo serie %1: no abierto; lo abren las pestañas Registrar Grillora, Configurar Wi-Fi y Utilidades</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program, then select the tab again</source>
        <translation>%1 está en uso por otro programa: cierre ese programa y vuelva a seleccionar la pestaña</translation>
    </message>
    <message>
        <source>No device at %1: plug in the hub&apos;s USB cable</source>
        <translation>No hay ningún dispositivo en %1: conecte el cable USB del hub</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>The hub&apos;s USB adapter has no serial device: the Braille display service brltty has taken it; without a Braille display, remove brltty (sudo apt remove brltty), then plug the hub in again</source>
        <translation>El adaptador USB del hub no tiene dispositivo serie: el servicio de líneas braille brltty lo ha tomado; si no usa una línea braille, elimine brltty (sudo apt remove brltty) y vuelva a conectar el hub</translation>
    </message>
    <message>
        <source>No permission to open %1: add yourself to the group %2 (sudo adduser $USER %2), then log in again</source>
        <translation>Sin permiso para abrir %1: añádase al grupo %2 (sudo adduser $USER %2) y vuelva a iniciar sesión</translation>
    </message>
    <message>
        <source>No permission to open %1 yet: you are in the group %2, but this login began before you joined it; log out and in again</source>
        <translation>Aún sin permiso para abrir %1: está en el grupo %2, pero esta sesión comenzó antes de que se uniera; cierre la sesión y vuelva a iniciarla</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3): close that program (kill %3), then select the tab again</source>
        <translation>%1 está en uso por %2 (proceso %3): cierre ese programa (kill %3) y vuelva a seleccionar la pestaña</translation>
    </message>
    <message>
        <source>%1 is in use, probably by ModemManager looking for a modem: stop it (sudo systemctl stop ModemManager) or install the grillora-setup package, whose udev rule keeps it off the hub, then select the tab again</source>
        <translation>%1 está en uso, probablemente por ModemManager buscando un módem: deténgalo (sudo systemctl stop ModemManager) o instale el paquete grillora-setup, cuya regla udev lo mantiene alejado del hub, y vuelva a seleccionar la pestaña</translation>
    </message>
    <message>
        <source>%1 is not a serial device: choose the hub&apos;s device</source>
        <translation>%1 no es un dispositivo serie: elija el dispositivo del hub</translation>
    </message>
</context>
<context>
    <name>HubTrafficViewController</name>
    <message>
        <source>Hub traffic</source>
        <translation>Tráfico del hub</translation>
    </message>
    <message>
        <source>Hub traffic log</source>
        <translation>Registro de tráfico del hub</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>Copiar registro</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Save the hub traffic log</source>
        <translation>Guardar el registro de tráfico del hub</translation>
    </message>
    <message>
        <source>The log could not be saved</source>
        <translation>No se pudo guardar el registro</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Log copied to the clipboard</source>
        <translation>Registro copiado al portapapeles</translation>
    </message>
    <message>
        <source>Log saved to %1</source>
        <translation>Registro guardado en %1</translation>
    </message>
</context>
<context>
    <name>IntelHexCheck</name>
    <message>
        <source>Line %1: the line does not start with &quot;:&quot;. This file is not a complete firmware file.</source>
        <translation>Línea %1: la línea no empieza por «:». Este archivo no es un archivo de firmware completo.</translation>
    </message>
    <message>
        <source>Line %1: the record holds a character that is not a hexadecimal digit. This file is not a complete firmware file.</source>
        <translation>Línea %1: el registro contiene un carácter que no es un dígito hexadecimal. Este archivo no es un archivo de firmware completo.</translation>
    </message>
    <message>
        <source>Line %1: the record is too short. This file is not a complete firmware file.</source>
        <translation>Línea %1: el registro es demasiado corto. Este archivo no es un archivo de firmware completo.</translation>
    </message>
    <message>
        <source>Line %1: the record&apos;s length does not match its byte count. This file is not a complete firmware file.</source>
        <translation>Línea %1: la longitud del registro no coincide con su número de bytes. Este archivo no es un archivo de firmware completo.</translation>
    </message>
    <message>
        <source>Line %1: the checksum does not match. This file is not a complete firmware file.</source>
        <translation>Línea %1: la suma de comprobación no coincide. Este archivo no es un archivo de firmware completo.</translation>
    </message>
    <message>
        <source>Line %1: the record&apos;s type is unknown. This file is not a complete firmware file.</source>
        <translation>Línea %1: el tipo del registro es desconocido. Este archivo no es un archivo de firmware completo.</translation>
    </message>
    <message>
        <source>Line %1: the end-of-file record holds data. This file is not a complete firmware file.</source>
        <translation>Línea %1: el registro de fin de archivo contiene datos. Este archivo no es un archivo de firmware completo.</translation>
    </message>
    <message>
        <source>Line %1: the file goes on after its end-of-file record. This file is not a complete firmware file.</source>
        <translation>Línea %1: el archivo continúa después de su registro de fin de archivo. Este archivo no es un archivo de firmware completo.</translation>
    </message>
    <message>
        <source>Line %1: the file ends without the end-of-file record &quot;:00000001FF&quot;. This file is not a complete firmware file.</source>
        <translation>Línea %1: el archivo termina sin el registro de fin de archivo «:00000001FF». Este archivo no es un archivo de firmware completo.</translation>
    </message>
</context>
<context>
    <name>LoginViewController</name>
    <message>
        <source>Log In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Log in with your Grillora account, or register to create one.</source>
        <translation>Inicie sesión con su cuenta Grillora o regístrese para crear una.</translation>
    </message>
    <message>
        <source>Account ID or e-mail</source>
        <translation>ID de cuenta o correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Iniciando sesión</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Please enter Account ID or email</source>
        <translation>Introduzca el ID de cuenta o el correo electrónico</translation>
    </message>
    <message>
        <source>Please enter Password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>No se pudo conectar</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Invalid AccountID/Password</source>
        <translation>ID de cuenta o contraseña no válidos</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message numerus="yes">
        <source>%1
(%n more characters not shown)</source>
        <translation>
            <numerusform>%1
(%n carácter más no mostrado)</numerusform>
            <numerusform>%1
(%n caracteres más no mostrados)</numerusform>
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
        <translation>No se encontraron redes</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager no se está ejecutando</translation>
    </message>
    <message>
        <source>No Wi-Fi device found</source>
        <translation>No se encontró ningún dispositivo Wi-Fi</translation>
    </message>
    <message>
        <source>Could not read the nearby networks</source>
        <translation>No se pudieron leer las redes cercanas</translation>
    </message>
</context>
<context>
    <name>PaneAlerts</name>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Wi-Fi not connected</source>
        <translation>Wi-Fi no conectado</translation>
    </message>
    <message>
        <source>Please check your connection and try again</source>
        <translation>Compruebe su conexión e inténtelo de nuevo</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>unknown option: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]

Set up a Grillora hub: account, registration, Wi-Fi, status, settings, firmware.

Options:
  --help     Show this help and exit.
  --version  Show the version and exit.
</source>
        <translation>Uso: %1 [--help] [--version]

Configure un hub Grillora: cuenta, registro, Wi-Fi, estado, ajustes, firmware.

Opciones:
  --help     Muestra esta ayuda y sale.
  --version  Muestra la versión y sale.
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
        <translation>Versión %1
Servicio de cuentas: %2
Sitio de descargas: %3
Qt %4</translation>
    </message>
</context>
<context>
    <name>QuitDuringUpdate</name>
    <message>
        <source>The hub&apos;s firmware is being updated. Do you want to quit anyway?</source>
        <translation>Se está actualizando el firmware del hub. ¿Desea salir de todos modos?</translation>
    </message>
    <message>
        <source>If the program quits now, the hub&apos;s firmware is left incomplete and the hub may not start until its firmware is updated again.</source>
        <translation>Si sale ahora del programa, el firmware del hub quedará incompleto y es posible que el hub no arranque hasta que se vuelva a actualizar su firmware.</translation>
    </message>
</context>
<context>
    <name>RegisterGrilloraViewController</name>
    <message>
        <source>Register Grillora</source>
        <translation>Registrar Grillora</translation>
    </message>
    <message>
        <source>With the hub plugged in, give it a name and save it to register it to your account.</source>
        <translation>Con el hub conectado, asígnele un nombre y guárdelo para registrarlo en su cuenta.</translation>
    </message>
    <message>
        <source>Hub name</source>
        <translation>Nombre del hub</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Failed to Register your device. Please try again</source>
        <translation>No se pudo registrar el dispositivo. Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Device Successfully Registered. Proceed to WiFi Setup.</source>
        <translation>Dispositivo registrado correctamente. Continúe en Configurar Wi-Fi.</translation>
    </message>
</context>
<context>
    <name>RegistrationRules</name>
    <message>
        <source>Please name your Grillora</source>
        <translation>Asigne un nombre a su Grillora</translation>
    </message>
    <message>
        <source>Please save your account information first</source>
        <translation>Guarde primero los datos de su cuenta</translation>
    </message>
    <message>
        <source>Failed to retrieve Mac Address of the Grillora. Please try again</source>
        <translation>No se pudo obtener la dirección MAC del Grillora. Inténtelo de nuevo</translation>
    </message>
</context>
<context>
    <name>RequestFailure</name>
    <message>
        <source>The service&apos;s name could not be looked up: check that the computer is connected to the internet.</source>
        <translation>No se pudo resolver el nombre del servicio: compruebe que el ordenador está conectado a Internet.</translation>
    </message>
    <message>
        <source>The service refused the connection.</source>
        <translation>El servicio rechazó la conexión.</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>El servicio no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was refused: it has expired or is not valid yet. Check the computer&apos;s date and time.</source>
        <translation>Se rechazó el certificado del servicio: ha caducado o todavía no es válido. Compruebe la fecha y la hora del ordenador.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was refused: it was made for another name.</source>
        <translation>Se rechazó el certificado del servicio: se emitió para otro nombre.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was refused: it is not from a trusted authority.</source>
        <translation>Se rechazó el certificado del servicio: no procede de una autoridad de confianza.</translation>
    </message>
    <message>
        <source>A secure connection to the service could not be made.</source>
        <translation>No se pudo establecer una conexión segura con el servicio.</translation>
    </message>
    <message>
        <source>The connection ended before the service&apos;s whole answer had come.</source>
        <translation>La conexión terminó antes de que llegara la respuesta completa del servicio.</translation>
    </message>
    <message>
        <source>The service&apos;s answer could not be read.</source>
        <translation>No se pudo leer la respuesta del servicio.</translation>
    </message>
    <message>
        <source>The service answered with the error status %1.</source>
        <translation>El servicio respondió con el código de error %1.</translation>
    </message>
    <message>
        <source>The service&apos;s answer made no sense.</source>
        <translation>La respuesta del servicio no tenía sentido.</translation>
    </message>
    <message>
        <source>The request could not be sent as typed.</source>
        <translation>La solicitud no se pudo enviar tal como se escribió.</translation>
    </message>
</context>
<context>
    <name>SecurityTypes</name>
    <message>
        <source>Open</source>
        <translation>Abierta</translation>
    </message>
</context>
<context>
    <name>SerialDeviceIdentity</name>
    <message>
        <source>%1 (serial number %2) at %3</source>
        <translation>%1 (número de serie %2) en %3</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Serial number %1 at %2</source>
        <translation>Número de serie %1 en %2</translation>
    </message>
</context>
<context>
    <name>SettingsChecks</name>
    <message>
        <source>Passwod cannot be greater than 64 characters</source>
        <translation>La contraseña no puede tener más de 64 caracteres</translation>
    </message>
    <message>
        <source>Invalid Throttle Value</source>
        <translation>Valor de regulación no válido</translation>
    </message>
    <message>
        <source>Throttle should be between 20 and 90</source>
        <translation>La regulación debe estar entre 20 y 90</translation>
    </message>
</context>
<context>
    <name>SetupMenuViewController</name>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Datos de la cuenta</translation>
    </message>
    <message>
        <source>Register Grillora</source>
        <translation>Registrar Grillora</translation>
    </message>
    <message>
        <source>Wifi Setup</source>
        <translation>Configurar Wi-Fi</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Serial device status</source>
        <translation>Estado del dispositivo serie</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Updating the hub&apos;s firmware: the other tabs open again when it has finished</source>
        <translation>Actualizando el firmware del hub: las demás pestañas vuelven a abrirse cuando termine</translation>
    </message>
</context>
<context>
    <name>UnfinishedUpdateNotice</name>
    <message>
        <source>Finish update</source>
        <translation>Terminar la actualización</translation>
    </message>
    <message>
        <source>Forget this update</source>
        <translation>Olvidar esta actualización</translation>
    </message>
    <message>
        <source>Unfinished firmware update</source>
        <translation>Actualización del firmware sin terminar</translation>
    </message>
    <message>
        <source>The last firmware update of this hub did not finish: it started %1, and %2 of %3 lines had been sent. The hub may be waiting in its bootloader until Finish update sends the file again.</source>
        <translation>La última actualización del firmware de este hub no terminó: empezó el %1 y se habían enviado %2 de %3 líneas. Puede que el hub espere en su cargador de arranque hasta que Terminar la actualización vuelva a enviar el archivo.</translation>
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
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>Estado del hub</translation>
    </message>
    <message>
        <source>Power status</source>
        <translation>Estado de alimentación</translation>
    </message>
    <message>
        <source>ADC number</source>
        <translation>Número ADC</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Estado de conexión</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Wi-Fi firmware version</source>
        <translation>Versión de firmware Wi-Fi</translation>
    </message>
    <message>
        <source>Read network name</source>
        <translation>Leer nombre de red</translation>
    </message>
    <message>
        <source>Read network password</source>
        <translation>Leer contraseña de red</translation>
    </message>
    <message>
        <source>Read throttle</source>
        <translation>Leer regulación</translation>
    </message>
    <message>
        <source>Read temperature unit</source>
        <translation>Leer unidad de temperatura</translation>
    </message>
    <message>
        <source>Hub settings</source>
        <translation>Ajustes del hub</translation>
    </message>
    <message>
        <source>New network name</source>
        <translation>Nuevo nombre de red</translation>
    </message>
    <message>
        <source>Set network name</source>
        <translation>Cambiar nombre de red</translation>
    </message>
    <message>
        <source>New network password</source>
        <translation>Nueva contraseña de red</translation>
    </message>
    <message>
        <source>Set network password</source>
        <translation>Cambiar contraseña de red</translation>
    </message>
    <message>
        <source>New throttle</source>
        <translation>Nueva regulación</translation>
    </message>
    <message>
        <source>Set throttle</source>
        <translation>Cambiar regulación</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Set temperature unit</source>
        <translation>Cambiar unidad de temperatura</translation>
    </message>
    <message>
        <source>Reset and firmware</source>
        <translation>Reinicio y firmware</translation>
    </message>
    <message>
        <source>Reset hub</source>
        <translation>Reiniciar hub</translation>
    </message>
    <message>
        <source>Reset modem</source>
        <translation>Reiniciar módem</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Firmware upload</source>
        <translation>Carga de firmware</translation>
    </message>
    <message>
        <source>Waiting for the hub</source>
        <translation>Esperando al hub</translation>
    </message>
    <message>
        <source>Does the Grillora screen display &apos;PC Connected...&apos; ?</source>
        <translation>¿La pantalla del Grillora muestra «PC Connected...»?</translation>
    </message>
    <message>
        <source>You must have downloaded the update file(grillora.hex) from %1 downloads before proceeding. Do you want to proceed with updating the Grillora Firmware?</source>
        <translation>Antes de continuar, debe haber descargado el archivo de actualización (grillora.hex) de la sección de descargas de %1. ¿Desea actualizar el firmware del Grillora?</translation>
    </message>
    <message>
        <source>Choose the firmware file (grillora.hex)</source>
        <translation>Elija el archivo de firmware (grillora.hex)</translation>
    </message>
    <message>
        <source>Encountered problem with entering bootloader</source>
        <translation>Problema al entrar en el cargador de arranque</translation>
    </message>
    <message>
        <source>Encountered problem with uploading data</source>
        <translation>Problema al cargar los datos</translation>
    </message>
    <message>
        <source>Problem encountered during final bootloader sequence</source>
        <translation>Problema en la secuencia final del cargador de arranque</translation>
    </message>
    <message>
        <source>The hub has not answered an earlier request yet. Wait for its answer, then update the firmware again.</source>
        <translation>El hub aún no ha respondido a una solicitud anterior. Espere su respuesta y vuelva a actualizar el firmware.</translation>
    </message>
    <message>
        <source>Finished Resetting Device</source>
        <translation>Dispositivo reiniciado</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Finished Resetting Modem</source>
        <translation>Módem reiniciado</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>ADC version number</source>
        <translation>Número de versión ADC</translation>
    </message>
    <message>
        <source>Grillora is Connected to your WIFI Network</source>
        <translation>El Grillora está conectado a su red Wi-Fi</translation>
    </message>
    <message>
        <source>Device Firmware Version</source>
        <translation>Versión de firmware del dispositivo</translation>
    </message>
    <message>
        <source>Wifi Firmware Version</source>
        <translation>Versión de firmware Wi-Fi</translation>
    </message>
    <message>
        <source>Throttle is displayed</source>
        <translation>Regulación actual</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to enter bootloader mode</source>
        <translation>No se pudo entrar en el modo de cargador de arranque</translation>
    </message>
    <message>
        <source>Failed to upload data</source>
        <translation>No se pudieron cargar los datos</translation>
    </message>
    <message>
        <source>Finished Updating Firmware</source>
        <translation>Firmware actualizado</translation>
    </message>
    <message>
        <source>Do you want to send it to the hub anyway?</source>
        <translation>¿Desea enviarlo al hub de todos modos?</translation>
    </message>
    <message>
        <source>Sets the hub&apos;s throttle, a whole number. Throttle should be between 20 and 90</source>
        <translation>Ajusta la regulación del hub, un número entero. La regulación debe estar entre 20 y 90</translation>
    </message>
    <message numerus="yes">
        <source>%n answers came while the alert before was up; this is the last of them.</source>
        <translation>
            <numerusform>Llegó %n respuesta mientras la alerta anterior estaba abierta; esta es la última.</numerusform>
            <numerusform>Llegaron %n respuestas mientras la alerta anterior estaba abierta; esta es la última.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

%n answers came while the alert before was up; this is the last of them.</source>
        <translation>
            <numerusform>%1

Llegó %n respuesta mientras la alerta anterior estaba abierta; esta es la última.</numerusform>
            <numerusform>%1

Llegaron %n respuestas mientras la alerta anterior estaba abierta; esta es la última.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating the hub&apos;s firmware</source>
        <translation>Actualizando el firmware del hub</translation>
    </message>
    <message>
        <source>The firmware file changed or went away after it was chosen. Choose it again.</source>
        <translation>El archivo del firmware cambió o desapareció después de elegirlo. Elíjalo de nuevo.</translation>
    </message>
    <message>
        <source>The firmware file of the unfinished update is gone or has changed since. Choose the firmware file (grillora.hex) again.</source>
        <translation>El archivo del firmware de la actualización sin terminar ha desaparecido o ha cambiado desde entonces. Elija de nuevo el archivo del firmware (grillora.hex).</translation>
    </message>
    <message>
        <source>The hub did not answer after the update</source>
        <translation>El hub no respondió después de la actualización</translation>
    </message>
    <message>
        <source>Its new firmware may not have started. Unplug the hub and plug it in again, then press Finish update.</source>
        <translation>Puede que su nuevo firmware no haya arrancado. Desconecte el hub y vuelva a conectarlo, y luego pulse Terminar la actualización.</translation>
    </message>
    <message>
        <source>Waiting for the hub to answer with its new firmware (try %1 of %2)</source>
        <translation>Esperando la respuesta del hub con su nuevo firmware (intento %1 de %2)</translation>
    </message>
    <message>
        <source>The hub now runs firmware version %1.</source>
        <translation>El hub funciona ahora con la versión %1 del firmware.</translation>
    </message>
    <message>
        <source>The hub now runs firmware version %1, the latest release.</source>
        <translation>El hub funciona ahora con la versión %1 del firmware, la más reciente.</translation>
    </message>
    <message>
        <source>The hub now runs firmware version %1; the latest release is %2.</source>
        <translation>El hub funciona ahora con la versión %1 del firmware; la más reciente es la %2.</translation>
    </message>
    <message>
        <source>Forget the unfinished firmware update?</source>
        <translation>¿Olvidar la actualización del firmware sin terminar?</translation>
    </message>
    <message>
        <source>The hub may not start until its firmware has been updated again.</source>
        <translation>Puede que el hub no arranque hasta que se vuelva a actualizar su firmware.</translation>
    </message>
    <message>
        <source>The record of the unfinished update could not be removed: %1</source>
        <translation>No se pudo eliminar el registro de la actualización sin terminar: %1</translation>
    </message>
</context>
<context>
    <name>WifiSettingsChecks</name>
    <message>
        <source>Wifi Password cannot have a &apos;$&apos; sign. You will need to change your routers Wifi Password to not include the &apos;$&apos; sign</source>
        <translation>La contraseña Wi-Fi no puede contener el signo «$». Tendrá que cambiar la contraseña Wi-Fi del router para que no lo incluya</translation>
    </message>
    <message>
        <source>Password cannot be greater than 64 characters</source>
        <translation>La contraseña no puede tener más de 64 caracteres</translation>
    </message>
    <message>
        <source>Please select a Security Type</source>
        <translation>Seleccione un tipo de seguridad</translation>
    </message>
    <message>
        <source>Please Enter WEP Key</source>
        <translation>Introduzca la clave WEP</translation>
    </message>
</context>
<context>
    <name>WifiSetupViewController</name>
    <message>
        <source>Wifi Setup</source>
        <translation>Configurar Wi-Fi</translation>
    </message>
    <message>
        <source>Choose the home network the hub is to join, then send its name, security type and password or WEP key to the hub.</source>
        <translation>Elija la red doméstica a la que se unirá el hub y envíele su nombre, tipo de seguridad y contraseña o clave WEP.</translation>
    </message>
    <message>
        <source>Nearby networks</source>
        <translation>Redes cercanas</translation>
    </message>
    <message>
        <source>Looking for networks…</source>
        <translation>Buscando redes…</translation>
    </message>
    <message>
        <source>Use selected network</source>
        <translation>Usar red seleccionada</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Nombre de red</translation>
    </message>
    <message>
        <source>Send network name</source>
        <translation>Enviar nombre de red</translation>
    </message>
    <message>
        <source>Check network name</source>
        <translation>Comprobar nombre de red</translation>
    </message>
    <message>
        <source>Security type</source>
        <translation>Tipo de seguridad</translation>
    </message>
    <message>
        <source>Send security type</source>
        <translation>Enviar tipo de seguridad</translation>
    </message>
    <message>
        <source>Network password</source>
        <translation>Contraseña de red</translation>
    </message>
    <message>
        <source>Send password</source>
        <translation>Enviar contraseña</translation>
    </message>
    <message>
        <source>Check password</source>
        <translation>Comprobar contraseña</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>Clave WEP</translation>
    </message>
    <message>
        <source>Send WEP key</source>
        <translation>Enviar clave WEP</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Comprobar conexión</translation>
    </message>
    <message>
        <source>Reset hub</source>
        <translation>Reiniciar hub</translation>
    </message>
    <message>
        <source>Waiting for the hub</source>
        <translation>Esperando al hub</translation>
    </message>
    <message>
        <source>Finished Resetting Device</source>
        <translation>Dispositivo reiniciado</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
</context>
</TS>
