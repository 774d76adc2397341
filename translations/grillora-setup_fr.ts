<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccessPointSecurity</name>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Secured</source>
        <translation>Sécurisé</translation>
    </message>
</context>
<context>
    <name>AccountInfoViewController</name>
    <message>
        <source>Account Information</source>
        <translation>Informations du compte</translation>
    </message>
    <message>
        <source>Creating a new account: choose an account ID, the name you will log in with, and fill in your details. Every field is needed except Name and Address line 2. Press Save to create the account.</source>
        <translation>Création d&apos;un compte&#xa0;: choisissez un identifiant de compte, le nom avec lequel vous vous connecterez, et renseignez vos coordonnées. Tous les champs sont obligatoires, sauf Nom et Complément d&apos;adresse. Appuyez sur Enregistrer pour créer le compte.</translation>
    </message>
    <message>
        <source>Account details</source>
        <translation>Détails du compte</translation>
    </message>
    <message>
        <source>Account ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Account ID help</source>
        <translation>Aide sur l&apos;identifiant</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password help</source>
        <translation>Aide sur le mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Guest password</source>
        <translation>Mot de passe invité</translation>
    </message>
    <message>
        <source>Guest password help</source>
        <translation>Aide sur le mot de passe invité</translation>
    </message>
    <message>
        <source>Confirm guest password</source>
        <translation>Confirmer le mot de passe invité</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address line 2</source>
        <translation>Complément d&apos;adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Could not load your account information. Please try again</source>
        <translation>Impossible de charger les informations de votre compte. Veuillez réessayer</translation>
    </message>
    <message>
        <source>Please log in again to change your account information</source>
        <translation>Veuillez vous reconnecter pour modifier les informations de votre compte</translation>
    </message>
    <message>
        <source>Failed to Save. Please Try Again</source>
        <translation>Échec de l&apos;enregistrement. Veuillez réessayer</translation>
    </message>
    <message>
        <source>This Account ID already exists. Please enter another Account ID</source>
        <translation>Cet identifiant de compte existe déjà. Veuillez en saisir un autre</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Opération réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Account Information Saved Successfully. Proceed to Register Grillora</source>
        <translation>Informations du compte enregistrées. Passez à l&apos;onglet Associer le Grillora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The account ID is created by the user. It must be letters and/or numbers with no spaces.</source>
        <translation>Vous choisissez vous-même l&apos;identifiant de compte. Il ne doit contenir que des lettres et/ou des chiffres, sans espaces.</translation>
    </message>
    <message>
        <source>Password must be greater than 5 characters.</source>
        <translation>Le mot de passe doit comporter plus de 5 caractères.</translation>
    </message>
    <message>
        <source>Guest password must be greater than 5 characters.</source>
        <translation>Le mot de passe invité doit comporter plus de 5 caractères.</translation>
    </message>
</context>
<context>
    <name>AccountSaveChecks</name>
    <message>
        <source>Please enter Account ID</source>
        <translation>Veuillez saisir l&apos;identifiant de compte</translation>
    </message>
    <message>
        <source>Account ID cannot have spaces</source>
        <translation>L&apos;identifiant de compte ne doit pas contenir d&apos;espaces</translation>
    </message>
    <message>
        <source>Please Enter a Password</source>
        <translation>Veuillez saisir un mot de passe</translation>
    </message>
    <message>
        <source>Please Enter Guest Password</source>
        <translation>Veuillez saisir le mot de passe invité</translation>
    </message>
    <message>
        <source>Please Enter an Email</source>
        <translation>Veuillez saisir une adresse e-mail</translation>
    </message>
    <message>
        <source>Passwords do not match. Please re-enter the Passwords</source>
        <translation>Les mots de passe ne correspondent pas. Veuillez les saisir à nouveau</translation>
    </message>
    <message>
        <source>Guest Passwords do not match.Please re-enter the passwords</source>
        <translation>Les mots de passe invité ne correspondent pas. Veuillez les saisir à nouveau</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters long</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères</translation>
    </message>
    <message>
        <source>GuestPassword must be at least 6 characters long</source>
        <translation>Le mot de passe invité doit comporter au moins 6 caractères</translation>
    </message>
    <message>
        <source>Guest Passwords cannot be the same as password.Please re-enter the passwords</source>
        <translation>Le mot de passe invité doit être différent du mot de passe. Veuillez les saisir à nouveau</translation>
    </message>
    <message>
        <source>Please Enter Your Address</source>
        <translation>Veuillez saisir votre adresse</translation>
    </message>
    <message>
        <source>Please Enter Your City Name</source>
        <translation>Veuillez saisir votre ville</translation>
    </message>
    <message>
        <source>Please Enter your State Name</source>
        <translation>Veuillez saisir votre région</translation>
    </message>
    <message>
        <source>Please Enter your Country</source>
        <translation>Veuillez saisir votre pays</translation>
    </message>
    <message>
        <source>Please Enter your ZipCode</source>
        <translation>Veuillez saisir votre code postal</translation>
    </message>
</context>
<context>
    <name>ChosenFirmwareReading</name>
    <message>
        <source>Reading and checking the firmware file %1</source>
        <translation>Lecture et vérification du fichier du micrologiciel %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>EULAWindowViewController</name>
    <message>
        <source>Licence Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Please read the licence agreement. To create an account and set up your Grillora, accept it.</source>
        <translation>Veuillez lire le contrat de licence. Pour créer un compte et configurer votre Grillora, acceptez-le.</translation>
    </message>
    <message>
        <source>Licence agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Grillora Setup licence agreement

1. You may use Grillora Setup to set up and look after Grillora hubs that you own or are allowed to manage.

2. Grillora Setup sends the account details you enter to the Grillora account service, and the network name, password and settings you enter to your hub over its USB cable. On your computer it keeps only the hub device you chose and, while a firmware update is under way, a record of that update until it ends; never a password.

3. Loading firmware into a hub replaces the hub&apos;s own program. Keep the hub connected and powered until the update has finished.

4. Grillora Setup is provided as it is, without any warranty. To the extent the law allows, the maker is not liable for any damage that comes from using it.

By pressing Accept you agree to these terms.</source>
        <translation>Contrat de licence de Grillora Setup

1. Vous pouvez utiliser Grillora Setup pour configurer et entretenir les hubs Grillora qui vous appartiennent ou que vous êtes autorisé à gérer.

2. Grillora Setup envoie les informations de compte que vous saisissez au service de comptes Grillora, et le nom du réseau, le mot de passe et les réglages que vous saisissez à votre hub par son câble USB. Sur votre ordinateur, il ne conserve que le périphérique du hub que vous avez choisi et, pendant une mise à jour du micrologiciel, une trace de cette mise à jour jusqu&apos;à sa fin&#xa0;; jamais un mot de passe.

3. Le chargement d&apos;un micrologiciel dans un hub remplace le programme interne du hub. Laissez le hub connecté et sous tension jusqu&apos;à la fin de la mise à jour.

4. Grillora Setup est fourni tel quel, sans aucune garantie. Dans les limites autorisées par la loi, le fabricant décline toute responsabilité pour les dommages résultant de son utilisation.

En appuyant sur Accepter, vous acceptez ces conditions.</translation>
    </message>
</context>
<context>
    <name>EndOnSignals</name>
    <message>
        <source>The firmware update was stopped: the hub stays in its bootloader until its firmware is updated again.</source>
        <translation>La mise à jour du micrologiciel a été arrêtée&#xa0;: le hub reste en mode bootloader jusqu&apos;à ce que son micrologiciel soit de nouveau mis à jour.</translation>
    </message>
</context>
<context>
    <name>FirmwareFile</name>
    <message>
        <source>The firmware file could not be read.</source>
        <translation>Impossible de lire le fichier du micrologiciel.</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Le fichier du micrologiciel est vide.</translation>
    </message>
    <message>
        <source>The firmware file is not UTF-8 text.</source>
        <translation>Le fichier du micrologiciel n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The chosen item is not a file of its own (it is a folder, a device or a pipe). Choose the firmware file (grillora.hex).</source>
        <translation>L&apos;élément choisi n&apos;est pas un fichier à part entière (c&apos;est un dossier, un périphérique ou un tube). Choisissez le fichier du micrologiciel (grillora.hex).</translation>
    </message>
    <message>
        <source>The chosen file is larger than %1 MiB, much larger than a firmware file. Choose the firmware file (grillora.hex).</source>
        <translation>Le fichier choisi dépasse %1 Mio, bien plus qu&apos;un fichier de micrologiciel. Choisissez le fichier du micrologiciel (grillora.hex).</translation>
    </message>
</context>
<context>
    <name>FirmwareProgress</name>
    <message>
        <source>%1 of %2 lines sent</source>
        <translation>%1 lignes sur %2 envoyées</translation>
    </message>
    <message>
        <source>%1 of %2 lines · about %3 s left</source>
        <translation>%1 lignes sur %2 · encore %3 s environ</translation>
    </message>
    <message>
        <source>%1 of %2 lines · about %3 min left</source>
        <translation>%1 lignes sur %2 · encore %3 min environ</translation>
    </message>
</context>
<context>
    <name>FirmwareVersionCheck</name>
    <message>
        <source>Your Grillora is updated with the latest version. There is no need to update.</source>
        <translation>Votre Grillora dispose déjà de la dernière version. Aucune mise à jour n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>Latest Version Detected</source>
        <translation>Dernière version détectée</translation>
    </message>
</context>
<context>
    <name>GrilloraAppDelegate</name>
    <message>
        <source>Operating System Upgrade Required</source>
        <translation>Mise à jour du système d&apos;exploitation requise</translation>
    </message>
    <message>
        <source>Please update to MAC OS 10.9 and above to use Grillora setup Program</source>
        <translation>Veuillez passer à MAC OS 10.9 ou version ultérieure pour utiliser Grillora Setup</translation>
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
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;About Grillora Setup</source>
        <translation>À &amp;propos de Grillora Setup</translation>
    </message>
    <message>
        <source>Copy &amp;diagnostics</source>
        <translation>Copier les &amp;diagnostics</translation>
    </message>
    <message>
        <source>Diagnostics copied to the clipboard</source>
        <translation>Diagnostics copiés dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>HubConnectionControls</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Hub &amp;traffic</source>
        <translation>&amp;Trafic du hub</translation>
    </message>
</context>
<context>
    <name>HubDeviceChooser</name>
    <message>
        <source>Hub device</source>
        <translation>Périphérique du hub</translation>
    </message>
    <message>
        <source>No device chosen</source>
        <translation>Aucun périphérique choisi</translation>
    </message>
    <message>
        <source>Hub &amp;device:</source>
        <translation>&amp;Périphérique du hub&#xa0;:</translation>
    </message>
</context>
<context>
    <name>HubLineCheck</name>
    <message>
        <source>The hub cannot be reached</source>
        <translation>Impossible de joindre le hub</translation>
    </message>
    <message>
        <source>The hub is waiting in its bootloader</source>
        <translation>Le hub attend dans son chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>The last firmware update of this hub did not finish, and the hub understands no other command until it has. In the Utilities tab, press Finish update.</source>
        <translation>La dernière mise à jour du micrologiciel de ce hub n&apos;est pas terminée, et le hub ne comprend aucune autre commande tant qu&apos;elle ne l&apos;est pas. Dans l&apos;onglet Utilitaires, appuyez sur Terminer la mise à jour.</translation>
    </message>
</context>
<context>
    <name>HubSettingRules</name>
    <message>
        <source>Please enter a valid SSID</source>
        <translation>Veuillez saisir un SSID valide</translation>
    </message>
    <message>
        <source>Network SSID cannot be greater than 32 characters</source>
        <translation>Le SSID du réseau ne peut pas dépasser 32 caractères</translation>
    </message>
    <message>
        <source>SSID cannot have a &apos;$&apos; sign. You will need to change your routers Wifi SSID to not include the &apos;$&apos; sign</source>
        <translation>Le SSID ne peut pas contenir le signe «&#xa0;$&#xa0;». Vous devrez modifier le SSID Wi-Fi de votre routeur pour qu&apos;il ne contienne pas le signe «&#xa0;$&#xa0;»</translation>
    </message>
</context>
<context>
    <name>HubStatusText</name>
    <message>
        <source>No permission to open %1: ask the computer&apos;s administrator for the right to read and write it</source>
        <translation>Pas d&apos;autorisation pour ouvrir %1&#xa0;: demandez à l&apos;administrateur de l&apos;ordinateur le droit de le lire et d&apos;y écrire</translation>
    </message>
    <message>
        <source>No hub adapter found: plug in the hub&apos;s USB cable, or choose its device</source>
        <translation>Aucun adaptateur de hub trouvé&#xa0;: branchez le câble USB du hub ou choisissez son périphérique</translation>
    </message>
    <message>
        <source>No serial device found: plug in the hub&apos;s USB cable</source>
        <translation>Aucun périphérique série trouvé&#xa0;: branchez le câble USB du hub</translation>
    </message>
    <message>
        <source>Serial device %1: open</source>
        <translation>Périphérique série %1&#xa0;: ouvert</translation>
    </message>
    <message>
        <source>Serial device %1: not open; the Register Grillora, Wifi Setup and Utilities tabs open it</source>
        <translation>Périphérique série %1&#xa0;: non ouvert&#xa0;; les onglets Associer le Grillora, Configuration Wi-Fi et Utilitaires l&apos;ouvrent</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program, then select the tab again</source>
        <translation>%1 est utilisé par un autre programme&#xa0;: fermez ce programme, puis sélectionnez à nouveau l&apos;onglet</translation>
    </message>
    <message>
        <source>No device at %1: plug in the hub&apos;s USB cable</source>
        <translation>Aucun périphérique sur %1&#xa0;: branchez le câble USB du hub</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The hub&apos;s USB adapter has no serial device: the Braille display service brltty has taken it; without a Braille display, remove brltty (sudo apt remove brltty), then plug the hub in again</source>
        <translation>L&apos;adaptateur USB du hub n&apos;a pas de périphérique série&#xa0;: le service d&apos;afficheur braille brltty l&apos;a pris&#xa0;; sans afficheur braille, supprimez brltty (sudo apt remove brltty), puis rebranchez le hub</translation>
    </message>
    <message>
        <source>No permission to open %1: add yourself to the group %2 (sudo adduser $USER %2), then log in again</source>
        <translation>Pas d&apos;autorisation pour ouvrir %1&#xa0;: ajoutez-vous au groupe %2 (sudo adduser $USER %2), puis reconnectez-vous</translation>
    </message>
    <message>
        <source>No permission to open %1 yet: you are in the group %2, but this login began before you joined it; log out and in again</source>
        <translation>Pas encore d&apos;autorisation pour ouvrir %1&#xa0;: vous êtes dans le groupe %2, mais cette session a commencé avant que vous le rejoigniez&#xa0;; déconnectez-vous et reconnectez-vous</translation>
    </message>
    <message>
        <source>%1 is in use by %2 (process %3): close that program (kill %3), then select the tab again</source>
        <translation>%1 est utilisé par %2 (processus %3)&#xa0;: fermez ce programme (kill %3), puis sélectionnez à nouveau l&apos;onglet</translation>
    </message>
    <message>
        <source>%1 is in use, probably by ModemManager looking for a modem: stop it (sudo systemctl stop ModemManager) or install the grillora-setup package, whose udev rule keeps it off the hub, then select the tab again</source>
        <translation>%1 est utilisé, probablement par ModemManager qui cherche un modem&#xa0;: arrêtez-le (sudo systemctl stop ModemManager) ou installez le paquet grillora-setup, dont la règle udev le tient à l&apos;écart du hub, puis sélectionnez à nouveau l&apos;onglet</translation>
    </message>
    <message>
        <source>%1 is not a serial device: choose the hub&apos;s device</source>
        <translation>%1 n’est pas un périphérique série : choisissez le périphérique du hub</translation>
    </message>
</context>
<context>
    <name>HubTrafficViewController</name>
    <message>
        <source>Hub traffic</source>
        <translation>Trafic du hub</translation>
    </message>
    <message>
        <source>Hub traffic log</source>
        <translation>Journal du trafic du hub</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>Copier le journal</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Save the hub traffic log</source>
        <translation>Enregistrer le journal du trafic du hub</translation>
    </message>
    <message>
        <source>The log could not be saved</source>
        <translation>Impossible d&apos;enregistrer le journal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Log copied to the clipboard</source>
        <translation>Journal copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Log saved to %1</source>
        <translation>Journal enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>IntelHexCheck</name>
    <message>
        <source>Line %1: the line does not start with &quot;:&quot;. This file is not a complete firmware file.</source>
        <translation>Ligne %1&#xa0;: la ligne ne commence pas par «&#xa0;:&#xa0;». Ce fichier n&apos;est pas un fichier de micrologiciel complet.</translation>
    </message>
    <message>
        <source>Line %1: the record holds a character that is not a hexadecimal digit. This file is not a complete firmware file.</source>
        <translation>Ligne %1&#xa0;: l&apos;enregistrement contient un caractère qui n&apos;est pas un chiffre hexadécimal. Ce fichier n&apos;est pas un fichier de micrologiciel complet.</translation>
    </message>
    <message>
        <source>Line %1: the record is too short. This file is not a complete firmware file.</source>
        <translation>Ligne %1&#xa0;: l&apos;enregistrement est trop court. Ce fichier n&apos;est pas un fichier de micrologiciel complet.</translation>
    </message>
    <message>
        <source>Line %1: the record&apos;s length does not match its byte count. This file is not a complete firmware file.</source>
        <translation>Ligne %1&#xa0;: la longueur de l&apos;enregistrement ne correspond pas à son nombre d&apos;octets. Ce fichier n&apos;est pas un fichier de micrologiciel complet.</translation>
    </message>
    <message>
        <source>Line %1: the checksum does not match. This file is not a complete firmware file.</source>
        <translation>Ligne %1&#xa0;: la somme de contrôle ne correspond pas. Ce fichier n&apos;est pas un fichier de micrologiciel complet.</translation>
    </message>
    <message>
        <source>Line %1: the record&apos;s type is unknown. This file is not a complete firmware file.</source>
        <translation>Ligne %1&#xa0;: le type de l&apos;enregistrement est inconnu. Ce fichier n&apos;est pas un fichier de micrologiciel complet.</translation>
    </message>
    <message>
        <source>Line %1: the end-of-file record holds data. This file is not a complete firmware file.</source>
        <translation>Ligne %1&#xa0;: l&apos;enregistrement de fin de fichier contient des données. Ce fichier n&apos;est pas un fichier de micrologiciel complet.</translation>
    </message>
    <message>
        <source>Line %1: the file goes on after its end-of-file record. This file is not a complete firmware file.</source>
        <translation>Ligne %1&#xa0;: le fichier continue après son enregistrement de fin de fichier. Ce fichier n&apos;est pas un fichier de micrologiciel complet.</translation>
    </message>
    <message>
        <source>Line %1: the file ends without the end-of-file record &quot;:00000001FF&quot;. This file is not a complete firmware file.</source>
        <translation>Ligne %1&#xa0;: le fichier se termine sans l&apos;enregistrement de fin de fichier «&#xa0;:00000001FF&#xa0;». Ce fichier n&apos;est pas un fichier de micrologiciel complet.</translation>
    </message>
</context>
<context>
    <name>LoginViewController</name>
    <message>
        <source>Log In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Log in with your Grillora account, or register to create one.</source>
        <translation>Connectez-vous avec votre compte Grillora, ou inscrivez-vous pour en créer un.</translation>
    </message>
    <message>
        <source>Account ID or e-mail</source>
        <translation>Identifiant ou e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Please enter Account ID or email</source>
        <translation>Veuillez saisir l&apos;identifiant ou l&apos;e-mail</translation>
    </message>
    <message>
        <source>Please enter Password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Could not connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>Invalid AccountID/Password</source>
        <translation>Identifiant ou mot de passe incorrect</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log In</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message numerus="yes">
        <source>%1
(%n more characters not shown)</source>
        <translation>
            <numerusform>%1
(%n caractère de plus non affiché)</numerusform>
            <numerusform>%1
(%n caractères de plus non affichés)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NetworkList</name>
    <message>
        <source>%1 (%2%, %3)</source>
        <comment>network name, signal strength in per cent, security</comment>
        <translation>%1 (%2&#xa0;%, %3)</translation>
    </message>
    <message>
        <source>No networks found</source>
        <translation>Aucun réseau trouvé</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager n&apos;est pas en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>No Wi-Fi device found</source>
        <translation>Aucun périphérique Wi-Fi trouvé</translation>
    </message>
    <message>
        <source>Could not read the nearby networks</source>
        <translation>Impossible de lire les réseaux à proximité</translation>
    </message>
</context>
<context>
    <name>PaneAlerts</name>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Wi-Fi not connected</source>
        <translation>Wi-Fi non connecté</translation>
    </message>
    <message>
        <source>Please check your connection and try again</source>
        <translation>Veuillez vérifier votre connexion et réessayer</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>unknown option: %1</source>
        <translation>option inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argument inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]

Set up a Grillora hub: account, registration, Wi-Fi, status, settings, firmware.

Options:
  --help     Show this help and exit.
  --version  Show the version and exit.
</source>
        <translation>Utilisation&#xa0;: %1 [--help] [--version]

Configurer un hub Grillora&#xa0;: compte, association, Wi-Fi, état, réglages, micrologiciel.

Options&#xa0;:
  --help     Afficher cette aide et quitter.
  --version  Afficher la version et quitter.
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
Service de comptes&#xa0;: %2
Site de téléchargement&#xa0;: %3
Qt %4</translation>
    </message>
</context>
<context>
    <name>QuitDuringUpdate</name>
    <message>
        <source>The hub&apos;s firmware is being updated. Do you want to quit anyway?</source>
        <translation>Le micrologiciel du hub est en cours de mise à jour. Voulez-vous quand même quitter&#xa0;?</translation>
    </message>
    <message>
        <source>If the program quits now, the hub&apos;s firmware is left incomplete and the hub may not start until its firmware is updated again.</source>
        <translation>Si le programme se ferme maintenant, le micrologiciel du hub restera incomplet et le hub risque de ne plus démarrer tant que son micrologiciel n&apos;aura pas été mis à jour de nouveau.</translation>
    </message>
</context>
<context>
    <name>RegisterGrilloraViewController</name>
    <message>
        <source>Register Grillora</source>
        <translation>Associer le Grillora</translation>
    </message>
    <message>
        <source>With the hub plugged in, give it a name and save it to register it to your account.</source>
        <translation>Le hub étant branché, donnez-lui un nom et appuyez sur Enregistrer pour l&apos;associer à votre compte.</translation>
    </message>
    <message>
        <source>Hub name</source>
        <translation>Nom du hub</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Failed to Register your device. Please try again</source>
        <translation>Échec de l&apos;association de votre appareil. Veuillez réessayer</translation>
    </message>
    <message>
        <source>Device Successfully Registered. Proceed to WiFi Setup.</source>
        <translation>Appareil associé à votre compte. Passez à la configuration Wi-Fi.</translation>
    </message>
</context>
<context>
    <name>RegistrationRules</name>
    <message>
        <source>Please name your Grillora</source>
        <translation>Veuillez donner un nom à votre Grillora</translation>
    </message>
    <message>
        <source>Please save your account information first</source>
        <translation>Veuillez d&apos;abord enregistrer les informations de votre compte</translation>
    </message>
    <message>
        <source>Failed to retrieve Mac Address of the Grillora. Please try again</source>
        <translation>Impossible d&apos;obtenir l&apos;adresse MAC du Grillora. Veuillez réessayer</translation>
    </message>
</context>
<context>
    <name>RequestFailure</name>
    <message>
        <source>The service&apos;s name could not be looked up: check that the computer is connected to the internet.</source>
        <translation>Le nom du service n&apos;a pas pu être résolu&#xa0;: vérifiez que l&apos;ordinateur est connecté à Internet.</translation>
    </message>
    <message>
        <source>The service refused the connection.</source>
        <translation>Le service a refusé la connexion.</translation>
    </message>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Le service n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was refused: it has expired or is not valid yet. Check the computer&apos;s date and time.</source>
        <translation>Le certificat du service a été refusé&#xa0;: il a expiré ou n&apos;est pas encore valide. Vérifiez la date et l&apos;heure de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was refused: it was made for another name.</source>
        <translation>Le certificat du service a été refusé&#xa0;: il a été établi pour un autre nom.</translation>
    </message>
    <message>
        <source>The service&apos;s certificate was refused: it is not from a trusted authority.</source>
        <translation>Le certificat du service a été refusé&#xa0;: il ne provient pas d&apos;une autorité de confiance.</translation>
    </message>
    <message>
        <source>A secure connection to the service could not be made.</source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec le service.</translation>
    </message>
    <message>
        <source>The connection ended before the service&apos;s whole answer had come.</source>
        <translation>La connexion s&apos;est terminée avant que la réponse complète du service soit arrivée.</translation>
    </message>
    <message>
        <source>The service&apos;s answer could not be read.</source>
        <translation>La réponse du service n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The service answered with the error status %1.</source>
        <translation>Le service a répondu avec le code d&apos;erreur %1.</translation>
    </message>
    <message>
        <source>The service&apos;s answer made no sense.</source>
        <translation>La réponse du service était incompréhensible.</translation>
    </message>
    <message>
        <source>The request could not be sent as typed.</source>
        <translation>La demande n&apos;a pas pu être envoyée telle qu&apos;elle a été saisie.</translation>
    </message>
</context>
<context>
    <name>SecurityTypes</name>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
</context>
<context>
    <name>SerialDeviceIdentity</name>
    <message>
        <source>%1 (serial number %2) at %3</source>
        <translation>%1 (numéro de série %2) sur %3</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Serial number %1 at %2</source>
        <translation>Numéro de série %1 sur %2</translation>
    </message>
</context>
<context>
    <name>SettingsChecks</name>
    <message>
        <source>Passwod cannot be greater than 64 characters</source>
        <translation>Le mot de passe ne peut pas dépasser 64 caractères</translation>
    </message>
    <message>
        <source>Invalid Throttle Value</source>
        <translation>Valeur de régulation non valide</translation>
    </message>
    <message>
        <source>Throttle should be between 20 and 90</source>
        <translation>La régulation doit être comprise entre 20 et 90</translation>
    </message>
</context>
<context>
    <name>SetupMenuViewController</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informations du compte</translation>
    </message>
    <message>
        <source>Register Grillora</source>
        <translation>Associer le Grillora</translation>
    </message>
    <message>
        <source>Wifi Setup</source>
        <translation>Configuration Wi-Fi</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilitaires</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Serial device status</source>
        <translation>État du périphérique série</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Updating the hub&apos;s firmware: the other tabs open again when it has finished</source>
        <translation>Mise à jour du micrologiciel du hub&#xa0;: les autres onglets se rouvriront une fois la mise à jour terminée</translation>
    </message>
</context>
<context>
    <name>UnfinishedUpdateNotice</name>
    <message>
        <source>Finish update</source>
        <translation>Terminer la mise à jour</translation>
    </message>
    <message>
        <source>Forget this update</source>
        <translation>Oublier cette mise à jour</translation>
    </message>
    <message>
        <source>Unfinished firmware update</source>
        <translation>Mise à jour du micrologiciel inachevée</translation>
    </message>
    <message>
        <source>The last firmware update of this hub did not finish: it started %1, and %2 of %3 lines had been sent. The hub may be waiting in its bootloader until Finish update sends the file again.</source>
        <translation>La dernière mise à jour du micrologiciel de ce hub n&apos;est pas terminée&#xa0;: elle a commencé le %1, et %2 lignes sur %3 avaient été envoyées. Le hub attend peut-être dans son chargeur d&apos;amorçage que Terminer la mise à jour envoie à nouveau le fichier.</translation>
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
        <translation>Utilitaires</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>État du hub</translation>
    </message>
    <message>
        <source>Power status</source>
        <translation>État de l&apos;alimentation</translation>
    </message>
    <message>
        <source>ADC number</source>
        <translation>Numéro ADC</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Wi-Fi firmware version</source>
        <translation>Version du micrologiciel Wi-Fi</translation>
    </message>
    <message>
        <source>Read network name</source>
        <translation>Lire le nom du réseau</translation>
    </message>
    <message>
        <source>Read network password</source>
        <translation>Lire le mot de passe du réseau</translation>
    </message>
    <message>
        <source>Read throttle</source>
        <translation>Lire la régulation</translation>
    </message>
    <message>
        <source>Read temperature unit</source>
        <translation>Lire l&apos;unité de température</translation>
    </message>
    <message>
        <source>Hub settings</source>
        <translation>Réglages du hub</translation>
    </message>
    <message>
        <source>New network name</source>
        <translation>Nouveau nom du réseau</translation>
    </message>
    <message>
        <source>Set network name</source>
        <translation>Définir le nom du réseau</translation>
    </message>
    <message>
        <source>New network password</source>
        <translation>Nouveau mot de passe du réseau</translation>
    </message>
    <message>
        <source>Set network password</source>
        <translation>Définir le mot de passe du réseau</translation>
    </message>
    <message>
        <source>New throttle</source>
        <translation>Nouvelle régulation</translation>
    </message>
    <message>
        <source>Set throttle</source>
        <translation>Définir la régulation</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Set temperature unit</source>
        <translation>Définir l&apos;unité de température</translation>
    </message>
    <message>
        <source>Reset and firmware</source>
        <translation>Redémarrage et micrologiciel</translation>
    </message>
    <message>
        <source>Reset hub</source>
        <translation>Redémarrer le hub</translation>
    </message>
    <message>
        <source>Reset modem</source>
        <translation>Redémarrer le modem</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>Firmware upload</source>
        <translation>Envoi du micrologiciel</translation>
    </message>
    <message>
        <source>Waiting for the hub</source>
        <translation>En attente du hub</translation>
    </message>
    <message>
        <source>Does the Grillora screen display &apos;PC Connected...&apos; ?</source>
        <translation>L&apos;écran du Grillora affiche-t-il «&#xa0;PC Connected...&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>You must have downloaded the update file(grillora.hex) from %1 downloads before proceeding. Do you want to proceed with updating the Grillora Firmware?</source>
        <translation>Vous devez avoir téléchargé le fichier de mise à jour (grillora.hex) sur le site de téléchargement %1 avant de continuer. Voulez-vous poursuivre la mise à jour du micrologiciel du Grillora&#xa0;?</translation>
    </message>
    <message>
        <source>Choose the firmware file (grillora.hex)</source>
        <translation>Choisir le fichier du micrologiciel (grillora.hex)</translation>
    </message>
    <message>
        <source>Encountered problem with entering bootloader</source>
        <translation>Problème lors du passage en mode bootloader</translation>
    </message>
    <message>
        <source>Encountered problem with uploading data</source>
        <translation>Problème lors de l&apos;envoi des données</translation>
    </message>
    <message>
        <source>Problem encountered during final bootloader sequence</source>
        <translation>Problème lors de la séquence finale du bootloader</translation>
    </message>
    <message>
        <source>The hub has not answered an earlier request yet. Wait for its answer, then update the firmware again.</source>
        <translation>Le hub n&apos;a pas encore répondu à une requête précédente. Attendez sa réponse, puis relancez la mise à jour du micrologiciel.</translation>
    </message>
    <message>
        <source>Finished Resetting Device</source>
        <translation>Redémarrage de l&apos;appareil terminé</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Finished Resetting Modem</source>
        <translation>Redémarrage du modem terminé</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>ADC version number</source>
        <translation>Numéro de version ADC</translation>
    </message>
    <message>
        <source>Grillora is Connected to your WIFI Network</source>
        <translation>Le Grillora est connecté à votre réseau Wi-Fi</translation>
    </message>
    <message>
        <source>Device Firmware Version</source>
        <translation>Version du micrologiciel de l&apos;appareil</translation>
    </message>
    <message>
        <source>Wifi Firmware Version</source>
        <translation>Version du micrologiciel Wi-Fi</translation>
    </message>
    <message>
        <source>Throttle is displayed</source>
        <translation>Valeur de régulation affichée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to enter bootloader mode</source>
        <translation>Échec du passage en mode bootloader</translation>
    </message>
    <message>
        <source>Failed to upload data</source>
        <translation>Échec de l&apos;envoi des données</translation>
    </message>
    <message>
        <source>Finished Updating Firmware</source>
        <translation>Mise à jour du micrologiciel terminée</translation>
    </message>
    <message>
        <source>Do you want to send it to the hub anyway?</source>
        <translation>Voulez-vous quand même l&apos;envoyer au hub&#xa0;?</translation>
    </message>
    <message>
        <source>Sets the hub&apos;s throttle, a whole number. Throttle should be between 20 and 90</source>
        <translation>Règle la régulation du hub, un nombre entier. La régulation doit être comprise entre 20 et 90</translation>
    </message>
    <message numerus="yes">
        <source>%n answers came while the alert before was up; this is the last of them.</source>
        <translation>
            <numerusform>%n réponse est arrivée pendant que l’alerte précédente était ouverte ; voici la dernière.</numerusform>
            <numerusform>%n réponses sont arrivées pendant que l’alerte précédente était ouverte ; voici la dernière.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

%n answers came while the alert before was up; this is the last of them.</source>
        <translation>
            <numerusform>%1

%n réponse est arrivée pendant que l’alerte précédente était ouverte ; voici la dernière.</numerusform>
            <numerusform>%1

%n réponses sont arrivées pendant que l’alerte précédente était ouverte ; voici la dernière.</numerusform>
        </translation>
    </message>
    <message>
        <source>Updating the hub&apos;s firmware</source>
        <translation>Mise à jour du micrologiciel du hub</translation>
    </message>
    <message>
        <source>The firmware file changed or went away after it was chosen. Choose it again.</source>
        <translation>Le fichier du micrologiciel a changé ou a disparu après avoir été choisi. Choisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>The firmware file of the unfinished update is gone or has changed since. Choose the firmware file (grillora.hex) again.</source>
        <translation>Le fichier du micrologiciel de la mise à jour inachevée a disparu ou a changé depuis. Choisissez à nouveau le fichier du micrologiciel (grillora.hex).</translation>
    </message>
    <message>
        <source>The hub did not answer after the update</source>
        <translation>Le hub n&apos;a pas répondu après la mise à jour</translation>
    </message>
    <message>
        <source>Its new firmware may not have started. Unplug the hub and plug it in again, then press Finish update.</source>
        <translation>Son nouveau micrologiciel n&apos;a peut-être pas démarré. Débranchez le hub et rebranchez-le, puis appuyez sur Terminer la mise à jour.</translation>
    </message>
    <message>
        <source>Waiting for the hub to answer with its new firmware (try %1 of %2)</source>
        <translation>Attente de la réponse du hub avec son nouveau micrologiciel (essai %1 sur %2)</translation>
    </message>
    <message>
        <source>The hub now runs firmware version %1.</source>
        <translation>Le hub fonctionne maintenant avec la version %1 du micrologiciel.</translation>
    </message>
    <message>
        <source>The hub now runs firmware version %1, the latest release.</source>
        <translation>Le hub fonctionne maintenant avec la version %1 du micrologiciel, la plus récente.</translation>
    </message>
    <message>
        <source>The hub now runs firmware version %1; the latest release is %2.</source>
        <translation>Le hub fonctionne maintenant avec la version %1 du micrologiciel&#xa0;; la plus récente est la %2.</translation>
    </message>
    <message>
        <source>Forget the unfinished firmware update?</source>
        <translation>Oublier la mise à jour du micrologiciel inachevée&#xa0;?</translation>
    </message>
    <message>
        <source>The hub may not start until its firmware has been updated again.</source>
        <translation>Le hub risque de ne pas démarrer tant que son micrologiciel n&apos;aura pas été mis à jour à nouveau.</translation>
    </message>
    <message>
        <source>The record of the unfinished update could not be removed: %1</source>
        <translation>L&apos;enregistrement de la mise à jour inachevée n&apos;a pas pu être supprimé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>WifiSettingsChecks</name>
    <message>
        <source>Wifi Password cannot have a &apos;$&apos; sign. You will need to change your routers Wifi Password to not include the &apos;$&apos; sign</source>
        <translation>Le mot de passe Wi-Fi ne peut pas contenir le signe «&#xa0;$&#xa0;». Vous devrez modifier le mot de passe Wi-Fi de votre routeur pour qu&apos;il ne contienne pas le signe «&#xa0;$&#xa0;»</translation>
    </message>
    <message>
        <source>Password cannot be greater than 64 characters</source>
        <translation>Le mot de passe ne peut pas dépasser 64 caractères</translation>
    </message>
    <message>
        <source>Please select a Security Type</source>
        <translation>Veuillez sélectionner un type de sécurité</translation>
    </message>
    <message>
        <source>Please Enter WEP Key</source>
        <translation>Veuillez saisir la clé WEP</translation>
    </message>
</context>
<context>
    <name>WifiSetupViewController</name>
    <message>
        <source>Wifi Setup</source>
        <translation>Configuration Wi-Fi</translation>
    </message>
    <message>
        <source>Choose the home network the hub is to join, then send its name, security type and password or WEP key to the hub.</source>
        <translation>Choisissez le réseau domestique que le hub doit rejoindre, puis envoyez au hub son nom, son type de sécurité et son mot de passe ou sa clé WEP.</translation>
    </message>
    <message>
        <source>Nearby networks</source>
        <translation>Réseaux à proximité</translation>
    </message>
    <message>
        <source>Looking for networks…</source>
        <translation>Recherche de réseaux…</translation>
    </message>
    <message>
        <source>Use selected network</source>
        <translation>Utiliser le réseau sélectionné</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Nom du réseau</translation>
    </message>
    <message>
        <source>Send network name</source>
        <translation>Envoyer le nom du réseau</translation>
    </message>
    <message>
        <source>Check network name</source>
        <translation>Vérifier le nom du réseau</translation>
    </message>
    <message>
        <source>Security type</source>
        <translation>Type de sécurité</translation>
    </message>
    <message>
        <source>Send security type</source>
        <translation>Envoyer le type de sécurité</translation>
    </message>
    <message>
        <source>Network password</source>
        <translation>Mot de passe du réseau</translation>
    </message>
    <message>
        <source>Send password</source>
        <translation>Envoyer le mot de passe</translation>
    </message>
    <message>
        <source>Check password</source>
        <translation>Vérifier le mot de passe</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>Clé WEP</translation>
    </message>
    <message>
        <source>Send WEP key</source>
        <translation>Envoyer la clé WEP</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Vérifier la connexion</translation>
    </message>
    <message>
        <source>Reset hub</source>
        <translation>Redémarrer le hub</translation>
    </message>
    <message>
        <source>Waiting for the hub</source>
        <translation>En attente du hub</translation>
    </message>
    <message>
        <source>Finished Resetting Device</source>
        <translation>Redémarrage de l&apos;appareil terminé</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Veuillez réessayer</translation>
    </message>
</context>
</TS>
