// The learner's actions at two bank sizes, measured in one run: key -> repaint of an answer and of
// the next question on the practice screen (p50, p90, max over many presses), loading the whole
// bank's list, a search and an exam paper (medians). Prints each figure and the ratio of the larger
// bank to the smaller. Run through bench/banksize.sh, which makes the banks in a temporary folder.
//
//   bench_banksize FOLDER_1X FOLDER_10X [PRESSES]
#include "AHelper/BankFiles.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/IniHelper.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "app/AppForms.h"
#include "exam/ufrmMock2.h"
#include "practice/ufrmMain.h"
#include "search/ufrmSearchTest.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

struct Figures
{
    std::map<std::string, std::vector<double>> samples; // milliseconds
    double rssShown = 0, rssAfterPresses = 0;           // MB
};

double rssMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(at, v.size() - 1)];
}

double timed(const std::function<void()>& fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// Everything the toolkit has to do after an input: handlers, posted events, the repaint and its flush.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

Figures measure(const QString& folder, int presses)
{
    Figures f;
    SetDataFolder(folder);
    QFile ini(QDir(folder).filePath(QStringLiteral("Config.ini")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Velmora]\r\nCurrentCar=1\r\nAutoNext=0\r\nLastTestIDcar1=0\r\n");
    ini.close();
    const bankfiles::StartReport start = bankfiles::CheckStart();
    if (!start.bankUsable) {
        std::fprintf(stderr, "bench_banksize: %s\n", qPrintable(start.bankMessage));
        return f;
    }
    auto forms = CreateForms();
    TfrmMain* main = Forms().frmMain;
    main->setGeometry(main->screen()->availableGeometry());
    main->show();
    main->activateWindow();
    if (!QTest::qWaitForWindowExposed(main) || !QTest::qWaitForWindowActive(main, 2000))
        std::fprintf(stderr, "bench_banksize: the practice screen did not become the active window\n");
    settle();

    f.rssShown = rssMegabytes();
    auto* btnA = main->findChild<QPushButton*>(QStringLiteral("btnA"));
    for (int i = 0; i < presses; ++i) {
        const Qt::Key key = btnA && btnA->isVisible() ? Qt::Key_B : Qt::Key_N;
        f.samples["answer key -> repaint"].push_back(timed([&] {
            QTest::keyClick(main, key);
            settle();
        }));
        f.samples["next key -> repaint"].push_back(timed([&] {
            QTest::keyClick(main, Qt::Key_Right);
            settle();
        }));
    }
    f.rssAfterPresses = rssMegabytes();
    for (int i = 0; i < 7; ++i)
        f.samples["whole-bank list load"].push_back(timed([&] {
            main->LoadQuestionList(QString());
            settle();
        }));

    TfrmSearchTest* search = Forms().frmSearchTest;
    search->setGeometry(main->geometry());
    search->show();
    settle();
    search->edtKeyword->setText(QStringLiteral("机动车"));
    for (int i = 0; i < 7; ++i)
        f.samples["search"].push_back(timed([&] {
            search->btnSearchClick();
            search->sg->viewport()->repaint();
        }));
    search->hide();

    TfrmMock2* exam = Forms().frmMock2;
    for (int i = 0; i < 15; ++i)
        f.samples["exam paper"].push_back(timed([&] {
            exam->LoadExamPaper(1);
            settle();
        }));
    forms.reset();
    IniFlush();
    CloseAllConnections();
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_banksize FOLDER_1X FOLDER_10X [PRESSES]\n");
        return 2;
    }
    const int presses = args.size() > 3 ? args[3].toInt() : 200;
    MsgBox::setTestMode(true);
    const Figures small = measure(args[1], presses);
    const Figures large = measure(args[2], presses);
    std::printf("%-24s %28s %28s %10s\n", "", "1x: p50 / p90 / max ms", "10x: p50 / p90 / max ms", "10x/1x");
    for (const auto& [name, values] : small.samples) {
        const auto found = large.samples.find(name);
        if (found == large.samples.end())
            continue;
        const std::vector<double>& big = found->second;
        std::printf("%-24s %8.2f / %7.2f / %7.2f %8.2f / %7.2f / %7.2f %9.2fx (p50)", name.c_str(),
                    percentile(values, 0.5), percentile(values, 0.9), percentile(values, 1.0),
                    percentile(big, 0.5), percentile(big, 0.9), percentile(big, 1.0),
                    percentile(big, 0.5) / percentile(values, 0.5));
        std::printf("  %5.2fx (p90)\n", percentile(big, 0.9) / percentile(values, 0.9));
    }
    std::printf("memory (RSS): 1x %.1f MB shown, %.1f MB after %d answers and nexts; "
                "10x %.1f MB shown, %.1f MB after them\n",
                small.rssShown, small.rssAfterPresses, presses, large.rssShown, large.rssAfterPresses);
    return 0;
}
