#pragma once

#include "exam/ExamRecord.h"

#include <QDialog>

class QChartView;
class QLabel;
class QTableWidget;

/// "考试记录": the scored exams of the current class, newest first, their scores over time against
/// the pass line, and the chapters where the recent exams went wrong most. A double-click on an
/// exam practises its wrong questions.
class TfrmExamRecord : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmExamRecord(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    /// Says what a double-click on an exam does.
    QLabel* lblHint = nullptr;
    QTableWidget* sgRecords = nullptr;
    QChartView* chtScores = nullptr;
    QLabel* lblChapters = nullptr;

    /// Reads the records of the current class and shows them.
    void ShowRecords();
    const QList<exam::ExamRecord>& records() const { return m_records; }

    void sgRecordsDblClick(int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void drawChart();

    QList<exam::ExamRecord> m_records;
};
