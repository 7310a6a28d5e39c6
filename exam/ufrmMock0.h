#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

/// "全真模拟": the exam instructions and the choice of the vehicle class.
class TfrmMock0 : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmMock0(QWidget* parent = nullptr);

    QGroupBox* sGroupBox1 = nullptr;
    QLabel* sLabel1 = nullptr;
    QGroupBox* srdgrpCar = nullptr;
    QButtonGroup* carItems = nullptr;
    QPushButton* btnAction = nullptr;
    /// "选项乱序" in the exam (its own setting, apart from practice's).
    QCheckBox* ckbShuffleOptionsExam = nullptr;

    /// The item selected, -1 when none.
    int itemIndex() const;

    void srdgrpCarChanging(int index);
    void btnActionClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static void selectBankOf(int code);
};
