// Makes a bank N times the size of a given one, for the bank-size benchmark: every chapter table's
// questions copied N - 1 times with new ids (the copies keep their text, answer, picture and
// chapter), so the chapter, exam and question views grow with them.
//
//   grow_bank SOURCE.dll TARGET_FOLDER N
//
// The source is copied to TARGET_FOLDER/Data.dll first and never written.
#include "AHelper/Sqlite/SqliteHelper.h"
#include "AHelper/VehicleClasses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int factor = args.value(3).toInt();
    if (args.size() != 4 || factor < 1) {
        std::fprintf(stderr, "usage: grow_bank SOURCE.dll TARGET_FOLDER N\n");
        return 2;
    }
    const QString target = QDir(args[2]).filePath(QStringLiteral("Data.dll"));
    QDir().mkpath(args[2]);
    QFile::remove(target);
    if (!QFile::copy(args[1], target)) {
        std::fprintf(stderr, "grow_bank: cannot copy %s\n", qPrintable(args[1]));
        return 1;
    }
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    SetDataFolder(args[2]);
    try {
        QList<SqlStatement> batch;
        qint64 before = 0;
        for (const QString& table : ChapterTables()) {
            auto columns = QueryTable(QStringLiteral("pragma table_info(%1)").arg(table));
            QStringList others;
            for (; !columns->eof(); columns->next())
                if (columns->fieldAsString(QStringLiteral("name")) != u"id")
                    others << columns->fieldAsString(QStringLiteral("name"));
            auto count = QueryTable(QStringLiteral("select count(*) as n, max(id) as top from %1").arg(table));
            before += count->fieldAsInt(QStringLiteral("n"));
            // New ids start above every id the table has, one block per copy.
            const qint64 block = count->fieldAsInt(QStringLiteral("top")) + 1;
            const QString list = others.join(QStringLiteral(", "));
            for (int copy = 1; copy < factor; ++copy)
                batch << SqlStatement{QStringLiteral("insert into %1 (id, %2) select id + ?, %2 from %1 where id < ?")
                                          .arg(table, list),
                                      {block * copy, block}};
        }
        const BatchResult result = TryBatch(batch);
        if (!result.ok) {
            std::fprintf(stderr, "grow_bank: %s\n", qPrintable(result.message));
            return 1;
        }
        std::printf("%s: %lld questions, %d times the %lld of the source\n", qPrintable(target),
                    static_cast<long long>(before * factor), factor, static_cast<long long>(before));
    } catch (const ESQLiteException& e) {
        std::fprintf(stderr, "grow_bank: %s\n", qPrintable(e.message()));
        return 1;
    }
    CloseAllConnections();
    return 0;
}
