/*
 * Finds pending-inspection notes by filters and passes one chosen number back to the note window.
 * The constructor names its input widgets, and the handlers fetch them again by those names.
 * Choosing a kind relabels the source number and switches the batch filter; a search turns the
 * filters into a WItemiLocateFilter and fills the ten-column grid with the lines found.
 * Confirming, by button or by double click on a row, hands the number in column 2 to the window
 * set through forNote, so forNote has to come first if a note is to be shown.
 */
#include "frmQueryProdNo.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/GridBinding.h"
#include "frmWItem.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"
#include "rules/warehouse/clsBusWItemi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// The heading of grid column col is Headers[col - 1], since columns count from 1; the order must
// keep step with the column numbers cmdQueryBCust_Click writes to.
const char *const Headers[] = {"待检类型", "待检单号", "待检日期", "单号", "订单批号",
                               "物料编号", "品名",     "规格",     "单位", "送检数量"};
// Indexed by kind less one, in the same order as SourceNumbers: kind 2 is 外发加工 here and 外发单号
// there. The combo box is filled from this list, so a changed order changes the QType sent with
// the query.
const QStringList Kinds = {u"自制加工"_s, u"外发加工"_s, u"采购入库"_s};
const QString SourceNumbers[] = {u"自制单号"_s, u"外发单号"_s, u"采购单号"_s};

// Zero stands for no number and gives blank text. Format 'f' with no decimals keeps long numbers
// in plain digits: 1234567 stays "1234567", where the default format would give 1.23457e+06.
QString number(double value)
{
    return value == 0 ? QString() : QString::number(value, 'f', 0);
}

} // namespace

frmQueryProdNo::frmQueryProdNo(QWidget *parent)
    : FunctionWindow({.formName = u"frmQueryProdNo"_s,
                      .caption = u"待检单—定位查询"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true,
                      .headerEditRight = u"Cxj333"_s},
                     parent),
      m_kind(new QComboBox(this)), m_state(new QComboBox(this)),
      m_list(new qe::widgets::Grid(this))
{
    m_kind->setObjectName(u"cboQueryType"_s);
    m_kind->addItems(Kinds);
    m_kind->setCurrentIndex(2);
    m_state->setObjectName(u"cboType"_s);
    m_state->addItems({u"全部类型"_s, u"已验收"_s, u"未验收"_s});
    m_state->setCurrentIndex(0);
    m_list->setObjectName(u"gridLocationWItem"_s);
    m_list->setMaxCols(10);
    for (int col = 1; col <= 10; ++col) {
        m_list->setText(0, col, QString::fromUtf8(Headers[col - 1]));
        m_list->setColumnLocked(col, true);
    }
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(u"查询类型（自制/外发/采购）"_s, this), 0, 0);
    layout->addWidget(m_kind, 0, 1);
    layout->addWidget(new QLabel(u"验收状况"_s, this), 0, 2);
    layout->addWidget(m_state, 0, 3);
    const std::pair<QString, QString> boxes[] = {
        {u"厂商/部门编号"_s, u"txtDepartNo"_s}, {u"送检单号"_s, u"txtWaitNo"_s},
        {u"送检日期"_s, u"txtNoData"_s},        {u"订单批号"_s, u"TxtProdNo"_s},
        {u"物料编号"_s, u"txtItemNo"_s},        {u"单号"_s, u"txtNo"_s}};
    int i = 0;
    for (const auto &[label, name] : boxes) {
        auto *box = new QLineEdit(this);
        box->setObjectName(name);
        auto *caption = new QLabel(label, this);
        caption->setObjectName(name == u"txtNo"_s      ? u"lblName"_s
                               : name == u"TxtProdNo"_s ? u"lblProdNo"_s
                                                        : QString());
        layout->addWidget(caption, 1 + i / 2, (i % 2) * 2);
        layout->addWidget(box, 1 + i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    // The result list stands on the one tab of its tab control.
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"SSTab1"_s);
    tabs->addTab(m_list, QString());
    layout->addWidget(tabs, 4, 0, 1, 4);
    // cmdTip has no action of its own.
    const std::pair<QString, QString> buttons[] = {{u"cmdTip"_s, u"打开内容提示窗口"_s},
                                                   {u"cmdQueryBCust"_s, u"开始查找"_s},
                                                   {u"cmdok"_s, u"确定（&O）"_s},
                                                   {u"cmdexit"_s, u"取消（&E）"_s}};
    int col = 0;
    for (const auto &[name, text] : buttons) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        layout->addWidget(b, 5, col++);
    }
    resize(900, 520);
    handle(findChild<QPushButton *>(u"cmdQueryBCust"_s), &QPushButton::clicked,
           [this](bool) { cmdQueryBCust_Click(); });
    handle(findChild<QPushButton *>(u"cmdok"_s), &QPushButton::clicked,
           [this](bool) { cmdok_Click(); });
    handle(findChild<QPushButton *>(u"cmdexit"_s), &QPushButton::clicked,
           [this](bool) { close(); });
    // Row 0 is the heading row, so a double click there picks no note.
    handle(m_list, &qe::widgets::Grid::cellDoubleClicked, [this](int, int row) {
        if (row >= 1)
            cmdok_Click();
    });
    editsHeaderOnDoubleClick(*m_list);
    handle(m_kind, &QComboBox::currentIndexChanged, [this](int) { cboQueryType_Click(); });
    // The third kind was selected before the signal was connected, so the captions and the batch
    // filter are brought into line by a direct call; lblName and TxtProdNo have to exist by now.
    cboQueryType_Click();
}

void frmQueryProdNo::cboQueryType_Click()
{
    // The source number is the kind's own document; a purchase order has no batch.
    const int type = m_kind->currentIndex() + 1;
    // With no kind selected the index is -1 and type is 0; the general caption is then used and
    // the array is not read.
    const QString caption = type >= 1 ? SourceNumbers[type - 1] : u"单号"_s;
    findChild<QLabel *>(u"lblName"_s)->setText(caption);
    box(u"TxtProdNo"_s).setEnabled(type != 3);
    m_list->setText(0, 4, caption);
    m_list->setColHidden(5, type == 3);
}

QLineEdit &frmQueryProdNo::box(const QString &name) const
{
    // The name must be one given in the constructor, in the same case (TxtProdNo, but txtItemNo),
    // because the result of findChild is dereferenced at once.
    return *findChild<QLineEdit *>(name);
}

void frmQueryProdNo::cmdQueryBCust_Click()
{
    // Emptied before the query, so a search that finds nothing leaves no earlier rows for
    // cmdok_Click to pick.
    m_list->setMaxRows(0);
    stockstore::WItemiLocateFilter filter;
    filter.QType = qint16(m_kind->currentIndex() + 1);
    filter.inspection = m_state->currentIndex() == 1
                            ? stockstore::WItemiLocateFilter::Inspection::Inspected
                        : m_state->currentIndex() == 2
                            ? stockstore::WItemiLocateFilter::Inspection::NotInspected
                            : stockstore::WItemiLocateFilter::Inspection::All;
    filter.DepartNo = box(u"txtDepartNo"_s).text();
    filter.WaitTestNo = box(u"txtWaitNo"_s).text();
    filter.WaitTestDate = box(u"txtNoData"_s).text();
    filter.ProdNo = box(u"TxtProdNo"_s).text();
    filter.ItemNo = box(u"txtItemNo"_s).text();
    filter.SourceNo = box(u"txtNo"_s).text();
    QList<core::clsWItemi> found;
    if (stockrules::clsBusWItemi().QueryLocationWaitNo(filter, found) != 1) {
        qe::ui::msgBox(u"未查到指定记录，请重新输入！"_s, qe::ui::Buttons::Ok, qe::ui::Icon::None,
                       qe::ui::programTitle());
        return;
    }
    m_list->setMaxRows(int(found.size()));
    for (int row = 1; row <= found.size(); ++row) {
        const core::clsWItemi &l = found[row - 1];
        // A TestMode that is no number gives 0, and a kind outside 1 to 3 leaves kind, source and
        // batch blank. For "2" the row shows 外发加工, the number in OrderOutNo and the batch; for "3"
        // it shows PurNo and no batch.
        const int kind = l.TestMode.toInt();
        const double source = kind == 1 ? l.WoNo : kind == 2 ? l.OrderOutNo : l.PurNo;
        const QString texts[] = {kind >= 1 && kind <= 3 ? Kinds[kind - 1] : QString(),
                                 number(l.WaitTestNo),
                                 l.Remark,
                                 kind >= 1 && kind <= 3 ? number(source) : QString(),
                                 kind == 1 || kind == 2 ? number(l.ProdNo) : QString(),
                                 l.ItemNo};
        for (int col = 1; col <= 6; ++col)
            m_list->setText(row, col, texts[col - 1]);
        if (const std::optional<core::clsEItem> item = engapp::findItem(l.ItemNo))
            engapp::showItem(*m_list, row, 7, *item);
        m_list->setText(row, 10, qe::numberText(l.SendQtySum));
        frame::greyEverySecondRow(*m_list, row);
    }
}

void frmQueryProdNo::cmdok_Click()
{
    if (m_list->maxRows() < 1)
        return;
    // The list's cursor stands on its first row until a row is chosen.
    const int row = std::max(m_list->activeRow(), 1);
    // The QPointer turns null when the note window is destroyed; the dialog then closes without
    // passing anything on.
    if (m_note)
        m_note->showNote(m_list->text(row, 2));
    close();
}

} // namespace stockapp
