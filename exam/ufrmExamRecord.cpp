#include "ufrmExamRecord.h"

#include "AHelper/CurrentBank.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Gui/AppActions.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/Gui/UiFont.h"
#include "exam/ExamScoreChart.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

TfrmExamRecord::TfrmExamRecord(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExamRecord"));
    setWindowTitle(QStringLiteral("考试记录"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(UiFont(13));
    resize(860, 640);

    auto* layout = new QVBoxLayout(this);
    lblTitle = new QLabel;
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(UiFont(16, true));
    layout->addWidget(lblTitle);

    sgRecords = new QTableWidget(0, 7);
    sgRecords->setObjectName(QStringLiteral("sgRecords"));
    sgRecords->setAccessibleName(QStringLiteral("考试记录列表，双击练习该次错题"));
    sgRecords->setHorizontalHeaderLabels({QStringLiteral("考试时间"), QStringLiteral("成绩"), QStringLiteral("结果"),
                                          QStringLiteral("用时"), QStringLiteral("答对"), QStringLiteral("答错"),
                                          QStringLiteral("未答")});
    sgRecords->verticalHeader()->hide();
    sgRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgRecords->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    sgRecords->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sgRecords->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    sgRecords->setToolTip(QStringLiteral("双击一次考试，练习其中答错的题"));
    layout->addWidget(sgRecords, 2);
    lblHint = new QLabel(QStringLiteral("提示：双击一次考试，即可练习这次考试答错的题。"));
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setStyleSheet(QStringLiteral("color: #003c78"));
    layout->addWidget(lblHint);

    chtScores = new QChartView;
    chtScores->setObjectName(QStringLiteral("chtScores"));
    chtScores->setAccessibleName(QStringLiteral("历次考试成绩图"));
    chtScores->setRenderHint(QPainter::Antialiasing);
    chtScores->setMinimumHeight(240);
    layout->addWidget(chtScores, 3);

    lblChapters = new QLabel;
    lblChapters->setObjectName(QStringLiteral("lblChapters"));
    lblChapters->setWordWrap(true);
    layout->addWidget(lblChapters);

    connect(sgRecords, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { Guarded(this, [&] { sgRecordsDblClick(row); }); });
}

void TfrmExamRecord::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Guarded(this, [this] { ShowRecords(); });
}

void TfrmExamRecord::ShowRecords()
{
    const VehicleClass* c = CurrentBank::instance().vehicleClass();
    m_records = c ? exam::LoadExamRecords(c->code) : QList<exam::ExamRecord>();
    lblTitle->setText(c ? QStringLiteral("%1：共 %2 次考试").arg(exam::ExamCaption(c->code)).arg(m_records.size())
                        : QString());
    sgRecords->setRowCount(static_cast<int>(m_records.size()));
    for (int i = 0; i < m_records.size(); ++i) {
        const exam::ExamRecord& r = m_records[i];
        const QStringList cells = {r.takenAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                   QString::number(r.score),
                                   r.passed ? QStringLiteral("合格") : QStringLiteral("不合格"),
                                   QStringLiteral("%1 分钟").arg(r.minutesUsed),
                                   QString::number(r.right),
                                   QString::number(r.wrong),
                                   QString::number(r.unanswered)};
        for (int col = 0; col < cells.size(); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setTextAlignment(Qt::AlignCenter);
            if (col == 2)
                item->setForeground(r.passed ? QColor(0, 128, 0) : QColor(204, 0, 0));
            sgRecords->setItem(i, col, item);
        }
    }
    drawChart();

    const QList<exam::ChapterCount> chapters = exam::MostWrongChapters(m_records);
    lblHint->setVisible(!m_records.isEmpty());
    if (m_records.isEmpty()) {
        lblChapters->setText(QStringLiteral("还没有考试记录。交卷后，每次考试的成绩都会记在这里。"));
    } else if (chapters.isEmpty()) {
        lblChapters->setText(QStringLiteral("最近 10 次考试没有答错的题。"));
    } else {
        QStringList parts;
        for (const exam::ChapterCount& ch : chapters)
            parts << QStringLiteral("%1（错 %2 题）").arg(ch.title).arg(ch.wrong);
        lblChapters->setText(QStringLiteral("最近 10 次考试错得最多的章节：") + parts.join(QStringLiteral("、")));
    }
}

void TfrmExamRecord::drawChart()
{
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("历次考试成绩"));
    chart->setTitleFont(UiFont(14, true));
    chart->legend()->setFont(UiFont(12));
    const VehicleClass* c = CurrentBank::instance().vehicleClass();
    exam::DrawExamScores(chart, m_records, c ? c->passMark : kPassMark, exam::ScoreAxis::ByExam,
                         {QColor(), QColor(204, 0, 0), UiFont(12), UiFont(11)});
    QChart* old = chtScores->chart();
    chtScores->setChart(chart);
    delete old;
}

void TfrmExamRecord::sgRecordsDblClick(int row)
{
    if (row < 0 || row >= m_records.size())
        return;
    const exam::ExamRecord& r = m_records[row];
    if (r.wrongQuestions.isEmpty()) {
        MsgBox::information(this, QStringLiteral("考试记录"), QStringLiteral("这次考试没有答错的题。"));
        return;
    }
    selection::RunRequest run;
    run.car = r.car;
    run.subject = FindVehicleClass(r.car) && FindVehicleClass(r.car)->subject == 4 ? selection::Subject::Four
                                                                                   : selection::Subject::One;
    run.filter = selection::RunRequest::Filter::List;
    run.list = r.wrongQuestions;
    run.mode = QStringLiteral("［考试错题 - %1］").arg(r.takenAt.toString(QStringLiteral("MM-dd HH:mm")));
    emit AppActions::instance().runRequested(run);
    // The practice screen, now on these questions, comes in front: the record steps aside.
    close();
}
