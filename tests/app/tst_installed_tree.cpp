// What `cmake --install` puts into a prefix (the program, its launcher entry, icons, metainfo, manual
// page, copyright file, changelog and the hub adapters' udev rule, and nothing of the stand-ins or the
// demo), Debian's validators on the launcher entry and the metainfo, and the Debian package that CPack
// makes of an optimised tree, which lintian passes without an error, a warning or a hardening tag
// (bindnow, fortify), and whose scripts have udev read the rule without failing where udev is missing,
// is not running, or no hub is plugged in.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {
const QString appId = QStringLiteral("com.grillora.Setup");
// Both the expected file list and the rows of iconSizes() come from this list. A size in
// pixelDrawnSizes must be here too, or its pixels are not checked.
const QList<int> iconPixelSizes = {16, 24, 32, 48, 64, 128, 256, 512};
// The sizes drawn on their own pixel grid rather than scaled down from the large icon.
const QList<int> pixelDrawnSizes = {16, 24};

QStringList expectedFiles() {
    QStringList files = {
        QStringLiteral("bin/grillora-setup"),
        QStringLiteral("share/applications/com.grillora.Setup.desktop"),
        QStringLiteral("share/icons/hicolor/scalable/apps/com.grillora.Setup.svg"),
        QStringLiteral("share/metainfo/com.grillora.Setup.metainfo.xml"),
        QStringLiteral("share/man/man1/grillora-setup.1.gz"),
        QStringLiteral("share/doc/grillora-setup/copyright"),
        QStringLiteral("share/doc/grillora-setup/changelog.gz"),
        QStringLiteral("lib/udev/rules.d/60-grillora-hub.rules"),
    };
    for (const int size : iconPixelSizes)
        files.append(QStringLiteral("share/icons/hicolor/%1x%1/apps/com.grillora.Setup.png").arg(size));
    files.sort();
    return files;
}

// An exit code of -1 stands for a program that did not start, did not finish in time or crashed,
// so a check for 0 covers those too.
struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments, const QString &folder = {},
        QProcess::ProcessChannelMode channels = QProcess::MergedChannels,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(channels);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(240000))
        return {-1, QStringLiteral("(%1 did not finish)").arg(program)};
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, QString::fromLocal8Bit(process.readAll())};
}

// Hidden and System bring in dot files and links that lead nowhere, so that a stray one shows up
// in the comparison. Folders are not listed by themselves. The walk has no set order, hence the
// sort.
QStringList filesUnder(const QString &root) {
    QStringList files;
    QDirIterator walk(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files.append(QDir(root).relativeFilePath(walk.next()));
    files.sort();
    return files;
}

// The key's value in the [Desktop Entry] group.
QString desktopEntryValue(const QString &file, const QString &key) {
    // Failures come back as a text in parentheses, which then appears in the failed comparison as
    // the reason.
    QFile entry(file);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(unreadable)");
    // With the equals sign included, "Name" does not match a translated "Name[de]=" line. The
    // first matching line in the file is taken.
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return QStringLiteral("(no %1)").arg(key);
}
} // namespace

class InstalledTreeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installedFiles();
    void validatorsAccept_data();
    void validatorsAccept();
    void launcherEntry_data();
    void launcherEntry();
    void iconSizes_data();
    void iconSizes();
    void metainfoNamesTheLauncherAndThisRelease();
    void debianPackage();
    void packageScripts_data();
    void packageScripts();

private:
    QString installed(const QString &relative) const { return prefix.filePath(relative); }

    QTemporaryDir prefix;
    // The package's control files (postinst, postrm), once debianPackage has made it.
    QTemporaryDir controlFiles;
    bool controlFilesExtracted = false;
};

// Runs the real install step of the build tree, with --prefix overriding the prefix the tree was
// configured with.
void InstalledTreeTest::initTestCase() {
    QVERIFY(prefix.isValid());
    const Run install =
        run(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(GRILLORA_BUILD_DIR),
                                            QStringLiteral("--prefix"), prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void InstalledTreeTest::installedFiles() {
    QCOMPARE(filesUnder(prefix.path()), expectedFiles());
    // The list compares names alone, so the permission to execute is checked apart.
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/grillora-setup"))).isExecutable());
}

void InstalledTreeTest::validatorsAccept_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("file");
    QTest::newRow("desktop-file-validate")
        << "desktop-file-validate" << QStringList() << "share/applications/com.grillora.Setup.desktop";
    // --no-net keeps the result independent of the network, and --strict lets lesser findings fail
    // the validation as well.
    QTest::newRow("appstreamcli validate")
        << "appstreamcli"
        << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--strict")}
        << "share/metainfo/com.grillora.Setup.metainfo.xml";
}

void InstalledTreeTest::validatorsAccept() {
    QFETCH(QString, program);
    QFETCH(QStringList, options);
    QFETCH(QString, file);
    // The file goes last, after the row's options. run() merges the channels here, so the check
    // for empty output below covers the error output too.
    const Run validation = run(program, options << installed(file));
    QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
    // desktop-file-validate says nothing at all about a flawless entry, its warnings included.
    if (program == QStringLiteral("desktop-file-validate"))
        QCOMPARE(validation.output, QString());
}

void InstalledTreeTest::launcherEntry_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("Type") << "Type"
                          << "Application";
    QTest::newRow("Name") << "Name"
                          << "Grillora Setup";
    // A bare name, found through PATH. The value is compared whole, so an added argument would
    // fail.
    QTest::newRow("Exec: the installed program") << "Exec"
                                                 << "grillora-setup";
    // An icon name without folder or ending, which the desktop looks up in the icon theme at the
    // size it needs.
    QTest::newRow("Icon: the installed icon") << "Icon" << appId;
    QTest::newRow("Terminal") << "Terminal"
                              << "false";
    // Lets the desktop match an open window to this launcher entry.
    QTest::newRow("StartupWMClass: the program's window class") << "StartupWMClass"
                                                                << "grillora-setup";
}

void InstalledTreeTest::launcherEntry() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(
        desktopEntryValue(installed(QStringLiteral("share/applications/com.grillora.Setup.desktop")), key),
        value);
}

void InstalledTreeTest::iconSizes_data() {
    QTest::addColumn<int>("size");
    for (const int size : iconPixelSizes)
        QTest::addRow("%dx%d", size, size) << size;
}

void InstalledTreeTest::iconSizes() {
    QFETCH(int, size);
    // A missing or unreadable file gives a null image of size 0 x 0, which the size check catches.
    const QImage icon(
        installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/com.grillora.Setup.png").arg(size)));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    if (!pixelDrawnSizes.contains(size))
        return;
    // Drawn on whole pixels, its edges are sharp: no pixel is partly transparent, as a scaled-down
    // drawing's edges are.
    const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
    // Looks at all 256 pixels of the 16-pixel icon and all 576 of the 24-pixel one. An edge pixel
    // with alpha 128, say, fails with its place in the message.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int alpha = qAlpha(pixels.pixel(x, y));
            QVERIFY2(alpha == 0 || alpha == 255,
                     qPrintable(QStringLiteral("alpha %1 at %2,%3").arg(alpha).arg(x).arg(y)));
        }
    }
}

void InstalledTreeTest::metainfoNamesTheLauncherAndThisRelease() {
    QFile file(installed(QStringLiteral("share/metainfo/com.grillora.Setup.metainfo.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString id, launchable, releaseVersion, screenshot;
    // One pass forward, in which readElementText() reads on to the element's end tag. For id,
    // launchable and image a later element replaces an earlier one; for release the first is kept,
    // so releases 1.1 and 1.0 in that order give 1.1.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QStringLiteral("id"))
            id = xml.readElementText();
        else if (name == QStringLiteral("launchable"))
            launchable = xml.readElementText();
        else if (name == QStringLiteral("release") && releaseVersion.isEmpty())
            releaseVersion = xml.attributes().value(QStringLiteral("version")).toString();
        else if (name == QStringLiteral("image"))
            screenshot = xml.readElementText();
    }
    // atEnd() is also true after a parse error, so this tells a broken file from one read to its
    // end.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, appId);
    QCOMPARE(launchable, appId + QStringLiteral(".desktop"));
    QCOMPARE(releaseVersion, QStringLiteral(PROJECT_VERSION));
    QVERIFY(screenshot.startsWith(QStringLiteral("https://")));
}

void InstalledTreeTest::debianPackage() {
    QTemporaryDir packageFolder;
    QVERIFY(packageFolder.isValid());
    const Run cpack =
        run(QStringLiteral(CPACK_COMMAND),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), packageFolder.path()},
            QStringLiteral(GRILLORA_PACKAGE_TREE_DIR));
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
    const QString package = packageFolder.filePath(
        QStringLiteral("grillora-setup_%1_amd64.deb").arg(QStringLiteral(PROJECT_VERSION)));
    QVERIFY2(QFile::exists(package), qPrintable(cpack.output));

    const Run fields =
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), package, QStringLiteral("Package"),
                                         QStringLiteral("Version"), QStringLiteral("Depends")});
    QCOMPARE(fields.exitCode, 0);
    QVERIFY2(fields.output.startsWith(QStringLiteral("Package: grillora-setup\nVersion: %1\nDepends: ")
                                          .arg(QStringLiteral(PROJECT_VERSION))),
             qPrintable(fields.output));
    // From dpkg-shlibdeps: the libraries the program links; the platform plugins, loaded at run time, by
    // name.
    for (const QString &dependency :
         {QStringLiteral("qt6-qpa-plugins"), QStringLiteral("ca-certificates"),
          QStringLiteral("libqt6widgets6 (>= "), QStringLiteral("libqt6serialport6 (>= "),
          QStringLiteral("libqt6network6 (>= "), QStringLiteral("libqt6dbus6 (>= "),
          QStringLiteral("libudev1 (>= ")})
        QVERIFY2(fields.output.contains(dependency),
                 qPrintable(dependency + QStringLiteral(" in ") + fields.output));

    QTemporaryDir unpacked;
    QVERIFY(unpacked.isValid());
    QCOMPARE(
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), package, unpacked.path()}).exitCode, 0);
    QCOMPARE(filesUnder(unpacked.filePath(QStringLiteral("usr"))), expectedFiles());
    QCOMPARE(filesUnder(unpacked.path()).size(), expectedFiles().size());

    // The changelog's latest entry is this version.
    const Run changelog =
        run(QStringLiteral("gzip"),
            {QStringLiteral("-dc"),
             unpacked.filePath(QStringLiteral("usr/share/doc/grillora-setup/changelog.gz"))});
    QCOMPARE(changelog.exitCode, 0);
    QVERIFY2(changelog.output.startsWith(
                 QStringLiteral("grillora-setup (%1) ").arg(QStringLiteral(PROJECT_VERSION))),
             qPrintable(changelog.output));

    // Every tag lintian shows is only informational (I:) or a note (N:), and none is about hardening; its
    // notice about running as root goes to its error output.
    const Run lintian = run(QStringLiteral("lintian"), {QStringLiteral("--info"), package}, QString(),
                            QProcess::SeparateChannels);
    QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.output));
    // The hardening tags are informational, and are checked on their own.
    QStringList tags;
    for (const QString &line : lintian.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("E: ")) || line.startsWith(QStringLiteral("W: ")) ||
            line.contains(QStringLiteral(" hardening-")))
            tags.append(line);
    }
    QVERIFY2(tags.isEmpty(), qPrintable(tags.join(QLatin1Char('\n'))));

    QVERIFY(controlFiles.isValid());
    QCOMPARE(
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("--control"), package, controlFiles.path()}).exitCode,
        0);
    controlFilesExtracted = true;
}

void InstalledTreeTest::packageScripts_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("udevadm");
    QTest::addColumn<QString>("calls");
    // Told again for the adapters plugged in now, by each vendor of the list.
    const QString reloadAndTrigger =
        QStringLiteral("control --reload-rules\n"
                       "trigger --action=change --subsystem-match=tty --property-match=ID_VENDOR_ID=0403\n"
                       "trigger --action=change --subsystem-match=tty --property-match=ID_VENDOR_ID=067b\n"
                       "trigger --action=change --subsystem-match=tty --property-match=ID_VENDOR_ID=10c4\n"
                       "trigger --action=change --subsystem-match=tty --property-match=ID_VENDOR_ID=1a86\n");
    const QString answers = QStringLiteral("printf '%s\\n' \"$*\" >> \"$CALLS\"\n");
    // udev installed but not running (a chroot, a container): every call fails.
    const QString fails = answers + QStringLiteral("echo 'Failed to send reload request' >&2\nexit 1\n");
    for (const QString &script : {QStringLiteral("postinst configure"), QStringLiteral("postrm remove")}) {
        const QStringList words = script.split(QLatin1Char(' '));
        QTest::addRow("%s, udev running", qPrintable(script))
            << words.at(0) << words.at(1) << answers << reloadAndTrigger;
        QTest::addRow("%s, udev not running", qPrintable(script))
            << words.at(0) << words.at(1) << fails << reloadAndTrigger;
        QTest::addRow("%s, no udev", qPrintable(script))
            << words.at(0) << words.at(1) << QString() << QString();
    }
    QTest::newRow("postrm purge: removed already") << "postrm"
                                                   << "purge" << answers << "";
    QTest::newRow("postrm upgrade: the rule stays") << "postrm"
                                                    << "upgrade" << answers << "";
    QTest::newRow("postinst abort-upgrade") << "postinst"
                                            << "abort-upgrade" << answers << "";
}

// The scripts run with a udevadm of the test's that notes its calls (or none at all); udev itself cannot
// run here, and must not be told of a test's rule.
void InstalledTreeTest::packageScripts() {
    QFETCH(QString, script);
    QFETCH(QString, action);
    QFETCH(QString, udevadm);
    QFETCH(QString, calls);
    QVERIFY2(controlFilesExtracted, "debianPackage made no package");
    const QFileInfo file(controlFiles.filePath(script));
    QVERIFY(file.isExecutable());
    QCOMPARE(file.permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());

    QTemporaryDir programs;
    QVERIFY(programs.isValid());
    if (!udevadm.isEmpty()) {
        QFile stand(programs.filePath(QStringLiteral("udevadm")));
        QVERIFY(stand.open(QIODevice::WriteOnly));
        stand.write("#!/bin/sh\n" + udevadm.toUtf8());
        stand.close();
        QVERIFY(stand.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    }
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), programs.path());
    environment.insert(QStringLiteral("CALLS"), programs.filePath(QStringLiteral("calls")));
    const Run ran = run(QStringLiteral("/bin/sh"), {file.filePath(), action}, QString(),
                        QProcess::MergedChannels, environment);
    QCOMPARE(ran.exitCode, 0);
    // Nothing the script runs speaks to the user installing the package.
    QCOMPARE(ran.output, QString());
    QFile noted(programs.filePath(QStringLiteral("calls")));
    QCOMPARE(noted.open(QIODevice::ReadOnly) ? QString::fromUtf8(noted.readAll()) : QString(), calls);
}

QTEST_MAIN(InstalledTreeTest)
#include "tst_installed_tree.moc"
