#include "ufrmTestImport.h"

#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Gui/MsgBox.h"
#include "AHelper/Gui/UiFont.h"
#include "AHelper/Gui/WindowSize.h"
#include "AHelper/IniHelper.h"
#include "AHelper/VehicleClasses.h"
#include "maintenance/QuestionImport.h"
#include "maintenance/StepPump.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("导入试题");

template <typename T> T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

const QString kStagedWorkbookKey = QStringLiteral("ImportStagedWorkbook");

// Which file the staging holds: its path, time and size, so another workbook (or the same one
// saved again) is told apart from a second sheet of the same read.
QString workbookIdentity(const QString& path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1|%2|%3")
        .arg(info.absoluteFilePath())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.size());
}

QString folderKey(int subject)
{
    return subject == 4 ? QStringLiteral("ImportPicKm4") : QStringLiteral("ImportPicKm1");
}

} // namespace

TfrmTestImport::TfrmTestImport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTestImport"));
    setWindowTitle(QStringLiteral("导入试题"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setFont(UiFont(15));
    buildLayout();
    OpenLarge(this, QSize(1100, 760));

    connect(btnView, &QPushButton::clicked, this, guard(this, &TfrmTestImport::btnViewClick));
    connect(btnPicKm1, &QPushButton::clicked, this, [this] { Guarded(this, [this] { btnPicClick(1); }); });
    connect(btnPicKm4, &QPushButton::clicked, this, [this] { Guarded(this, [this] { btnPicClick(4); }); });
    connect(btnStop, &QPushButton::clicked, this, guard(this, &TfrmTestImport::btnStopClick));
    connect(btnImport1, &QPushButton::clicked, this, [this] { Guarded(this, [this] { ImportQuestionSheet(1); }); });
    connect(btnImport4, &QPushButton::clicked, this, [this] { Guarded(this, [this] { ImportQuestionSheet(4); }); });
    connect(btnImportPic1, &QPushButton::clicked, this, [this] { Guarded(this, [this] { ImportPictures(1); }); });
    connect(btnImportPic4, &QPushButton::clicked, this, [this] { Guarded(this, [this] { ImportPictures(4); }); });
    connect(btnImportAll, &QPushButton::clicked, this, guard(this, &TfrmTestImport::btnImportAllClick));
    connect(btnClearStaging, &QPushButton::clicked, this, guard(this, &TfrmTestImport::btnClearStagingClick));
    connect(btnDistribute1, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { DistributeToChapters(1); }); });
    connect(btnDistribute4, &QPushButton::clicked, this,
            [this] { Guarded(this, [this] { DistributeToChapters(4); }); });
    // What the maintainer chose last time.
    edtExcel->setText(IniReadString(kIniSection, QStringLiteral("ImportWorkbook"), QString()));
    edtPicKm1->setText(IniReadString(kIniSection, folderKey(1), QString()));
    edtPicKm4->setText(IniReadString(kIniSection, folderKey(4), QString()));
}

void TfrmTestImport::buildLayout()
{
    lbl1 = named(new QLabel, QStringLiteral("lbl1"));
    lbl1->setText(QStringList{QStringLiteral("1、先把工作簿的试题和图片导入暂存表，再按“分配到章节”放入题库各章节；"
                                             "不合题库规则的行在分配前的预览中列出原因，不会放入。"),
                              QStringLiteral("2、导入的数据中有%百分号也会原样导入，不会再变成无数据。"),
                              QStringLiteral("     eg：货车（tb_km1_chapter6_huoche） 第 9 题。 "),
                              QStringLiteral("3、很长的解释内容也会完整导入，不会再被截断。"),
                              QStringLiteral("     eg：科目一（tb_km1_chapter2）第 261 题的交警手势题。"),
                              QStringLiteral("4、暂存表只放一个工作簿的内容：读入另一个工作簿前，会先确认清空暂存表。")}
                      .join(u'\n'));
    lbl1->setTextFormat(Qt::PlainText);

    lbl2 = named(new QLabel(QStringLiteral("总数:")), QStringLiteral("lbl2"));
    lblTotal = named(new QLabel(QStringLiteral("0")), QStringLiteral("lblTotal"));
    lbl3 = named(new QLabel(QStringLiteral("成功:")), QStringLiteral("lbl3"));
    lblSuccess = named(new QLabel(QStringLiteral("0")), QStringLiteral("lblSuccess"));
    lbl4 = named(new QLabel(QStringLiteral("剩余:")), QStringLiteral("lbl4"));
    lblLess = named(new QLabel(QStringLiteral("0")), QStringLiteral("lblLess"));
    for (QLabel* counter : {lblTotal, lblSuccess, lblLess})
        counter->setMinimumWidth(70);
    btnStop = named(new QPushButton(QStringLiteral("停止")), QStringLiteral("btnStop"));
    btnStop->setEnabled(false);
    pbStep = named(new QProgressBar, QStringLiteral("pbStep"));
    pbStep->setAccessibleName(QStringLiteral("导入进度"));
    pbStep->setRange(0, 1);
    pbStep->setValue(0);
    lblStep = named(new QLabel, QStringLiteral("lblStep"));
    auto* counters = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{lbl2, lblTotal, lbl3, lblSuccess, lbl4, lblLess})
        counters->addWidget(w);
    counters->addWidget(pbStep, 1);
    counters->addWidget(btnStop);

    edtExcel = named(new QLineEdit, QStringLiteral("edtExcel"));
    edtExcel->setAccessibleName(QStringLiteral("工作簿路径"));
    edtExcel->setPlaceholderText(
        QStringLiteral("试题工作簿（.xls、.xlsx 或 .csv），含工作表 Temp_Test_Km1 和 Temp_Test_Km4"));
    btnView = named(new QPushButton(QStringLiteral("选择Excel")), QStringLiteral("btnView"));
    edtPicKm1 = named(new QLineEdit, QStringLiteral("edtPicKm1"));
    edtPicKm1->setAccessibleName(QStringLiteral("科目一图片文件夹"));
    btnPicKm1 = named(new QPushButton(QStringLiteral("选择文件夹")), QStringLiteral("btnPicKm1"));
    edtPicKm4 = named(new QLineEdit, QStringLiteral("edtPicKm4"));
    edtPicKm4->setAccessibleName(QStringLiteral("科目四图片文件夹"));
    btnPicKm4 = named(new QPushButton(QStringLiteral("选择文件夹")), QStringLiteral("btnPicKm4"));
    edtPicKm1->setPlaceholderText(QStringLiteral("默认：工作簿旁的 Picture_Km1 文件夹"));
    edtPicKm4->setPlaceholderText(QStringLiteral("默认：工作簿旁的 Picture_Km4 文件夹"));
    auto* files = new QGridLayout;
    files->addWidget(new QLabel(QStringLiteral("工作簿:")), 0, 0);
    files->addWidget(edtExcel, 0, 1);
    files->addWidget(btnView, 0, 2);
    files->addWidget(new QLabel(QStringLiteral("科目一图片:")), 1, 0);
    files->addWidget(edtPicKm1, 1, 1);
    files->addWidget(btnPicKm1, 1, 2);
    files->addWidget(new QLabel(QStringLiteral("科目四图片:")), 2, 0);
    files->addWidget(edtPicKm4, 2, 1);
    files->addWidget(btnPicKm4, 2, 2);
    files->setColumnStretch(1, 1);

    btnImport1 = named(new QPushButton(QStringLiteral("【科目一】导入试题")), QStringLiteral("btnImport1"));
    btnImport4 = named(new QPushButton(QStringLiteral("【科目四】导入试题")), QStringLiteral("btnImport4"));
    btnImportPic1 = named(new QPushButton(QStringLiteral("【科目一】导入图片")), QStringLiteral("btnImportPic1"));
    btnImportPic4 = named(new QPushButton(QStringLiteral("【科目四】导入图片")), QStringLiteral("btnImportPic4"));
    btnImportAll = named(new QPushButton(QStringLiteral("导入全部内容")), QStringLiteral("btnImportAll"));
    btnDistribute1 = named(new QPushButton(QStringLiteral("【科目一】分配到章节")), QStringLiteral("btnDistribute1"));
    btnDistribute4 = named(new QPushButton(QStringLiteral("【科目四】分配到章节")), QStringLiteral("btnDistribute4"));
    btnImportAll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    btnClearStaging = named(new QPushButton(QStringLiteral("清空暂存")), QStringLiteral("btnClearStaging"));
    btnClearStaging->setToolTip(
        QStringLiteral("清空暂存表 Temp_Test_Km1、Temp_Test_Km4 和暂存图片表 tb_Pic_Km1、tb_Pic_Km4"));
    btnDistribute1->setToolTip(
        QStringLiteral("把暂存表 Temp_Test_Km1 的试题按 ChapterID 放入科目一各章节，图片放入图片表"));
    btnDistribute4->setToolTip(
        QStringLiteral("把暂存表 Temp_Test_Km4 的试题按 ChapterID 放入科目四各章节，图片放入图片表"));
    auto* steps = new QGridLayout;
    steps->addWidget(btnImport1, 0, 0);
    steps->addWidget(btnImport4, 0, 1);
    steps->addWidget(btnImportPic1, 1, 0);
    steps->addWidget(btnImportPic4, 1, 1);
    steps->addWidget(btnImportAll, 0, 2, 2, 1);
    steps->addWidget(btnDistribute1, 2, 0);
    steps->addWidget(btnDistribute4, 2, 1);
    steps->addWidget(btnClearStaging, 2, 2);
    for (QPushButton* b :
         {btnImport1, btnImport4, btnImportPic1, btnImportPic4, btnDistribute1, btnDistribute4, btnClearStaging})
        b->setMinimumHeight(36);
    btnImportAll->setMinimumWidth(160);

    memLog = named(new QPlainTextEdit, QStringLiteral("memLog"));
    memLog->setReadOnly(true);
    memLog->setAccessibleName(QStringLiteral("导入记录"));
    memLog->setPlaceholderText(QStringLiteral("每一步的结果会记在这里。"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl1);
    layout->addLayout(counters);
    layout->addWidget(lblStep);
    layout->addLayout(files);
    layout->addLayout(steps);
    layout->addWidget(memLog, 1);
    m_actions = {btnView,       btnPicKm1,    btnPicKm4,      btnImport1,     btnImport4,     btnImportPic1,
                 btnImportPic4, btnImportAll, btnDistribute1, btnDistribute4, btnClearStaging};
}

QString TfrmTestImport::workbookPath() const
{
    return edtExcel->text().trimmed();
}

QString TfrmTestImport::pictureFolder(int subject) const
{
    const QString chosen = (subject == 4 ? edtPicKm4 : edtPicKm1)->text().trimmed();
    if (!chosen.isEmpty())
        return chosen;
    if (workbookPath().isEmpty())
        return {};
    return QFileInfo(workbookPath())
        .dir()
        .filePath(subject == 4 ? QStringLiteral("Picture_Km4") : QStringLiteral("Picture_Km1"));
}

void TfrmTestImport::btnViewClick()
{
    const QString start = workbookPath().isEmpty() ? QString() : QFileInfo(workbookPath()).absolutePath();
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("选择试题工作簿"), start,
                                                      QStringLiteral("Excel文件(*.xls *.xlsx *.csv)"));
    if (path.isEmpty())
        return;
    edtExcel->setText(QDir::toNativeSeparators(path));
    IniWriteString(kIniSection, QStringLiteral("ImportWorkbook"), edtExcel->text());
}

void TfrmTestImport::btnPicClick(int subject)
{
    QLineEdit* edit = subject == 4 ? edtPicKm4 : edtPicKm1;
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("选择%1图片文件夹").arg(SubjectName(subject)), pictureFolder(subject));
    if (folder.isEmpty())
        return;
    edit->setText(QDir::toNativeSeparators(folder));
    IniWriteString(kIniSection, folderKey(subject), edit->text());
}

void TfrmTestImport::btnStopClick()
{
    m_stopImport = true;
}

void TfrmTestImport::showCounts(int total, int done)
{
    lblTotal->setText(QString::number(total));
    lblSuccess->setText(QString::number(done));
    lblLess->setText(QString::number(total - done));
    pbStep->setRange(0, std::max(total, 1));
    pbStep->setValue(std::min(done, std::max(total, 1)));
}

void TfrmTestImport::log(const QString& line)
{
    memLog->appendPlainText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss  ")) + line);
}

bool TfrmTestImport::runStep(const QString& caption, const std::function<bool()>& step)
{
    if (m_running)
        return false;
    m_running = true;
    m_stopImport = false;
    for (QPushButton* b : m_actions)
        b->setEnabled(false);
    btnStop->setEnabled(true);
    lblStep->setText(caption + QStringLiteral("……"));
    bool ok = false;
    try {
        ok = step();
    } catch (...) {
        m_running = false;
        for (QPushButton* b : m_actions)
            b->setEnabled(true);
        btnStop->setEnabled(false);
        lblStep->clear();
        throw;
    }
    m_running = false;
    for (QPushButton* b : m_actions)
        b->setEnabled(true);
    btnStop->setEnabled(false);
    lblStep->clear();
    return ok;
}

bool TfrmTestImport::ImportQuestionSheet(int subject)
{
    return runStep(QStringLiteral("【%1】导入试题").arg(SubjectName(subject)), [this, subject] {
        const QString sheet = importing::StagingTable(subject);
        if (workbookPath().isEmpty()) {
            MsgBox::warning(this, kTitle, QStringLiteral("请正确选择Excel路径！"));
            return false;
        }
        IniWriteString(kIniSection, QStringLiteral("ImportWorkbook"), workbookPath());
        // The staging holds one workbook: another one's rows are cleared first, after asking.
        const QString identity = workbookIdentity(workbookPath());
        const importing::StagingCounts staged = importing::StagedContents();
        const bool sameWorkbook = IniReadString(kIniSection, kStagedWorkbookKey, QString()) == identity;
        if (!staged.empty() && !sameWorkbook) {
            if (!MsgBox::confirm(this, kTitle,
                                 QStringLiteral("暂存表中还有先前导入的 %1 行试题和 %2 张图片（不是这个工作簿的）。\n"
                                                "读入“%3”之前要清空暂存表吗？\n（已分配到章节的试题不受影响。）")
                                     .arg(staged.questions)
                                     .arg(staged.pictures)
                                     .arg(QDir::toNativeSeparators(workbookPath())))) {
                log(QStringLiteral("%1：暂存表没有清空，没有导入。").arg(sheet));
                return false;
            }
            QString error;
            if (!importing::ClearStaging(&error)) {
                log(error);
                MsgBox::error(this, kTitle, error);
                return false;
            }
            log(QStringLiteral("已清空暂存表（%1 行试题，%2 张图片）。").arg(staged.questions).arg(staged.pictures));
        }
        StepPump pump([this](int done, int total) { showCounts(total, done); }, [this] { return m_stopImport; });
        lblStep->setText(QStringLiteral("正在读取工作表 %1……").arg(sheet));
        pbStep->setRange(0, 0);
        const importing::SheetRead read =
            importing::ReadWorkbookSheet(workbookPath(), sheet, [&pump] { return pump.keepWaiting(); });
        showCounts(0, 0);
        if (read.cancelled) {
            log(QStringLiteral("%1：读取工作簿时已停止，没有导入记录。").arg(sheet));
            MsgBox::information(this, kTitle, QStringLiteral("已停止：读取工作表 %1 时停止，导入了 0 行。").arg(sheet));
            return true;
        }
        if (!read.ok()) {
            log(read.error);
            MsgBox::error(this, kTitle, read.error);
            return false;
        }
        QString problem;
        const auto questions = importing::QuestionsOfSheet(read.sheet, &problem);
        if (!problem.isEmpty()) {
            const QString text = QStringLiteral("工作表 %1 无法导入：%2").arg(sheet, problem);
            log(text);
            MsgBox::error(this, kTitle, text);
            return false;
        }
        lblStep->setText(QStringLiteral("正在导入 %1 的 %2 行试题……").arg(sheet).arg(questions.size()));
        // The same sheet read again replaces what it staged before.
        const importing::StageReport report =
            importing::StageQuestions(subject, questions, pump.progress(), sameWorkbook);
        showCounts(report.total, report.stored);
        if (!report.error.isEmpty()) {
            log(report.error);
            MsgBox::error(this, kTitle, report.error);
            return false;
        }
        IniWriteString(kIniSection, kStagedWorkbookKey, identity);
        const QString replaced = report.replaced > 0
                                     ? QStringLiteral("（替换了暂存表中此工作表先前的 %1 行）").arg(report.replaced)
                                     : QString();
        if (report.stopped) {
            const QString text =
                QStringLiteral("已停止：%1 共 %2 行，导入了 %3 行。").arg(sheet).arg(report.total).arg(report.stored);
            log(text + replaced);
            MsgBox::information(this, kTitle, text);
            return true;
        }
        log(QStringLiteral("%1：成功导入记录 %2 行").arg(sheet).arg(report.stored) + replaced);
        MsgBox::information(this, kTitle, QStringLiteral("成功导入记录：") + QString::number(report.stored));
        return true;
    });
}

bool TfrmTestImport::ImportPictures(int subject)
{
    return runStep(QStringLiteral("【%1】导入图片").arg(SubjectName(subject)), [this, subject] {
        const QString folder = pictureFolder(subject);
        StepPump pump([this](int done, int total) { showCounts(total, done); }, [this] { return m_stopImport; });
        const importing::PictureReport report = importing::ImportStagedPictures(subject, folder, pump.progress());
        if (!report.error.isEmpty()) {
            log(report.error);
            MsgBox::error(this, kTitle, report.error);
            return false;
        }
        const int done = report.stored + report.replaced;
        lblSuccess->setText(QString::number(done));
        lblLess->setText(QString::number(report.total - done));
        const QString summary =
            report.summary() +
            (report.stopped ? QStringLiteral("\n已停止：处理了 %1 / %2 张，之前的图片已保存。")
                                  .arg(done + report.skipped.size() + report.unsafe.size() + report.missing.size())
                                  .arg(report.total)
                            : QString());
        log(QStringLiteral("%1：").arg(importing::StagingPictureTable(subject)) + summary);
        MsgBox::information(this, kTitle, QStringLiteral("成功导入图片数量:%1\n").arg(done) + summary);
        return true;
    });
}

bool TfrmTestImport::DistributeToChapters(int subject)
{
    return runStep(QStringLiteral("【%1】分配到章节").arg(SubjectName(subject)), [this, subject] {
        const importing::DistributionPlan plan = importing::PlanDistribution(subject);
        if (plan.toInsert() == 0) {
            MsgBox::information(this, kTitle, plan.preview());
            return true;
        }
        if (!MsgBox::confirm(this, kTitle, plan.preview() + QStringLiteral("\n\n现在分配吗？")))
            return true;
        StepPump pump([this](int done, int total) { showCounts(total, done); }, [this] { return m_stopImport; });
        const importing::DistributionReport report = importing::Distribute(subject, pump.progress());
        if (!report.error.isEmpty()) {
            log(report.error);
            MsgBox::error(this, kTitle, report.error);
            return false;
        }
        log(SubjectName(subject) + report.summary());
        MsgBox::information(this, kTitle, report.summary());
        return true;
    });
}

void TfrmTestImport::btnClearStagingClick()
{
    runStep(QStringLiteral("清空暂存"), [this] {
        const importing::StagingCounts staged = importing::StagedContents();
        if (staged.empty()) {
            MsgBox::information(this, kTitle, QStringLiteral("暂存表是空的。"));
            return true;
        }
        if (!MsgBox::confirm(
                this, kTitle,
                QStringLiteral("清空暂存表中的 %1 行试题和 %2 张图片吗？\n（已分配到章节的试题不受影响。）")
                    .arg(staged.questions)
                    .arg(staged.pictures)))
            return true;
        QString error;
        if (!importing::ClearStaging(&error)) {
            log(error);
            MsgBox::error(this, kTitle, error);
            return false;
        }
        IniWriteString(kIniSection, kStagedWorkbookKey, QString());
        log(QStringLiteral("已清空暂存表（%1 行试题，%2 张图片）。").arg(staged.questions).arg(staged.pictures));
        return true;
    });
}

void TfrmTestImport::btnImportAllClick()
{
    // An error ends the whole run; "停止" only ends the step that is running.
    ImportQuestionSheet(1) && ImportPictures(1) && ImportQuestionSheet(4) && ImportPictures(4);
}
