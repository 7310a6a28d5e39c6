#include "ufrmStudyStats.h"

#include "AHelper/Clock.h"
#include "AHelper/CurrentBank.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Gui/UiFont.h"
#include "exam/ExamScoreChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QGroupBox>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QShowEvent>
#include <QStackedBarSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

const QColor kRightColor(46, 139, 87);
const QColor kWrongColor(204, 60, 60);
const QColor kSeenColor(70, 130, 180);

QChartView* makeChartView(const char* name, const QString& accessibleName)
{
    auto* view = new QChartView;
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(360, 250);
    return view;
}

QChart* makeChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(UiFont(13, true));
    chart->legend()->setFont(UiFont(11));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

void styleAxis(QAbstractAxis* axis)
{
    axis->setTitleFont(UiFont(11));
    axis->setLabelsFont(UiFont(10));
}

void replaceChart(QChartView* view, QChart* chart)
{
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

int percentOf(int part, int whole)
{
    return whole > 0 ? static_cast<int>(std::lround(100.0 * part / whole)) : 0;
}

// A chapter's axis label: its title kept short enough for the axis.
QString chapterLabel(const progress::ChapterStats& ch)
{
    QString title = ch.title;
    if (title.size() > 11)
        title = title.left(10) + QStringLiteral("…");
    return title;
}

} // namespace

TfrmStudyStats::TfrmStudyStats(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStudyStats"));
    setWindowTitle(QStringLiteral("学习统计"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiFont(13));
    resize(1100, 720);

    auto* layout = new QVBoxLayout(this);
    lblTitle = new QLabel;
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(UiFont(16, true));
    layout->addWidget(lblTitle);
    lblSummary = new QLabel;
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    layout->addWidget(lblSummary);

    auto* grid = new QGridLayout;
    chtChapters = makeChartView("chtChapters", QStringLiteral("各章正确率图"));
    chtDays = makeChartView("chtDays", QStringLiteral("近 30 天每日答题数图"));
    chtExams = makeChartView("chtExams", QStringLiteral("历次考试成绩图"));
    lblNoExams = new QLabel;
    lblNoExams->setObjectName(QStringLiteral("lblNoExams"));
    lblNoExams->setAlignment(Qt::AlignCenter);
    lblNoExams->setWordWrap(true);
    lblNoExams->setText(
        QStringLiteral("还没有考试记录。\n做过“全真模拟”并交卷后，这里会画出历次成绩和 %1 分合格线。").arg(kPassMark));

    auto* readinessBox = new QGroupBox(QStringLiteral("通过下一次模拟考试的把握"));
    readinessBox->setObjectName(QStringLiteral("gbReadiness"));
    readinessBox->setFont(UiFont(13, true));
    auto* readinessLayout = new QVBoxLayout(readinessBox);
    lblReadiness = new QLabel;
    lblReadiness->setObjectName(QStringLiteral("lblReadiness"));
    lblReadiness->setFont(UiFont(30, true));
    lblReadiness->setAlignment(Qt::AlignCenter);
    lblReadinessHow = new QLabel;
    lblReadinessHow->setObjectName(QStringLiteral("lblReadinessHow"));
    lblReadinessHow->setFont(UiFont(12));
    lblReadinessHow->setWordWrap(true);
    lblReadinessHow->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    readinessLayout->addWidget(lblReadiness);
    readinessLayout->addWidget(lblReadinessHow, 1);

    grid->addWidget(chtChapters, 0, 0);
    grid->addWidget(chtDays, 0, 1);
    grid->addWidget(chtExams, 1, 0);
    grid->addWidget(lblNoExams, 1, 0);
    grid->addWidget(readinessBox, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 3);
    grid->setRowStretch(1, 2);
    layout->addLayout(grid, 1);

    // Answers given while the window is open show within a second; the figures are drawn at most
    // once a second however fast the answers come, so answering stays quick.
    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    connect(m_refresh, &QTimer::timeout, this, [this] { Guarded(this, [this] { ShowStats(); }); });
    connect(&progress::StudyEvents::instance(), &progress::StudyEvents::recorded, this, [this] {
        if (!isVisible() || m_refresh->isActive())
            return;
        const qint64 since = m_lastDrawn.isValid() ? m_lastDrawn.elapsed() : kRefreshGap;
        m_refresh->start(static_cast<int>(std::max<qint64>(0, kRefreshGap - since)));
    });
}

void TfrmStudyStats::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Guarded(this, [this] { ShowStats(); });
}

void TfrmStudyStats::ShowStats()
{
    m_lastDrawn.start();
    const VehicleClass* c = CurrentBank::instance().vehicleClass();
    if (!c) {
        lblTitle->setText(QStringLiteral("学习统计"));
        lblSummary->setText(QStringLiteral("请先选择题库。"));
        return;
    }
    const QDate today = Clock::today();
    const QList<progress::PoolQuestion> pool = progress::LoadPool(c->code);
    m_stats = progress::LoadStudyStats(c->code, pool, today);
    m_readiness = progress::EstimateReadiness(pool, progress::LoadStateCounts(progress::PoolTables(pool)), *c);
    m_exams = exam::LoadExamRecords(c->code);

    lblTitle->setText(QStringLiteral("学习统计　") + c->bankLine);
    const progress::StudyStats& s = m_stats;
    if (s.answers == 0) {
        lblSummary->setText(
            QStringLiteral("本题库共 %1 题，还没有做过。练习和模拟考试中的每次作答都会记在这里。").arg(s.questions));
    } else {
        lblSummary->setText(
            QStringLiteral("本题库共 %1 题，已做 %2 题（%3%），累计作答 %4 次，正确率 %5%；今日待复习 %6 题。")
                .arg(s.questions)
                .arg(s.seen)
                .arg(percentOf(s.seen, s.questions))
                .arg(s.answers)
                .arg(percentOf(s.right, s.answers))
                .arg(s.due));
    }
    lblReadiness->setText(m_readiness.figure);
    lblReadinessHow->setText(m_readiness.explanation);
    drawChapters();
    drawDays();
    drawExams();
}

void TfrmStudyStats::drawChapters()
{
    QChart* chart = makeChart(QStringLiteral("各章已做比例与正确率"));
    auto* seen = new QBarSet(QStringLiteral("已做比例"));
    seen->setColor(kSeenColor);
    auto* rate = new QBarSet(QStringLiteral("正确率"));
    rate->setColor(kRightColor);
    QStringList labels;
    // A horizontal chart lists its first category at the bottom: add the chapters last to first.
    for (auto it = m_stats.chapters.crbegin(); it != m_stats.chapters.crend(); ++it) {
        labels << chapterLabel(*it);
        *seen << percentOf(it->seen, it->questions);
        *rate << percentOf(it->right, it->answers);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(seen);
    series->append(rate);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value%"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    chart->addSeries(series);
    auto* y = new QBarCategoryAxis;
    y->append(labels);
    auto* x = new QValueAxis;
    x->setRange(0, 100);
    x->setTickCount(6);
    x->setLabelFormat(QStringLiteral("%d%"));
    styleAxis(x);
    styleAxis(y);
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    series->attachAxis(y);
    replaceChart(chtChapters, chart);
}

void TfrmStudyStats::drawDays()
{
    QChart* chart = makeChart(QStringLiteral("近 %1 天每日答题数").arg(m_stats.days.size()));
    auto* right = new QBarSet(QStringLiteral("答对"));
    right->setColor(kRightColor);
    auto* wrong = new QBarSet(QStringLiteral("答错"));
    wrong->setColor(kWrongColor);
    int most = 0;
    for (const progress::DayStats& d : std::as_const(m_stats.days)) {
        *right << d.right;
        *wrong << d.answers - d.right;
        most = std::max(most, d.answers);
    }
    auto* series = new QStackedBarSeries;
    series->append(right);
    series->append(wrong);
    series->setBarWidth(0.8);
    chart->addSeries(series);
    // Bar i stands at x = i; every fifth day and today carry a date (a category axis would need
    // thirty distinct labels, and a month's day numbers repeat within thirty days).
    auto* x = new QCategoryAxis;
    const int count = static_cast<int>(m_stats.days.size());
    x->setRange(-0.5, count - 0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setStartValue(-0.5);
    for (int i = (count - 1) % 5; i < count; i += 5)
        x->append(m_stats.days[i].day.toString(QStringLiteral("M/d")), i);
    x->setGridLineVisible(false);
    x->setTitleText(QStringLiteral("日期（最右为今天）"));
    auto* y = new QValueAxis;
    y->setRange(0, std::max(10, most + most / 10 + 1));
    y->setLabelFormat(QStringLiteral("%d"));
    y->applyNiceNumbers();
    y->setTitleText(QStringLiteral("题数"));
    styleAxis(x);
    styleAxis(y);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    replaceChart(chtDays, chart);
}

void TfrmStudyStats::drawExams()
{
    const bool any = !m_exams.isEmpty();
    chtExams->setVisible(any);
    lblNoExams->setVisible(!any);
    if (!any)
        return;
    const VehicleClass* c = FindVehicleClass(m_stats.car);
    QChart* chart = makeChart(QStringLiteral("历次模拟考试成绩"));
    exam::DrawExamScores(chart, m_exams, c ? c->passMark : kPassMark, exam::ScoreAxis::ByDay,
                         {kSeenColor, kWrongColor, UiFont(11), UiFont(10)});
    replaceChart(chtExams, chart);
}
