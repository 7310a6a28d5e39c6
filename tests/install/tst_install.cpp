// Installs the build into a temporary root (DESTDIR) as a package would, checks the files a
// desktop expects, and starts the installed program as a learner would, before and after an
// update of the installed bank.
#include "AHelper/DataLocation.h"
#include "AHelper/Sqlite/SqliteHelper.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kAppId = QStringLiteral("cn.chenglan.drvtrainer");

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    if (!p.waitForStarted(10000)) {
        r.err = p.errorString();
        return r;
    }
    // Generous: a start derives the bank's key and draws every window on a busy machine.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("did not finish");
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err += QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString valueIn(const QString& folder, const QString& sql)
{
    SetDataFolder(folder);
    const auto table = QueryTable(sql);
    const QString value = table->eof() ? QString() : table->fieldAsString(0);
    CloseAllConnections();
    SetDataFolder({});
    return value;
}

void execIn(const QString& folder, const QStringList& statements)
{
    SetDataFolder(folder);
    for (const QString& sql : statements)
        QVERIFY2(ExecSql(sql), qPrintable(sql));
    CloseAllConnections();
    SetDataFolder({});
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString m_usr;
    QString m_home;

    QString userData() const { return m_home + QStringLiteral("/.local/share/drvtrainer"); }
    QString master() const { return m_usr + QStringLiteral("/share/drvtrainer/master/Data.dll"); }

    // The learner's session: their own home, no display but the offscreen one.
    QProcessEnvironment learner() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));
        return env;
    }
    Run start(const QStringList& args = {}) const
    {
        return run(m_usr + QStringLiteral("/bin/drvtrainer"), QStringList{QStringLiteral("--quit-after-start")} + args,
                   learner());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_usr = m_root.path() + QStringLiteral("/dest/usr");
        m_home = m_root.path() + QStringLiteral("/home");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), m_root.path() + QStringLiteral("/dest"));
        const Run install = run(QStringLiteral(DRV_CMAKE),
                                {QStringLiteral("--install"), QStringLiteral(DRV_BUILD_DIR), QStringLiteral("--prefix"),
                                 QStringLiteral("/usr")},
                                env);
        QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
    }

    void installsWhatTheDesktopExpects()
    {
        QStringList files = {
            QStringLiteral("bin/drvtrainer"),
            QStringLiteral("libexec/drvtrainer/workbookreader"),
            QStringLiteral(DRV_LIBDIR "/drvtrainer/plugins/drvsound.so"),
            QStringLiteral("share/drvtrainer/master/Data.dll"),
            QStringLiteral("share/applications/%1.desktop").arg(kAppId),
            QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId),
            QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId),
            QStringLiteral("share/man/man1/drvtrainer.1.gz"),
            QStringLiteral("share/doc/drvtrainer/copyright"),
            QStringLiteral("share/doc/drvtrainer/changelog.gz"),
        };
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId);
        for (const QString& f : files)
            QVERIFY2(QFileInfo(m_usr + u'/' + f).isFile(), qPrintable(f));
        QVERIFY(QFileInfo(m_usr + QStringLiteral("/bin/drvtrainer")).isExecutable());
        // The master is never written: every learner works on a copy. It is 0644 as Debian wants
        // its files; installed by the package it belongs to root.
        const QFileDevice::Permissions mode = QFile::permissions(master());
        QVERIFY(mode & QFileDevice::WriteOwner);
        QVERIFY(!(mode & (QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        QVERIFY(mode & QFileDevice::ReadOther);
        QVERIFY(!BankBuildDigest(master()).isEmpty());
        QCOMPARE(valueIn(QFileInfo(master()).absolutePath(),
                         QStringLiteral("select count(*) from tb_km1_chapter1 where isWrong <> 0 or WrongTimes <> 0")),
                 QStringLiteral("0"));
        QImage icon(m_usr + QStringLiteral("/share/icons/hicolor/48x48/apps/%1.png").arg(kAppId));
        QCOMPARE(icon.size(), QSize(48, 48));
    }

    void menuEntryAndAppStreamValidate_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("file");
        QTest::newRow("desktop-file-validate")
            << "desktop-file-validate" << QStringList() << QStringLiteral("share/applications/%1.desktop").arg(kAppId);
        QTest::newRow("appstreamcli validate")
            << "appstreamcli" << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")}
            << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId);
    }
    void menuEntryAndAppStreamValidate()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        QFETCH(QString, file);
        const QString path = QStandardPaths::findExecutable(tool);
        QVERIFY2(!path.isEmpty(), qPrintable(tool + QStringLiteral(" is missing: run scripts/setup.sh")));
        const Run r = run(path, args << m_usr + u'/' + file, QProcessEnvironment::systemEnvironment());
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        QVERIFY2(!r.out.contains(QStringLiteral("warning"), Qt::CaseInsensitive), qPrintable(r.out));
    }

    void versionAndHelpNeedNoDisplay()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        const QString program = m_usr + QStringLiteral("/bin/drvtrainer");
        const Run version = run(program, {QStringLiteral("--version")}, env);
        QCOMPARE(version.exitCode, 0);
        // The bank's key is being derived on another thread while the version is printed and the
        // process ends at once: that end must be clean every time, not only when the thread won.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(run(program, {QStringLiteral("--version")}, env).exitCode, 0);
        QVERIFY2(version.out.contains(QStringLiteral(DRV_VERSION)), qPrintable(version.out));
        const Run help = run(program, {QStringLiteral("--help")}, env);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.contains(QStringLiteral("--data <DIR>")), qPrintable(help.out));
        QVERIFY2(help.out.contains(QStringLiteral("--export-progress <FILE>")), qPrintable(help.out));
        QVERIFY2(help.out.contains(QStringLiteral("--import-progress <FILE>")), qPrintable(help.out));
        QVERIFY(!help.out.contains(QStringLiteral("quit-after-start")));
    }

    void firstStartCopiesTheBankAndShowsTheFirstQuestion()
    {
        const Run r = start();
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        QVERIFY2(r.out.contains(QStringLiteral("data: ") + userData() + u'\n'), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("question: 1")), qPrintable(r.out));
        QCOMPARE(BankBuildDigest(userData() + QStringLiteral("/Data.dll")), BankBuildDigest(master()));
        QVERIFY(QFile::permissions(userData() + QStringLiteral("/Data.dll")) & QFileDevice::WriteOwner);
        // Closing wrote the settings beside the working copy.
        QVERIFY(QFile::exists(userData() + QStringLiteral("/Config.ini")));
    }

    void progressSurvivesAPackageUpdate()
    {
        const QString bank = userData() + QStringLiteral("/Data.dll");
        if (!QFile::exists(bank))
            QSKIP("needs the first start");
        execIn(userData(), {QStringLiteral("update tb_km1_chapter1 set isWrong = 1, WrongTimes = 4 where id = 1")});

        // The new package brings another build of the bank, with a corrected question.
        QFile::setPermissions(master(), QFile::permissions(master()) | QFileDevice::WriteOwner);
        execIn(QFileInfo(master()).absolutePath(),
               {QStringLiteral("update tb_BankInfo set Value = Value || '-next' where Key = 'digest'"),
                QStringLiteral("update tb_km1_chapter1 set Analysis = '新版分析' where id = 1")});
        QFile::setPermissions(master(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

        const Run r = start();
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        QVERIFY2(r.err.contains(QStringLiteral("题库已更新")), qPrintable(r.err));
        QCOMPARE(BankBuildDigest(bank), BankBuildDigest(master()));
        QCOMPARE(valueIn(userData(), QStringLiteral("select Analysis from tb_km1_chapter1 where id = 1")),
                 QStringLiteral("新版分析"));
        QCOMPARE(valueIn(userData(),
                         QStringLiteral("select isWrong || '/' || WrongTimes from tb_km1_chapter1 where id = 1")),
                 QStringLiteral("1/4"));
        QCOMPARE(QDir(userData() + QStringLiteral("/Backup")).entryList(QDir::Files).size(), 1);
    }

    // Progress leaves one data folder and arrives in another, without a display.
    void progressMovesOnTheCommandLine()
    {
        QProcessEnvironment env = learner();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        const QString program = m_usr + QStringLiteral("/bin/drvtrainer");
        const QString from = m_root.path() + QStringLiteral("/machine-a");
        const QString to = m_root.path() + QStringLiteral("/machine-b");
        const QString file = m_root.path() + QStringLiteral("/进度.drvprogress");
        // A first start makes each folder's bank.
        QCOMPARE(start({QStringLiteral("--data"), from}).exitCode, 0);
        QCOMPARE(start({QStringLiteral("--data"), to}).exitCode, 0);
        execIn(from, {QStringLiteral("update tb_km1_chapter1 set isWrong = 1, WrongTimes = 3 where id = 2")});
        execIn(to, {QStringLiteral("update tb_km1_chapter1 set WrongTimes = 1 where id = 2")});

        const Run out = run(program, {QStringLiteral("--data"), from, QStringLiteral("--export-progress"), file}, env);
        QVERIFY2(out.exitCode == 0, qPrintable(out.out + out.err));
        QVERIFY2(out.out.contains(QStringLiteral("已导出")), qPrintable(out.out));
        const Run in = run(program, {QStringLiteral("--data"), to, QStringLiteral("--import-progress"), file}, env);
        QVERIFY2(in.exitCode == 0, qPrintable(in.out + in.err));
        QVERIFY2(in.out.contains(QStringLiteral("已导入")), qPrintable(in.out));
        QCOMPARE(valueIn(to, QStringLiteral("select isWrong || '/' || WrongTimes from tb_km1_chapter1 where id = 2")),
                 QStringLiteral("1/4"));
        // Twice would count twice: refused, with a reason and a failing exit code.
        const Run again = run(program, {QStringLiteral("--data"), to, QStringLiteral("--import-progress"), file}, env);
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains(QStringLiteral("导入过")), qPrintable(again.err));
        QCOMPARE(valueIn(to, QStringLiteral("select WrongTimes from tb_km1_chapter1 where id = 2")),
                 QStringLiteral("4"));
    }

    // Debian's own checker has nothing to say against the package (when it is installed).
    void packagePassesLintian()
    {
        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        const QString cpack = QFileInfo(QStringLiteral(DRV_CMAKE)).absolutePath() + QStringLiteral("/cpack");
        if (lintian.isEmpty())
            QSKIP("lintian is not installed (scripts/package.sh installs it)");
        const QString folder = m_root.path() + QStringLiteral("/package");
        const Run pack = run(cpack,
                             {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                              QStringLiteral(DRV_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), folder},
                             QProcessEnvironment::systemEnvironment());
        QVERIFY2(pack.exitCode == 0, qPrintable(pack.out + pack.err));
        const QStringList debs = QDir(folder).entryList({QStringLiteral("drvtrainer_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        const Run check = run(lintian, {QDir(folder).filePath(debs[0])}, QProcessEnvironment::systemEnvironment());
        QVERIFY2(check.exitCode == 0, qPrintable(check.out + check.err));
        const QStringList findings = check.out.split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : findings)
            QVERIFY2(!line.startsWith(QStringLiteral("E:")) && !line.startsWith(QStringLiteral("W:")),
                     qPrintable(line));
    }

    void dataOptionChoosesTheFolder()
    {
        const QString chosen = m_root.path() + QStringLiteral("/stick/驾考数据");
        const Run r = start({QStringLiteral("--data"), chosen});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        QVERIFY2(r.out.contains(QStringLiteral("data: ") + chosen + u'\n'), qPrintable(r.out));
        QVERIFY(QFile::exists(chosen + QStringLiteral("/Data.dll")));
        QVERIFY(QFile::exists(chosen + QStringLiteral("/Config.ini")));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
