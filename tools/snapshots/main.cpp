// Renders the program's windows to PNG files for looking at them:
//   snapshots <output folder>
// Works on a temporary copy of the real bank and settings; the build's Data folder is not touched.
#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/AppSetup.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/Gui/SkinManager.h"
#include "AHelper/Sqlite/SqliteHelper.h"
#include "TestBank.h"
#include "app/AppForms.h"
#include "navigation/FrameBar.h"
#include "practice/AnswerSheet.h"
#include "exam/ufrmMock0.h"
#include "exam/ufrmMock2.h"
#include "practice/ufrmMain.h"
#include "search/ufrmBigPic.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cstdio>

namespace {

QString g_out;

void save(QWidget* w, const QString& name)
{
    QTest::qWait(50);
    const QString path = g_out + u'/' + name + QStringLiteral(".png");
    w->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// The first question of the current list whose letters contain `letter` (and a picture if asked).
int findQuestion(TfrmMain* w, QChar kind, bool picture)
{
    auto* sheet = w->findChild<AnswerSheet*>(QStringLiteral("sgHide"));
    for (int n = 1; n <= sheet->count(); ++n) {
        const SheetEntry& e = sheet->entry(n);
        auto row =
            QueryTable(QStringLiteral("select SpecialID, PicName from %1 where id = ?").arg(e.ref.table), {e.ref.id});
        const QString sid = row->fieldAsString(0);
        if (sid.contains(kind) && row->fieldAsString(1).isEmpty() != picture)
            return n;
    }
    return 1;
}

void answerWrong(TfrmMain* w, int number, const QString& wrong)
{
    auto* sheet = w->findChild<QTableView*>(QStringLiteral("sgShow"));
    sheet->setCurrentIndex(sheet->model()->index((number - 1) / 20, (number - 1) % 20));
    for (QChar c : wrong) {
        const QString name = c == u'对'   ? QStringLiteral("btnRight")
                             : c == u'错' ? QStringLiteral("btnWrong")
                                          : QStringLiteral("btn") + c;
        w->findChild<QPushButton*>(name)->click();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: snapshots <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    MsgBox::setTestMode(true);
    TestBank bank(TestBank::Content::RealBank);
    if (!bank.isValid())
        return 1;
    bank.writeIni(QStringLiteral("CurrentCar=1\nAutoNext=0\nFontSize=7"));
    auto forms = CreateForms();
    TfrmMain* w = Forms().frmMain;
    w->resize(1280, 800);
    w->show();
    save(w, QStringLiteral("main-start"));

    answerWrong(w, findQuestion(w, u'C', false), QStringLiteral("A"));
    answerWrong(w, findQuestion(w, u'C', false), QStringLiteral("B"));
    save(w, QStringLiteral("main-single-wrong"));
    answerWrong(w, findQuestion(w, u'E', true), QStringLiteral("对错"));
    save(w, QStringLiteral("main-truefalse-picture"));

    CurrentCar = 6;
    SelectQuestionBank(4);
    w->ShowBankTitle();
    w->LoadQuestionList(QString());
    answerWrong(w, findQuestion(w, u'D', false), QStringLiteral("AB"));
    QMetaObject::invokeMethod(w->findChild<QObject*>(QStringLiteral("sbtnSelectedOK")), "click");
    save(w, QStringLiteral("main-multiple-wrong"));

    // The motorcycle class of subject four: a picture seen over the handlebars.
    CurrentCar = 7;
    SelectQuestionBank(4);
    w->ShowBankTitle();
    w->LoadQuestionList(QString());
    answerWrong(w, findQuestion(w, u'C', true), QStringLiteral("A"));
    save(w, QStringLiteral("main-motorcycle-picture"));

    // The navigation bar with a frame open, in a few skins.
    auto* bar = w->findChild<FrameBar*>(QStringLiteral("sFrameBar1"));
    bar->openItem(2);
    for (int skin : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        SkinManager::apply(skin);
        w->ApplySkin();
        SkinManager::apply(skin);
        save(w, QStringLiteral("skin-%1").arg(skin, 2, 10, QLatin1Char('0')));
    }
    SkinManager::apply(1);

    // The practice screen at the two common screen sizes, in a light, a pale and the dark skin.
    CurrentCar = 1;
    SelectQuestionBank(1);
    w->ShowBankTitle();
    w->LoadQuestionList(QString());
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        w->resize(size);
        for (int skin : {1, 5, 9}) {
            bank.writeIni(QStringLiteral("CurrentCar=1\nAutoNext=0\nSkin=%1").arg(skin));
            w->ApplySkin();
            answerWrong(w, findQuestion(w, u'C', true), QStringLiteral("D"));
            save(w, QStringLiteral("practice-%1x%2-skin%3").arg(size.width()).arg(size.height()).arg(skin));
        }
        bar->openItem(8);
        save(w, QStringLiteral("practice-%1x%2-skins-frame").arg(size.width()).arg(size.height()));
        bar->openItem(7);
        save(w, QStringLiteral("practice-%1x%2-law-frame").arg(size.width()).arg(size.height()));
    }
    SkinManager::apply(1);
    w->ApplySkin();
    w->resize(1366, 768);
    w->findChild<QComboBox*>(QStringLiteral("cbFontSize"))->setCurrentIndex(21); // 30 px
    answerWrong(w, findQuestion(w, u'C', false), QString());
    save(w, QStringLiteral("practice-1366x768-font30"));
    w->findChild<QComboBox*>(QStringLiteral("cbFontSize"))->setCurrentIndex(9);
    w->LoadQuestionList(QStringLiteral("select id, TableName from vb_km1_1xiaoche where 0"), {},
                        QStringLiteral("［错题练习 - 顺序练习］"));
    save(w, QStringLiteral("practice-1366x768-empty"));

    TfrmBigPic* viewer = Forms().frmBigPic;
    auto pic = QueryTable(QStringLiteral("select Pic from tb_km4_pic limit 1"));
    const QSize size = viewer->setPicture(pic->fieldAsBlob(QStringLiteral("Pic")));
    viewer->fitPicture(size, 30);
    viewer->show();
    save(viewer, QStringLiteral("bigpic"));
    viewer->hide();

    // "朗读" and "选项乱序" on both question screens, a choice answered wrongly in shown letters.
    w->resize(1366, 768);
    w->ShowBankTitle();
    w->LoadQuestionList(QString());
    for (const char* box : {"ckbShuffleOptions", "ckbAutoRead"})
        if (auto* b = w->findChild<QCheckBox*>(QLatin1String(box)); b && !b->isChecked())
            b->click();
    answerWrong(w, findQuestion(w, u'C', true), QStringLiteral("A"));
    save(w, QStringLiteral("practice-1366x768-read-shuffled"));
    practice::SetShuffleOptions(true, true);
    QDialog* mock0 = Forms().frmMock0;
    mock0->show();
    save(mock0, QStringLiteral("exam-choice"));
    mock0->hide();
    TfrmMock2* exam = Forms().frmMock2;
    exam->StartExam(1);
    for (int n = 1; n <= exam->session()->count(); ++n) {
        exam->GotoExamQuestion(n);
        const Question* q = exam->session()->practice()->question() ? &*exam->session()->practice()->question() : nullptr;
        if (q && q->kind == question::Kind::Single && !q->picName.isEmpty())
            break;
    }
    exam->findChild<QPushButton*>(QStringLiteral("btnA"))->click();
    save(exam, QStringLiteral("exam-read-shuffled"));
    exam->ScoreExam();
    exam->hide();

    // Last, as it damages the temporary bank: a question whose page cannot be read.
    w->ShowBankTitle();
    w->LoadQuestionList(QString());
    w->GoToQuestion(2);
    const int page =
        QueryTable(QStringLiteral("select rootpage from sqlite_master where name = ?"), {w->questionTable()})
            ->fieldAsString(0)
            .toInt();
    w->GoToQuestion(1);
    CloseAllConnections();
    QFile bankFile(bank.bankPath());
    if (bankFile.open(QIODevice::ReadWrite) && bankFile.seek((page - 1) * 1024 + 200)) {
        bankFile.write(QByteArray(64, 'x'));
        bankFile.close();
        w->GoToQuestion(2);
        save(w, QStringLiteral("main-question-unreadable"));
    }
    return 0;
}
