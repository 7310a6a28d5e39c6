#pragma once

#include "exam/ExamRecord.h"
#include "progress/Readiness.h"
#include "progress/StudyStats.h"

#include <QDialog>
#include <QElapsedTimer>

class QChartView;
class QLabel;
class QTimer;

/// "学习统计": for the current class, how much of the pool the learner has answered and how well,
/// the right rate per chapter, the answers of the last 30 days, the exam scores against the pass
/// line, and the estimated chance of passing the next mock exam.
class TfrmStudyStats : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmStudyStats(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* lblSummary = nullptr;
    QLabel* lblReadiness = nullptr;
    QLabel* lblReadinessHow = nullptr;
    QChartView* chtChapters = nullptr;
    QChartView* chtDays = nullptr;
    QChartView* chtExams = nullptr;
    QLabel* lblNoExams = nullptr;

    /// Reads the current class's history and draws everything.
    void ShowStats();
    const progress::StudyStats& stats() const { return m_stats; }
    const progress::Readiness& readiness() const { return m_readiness; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void drawChapters();
    void drawDays();
    void drawExams();

    progress::StudyStats m_stats;
    progress::Readiness m_readiness;
    QList<exam::ExamRecord> m_exams;
    QTimer* m_refresh = nullptr;
    /// When the figures were last drawn, and the least time between two redraws after answers.
    QElapsedTimer m_lastDrawn;
    static constexpr qint64 kRefreshGap = 1000;
};
