#include "ufrmMock0.h"

#include "AHelper/CurrentBank.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Gui/AppActions.h"
#include "AHelper/Gui/UiFont.h"
#include "practice/OptionOrder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmMock0::TfrmMock0(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMock0"));
    setWindowTitle(QStringLiteral("全真模拟"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFont(UiFont(16));
    setFixedSize(694, 486);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 15, 10, 10);
    layout->setSpacing(10);

    sGroupBox1 = new QGroupBox(QStringLiteral("考试说明"));
    sGroupBox1->setObjectName(QStringLiteral("sGroupBox1"));
    sGroupBox1->setFixedHeight(218);
    auto* info = new QVBoxLayout(sGroupBox1);
    sLabel1 = new QLabel(QStringLiteral("100%完全仿真车管所考试系统界面。\n\n"
                                        "100%完全仿真车管所考试比例抽题。\n\n"
                                        "在练习中尽快适应考试环境，消除考试时的怯考心理。\n\n"
                                        "组题方式：按公安部规定的比例关系随机抽取、组合。\n\n"
                                        "合格标准：满分为  100 分，成绩达到  %1 分的为合格。")
                             .arg(kPassMark));
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sLabel1->setFont(UiFont(15));
    sLabel1->setStyleSheet(QStringLiteral("color: black"));
    sLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->addWidget(sLabel1);
    layout->addWidget(sGroupBox1);

    srdgrpCar = new QGroupBox(QStringLiteral("选择题库"));
    srdgrpCar->setObjectName(QStringLiteral("srdgrpCar"));
    srdgrpCar->setFixedHeight(142);
    auto* grid = new QGridLayout(srdgrpCar);
    carItems = new QButtonGroup(this);
    const QStringList captions = CarCaptions();
    // Three columns, filled column by column.
    const int rows = (static_cast<int>(captions.size()) + 2) / 3;
    for (int i = 0; i < captions.size(); ++i) {
        auto* item = new QRadioButton(captions[i]);
        item->setObjectName(QStringLiteral("rbCar%1").arg(i + 1));
        carItems->addButton(item, i);
        grid->addWidget(item, i % rows, i / rows);
    }
    layout->addWidget(srdgrpCar);

    ckbShuffleOptionsExam = new QCheckBox(QStringLiteral("选项乱序"));
    ckbShuffleOptionsExam->setObjectName(QStringLiteral("ckbShuffleOptionsExam"));
    ckbShuffleOptionsExam->setToolTip(
        QStringLiteral("打√表示：考试中选择题的选项打乱顺序显示（每道题在本次考试中保持同一顺序）"));
    layout->addWidget(ckbShuffleOptionsExam);

    btnAction = new QPushButton(QIcon(QStringLiteral(":/icons/button/0.svg")), QStringLiteral("开始考试"));
    btnAction->setObjectName(QStringLiteral("btnAction"));
    btnAction->setFixedSize(130, 35);
    layout->addWidget(btnAction, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    connect(carItems, &QButtonGroup::idClicked, this, guard(this, &TfrmMock0::srdgrpCarChanging));
    connect(btnAction, &QPushButton::clicked, this, guard(this, &TfrmMock0::btnActionClick));
    connect(ckbShuffleOptionsExam, &QCheckBox::clicked, this, [](bool on) { practice::SetShuffleOptions(true, on); });
}

int TfrmMock0::itemIndex() const
{
    return carItems->checkedId();
}

void TfrmMock0::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ckbShuffleOptionsExam->setChecked(practice::ShuffleOptions(true));
    if (QAbstractButton* item = carItems->button(CurrentBank::instance().car() - 1))
        item->setChecked(true);
}

void TfrmMock0::selectBankOf(int code)
{
    const VehicleClass* c = FindVehicleClass(code);
    if (!c)
        return;
    CurrentBank::instance().setCar(code, c->subject);
}

void TfrmMock0::srdgrpCarChanging(int index)
{
    selectBankOf(index + 1);
}

void TfrmMock0::btnActionClick()
{
    selectBankOf(itemIndex() + 1);
    emit AppActions::instance().windowRequested(AppWindow::MockStart);
    close();
}
