// Writes the record of one update again and again, its count of lines sent growing by one each time from
// the count given as its argument, through the real record code, alternating the two ways it is written;
// tst_update_record kills it at random moments. It runs until it is killed.

#include "UnfinishedUpdateRecord.h"
#include "UpdateRecordForTests.h"

#include <QByteArray>
#include <QCoreApplication>

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    int linesSent = arguments.size() > 1 ? arguments.at(1).toInt() : 1;
    for (;; ++linesSent) {
        const auto sync = linesSent % 2 == 0 ? UnfinishedUpdateRecord::Sync::ToDisk
                                             : UnfinishedUpdateRecord::Sync::RenameOnly;
        if (!UnfinishedUpdateRecord::write(UpdateRecordForTests::withLinesSent(linesSent), sync))
            return 1;
    }
}
