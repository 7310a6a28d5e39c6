#include "ufrmSearchTest.h"

#include "AHelper/CurrentBank.h"
#include "AHelper/DrvHelper.h"
#include "AHelper/Gui/ActionGuard.h"
#include "AHelper/Gui/AppActions.h"
#include "AHelper/Gui/UiFont.h"
#include "search/SearchLogic.h"
#include "search/SearchResultModel.h"
#include "selection/CarRadioGroup.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Draws a result cell with every occurrence of the search words marked.
class HighlightDelegate : public QStyledItemDelegate
{
public:
    HighlightDelegate(const SearchResultModel* model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        const QStringList& words = m_model->words();
        if (words.isEmpty() || search::MatchSpans(text, words).isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(2, 0, -2, 0);
        QTextDocument doc;
        doc.setDefaultFont(opt.font);
        doc.setDocumentMargin(0);
        QTextOption textOption(opt.displayAlignment & Qt::AlignHorizontal_Mask);
        textOption.setWrapMode(QTextOption::NoWrap);
        doc.setDefaultTextOption(textOption);
        QString line = text;
        line.replace(u'\n', u' ');
        doc.setHtml(search::HighlightedHtml(line, words));
        if (doc.idealWidth() < rect.width())
            doc.setTextWidth(rect.width());
        QAbstractTextDocumentLayout::PaintContext context;
        const bool selected = opt.state & QStyle::State_Selected;
        context.palette.setColor(QPalette::Text,
                                 opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->save();
        painter->setClipRect(rect);
        const qreal top = rect.top() + (rect.height() - doc.size().height()) / 2;
        painter->translate(rect.left(), top);
        doc.documentLayout()->draw(painter, context);
        painter->restore();
    }

private:
    const SearchResultModel* m_model;
};

} // namespace

TfrmSearchTest::TfrmSearchTest(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearchTest"));
    setWindowTitle(QStringLiteral("搜索试题"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(UiFont(16));
    resize(984, 662);
    FormCreate();
}

void TfrmSearchTest::FormCreate()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 10);
    layout->setSpacing(6);

    srdgrpCar = new CarRadioGroup(CarCaptions(), 3, this);
    layout->addWidget(srdgrpCar);
    connect(srdgrpCar, &CarRadioGroup::changing, this, guard(this, &TfrmSearchTest::srdgrpCarChanging));

    auto* bar = new QHBoxLayout;
    bar->setSpacing(8);
    auto label = [&](const char* name, const QString& text) {
        auto* l = new QLabel(text);
        l->setObjectName(QString::fromLatin1(name));
        bar->addWidget(l);
        return l;
    };
    auto check = [&](const char* name, const QString& text) {
        auto* box = new QCheckBox(text);
        box->setObjectName(QString::fromLatin1(name));
        bar->addWidget(box);
        return box;
    };
    lbl3 = label("lbl3", QStringLiteral("匹配总数:"));
    lblCount = label("lblCount", QStringLiteral("0"));
    lblCount->setFont(UiFont(16, true));
    lblCount->setMinimumWidth(48);
    bar->addSpacing(8);
    lbl1 = label("lbl1", QStringLiteral("搜索字段:"));
    chkQuestion = check("chkQuestion", QStringLiteral("提问"));
    chkQuestion->setChecked(true);
    chkQuestion->setEnabled(false);
    chkOptionA = check("chkOptionA", QStringLiteral("选项A"));
    chkOptionB = check("chkOptionB", QStringLiteral("选项B"));
    chkOptionC = check("chkOptionC", QStringLiteral("选项C"));
    chkOptionD = check("chkOptionD", QStringLiteral("选项D"));
    chkAnalysis = check("chkAnalysis", QStringLiteral("试题分析"));
    bar->addSpacing(8);
    lbl2 = label("lbl2", QStringLiteral("关键字:"));
    edtKeyword = new QLineEdit;
    edtKeyword->setObjectName(QStringLiteral("edtKeyword"));
    edtKeyword->setAccessibleName(QStringLiteral("关键字"));
    edtKeyword->setPlaceholderText(QStringLiteral("多个关键字用空格分开"));
    edtKeyword->setMinimumWidth(158);
    edtKeyword->setFixedHeight(27);
    bar->addWidget(edtKeyword, 1);
    btnSearch = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("模糊搜索"));
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setIconSize(QSize(20, 20));
    btnSearch->setMinimumSize(102, 27);
    btnSearch->setDefault(true);
    btnSearch->setAutoDefault(true);
    bar->addWidget(btnSearch);
    btnPractise = new QPushButton(QStringLiteral("练习这些题"));
    btnPractise->setObjectName(QStringLiteral("btnPractise"));
    btnPractise->setMinimumHeight(27);
    btnPractise->setEnabled(false);
    btnPractise->setToolTip(QStringLiteral("按表格当前的顺序在主界面练习搜索到的试题"));
    bar->addWidget(btnPractise);
    layout->addLayout(bar);
    connect(btnSearch, &QPushButton::clicked, this, guard(this, &TfrmSearchTest::btnSearchClick));
    connect(btnPractise, &QPushButton::clicked, this, guard(this, &TfrmSearchTest::btnPractiseClick));

    m_model = new SearchResultModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    sg = new QTableView;
    sg->setObjectName(QStringLiteral("sg"));
    sg->setAccessibleName(QStringLiteral("搜索结果"));
    sg->setToolTip(QStringLiteral("双击查看试题"));
    sg->setModel(m_sorted);
    sg->setItemDelegate(new HighlightDelegate(m_model, sg));
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setWordWrap(false);
    sg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setDefaultSectionSize(28);
    sg->verticalHeader()->setMinimumSectionSize(20);
    QHeaderView* header = sg->horizontalHeader();
    header->setFixedHeight(28);
    header->setFont(UiFont(13, true));
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    const QList<int> widths = SearchResultModel::widths();
    for (int c = 0; c < widths.size(); ++c) {
        if (widths.at(c) < 0)
            sg->setColumnHidden(c, true);
        else
            sg->setColumnWidth(c, widths.at(c));
    }
    // A 题号 counts within its chapter, so the chapter stands right beside it.
    header->moveSection(header->visualIndex(SearchResultModel::Chapter),
                        header->visualIndex(SearchResultModel::Id) + 1);
    sg->sortByColumn(SearchResultModel::Number, Qt::AscendingOrder);
    sg->setSortingEnabled(true);
    layout->addWidget(sg, 1);
    connect(sg, &QTableView::doubleClicked, this, guard(this, &TfrmSearchTest::sgDblClick));
    setWindowState(Qt::WindowMaximized);
}

void TfrmSearchTest::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmSearchTest::FormShow()
{
    srdgrpCar->setItemIndex(CurrentBank::instance().car() - 1);
    edtKeyword->setFocus();
}

void TfrmSearchTest::srdgrpCarChanging(int newIndex)
{
    CurrentBank::instance().setCar(newIndex + 1, 0);
}

int TfrmSearchTest::resultCount() const
{
    return m_model->rowCount();
}

void TfrmSearchTest::btnSearchClick()
{
    const QStringList words = search::SearchWords(edtKeyword->text());
    if (words.isEmpty())
        return;
    if (srdgrpCar->itemIndex() >= 0) {
        CurrentBank::instance().setCar(srdgrpCar->itemIndex() + 1, 0);
    }
    search::SearchFields fields;
    fields.optionA = chkOptionA->isChecked();
    fields.optionB = chkOptionB->isChecked();
    fields.optionC = chkOptionC->isChecked();
    fields.optionD = chkOptionD->isChecked();
    fields.analysis = chkAnalysis->isChecked();
    QList<search::SearchResult> results = search::RunSearch(CurrentBank::instance().car(), words, fields);
    m_car = CurrentBank::instance().car();
    sg->sortByColumn(SearchResultModel::Number, Qt::AscendingOrder);
    m_model->setResults(std::move(results), words);
    lblCount->setText(QString::number(m_model->rowCount()));
    btnPractise->setEnabled(m_model->rowCount() > 0);
    if (m_model->rowCount() > 0)
        sg->selectRow(0);
}

void TfrmSearchTest::sgDblClick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int row = index.row() + 1;
    sg->selectRow(index.row());
    emit testRequested(index.data(SearchResultModel::TableRole).toString(),
                       index.data(SearchResultModel::IdRole).toInt(), m_car, row, m_model->rowCount(),
                       m_model->words());
}

void TfrmSearchTest::showRow(int row)
{
    if (row < 1 || row > m_sorted->rowCount())
        return;
    sgDblClick(m_sorted->index(row - 1, SearchResultModel::Number));
}

void TfrmSearchTest::btnPractiseClick()
{
    const VehicleClass* c = FindVehicleClass(m_car);
    if (!c || m_sorted->rowCount() == 0)
        return;
    selection::RunRequest run;
    run.car = m_car;
    run.subject = c->subject == 4 ? selection::Subject::Four : selection::Subject::One;
    run.filter = selection::RunRequest::Filter::List;
    run.mode = QStringLiteral("［搜索结果］");
    for (int r = 0; r < m_sorted->rowCount(); ++r) {
        const QModelIndex index = m_sorted->index(r, 0);
        run.list << QuestionRef{index.data(SearchResultModel::TableRole).toString(),
                                index.data(SearchResultModel::IdRole).toInt()};
    }
    emit AppActions::instance().runRequested(run);
}
