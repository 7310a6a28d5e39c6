#include "ExamScoreChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace exam {

void DrawExamScores(QChart* chart, const QList<ExamRecord>& records, int passMark, ScoreAxis along,
                    const ScoreChartLook& look)
{
    auto* scores = new QLineSeries;
    scores->setName(QStringLiteral("成绩"));
    auto* points = new QScatterSeries;
    // Large enough to see a single exam, which draws no line.
    points->setMarkerSize(11);
    if (look.line.isValid()) {
        scores->setColor(look.line);
        points->setColor(look.line);
    }
    auto* pass = new QLineSeries;
    pass->setName(QStringLiteral("合格线 %1 分").arg(passMark));
    pass->setPen(QPen(look.pass, 2, Qt::DashLine));

    QAbstractAxis* x = nullptr;
    if (along == ScoreAxis::ByExam) {
        for (qsizetype i = records.size() - 1, n = 1; i >= 0; --i, ++n) {
            scores->append(double(n), records[i].score);
            points->append(double(n), records[i].score);
        }
        // Half an exam on either side keeps the first and last points off the chart's edges; the
        // labels stand on whole exams only.
        const double count = std::max<double>(1, double(records.size()));
        pass->append(0.5, passMark);
        pass->append(count + 0.5, passMark);
        auto* axis = new QValueAxis;
        axis->setRange(0.5, count + 0.5);
        axis->setLabelFormat(QStringLiteral("%d"));
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(1);
        axis->setTickInterval(std::ceil(count / 10));
        axis->setTitleText(QStringLiteral("第几次考试"));
        x = axis;
    } else {
        for (auto it = records.crbegin(); it != records.crend(); ++it) {
            const double at = double(it->takenAt.toMSecsSinceEpoch());
            scores->append(at, it->score);
            points->append(at, it->score);
        }
        // The axis runs from the first exam's day to the last one's, whole days, each labelled under
        // its middle (a stretch of days when there are many), so every point stands over its date.
        const QDate firstDay = records.isEmpty() ? QDate::currentDate() : records.last().takenAt.toLocalTime().date();
        const QDate lastDay = records.isEmpty() ? firstDay : records.first().takenAt.toLocalTime().date();
        const auto at = [](QDate day) {
            return double(day.startOfDay().toMSecsSinceEpoch());
        };
        const qint64 days = firstDay.daysTo(lastDay) + 1;
        const qint64 step = (days + 7) / 8;
        auto* axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        axis->setStartValue(at(firstDay));
        QDate day = firstDay;
        for (; day <= lastDay; day = day.addDays(step))
            axis->append(day.toString(QStringLiteral("M/d")), at(day.addDays(step)));
        axis->setRange(at(firstDay), at(day));
        axis->setTitleText(QStringLiteral("考试日期"));
        pass->append(at(firstDay), passMark);
        pass->append(at(day), passMark);
        x = axis;
    }
    chart->addSeries(scores);
    chart->addSeries(points);
    // The points wear the line's colour, so the legend's "成绩" also names a lone point; with few
    // exams each point carries its score.
    points->setColor(scores->color());
    points->setBorderColor(scores->color());
    points->setPointLabelsVisible(records.size() <= 12);
    points->setPointLabelsFormat(QStringLiteral("@yPoint"));
    points->setPointLabelsFont(look.axisLabels);
    points->setPointLabelsClipping(false);
    chart->addSeries(pass);
    chart->legend()->markers(points).first()->setVisible(false);

    auto* y = new QValueAxis;
    y->setRange(0, 100);
    y->setTickCount(6);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(QStringLiteral("分数"));
    for (QAbstractAxis* axis : {x, static_cast<QAbstractAxis*>(y)}) {
        axis->setTitleFont(look.axisTitle);
        axis->setLabelsFont(look.axisLabels);
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

} // namespace exam
