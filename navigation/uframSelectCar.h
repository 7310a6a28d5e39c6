#pragma once

#include "navigation/NavFrame.h"

class TframSelectCar : public NavFrame
{
    Q_OBJECT

public:
    explicit TframSelectCar(QWidget* parent = nullptr);
    NavTree* tv = nullptr;

private:
    void tvClick();
    /// Selects the node of class `car`, so the list shows which class is current.
    void markCurrentCar(int car);
};
