#include "AHelper/BankFiles.h"
#include "AHelper/DataLocation.h"
#include "AHelper/Gui/AppSetup.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/Gui/SkinManager.h"
#include "AHelper/Gui/StartChecks.h"
#include "AHelper/IniHelper.h"
#include "AHelper/MarkWriter.h"
#include "AHelper/Settings.h"
#include "AHelper/Sqlite/BankHandle.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "app/AppForms.h"
#include "app/ProgressActions.h"
#include "practice/ufrmMain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

namespace {

struct Options
{
    QCommandLineOption data{
        QStringList{QStringLiteral("data")},
        QStringLiteral("题库、设置和备份所在的文件夹（默认：从构建目录运行时为程序旁的 Data 文件夹，"
                       "安装后为 ~/.local/share/drvtrainer）。"),
        QStringLiteral("DIR")};
    QCommandLineOption exportProgress{
        QStringList{QStringLiteral("export-progress")},
        QStringLiteral("把当前车型的学习进度（错题记录、答题历史、复习计划、考试记录）导出到文件 FILE，不打开窗口。"),
        QStringLiteral("FILE")};
    QCommandLineOption importProgress{
        QStringList{QStringLiteral("import-progress")},
        QStringLiteral("把学习进度文件 FILE 合并进当前车型的学习进度（先备份题库），不打开窗口。"),
        QStringLiteral("FILE")};
    // For the installation check: start, show the first question, print it and quit.
    QCommandLineOption quitAfterStart{QStringLiteral("quit-after-start")};
    // For the start-up benchmark: print when each step of the start ended and quit after the first
    // frame.
    QCommandLineOption benchStart{QStringLiteral("bench-start")};

    void addTo(QCommandLineParser& parser)
    {
        parser.setApplicationDescription(QStringLiteral("澄岚驾考单机版：科目一、科目四的题库练习与全真模拟考试。"));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(data);
        parser.addOption(exportProgress);
        parser.addOption(importProgress);
        quitAfterStart.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(quitAfterStart);
        benchStart.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(benchStart);
    }
};

void setVersion()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(DRV_VERSION));
}

// Help, version and the progress transfer are answered without a display.
bool runsWithoutWindows(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version" ||
            arg.startsWith("--export-progress") || arg.startsWith("--import-progress"))
            return true;
    }
    return false;
}

void tell(bool windows, MsgBox::Icon icon, const QString& text)
{
    if (windows)
        MsgBox::show(nullptr, icon, QApplication::applicationName(), text);
    else
        std::fprintf(stderr, "drvtrainer: %s\n", qPrintable(text));
}

// Before anything reads the bank: the data folder, a first copy or an update of the bank there.
// False when there is no bank to start with.
bool prepareData(const QString& explicitFolder, bool windows = true)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const DataPlace place =
        ChooseDataPlace(explicitFolder, programFolder,
                        QDir(programFolder).filePath(QStringLiteral(DRV_MASTER_FROM_BIN)), UserDataFolder());
    const DataPrepared prepared = PrepareDataFolder(place);
    SetDataFolder(place.folder);
    if (prepared.step == DataPrepared::Step::Updated)
        std::fprintf(
            stderr, "drvtrainer: %s\n",
            qPrintable(QStringLiteral("题库已更新，%1 道题的错题记录和 %2 条其他记录已转入新题库；原题库备份为 %3")
                           .arg(prepared.questions)
                           .arg(prepared.rows)
                           .arg(prepared.backup)));
    // Said when the learner's data first moves there, not on every start.
    const QString notice = explicitFolder.isEmpty() ? DataPlaceNotice(place, programFolder) : QString();
    if (!notice.isEmpty() && prepared.step == DataPrepared::Step::FirstCopy)
        tell(windows, MsgBox::Icon::Information, notice);
    if (!prepared.error.isEmpty())
        tell(windows, prepared.ok ? MsgBox::Icon::Warning : MsgBox::Icon::Critical, prepared.error);
    return prepared.ok || QFileInfo::exists(AppFilePath(kBankFile));
}

// The bank's key takes tens of milliseconds to derive: start it on another thread at once, while
// the toolkit starts, for the banks the start will open (the one named by --data or beside the
// program, and the installed master, whose copy in the user's folder shares its key).
void prepareKeys(int argc, char* argv[])
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (program.isEmpty())
        return;
    const QDir programFolder = QFileInfo(program).absoluteDir();
    QString data = programFolder.filePath(QStringLiteral("Data"));
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--data" && i + 1 < argc)
            data = QFile::decodeName(argv[i + 1]);
        else if (arg.startsWith("--data="))
            data = QFile::decodeName(arg.mid(7));
    }
    PrepareBankKey(QDir(data).filePath(QStringLiteral("Data.dll")));
    PrepareBankKey(programFolder.filePath(QStringLiteral(DRV_MASTER_FROM_BIN)));
}

// The moments the start's steps end (wall clock, nanoseconds), printed for the start-up benchmark.
std::vector<std::pair<const char*, qint64>>& startSteps()
{
    static std::vector<std::pair<const char*, qint64>> all;
    return all;
}

void markStep(const char* step)
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    startSteps().push_back({step, qint64(t.tv_sec) * 1000000000 + t.tv_nsec});
}

// After the window's first frame is on the screen: print the steps and the memory, then quit.
void reportStartAfterFirstFrame(QWidget* window)
{
    RunAfterFirstFrame(window, [] {
        markStep("first-frame");
        for (const auto& [step, ns] : startSteps())
            std::printf("step %s %lld\n", step, static_cast<long long>(ns));
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    std::printf("rss-kib %lld\n", line.mid(6).trimmed().split(' ').value(0).toLongLong());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    markStep("main");
    prepareKeys(argc, argv);
    Options options;
    if (runsWithoutWindows(argc, argv)) {
        QCoreApplication core(argc, argv);
        setVersion();
        QCommandLineParser parser;
        options.addTo(parser);
        parser.process(core); // prints the help or the version and ends the process
        const bool exporting = parser.isSet(options.exportProgress);
        if (exporting == parser.isSet(options.importProgress)) {
            std::fprintf(stderr, "drvtrainer: %s\n",
                         qPrintable(QStringLiteral("--export-progress 和 --import-progress 只能选一个。")));
            return 2;
        }
        if (!prepareData(parser.value(options.data), false))
            return 1;
        // The same checks as a start with windows (an interrupted write is rolled back first).
        const bankfiles::StartReport checked = bankfiles::CheckStart();
        if (!checked.bankUsable) {
            tell(false, MsgBox::Icon::Critical, checked.bankMessage);
            return 1;
        }
        const int rc = exporting ? progressactions::ExportProgressCommand(parser.value(options.exportProgress))
                                 : progressactions::ImportProgressCommand(parser.value(options.importProgress));
        IniFlush();
        CloseAllConnections();
        return rc;
    }

    QApplication app(argc, argv);
    markStep("application");
    SetUpApplication(app);
    setVersion();
    QGuiApplication::setDesktopFileName(QStringLiteral("cn.chenglan.drvtrainer"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/cn.chenglan.drvtrainer.svg")));
    QCommandLineParser parser;
    options.addTo(parser);
    parser.process(app);
    if (!prepareData(parser.value(options.data)))
        return 1;
    markStep("data-folder");
    // A bank that cannot be read, a read-only bank or folder and unreadable settings are said
    // once here, not on every click.
    if (!RunStartChecks())
        return 1;
    // Answers a stopped program could not write (the bank was locked) were kept beside the bank.
    MarkWriter::instance().replayKept();
    markStep("start-checks");
    // The stored skin before the first window, so that no window is polished twice.
    SkinManager::apply(settings::skin());
    markStep("skin");
    auto forms = CreateForms();
    TfrmMain* main = Forms().frmMain;
    markStep("main-window");
    MarkWriter::instance().setNotifier([main](const QString& text) { main->statusBar()->showMessage(text, 15000); });
    // Without a window manager (a bare X server) a maximize request is ignored: cover the screen.
    if (const QScreen* screen = main->screen())
        main->setGeometry(screen->availableGeometry());
    if (parser.isSet(options.benchStart))
        reportStartAfterFirstFrame(main);
    main->showMaximized();
    markStep("first-question");
    if (parser.isSet(options.quitAfterStart)) {
        QTimer::singleShot(0, main, [main] {
            const auto* box = main->findChild<QGroupBox*>(QStringLiteral("gbQuestion"));
            const auto* text = main->findChild<QLabel*>(QStringLiteral("lblQuestion"));
            const QString caption = box ? box->title() : QString();
            const QString question = text ? text->text() : QString();
            std::printf("data: %s\ncaption: %s\nquestion: %s\n", qPrintable(AppFilePath(QStringLiteral("Data"))),
                        qPrintable(caption), qPrintable(question));
            std::fflush(stdout);
            // Closed as the learner closes it, so that what is saved on closing is saved.
            main->close();
            QCoreApplication::exit(caption == u"人生感悟" || question.isEmpty() ? 3 : 0);
        });
    }
    const int rc = QApplication::exec();
    forms.reset();
    IniFlush();
    CloseAllConnections();
    return rc;
}
