#include "AHelper/PictureBytes.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "BankSources.h"
#include "BankWriter.h"
#include "PicturePainter.h"
#include "TestBank.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace bankbuilder;

namespace {

// A renderer that draws nothing real: enough for tests that only look at the tables.
PictureRenderer fakeRenderer()
{
    return [](const QString&, const QString&, QString*) {
        return QByteArray("picture");
    };
}

void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList column(const QString& sql, const QString& name = QStringLiteral("id"))
{
    QStringList values;
    for (auto t = QueryTable(sql); !t->eof(); t->next())
        values << t->fieldAsString(name);
    return values;
}

const QString kGoodRecord = QStringLiteral("id: 1\nSpecialID: AC\nQuestion: 第一题\nOptionA: 甲\nOptionB: 乙\n"
                                           "OptionC: 丙\nOptionD: 丁\nAnswer: B\nAnalysis: 因为。\n");

} // namespace

class TestBankBuilder : public QObject
{
    Q_OBJECT

private slots:
    void rejectsBadSources_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<QString>("message");
        const QString t1 = QStringLiteral("tb_km1_chapter1");
        QTest::newRow("single answer two letters")
            << t1 << QString(kGoodRecord).replace(QStringLiteral("Answer: B"), QStringLiteral("Answer: BC"))
            << QString() << "questions/tb_km1_chapter1.txt:1: a single choice";
        QTest::newRow("multiple answer out of order")
            << t1
            << QString(kGoodRecord)
                   .replace(QStringLiteral("AC"), QStringLiteral("AD"))
                   .replace(QStringLiteral("Answer: B"), QStringLiteral("Answer: CA"))
            << QString() << ":1: a multiple choice (D) needs 2-4 letters in A, B, C, D order";
        QTest::newRow("multiple answer one letter")
            << t1 << QString(kGoodRecord).replace(QStringLiteral("AC"), QStringLiteral("AD")) << QString()
            << "a multiple choice (D)";
        QTest::newRow("true/false answer")
            << t1 << QStringLiteral("id: 1\nSpecialID: AE\nQuestion: 判断\nAnswer: A\nAnalysis: x\n") << QString()
            << ":1: a true/false question (E) needs 对 or 错";
        QTest::newRow("two kinds") << t1 << QString(kGoodRecord).replace(QStringLiteral("AC"), QStringLiteral("ACE"))
                                   << QString() << "must hold exactly one of C, D, E";
        QTest::newRow("no kind") << t1 << QString(kGoodRecord).replace(QStringLiteral("AC"), QStringLiteral("AF"))
                                 << QString() << "must hold exactly one of C, D, E";
        QTest::newRow("neither text nor picture")
            << t1 << QString(kGoodRecord).replace(QStringLiteral("AC"), QStringLiteral("C")) << QString()
            << "exactly one of A (text) or B (picture)";
        QTest::newRow("letter outside A-R")
            << t1 << QString(kGoodRecord).replace(QStringLiteral("AC"), QStringLiteral("ACS")) << QString()
            << "may hold only the topic letters A-R";
        QTest::newRow("ids with a gap") << t1
                                        << kGoodRecord + u'\n' +
                                               QString(kGoodRecord)
                                                   .replace(QStringLiteral("id: 1"), QStringLiteral("id: 3"))
                                                   .replace(QStringLiteral("第一"), QStringLiteral("第三"))
                                        << QString() << "questions/tb_km1_chapter1.txt:11: id 3 out of order";
        QTest::newRow("table name unlike its table")
            << t1 << kGoodRecord + QStringLiteral("TableName: tb_km1_chapter2\n") << QString()
            << ":10: TableName \"tb_km1_chapter2\" differs from its table";
        QTest::newRow("picture missing") << t1
                                         << QString(kGoodRecord).replace(QStringLiteral("AC"), QStringLiteral("BC")) +
                                                QStringLiteral("PicName: km1c1_001.jpg\n")
                                         << QString() << "PicName km1c1_001.jpg has no picture";
        QTest::newRow("picture unused")
            << t1 << kGoodRecord << QStringLiteral("km1c1_009.jpg\tsign:stop\n")
            << "pictures/tb_km1_pic/tb_km1_chapter1.txt:1: picture km1c1_009.jpg is used by no question";
        QTest::newRow("duplicate question")
            << t1
            << kGoodRecord + u'\n' + QString(kGoodRecord).replace(QStringLiteral("id: 1"), QStringLiteral("id: 2"))
            << QString() << ":11: duplicate question text (first at questions/tb_km1_chapter1.txt:1)";
        QTest::newRow("unknown key") << t1 << kGoodRecord + QStringLiteral("Answr: B\n") << QString()
                                     << ":10: expected \"Key: value\" with a known key";
        QTest::newRow("unknown table") << "tb_km9_chapter1" << kGoodRecord << QString()
                                       << "questions/tb_km9_chapter1.txt:0: no chapter table";
    }
    void rejectsBadSources()
    {
        QFETCH(QString, table);
        QFETCH(QString, records);
        QFETCH(QString, pictures);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QFile::copy(QStringLiteral(DRV_SOURCE_DIR "/bank/chapters.txt"), dir.filePath(QStringLiteral("chapters.txt")));
        writeFile(dir.filePath(QStringLiteral("questions/%1.txt").arg(table)), records);
        if (!pictures.isEmpty())
            writeFile(dir.filePath(QStringLiteral("pictures/tb_km1_pic/%1.txt").arg(table)), pictures);
        const QString bank = dir.filePath(QStringLiteral("out/Data.dll"));
        const BuildResult result = BuildBank(dir.path(), bank, fakeRenderer());
        QVERIFY(!result.ok);
        QVERIFY2(result.errors.join(u'\n').contains(message), qPrintable(result.errors.join(u'\n')));
        QVERIFY(!QFile::exists(bank));
    }

    void tablesAndViewsHaveTheirColumns()
    {
        TestBank bank;
        QVERIFY(bank.isValid());
        const QStringList names = column(QStringLiteral("select name from sqlite_master"), QStringLiteral("name"));
        QStringList wanted{
            QStringLiteral("tb_km1_pic"),    QStringLiteral("tb_km4_pic"),         QStringLiteral("vb_StatCar"),
            QStringLiteral("vb_StatWrong"),  QStringLiteral("vb_km1_chapter_all"), QStringLiteral("vb_km4_chapter_all"),
            QStringLiteral("Temp_Test_Km1"), QStringLiteral("Temp_Test_Km4"),      QStringLiteral("tb_Pic_Km1"),
            QStringLiteral("tb_Pic_Km4"),    QStringLiteral("tb_Guide_SignUp"),    QStringLiteral("tb_Guide_Law")};
        for (const char* view : {"vb_km1_1xiaoche", "vb_km1_2keche", "vb_km1_3huoche", "vb_km1_4motuo", "vb_km1_5huifu",
                                 "vb_km4", "vb_km4_4motuo"})
            for (const char* suffix : {"", "_exam", "_chapter", "_special"})
                wanted << QLatin1String(view) + QLatin1String(suffix);
        for (const QString& w : wanted)
            QVERIFY2(names.contains(w), qPrintable(w));

        // Declared types make whole numbers read as "0" when empty and pictures read as bytes.
        auto t = QueryTable(QStringLiteral("select id, ChapterID, isWrong, WrongTimes, TableName from vb_km1_2keche "
                                           "where TableName = 'tb_km1_chapter5_keche'"));
        for (int c = 0; c < 4; ++c)
            QCOMPARE(t->columnKind(c), SQLiteTable::Kind::Integer);
        QCOMPARE(t->fieldAsString(QStringLiteral("ChapterID")), QStringLiteral("5"));
        auto pic = QueryTable(QStringLiteral("select Pic from tb_km1_pic"));
        QCOMPARE(pic->columnKind(0), SQLiteTable::Kind::Blob);
        QVERIFY(pic->fieldAsBlob(QStringLiteral("Pic")).startsWith("\xff\xd8")); // a JPEG
        auto gif = QueryTable(QStringLiteral("select Pic from tb_km4_pic"));
        QVERIFY(gif->fieldAsBlob(QStringLiteral("Pic")).startsWith("GIF89a"));
        QCOMPARE(column(QStringLiteral("select Title from tb_Guide_SignUp where id = 2"), QStringLiteral("Title")),
                 QStringList{QStringLiteral("报名材料")});
    }

    // Every picture the builder drew has its line, under the digest of the bytes stored; the
    // pictures keep their own table as before, so older programs read the bank unchanged.
    void everyDrawnPictureIsDescribed()
    {
        TestBank bank;
        QVERIFY(bank.isValid());
        int pictures = 0;
        for (const char* table : {"tb_km1_pic", "tb_km4_pic"}) {
            for (auto p = QueryTable(QStringLiteral("select PicName, Pic from %1").arg(QLatin1String(table)));
                 !p->eof(); p->next()) {
                ++pictures;
                const QByteArray bytes = p->fieldAsBlob(QStringLiteral("Pic"));
                auto line = QueryTable(QStringLiteral("select Digest, Description from tb_PicDescription "
                                                      "where PicTable = ? and PicName = ?"),
                                       {QLatin1String(table), p->fieldAsString(QStringLiteral("PicName"))});
                QVERIFY2(!line->eof(), qPrintable(p->fieldAsString(QStringLiteral("PicName"))));
                QCOMPARE(line->fieldAsString(QStringLiteral("Digest")), PictureDigest(bytes));
                QVERIFY(!line->fieldAsString(QStringLiteral("Description")).trimmed().isEmpty());
                QCOMPARE(PictureDescription(bytes), line->fieldAsString(QStringLiteral("Description")));
            }
        }
        QVERIFY(pictures >= 3);
        QCOMPARE(column(QStringLiteral("select count(*) as n from tb_PicDescription"), QStringLiteral("n")),
                 QStringList{QString::number(pictures)});
        QCOMPARE(column(QStringLiteral("select Description from tb_PicDescription where PicName = 'km4c2_003.gif'"),
                        QStringLiteral("Description")),
                 QStringList{bankpictures::describeDrawing(QStringLiteral("anim:flash_yellow"))});
        QCOMPARE(PictureDescription(QByteArray("not a stored picture")), QString());
    }

    void classViewsAndCounts_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("chapters");
        QTest::addColumn<int>("total");
        QTest::newRow("1 small car") << "vb_km1_1xiaoche"
                                     << "1,2,3,4" << 20;
        QTest::newRow("2 bus") << "vb_km1_2keche"
                               << "1,2,3,4,5" << 21;
        QTest::newRow("3 truck") << "vb_km1_3huoche"
                                 << "1,2,3,4,6" << 22;
        QTest::newRow("4 motorcycle") << "vb_km1_4motuo"
                                      << "1" << 3;
        QTest::newRow("5 restore") << "vb_km1_5huifu"
                                   << "1,2,3" << 17;
        QTest::newRow("6 subject four") << "vb_km4"
                                        << "1,2,3,4,5,6,7" << 9;
        QTest::newRow("7 motorcycle four") << "vb_km4_4motuo"
                                           << "1" << 3;
    }
    void classViewsAndCounts()
    {
        QFETCH(QString, view);
        QFETCH(QString, chapters);
        QFETCH(int, total);
        TestBank bank;
        QCOMPARE(column(QStringLiteral("select * from %1 order by id asc").arg(view + QStringLiteral("_chapter")))
                     .join(u','),
                 chapters);
        const int code = QStringList{QStringLiteral("vb_km1_1xiaoche"), QStringLiteral("vb_km1_2keche"),
                                     QStringLiteral("vb_km1_3huoche"),  QStringLiteral("vb_km1_4motuo"),
                                     QStringLiteral("vb_km1_5huifu"),   QStringLiteral("vb_km4"),
                                     QStringLiteral("vb_km4_4motuo")}
                             .indexOf(view) +
                         1;
        auto stat = QueryTable(QStringLiteral("select * from vb_StatCar where id = ?"), {code});
        QCOMPARE(stat->fieldAsString(QStringLiteral("Total")), QString::number(total));
        QCOMPARE(column(QStringLiteral("select count(*) as n from ") + view, QStringLiteral("n")),
                 QStringList{QString::number(total)});
        // Chapter totals add up to the class's total.
        int sum = 0;
        for (const QString& n : column(QStringLiteral("select * from %1_chapter").arg(view), QStringLiteral("Total")))
            sum += n.toInt();
        QCOMPARE(sum, total);
        // Eighteen topics A..R, each title beginning with its letter; kinds add up to the total.
        const QStringList titles =
            column(QStringLiteral("select * from %1_special").arg(view), QStringLiteral("Title"));
        QCOMPARE(titles.size(), 18);
        for (int i = 0; i < 18; ++i)
            QVERIFY(titles[i].startsWith(QChar(u'A' + i) + QStringLiteral(".")));
        const QStringList totals =
            column(QStringLiteral("select * from %1_special").arg(view), QStringLiteral("Total"));
        QCOMPARE(totals[2].toInt() + totals[3].toInt() + totals[4].toInt(), total);
        QCOMPARE(totals[0].toInt() + totals[1].toInt(), total);
    }

    void examPapersAreComposedAsTheExam()
    {
        TestBank bank;
        // With the fixture each part of a paper holds every question of its kind, once.
        for (const char* view : {"vb_km1_1xiaoche", "vb_km1_3huoche", "vb_km4"}) {
            const QString exam = QLatin1String(view) + QStringLiteral("_exam");
            const bool km4 = QLatin1String(view) == QLatin1String("vb_km4");
            for (int draw = 0; draw < 30; ++draw) {
                auto paper = QueryTable(QStringLiteral("select *  from ") + exam);
                QStringList kinds;
                QSet<QString> seen;
                for (; !paper->eof(); paper->next()) {
                    const QString key = paper->fieldAsString(QStringLiteral("TableName")) + u'#' +
                                        paper->fieldAsString(QStringLiteral("id"));
                    QVERIFY2(!seen.contains(key), qPrintable(key));
                    seen.insert(key);
                    auto q = QueryTable(QStringLiteral("select SpecialID from %1 where id = ?")
                                            .arg(paper->fieldAsString(QStringLiteral("TableName"))),
                                        {paper->fieldAsString(QStringLiteral("id"))});
                    const QString sid = q->fieldAsString(0);
                    kinds << (sid.contains(u'E')   ? QStringLiteral("E")
                              : sid.contains(u'C') ? QStringLiteral("C")
                                                   : QStringLiteral("D"));
                }
                // True/false first, then single choice, then (subject four) multiple choice.
                const QString order = kinds.join(QString());
                QVERIFY2(QRegularExpression(km4 ? QStringLiteral("^E*C*D*$") : QStringLiteral("^E*C*$"))
                             .match(order)
                             .hasMatch(),
                         qPrintable(order));
                const int all =
                    column(QStringLiteral("select count(*) as n from ") + QLatin1String(view), QStringLiteral("n"))
                        .first()
                        .toInt();
                QCOMPARE(kinds.size(), all);
            }
        }
        // The parts draw a fresh order each time.
        QSet<QString> orders;
        for (int draw = 0; draw < 10; ++draw)
            orders.insert(
                column(QStringLiteral("select * from vb_km1_1xiaoche_exam"), QStringLiteral("id")).join(u','));
        QVERIFY(orders.size() > 1);
    }

    void rebuildKeepsTheLearnersMarks()
    {
        QTemporaryDir dir;
        const QString sources = TestBank::fixtureSources(dir.filePath(QStringLiteral("src")));
        const QString bankFile = dir.filePath(QStringLiteral("Data/Data.dll"));
        QVERIFY(BuildBank(sources, bankFile, fakeRenderer()).ok);

        // Unchanged sources: the bank is left alone.
        const BuildResult again = BuildBank(sources, bankFile, fakeRenderer());
        QVERIFY(again.ok && again.unchanged);

        SetAppFolder(dir.path());
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter2 set isWrong = 1, WrongTimes = 4 where id = 2")));
        QVERIFY(ExecSql(QStringLiteral("update tb_km4_chapter1 set WrongTimes = 2 where id = 4")));
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter3 set isWrong = 1 where id = 3")));
        CloseAllConnections();

        // Change the sources: reword a question and drop the last question of chapter 3.
        const QString ch2 = sources + QStringLiteral("/questions/tb_km1_chapter2.txt");
        writeFile(ch2, readAll(ch2).replace(QStringLiteral("第2题：测试题干"), QStringLiteral("第2题：改过的题干")));
        const QString ch3 = sources + QStringLiteral("/questions/tb_km1_chapter3.txt");
        QString text = readAll(ch3);
        writeFile(ch3, text.left(text.indexOf(QStringLiteral("\nid: 3"))));

        const BuildResult rebuilt = BuildBank(sources, bankFile, fakeRenderer());
        QVERIFY2(rebuilt.ok, qPrintable(rebuilt.errors.join(u'\n')));
        QVERIFY(!rebuilt.unchanged);
        QCOMPARE(rebuilt.carriedOver, 2);
        QCOMPARE(column(QStringLiteral("select Question, isWrong, WrongTimes from tb_km1_chapter2 where id = 2"),
                        QStringLiteral("Question")),
                 QStringList{QStringLiteral("tb_km1_chapter2 第2题：改过的题干")});
        QCOMPARE(column(QStringLiteral("select isWrong || '/' || WrongTimes as m from tb_km1_chapter2 where id = 2"),
                        QStringLiteral("m")),
                 QStringList{QStringLiteral("1/4")});
        QCOMPARE(
            column(QStringLiteral("select WrongTimes from tb_km4_chapter1 where id = 4"), QStringLiteral("WrongTimes")),
            QStringList{QStringLiteral("2")});
        QVERIFY(!QFile::exists(bankFile + QStringLiteral(".new")));
        SetAppFolder(QString());
    }

    void failedBuildLeavesTheOldBank()
    {
        QTemporaryDir dir;
        const QString sources = TestBank::fixtureSources(dir.filePath(QStringLiteral("src")));
        const QString bankFile = dir.filePath(QStringLiteral("Data/Data.dll"));
        QVERIFY(BuildBank(sources, bankFile, fakeRenderer()).ok);
        const QByteArray before = readAll(bankFile).toLatin1();
        // A picture that cannot be drawn stops the build before anything is replaced.
        auto failing = [](const QString&, const QString&, QString* error) {
            *error = QStringLiteral("cannot draw");
            return QByteArray();
        };
        writeFile(sources + QStringLiteral("/questions/tb_km1_chapter3.txt"),
                  readAll(sources + QStringLiteral("/questions/tb_km1_chapter3.txt")) + QStringLiteral("\n"));
        const BuildResult result = BuildBank(sources, bankFile, failing);
        QVERIFY(!result.ok);
        QVERIFY(result.errors.join(u'\n').contains(QStringLiteral("cannot draw")));
        QCOMPARE(readAll(bankFile).toLatin1(), before);
        QVERIFY(!QFile::exists(bankFile + QStringLiteral(".new")));
    }
};

QTEST_MAIN(TestBankBuilder)
#include "tst_bankbuilder.moc"
