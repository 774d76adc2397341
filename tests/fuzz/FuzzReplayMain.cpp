// Runs a fuzz target over files, as libFuzzer would run its corpus: each argument is a file or a folder of
// files. Used where the target is built without libFuzzer (the test command's builds).

#include "FuzzTarget.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char *argv[]) {
    int inputs = 0;
    for (int argument = 1; argument < argc; ++argument) {
        const QString path = QString::fromLocal8Bit(argv[argument]);
        QStringList files;
        if (QFileInfo(path).isDir()) {
            QDirIterator folder(path, QDir::Files, QDirIterator::Subdirectories);
            while (folder.hasNext())
                files.append(folder.next());
        } else {
            files.append(path);
        }
        files.sort();
        for (const QString &file : files) {
            QFile input(file);
            if (!input.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "Cannot read %s\n", qPrintable(file));
                return 1;
            }
            const QByteArray bytes = input.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                   std::size_t(bytes.size()));
            ++inputs;
        }
    }
    std::printf("%d inputs replayed\n", inputs);
    return inputs > 0 ? 0 : 1;
}
