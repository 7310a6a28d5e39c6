#include "SpecialDialog.h"

#include "AHelper/BankQueries.h"
#include "AHelper/CurrentBank.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/Gui/UiFont.h"
#include "selection/CarRadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <string_view>

using namespace selection;

namespace {

constexpr int kTopics = 18;

// The order in which the topic boxes are visited when the condition is built.
constexpr char16_t kVisitOrder[] = u"OQMNPLKJIHBGFEDCAR";

QStringList initialCaptions(Subject subject)
{
    QStringList captions = {QStringLiteral("A.文字题"),   QStringLiteral("B.图片题"), QStringLiteral("C.单选题"),
                            QStringLiteral("D.多选题"),   QStringLiteral("E.判断题"), QStringLiteral("F.选对的题"),
                            QStringLiteral("G.选错的题"), QStringLiteral("H.手势题"), QStringLiteral("I.信号灯"),
                            QStringLiteral("J.罚款题"),   QStringLiteral("K.距离题"), QStringLiteral("L.速度题"),
                            QStringLiteral("M.记分题"),   QStringLiteral("N.时间题"), QStringLiteral("O.标志题"),
                            QStringLiteral("P.酒驾题"),   QStringLiteral("Q.动画题"), QStringLiteral("R.灯光题")};
    if (subject == Subject::Four)
        captions[17] = QStringLiteral("R.时间题");
    return captions;
}

} // namespace

SpecialDialog::SpecialDialog(Subject subject, const QString& name, const QString& caption, QWidget* parent)
    : PracticeDialog(subject, name, caption, parent)
{
    gbSpecial = new QGroupBox(QStringLiteral("选择专项"), this);
    gbSpecial->setObjectName(QStringLiteral("gbSpecial"));
    auto* grid = new QGridLayout(gbSpecial);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const QStringList captions = initialCaptions(subject);
    for (int i = 0; i < kTopics; ++i) {
        auto* box = new QCheckBox(captions.at(i), gbSpecial);
        box->setObjectName(QStringLiteral("cbSpecial") + QChar(u'A' + i));
        box->setToolTip(QStringLiteral("注意：根据“当前操作”的选择来显示的"));
        grid->addWidget(box, i / 3, i % 3);
        cbSpecial << box;
    }
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);

    makePracticeButtons();
    layOut({gbSpecial}, {sbtnOrder, sbtnRandom}, false);
}

void SpecialDialog::FormShow()
{
    ShowCurrentCar();
    LoadSpecials();
}

void SpecialDialog::UntickAll()
{
    for (QCheckBox* box : cbSpecial)
        box->setChecked(false);
}

void SpecialDialog::LoadSpecials()
{
    // Subject one unticks before reading the captions, subject four after; the result is the same
    // unless the caption query fails.
    if (subject() == Subject::One)
        UntickAll();
    const QList<bank::TitledTotal> topics = bank::TopicRows(CurrentBank::instance().car());
    for (int i = 0; i < topics.size() && i < cbSpecial.size(); ++i)
        cbSpecial.at(i)->setText(topics.at(i).caption());
    // A topic without questions in this class cannot be ticked.
    for (int i = 0; i < cbSpecial.size(); ++i) {
        const bool has = i < topics.size() && topics.at(i).total > 0;
        if (!has)
            cbSpecial.at(i)->setChecked(false);
        cbSpecial.at(i)->setEnabled(has);
    }
    if (subject() == Subject::Four)
        UntickAll();
}

void SpecialDialog::StartPractice(Order order)
{
    // Each box stands for its own letter; the caption is only what the learner reads.
    QString letters;
    for (char16_t letter : std::u16string_view(kVisitOrder)) {
        if (cbSpecial.at(letter - u'A')->isChecked())
            letters += QChar(letter);
    }
    // Without a topic there is nothing to choose by: ask for one rather than run the whole bank.
    if (letters.isEmpty()) {
        MsgBox::information(this, QApplication::applicationName(), NoTopicMessage());
        return;
    }
    SelectCarOfItem(srdgrpCar->itemIndex());
    RunRequest run;
    run.filter = RunRequest::Filter::Topics;
    run.topics = letters;
    choose(run, Kind::Special, order);
}
