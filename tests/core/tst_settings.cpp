#include "AHelper/IniHelper.h"
#include "AHelper/Sqlite/SqliteHelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString ini() const { return m_dir.path() + QStringLiteral("/Data/Config.ini"); }
    void write(const QByteArray& text)
    {
        QFile f(ini());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray read() const
    {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
        QFile::remove(ini());
        SetAppFolder(m_dir.path());
    }
    void cleanupTestCase() { SetAppFolder(QString()); }

    void missingFileGivesDefaults()
    {
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("Who"), QString()), QString());
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("AutoNext"), QStringLiteral("1")), QStringLiteral("1"));
        QCOMPARE(IniReadInteger(kIniSection, QStringLiteral("CurrentCar"), 1), 1);
        QVERIFY(!QFile::exists(ini()));
        // Both spellings of the relative name lead to the program's Data folder.
        QCOMPARE(IniLastPath(), ini());
    }

    // A value that changes with every answer is seen at once and reaches the file with the next
    // flush (or the next ordinary write); a file that does not exist yet is made at once.
    void heldValueReachesTheFileAtTheFlush()
    {
        QVERIFY(IniHoldString(kIniSection, QStringLiteral("LastTestIDcar1"), QStringLiteral("3")));
        QCOMPARE(read(), QByteArray("[Velmora]\r\nLastTestIDcar1=3\r\n"));
        for (int n = 4; n <= 9; ++n)
            QVERIFY(IniHoldString(kIniSection, QStringLiteral("LastTestIDcar1"), QString::number(n)));
        QCOMPARE(IniReadInteger(kIniSection, QStringLiteral("LastTestIDcar1"), 0), 9);
        QCOMPARE(read(), QByteArray("[Velmora]\r\nLastTestIDcar1=3\r\n"));
        QVERIFY(IniFlush());
        QCOMPARE(read(), QByteArray("[Velmora]\r\nLastTestIDcar1=9\r\n"));
        // Held again, then another key written: both reach the file together.
        QVERIFY(IniHoldString(kIniSection, QStringLiteral("LastTestIDcar1"), QStringLiteral("10")));
        QVERIFY(IniWriteString(kIniSection, QStringLiteral("Skin"), QStringLiteral("2")));
        QCOMPARE(read(), QByteArray("[Velmora]\r\nLastTestIDcar1=10\r\nSkin=2\r\n"));
        QVERIFY(IniFlush());
    }

    void readInteger_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("decimal") << QByteArray("12") << 12;
        QTest::newRow("blanks") << QByteArray("  7  ") << 7;
        QTest::newRow("negative") << QByteArray("-3") << -3;
        QTest::newRow("hex") << QByteArray("0x1A") << 26;
        QTest::newRow("letters") << QByteArray("abc") << 1;
        QTest::newRow("trailing letters") << QByteArray("12abc") << 1;
        QTest::newRow("empty") << QByteArray("") << 1;
        QTest::newRow("bad hex") << QByteArray("0xZZ") << 1;
    }
    void readInteger()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, expected);
        write("[Velmora]\r\nFontSize=" + stored + "\r\n");
        QCOMPARE(IniReadInteger(kIniSection, QStringLiteral("FontSize"), 1), expected);
    }

    void keysAndSectionsMatchInAnyCase()
    {
        write("[other]\nWho=nobody\n[VELMORA]\nwho = qova\n");
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("Who"), QString()), QStringLiteral("qova"));
    }

    void writeKeepsEverythingElse()
    {
        write("; kept comment\n[Other]\nSkin=3\n\n[Velmora]\nSound=2\nUnknown=keep me\n\n[Tail]\nx=1\n");
        QVERIFY(IniWriteString(kIniSection, QStringLiteral("Sound"), QStringLiteral("4")));
        QVERIFY(IniWriteInteger(kIniSection, QStringLiteral("CurrentCar"), 7));
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("Sound"), QString()), QStringLiteral("4"));
        QCOMPARE(IniReadInteger(kIniSection, QStringLiteral("CurrentCar"), 1), 7);
        QCOMPARE(IniReadString(QStringLiteral("Other"), QStringLiteral("Skin"), QString()), QStringLiteral("3"));
        const QByteArray text = read();
        QVERIFY(text.contains("; kept comment"));
        QVERIFY(text.contains("Unknown=keep me"));
        // The file's own line breaks stay.
        QVERIFY(text.contains("[Tail]\nx=1"));
        QVERIFY(!text.contains('\r'));
        // The new key joins its own section, not the end of the file.
        QVERIFY(text.indexOf("CurrentCar=7") < text.indexOf("[Tail]"));
        QVERIFY(!QFile::exists(ini() + QStringLiteral(".tmp")));
    }

    void writeCreatesFileAndSectionButNotFolder()
    {
        QVERIFY(IniWriteString(kIniSection, QStringLiteral("Skin"), QStringLiteral("10")));
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("Skin"), QString()), QStringLiteral("10"));

        QTemporaryDir bare;
        SetAppFolder(bare.path());
        QVERIFY(!IniWriteString(kIniSection, QStringLiteral("Skin"), QStringLiteral("2")));
        QVERIFY(!QDir(bare.path() + QStringLiteral("/Data")).exists());
    }

    void unreadableFileGivesEmptyAndMinusOne()
    {
        // A folder in the file's place cannot be read or written.
        QDir(m_dir.path()).mkpath(QStringLiteral("Data/Config.ini"));
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("Who"), QStringLiteral("x")), QString());
        QCOMPARE(IniReadInteger(kIniSection, QStringLiteral("CurrentCar"), 1), -1);
        QVERIFY(!IniWriteString(kIniSection, QStringLiteral("Who"), QStringLiteral("x")));
        QDir(ini()).removeRecursively();
    }

    void otherFileNamesAreUsedAsGiven()
    {
        const QString path = m_dir.path() + QStringLiteral("/elsewhere.ini");
        QVERIFY(IniWriteString(kIniSection, QStringLiteral("Who"), QStringLiteral("x"), path));
        QCOMPARE(IniReadString(kIniSection, QStringLiteral("Who"), QString(), path), QStringLiteral("x"));
        QVERIFY(!QFile::exists(ini()));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
