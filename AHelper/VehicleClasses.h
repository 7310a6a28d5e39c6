#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// One part of an exam paper: `count` questions drawn at random from those whose topic letters
/// contain `letter` (the exam views draw each part on its own, in this order).
struct PaperPart
{
    QChar letter;
    int count = 0;
};

/// The pass mark of every theory exam (out of 100).
inline constexpr int kPassMark = 90;
/// Subject one's car exams last 45 minutes (100 questions); the 50-question exams (subject four, the
/// motorcycle subject one) 30 minutes.
inline constexpr int kExamSeconds = 45 * 60;
inline constexpr int kShortExamSeconds = 30 * 60;

/// Everything the program knows about one vehicle class (one question bank): its code as the
/// settings store it, its subject, captions, the names of its views and tables, and its exam.
/// Every field has a default so that the rows name only what they set.
struct VehicleClass
{
    int code = 0;
    /// 1 (subject one) or 4 (subject four).
    int subject = 0;
    /// The caption of the class in the class choices ("小车（C1、C2、C3）").
    QString caption = {};
    /// The first line of the resume prompt ("当前题库：小车类（科目一）").
    QString bankLine = {};
    /// The class as the exam window's title names it ("小车（科目一）").
    QString examName = {};
    /// The vehicle the exam's candidate box names ("小车"); for the class that restores a driving
    /// qualification, that reason.
    QString vehicle = {};
    /// The question view; the exam, chapter and topic views carry its name with a suffix.
    QString testView = {};
    QString picTable = {};
    /// The chapters the class offers (ids of its chapter view), ascending.
    QList<int> chapters = {};
    /// The chapter tables whose wrong marks "清空错题" clears, in the order cleared.
    QStringList wrongTables = {};
    /// The chapter tables whose wrong counts "清空累错" resets, in the order reset (the wrong
    /// tables when empty).
    QStringList resetTables = {};
    /// The class the bank switches to when a subject-one or subject-four action starts.
    int subjectOneClass = 0;
    int subjectFourClass = 0;
    /// The exam: questions in a paper, points for each right answer, the pass mark, the time.
    int examQuestions = 0;
    int pointsPerRight = 0;
    int passMark = kPassMark;
    int examSeconds = kExamSeconds;
    /// How the class's exam view composes a paper.
    QList<PaperPart> paper = {};

    QString examView() const { return testView + QStringLiteral("_exam"); }
    QString chapterView() const { return testView + QStringLiteral("_chapter"); }
    QString specialView() const { return testView + QStringLiteral("_special"); }
    /// The full marks of a paper.
    int fullMarks() const { return examQuestions * pointsPerRight; }
};

/// The seven classes, in code order (code 1 first).
const QList<VehicleClass>& VehicleClasses();
/// The class of a code, or null for a code outside 1..7.
const VehicleClass* FindVehicleClass(int code);
/// The classes of one subject, in code order.
QList<const VehicleClass*> ClassesOfSubject(int subject);
/// "科目一" or "科目四": a class's `subject` as learners name it.
QString SubjectName(int subject);

/// Every chapter table, subject one first, in the order the bank lists them.
const QStringList& ChapterTables();
bool IsChapterTable(const QString& table);
/// The picture tables of the bank.
const QStringList& PictureTables();
