#include "uframSelectCar.h"

#include "AHelper/CurrentBank.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Gui/AppActions.h"
#include "AHelper/Gui/UiFont.h"
#include "NavTree.h"

TframSelectCar::TframSelectCar(QWidget* parent) : NavFrame(QStringLiteral("framSelectCar"), parent)
{
    // The subject-one classes 1..5, in code order.
    tv = addTree(QStringLiteral("tv"), CarCaptions().mid(0, 5), true);
    // A size at which every class fits on one line of the bar, so all five show at once.
    tv->setFont(UiFont(14, true));
    connect(tv, &NavTree::clickedNode, this, guard(this, &TframSelectCar::tvClick));
    // The node of the class the learner works in stays selected, whoever switched it.
    connect(&CurrentBank::instance(), &CurrentBank::changed, this, &TframSelectCar::markCurrentCar);
    markCurrentCar(CurrentBank::instance().car());
}

void TframSelectCar::markCurrentCar(int car)
{
    // The motorcycle's subject four belongs to the motorcycle node; the common subject four (6)
    // belongs to no class of this list, so the mark stays where it was.
    const int node = car == 7 ? 3 : car - 1;
    if (node < 0 || node >= tv->topLevelItemCount())
        return;
    QTreeWidgetItem* item = tv->topLevelItem(node);
    for (int i = 0; i < tv->topLevelItemCount(); ++i)
        tv->topLevelItem(i)->setToolTip(0, tv->topLevelItem(i)->text(0) +
                                               (i == node ? QStringLiteral("（当前题库）") : QString()));
    tv->setCurrentItem(item);
}

void TframSelectCar::tvClick()
{
    QTreeWidgetItem* item = tv->currentItem();
    if (!item)
        return;
    selection::RunRequest run;
    run.car = tv->indexOfTopLevelItem(item) + 1;
    run.filter = selection::RunRequest::Filter::StartUp;
    emit AppActions::instance().runRequested(run);
}
