#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QuestionPanel;

/// Shows one found question with its chapter, answer, options, analysis and picture, the search
/// words marked, and walks through the results in the order the search grid shows them.
class TfrmSearchTestView : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSearchTestView(QWidget* parent = nullptr);

    /// The number of results of the last search and the grid row (from 1) of the question shown.
    int ResultCount = 0;
    int ResultRow = 0;

    QLabel* lblMsg = nullptr;
    QLabel* lblWrong = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QuestionPanel* panel = nullptr;
    /// The question text (the panel's label).
    QLabel* lblTest = nullptr;
    /// The picture box (the panel's).
    QLabel* imgTest = nullptr;

    /// The class whose bank the results come from and the words to mark.
    void setSearch(int car, const QStringList& words);
    /// Shows question `id` of chapter table `table`; false (and the window as it was, with no hint)
    /// when it cannot be found.
    bool ShowTest(int id, const QString& table);

    void btnPrevClick();
    void btnNextClick();

signals:
    /// Show the question in grid row `row` of the search window.
    void rowRequested(int row);

private:
    int m_car = 0;
    QStringList m_words;
};
