#include "frmPMrp.h"

#include "BatchTree.h"
#include "frmPMrpSpice.h"

#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/ValueLabel.h"
#include "app/shell/RunRight.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar1.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/planning/clsBusPMrp.h"
#include "rules/planning/clsBusPOrderChk.h"
#include "rules/warehouse/clsBusWStockQtys.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace planapp {

using namespace Qt::StringLiterals;
using toolbar::Command;

namespace {

// The tree column's designed width: 2640 twips.
constexpr int TreeWidth = 2640 / shell::TwipsPerPixel;

enum Col {
    ItemCol = 1,
    NameCol,
    DescCol,
    UnitCol,
    DosageCol,
    WasteCol,
    StockCol,
    SafeCol,
    FreeCol,
    BoughtCol,
    ReservedCol,
    RequestCol,
    LeadCol
};

// The header labels: caption, label, row and column in the header frame.
struct HeaderLabel {
    QString caption, name;
    int row, column;
};
const QList<HeaderLabel> headerLabels = {{u"订单批号"_s, u"lblProdNo"_s, 0, 0},
                                         {u"订单日期"_s, u"lblOrderDate"_s, 0, 1},
                                         {u"客户ID"_s, u"lblCustNo"_s, 0, 2},
                                         {u"客户订单号"_s, u"lblCorderNo"_s, 1, 0},
                                         {u"产品编号"_s, u"lblItemNo"_s, 1, 1},
                                         {u"品名"_s, u"lblitemname"_s, 1, 2},
                                         {u"单位"_s, u"lblUnitName"_s, 2, 0},
                                         {u"规格"_s, u"lbltype"_s, 2, 1},
                                         {u"订单数量（含备品）"_s, u"lblOrderQty"_s, 2, 2},
                                         {u"安全量"_s, u"lblSafeQty"_s, 3, 0},
                                         {u"库存量"_s, u"lblStockQty"_s, 3, 1},
                                         {u"非批号库存量"_s, u"lblOnOrderQty"_s, 3, 2},
                                         {u"已购数量"_s, u"lblOnBuyQty"_s, 4, 0},
                                         {u"累计冲抵数量"_s, u"lblOnLineQty"_s, 4, 1},
                                         {u"成品净需求"_s, u"lblNeedQty"_s, 4, 2}};

// "#.0000": four decimals, no nought before the point.
QString fourDecimals(double value)
{
    QString text = QString::number(value, 'f', 4);
    if (text.startsWith(u"0."_s))
        text.remove(0, 1);
    else if (text.startsWith(u"-0."_s))
        text.remove(1, 1);
    return text;
}

// A quantity: "#.0000", but 0 for nothing.
QString quantity(double value)
{
    return value == 0 ? u"0"_s : fourDecimals(value);
}

double numberIn(const QString &text)
{
    return frame::numericValue(text.trimmed());
}

} // namespace

frmPMrp::frmPMrp(QWidget *parent)
    : FunctionWindow({.formName = u"frmPMrp"_s,
                      .caption = u"公用模块—物料需求计划"_s,
                      .logCode = u"Pap003"_s,
                      .loadsGridLayouts = true},
                     parent),
      m_bar(new toolbar::BandBar1(this)), m_tree(new qe::widgets::NodeTree(this)),
      m_grid(new qe::widgets::Grid(this)), m_planned(new QLineEdit(this)), m_busy(new QLabel(this)),
      m_picture(new QWidget(this)), m_frame(new QWidget(this)), m_upper(new QWidget(m_frame)),
      m_tabs(new QTabWidget(m_frame))
{
    m_bar->setObjectName(u"tlbPMrp"_s);
    m_tree->setObjectName(u"tvwPMrp"_s);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusColours(true);
    m_grid->setObjectName(u"gridPMrp"_s);
    m_planned->setObjectName(u"txtPlanPurQty"_s);
    m_busy->setObjectName(u"lblCaption"_s);
    m_busy->setStyleSheet(u"color: blue; font-weight: bold"_s);
    m_busy->hide();
    m_picture->setObjectName(u"Picture1"_s);
    m_picture->setAutoFillBackground(true);
    m_picture->hide();

    const QList<std::pair<const char *, double>> columns = {
        {"子物料编号", 14},   {"品名", 16},       {"规格", 18},       {"单位", 6},
        {"单位用量", 9},      {"损耗率", 8},      {"库存量", 10},     {"安全存量", 10},
        {"非批号库存量", 12}, {"已购物料量", 11}, {"累计冲抵量", 11}, {"物料需求量", 11},
        {"前置日", 7}};
    m_grid->setMaxCols(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c)
        m_grid->setColumn(c + 1, frame::listColumn(columns[c].first, columns[c].second));
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);

    auto *header = new QGroupBox(this);
    auto *fields = new QGridLayout(header);
    for (const HeaderLabel &h : headerLabels) {
        fields->addWidget(new QLabel(h.caption, header), h.row, 2 * h.column);
        fields->addWidget(frame::valueLabel(h.name, header), h.row, 2 * h.column + 1);
    }
    // A batch number shows all its twelve digits.
    QLabel &batchBox = label(u"lblProdNo"_s);
    batchBox.setMinimumWidth(batchBox.fontMetrics().horizontalAdvance(u"0000000000000"_s));
    auto *custName = new QLabel(header);
    custName->setObjectName(u"lblCustName"_s);
    auto *status = new QLabel(header);
    status->setObjectName(u"lblStatus"_s);
    status->setStyleSheet(u"color: red; font-weight: bold"_s);
    fields->addWidget(custName, 0, 6);
    fields->addWidget(status, 1, 6);
    // The three columns of values share the width the labels leave.
    for (int col : {1, 3, 5})
        fields->setColumnStretch(col, 1);
    fields->addWidget(new QLabel(u"计划采购成品量（可以修改）"_s, header), 5, 0);
    fields->addWidget(m_planned, 5, 1);
    m_planned->setReadOnly(true);

    auto *buttons = new QHBoxLayout;
    const QList<std::pair<QString, QString>> named = {{u"cmdCount"_s, u"刷新物料明细"_s},
                                                      {u"cmdStop"_s, u"停止"_s},
                                                      {u"cmdSpe"_s, u"增加特殊物料"_s},
                                                      {u"cmdTip"_s, u"打开内容提示窗口"_s}};
    for (const auto &[name, caption] : named) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
    }
    buttons->addWidget(m_busy);
    buttons->addStretch();
    auto *pictureRow = new QHBoxLayout(m_picture);
    pictureRow->setContentsMargins(0, 0, 0, 0);
    for (const auto &[name, caption] :
         {std::pair{u"Command2"_s, u"特殊物料处理"_s}, std::pair{u"Command3"_s, u"定位查询"_s}}) {
        auto *b = new QPushButton(caption, m_picture);
        b->setObjectName(name);
        pictureRow->addWidget(b);
    }
    pictureRow->addStretch();

    // The lines fill their tab under its strip, with no border of their own.
    m_tabs->setObjectName(u"SSTab1"_s);
    m_tabs->setDocumentMode(true);
    m_tabs->addTab(m_grid, u"物料明细"_s);

    // The controls stand where the design puts them: the tree column on the left, the toolbar
    // and the frame beside it; the upper part of the frame by its layout, the tab under it.
    auto *title = new QPushButton(u"物料需求计划"_s, this);
    title->setObjectName(u"Command1"_s);
    title->setFlat(true);
    m_frame->setObjectName(u"frmFatherMain"_s);
    auto *upper = new QVBoxLayout(m_upper);
    upper->setContentsMargins(0, 0, 0, 0);
    upper->addWidget(header);
    upper->addLayout(buttons);
    m_upper->installEventFilter(this);
    const int top = m_bar->sizeHint().height();
    title->setGeometry(0, 0, TreeWidth, top);
    m_tree->setGeometry(0, top, TreeWidth, 400);
    m_bar->setGeometry(TreeWidth, 0, 700, top);
    m_frame->setGeometry(TreeWidth, top, 700, 400);
    resize(940, 600);

    m_timer.setInterval(0);
    handle(&m_timer, &QTimer::timeout, [this] { runNextLine(); });
    m_showing.setSingleShot(true);
    m_showing.setInterval(1);
    handle(&m_showing, &QTimer::timeout, [this] {
        showBatch(m_shownBatch);
        // A run of the lines begun meanwhile keeps the notice for its progress.
        if (!m_timer.isActive())
            m_busy->hide();
    });
    using toolbar::BandBar;
    handle(m_bar, &BandBar::UpdateClick, [this] { UpdateClick(); });
    handle(m_bar, &BandBar::NullClick, [this] { NullClick(); });
    handle(m_bar, &BandBar::SaveClick, [this] { SaveClick(); });
    handle(m_bar, &BandBar::QureyClick, [this] { QureyClick(); });
    handle(m_bar, &BandBar::PrintClick, [this] { PrintClick(); });
    handle(m_bar, &BandBar::ExitClick, [this] { close(); });
    // A click beside the batches shows the chosen one again. The click's own failures pass
    // without a word.
    handle(
        m_tree, &qe::widgets::NodeTree::nodeClick, [this](QTreeWidgetItem *) { treeClick(); },
        ErrorBox::ignoring());
    handle(
        m_tree, &qe::widgets::NodeTree::spaceClick, [this] { treeClick(); }, ErrorBox::ignoring());
    handle(&button(u"cmdCount"_s), &QPushButton::clicked, [this](bool) { cmdCount_Click(); });
    handle(&button(u"cmdStop"_s), &QPushButton::clicked, [this](bool) { stopRun(); });
    handle(&button(u"Command2"_s), &QPushButton::clicked, [this](bool) {
        m_picture->hide();
        if (shell::CheckFormRight(u"FrmQueryPMrp"_s) != 1) {
            qe::ui::msgBox(u"对不起，您没有查看本表单的权限！"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::Information, declaration().caption);
            return;
        }
        button(u"cmdSpe"_s).setEnabled(true);
        if (QWidget *special = shell::WindowRegistry::instance().window(u"frmPMrpSpice"_s)) {
            // Closing the special-material window takes the hand-over away again.
            connect(
                special, &QObject::destroyed, this,
                [this] { button(u"cmdSpe"_s).setEnabled(false); }, Qt::UniqueConnection);
            shell::WindowRegistry::showInFront(*special);
        }
    });
    handle(&button(u"cmdSpe"_s), &QPushButton::clicked, [this](bool) { AddSpecialMaterials(); });
    // The locator opens in front of the batch shown here, selected in the tree, and stays in
    // front. Its failing steps pass without a word.
    handle(
        &button(u"Command3"_s), &QPushButton::clicked,
        [this](bool) {
            m_picture->hide();
            BatchLocator *locator = BatchLocator::openFor(*this, u"frmLocaltionPMrp"_s);
            if (!locator)
                return;
            // The window's own tree click: its failures pass as the locate's do.
            if (selectBatchNode(label(u"lblProdNo"_s).text().trimmed()))
                treeClick();
            shell::WindowRegistry::showInFront(*locator);
        },
        ErrorBox::ignoring());
    handle(m_grid, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*m_grid, col, row); });
}

// The frame's right edge stands 100 twips inside the window's outer width and the tree's
// bottom 500 twips above its outer height, the frame as tall as the tree; in the frame the
// tab is 100 twips narrower than the frame and ends 50 twips above its bottom, the lines
// filling the tab under its strip. A size the window is too small for is passed over.
void frmPMrp::resizeEvent(QResizeEvent *event)
{
    FunctionWindow::resizeEvent(event);
    placeControls();
}

bool frmPMrp::eventFilter(QObject *watched, QEvent *event)
{
    // The upper part asks for another height when its contents change (the busy notice).
    if (watched == m_upper && event->type() == QEvent::LayoutRequest)
        placeControls();
    return FunctionWindow::eventFilter(watched, event);
}

void frmPMrp::placeControls()
{
    constexpr int twips = shell::TwipsPerPixel;
    // The rules go by the outer size; the frame never reaches past the window's own right edge
    // (the borders of a child window are wider than the margin).
    const QSize outer = outerSize().expandedTo(size());
    if (const int height = outer.height() - m_tree->y() - 500 / twips; height >= 0) {
        m_tree->resize(m_tree->width(), height);
        m_frame->resize(m_frame->width(), height);
    }
    if (const int width =
            std::min(outer.width() - m_frame->x() - 100 / twips, this->width() - m_frame->x());
        width >= 0) {
        m_frame->resize(width, m_frame->height());
        m_bar->resize(width, m_bar->height());
    }
    // The header keeps the room its fields need: a frame narrower than that cuts it at its
    // right edge rather than pressing its labels together.
    const int top = m_upper->sizeHint().height();
    m_upper->setGeometry(0, 0, std::max(m_frame->width(), m_upper->minimumSizeHint().width()),
                         top);
    m_tabs->setGeometry(0, top, std::max(0, m_frame->width() - 100 / twips),
                        std::max(0, m_frame->height() - top - 50 / twips));
}

QString frmPMrp::shownDocumentNumber() const
{
    return label(u"lblProdNo"_s).text();
}

QPushButton &frmPMrp::button(const QString &name) const
{
    return *findChild<QPushButton *>(name);
}

void frmPMrp::Form_Load()
{
    m_grid->setMaxRows(0);
    button(u"cmdCount"_s).setEnabled(false);
    button(u"cmdStop"_s).hide();
    button(u"cmdSpe"_s).setEnabled(false);
    // Every button starts off: only the user's rights turn Modify, Query and Print on, so a
    // window without a catalogue entry or a rights row for the user grants nothing. Add,
    // Delete and Refresh have nothing to do here.
    m_bar->setRightStr(u"00000000"_s);
    BuildMonthTree();
    showFirstBatch();
    ApplyToolbarRights();
    CorrectStockTotals();
}

void frmPMrp::BuildMonthTree()
{
    if (!m_tree->isEnabled())
        return;
    planrules::clsBusPMrph plans;
    QList<core::clsPMrph> months;
    QList<core::clsPMrph> batches;
    plans.QueryMonthDate(months);
    plans.QueryProdNo(batches);
    const auto numbers = [](const QList<core::clsPMrph> &rows) {
        QList<double> n;
        for (const core::clsPMrph &r : rows)
            n << r.ProdNo;
        return n;
    };
    fillBatchTree(*m_tree, u"最近12个月所有订单批号"_s, numbers(months), numbers(batches));
}

// The newest batch of the newest month, or the bare root.
void frmPMrp::showFirstBatch()
{
    if (m_tree->nodeCount() > 1) {
        m_tree->selectNode(m_tree->node(3));
        showBatch(m_tree->node(3)->text(0).trimmed());
        return;
    }
    m_tree->selectNode(m_tree->node(1));
    m_bar->setRight(Command::Update, u"0"_s);
    m_bar->setRight(Command::Delete, u"0"_s);
    // The boxes are emptied; the header's labels keep what they show.
    shell::ClearForm(*this);
}

// The tree click for the windows that choose a batch here; its errors show under the caption
// with the critical icon.
void frmPMrp::TreeviewClick()
{
    trapped([this] { treeClick(); }, captionedStop());
}

void frmPMrp::treeClick()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node || !isBatchNode(node->text(0)))
        return;
    m_shownBatch = node->text(0).trimmed();
    m_busy->setText(u"正在读取数据，请稍等... "_s);
    m_busy->show();
    m_showing.start();
}

void frmPMrp::showBatch(const QString &batch)
{
    m_shownBatch = batch;
    // Each step ends alone on an error: the header's pass without a word, the figures' are
    // told in the window's box.
    trapped([this] { ShowBatchHeader(); }, ErrorBox::ignoring());
    trapped([this] { ShowBatchFigures(); });
}

void frmPMrp::ShowBatchHeader()
{
    core::clsPMrph plan;
    plan.ProdNo = m_shownBatch.toDouble();
    if (planrules::clsBusPMrph().QueryProdNoRecord(plan) != 1)
        return;
    // A label whose text changes looks up what it names, its errors told in the window's box;
    // a label given the text it shows already looks up nothing.
    const auto change = [this](const QString &name, const QString &text, void (frmPMrp::*step)()) {
        QLabel &shown = label(name);
        if (shown.text() == text)
            return;
        shown.setText(text);
        trapped([this, step] { (this->*step)(); });
    };
    change(u"lblProdNo"_s, batchText(plan.ProdNo), &frmPMrp::lblProdNo_Change);
    if (label(u"lblProdNo"_s).text().isEmpty())
        return;
    change(u"lblItemNo"_s, plan.ItemNo.trimmed(), &frmPMrp::lblItemNo_Change);
}

// The sales order the batch was reviewed under: its customer, order number and date.
void frmPMrp::lblProdNo_Change()
{
    const QString batch = label(u"lblProdNo"_s).text();
    if (batch.isEmpty())
        return;
    core::clsPOrderChk review;
    review.ProdNo = batch.toDouble();
    const bool reviewed = planrules::clsBusPOrderChk().QueryProdNoView(review) == 1;
    const QString order = reviewed && review.OrderNo != 0 ? batchText(review.OrderNo) : QString();
    label(u"lblCustNo"_s).setText(reviewed ? review.CustNo.trimmed() : QString());
    label(u"lblCustName"_s).clear();
    label(u"lblCorderNo"_s).setText(reviewed ? review.COrderNo.trimmed() : QString());
    label(u"lblOrderDate"_s)
        .setText(order.isEmpty()
                     ? QString()
                     : order.left(4) + u"-"_s + order.mid(4, 2) + u"-"_s + order.mid(6, 2));
}

// The product's name, description and unit; a product the items lack leaves them as they were.
void frmPMrp::lblItemNo_Change()
{
    core::clsEItem item;
    item.ItemNo = label(u"lblItemNo"_s).text();
    if (item.ItemNo.isEmpty()) {
        for (const char *name : {"lblitemname", "lbltype", "lblUnitName"})
            label(QString::fromLatin1(name)).clear();
    } else if (planrules::clsBusPMrpi().QueryEItemNo(item) == 1) {
        label(u"lblitemname"_s).setText(item.ItemName);
        label(u"lbltype"_s).setText(item.ItemDesc);
        label(u"lblUnitName"_s).setText(item.Unit);
    }
}

void frmPMrp::ShowBatchFigures()
{
    planrules::clsBusPMrph plans;
    core::clsPOrder requirement;
    requirement.ProdNo = m_shownBatch.toDouble();
    const bool found = plans.QueryStatus(requirement) == 1;
    label(u"lblStatus"_s)
        .setText(!found                    ? QString()
                 : requirement.Status == 1 ? u"结案"_s
                 : requirement.Status == 2 ? u"取消"_s
                                           : QString());
    core::clsPMrph plan;
    plan.ProdNo = m_shownBatch.toDouble();
    plan.ItemNo = label(u"lblItemNo"_s).text();
    double C1 = 0, A = 0, P = 0, M = 0, K = 0, S = 0, SQ = 0, AT = 0, BN = 0, ATi = 0;
    if (plans.AccountData(plan, C1, A, P, M, K, S, SQ, AT, BN, ATi) != 1) {
        for (const char *name : {"lblOrderQty", "lblStockQty", "lblOnBuyQty", "lblOnOrderQty",
                                 "lblOnLineQty", "lblSafeQty", "lblNeedQty"})
            label(QString::fromLatin1(name)).clear();
        m_planned->clear();
        return;
    }
    const QList<std::pair<const char *, double>> figures = {
        {"lblOrderQty", P},   {"lblStockQty", S}, {"lblOnBuyQty", C1}, {"lblOnOrderQty", BN},
        {"lblOnLineQty", AT}, {"lblSafeQty", SQ}, {"lblNeedQty", M}};
    for (const auto &[name, value] : figures)
        label(QString::fromLatin1(name)).setText(quantity(value));
    m_planned->setText(quantity(K));
    ShowMaterialLines(u"2"_s);
}

// Starts the run of the lines: "1" from the product's approved bill, "2" the saved lines.
void frmPMrp::ShowMaterialLines(const QString &mode)
{
    stopRun();
    m_items.clear();
    m_grid->setMaxRows(0);
    // An empty list is complete: a product without an approved bill saves no lines.
    m_linesComplete = true;
    if (label(u"lblItemNo"_s).text().isEmpty())
        return;
    const QString key =
        mode == u"1"_s ? label(u"lblItemNo"_s).text() : label(u"lblProdNo"_s).text();
    if (planrules::clsBusPMrpi().QueryItemNo(m_items, key, mode) != 1)
        return;
    m_grid->setMaxRows(int(m_items.size()));
    m_mode = mode;
    m_runBatch = m_shownBatch.toDouble();
    m_runNeed = numberIn(label(u"lblNeedQty"_s).text());
    m_runBought = numberIn(m_planned->text());
    m_next = 0;
    m_linesComplete = false;
    button(u"cmdStop"_s).show();
    showProgress();
    m_busy->show();
    m_timer.start();
}

// A refresh from the bill says so; a shown batch's saved lines are being read.
void frmPMrp::showProgress()
{
    m_busy->setText((m_mode == u"1"_s ? u"正在刷新数据，请稍等... %1/%2"_s
                                      : u"正在读取数据，请稍等... %1/%2"_s)
                        .arg(m_next)
                        .arg(m_items.size()));
}

// Works out the lines for a moment of each timer turn, so the window keeps answering and a
// stop lands between two components.
void frmPMrp::runNextLine()
{
    QElapsedTimer slice;
    slice.start();
    planrules::clsBusPMrph plans;
    planrules::clsBusPMrpi lines;
    const double need = m_runNeed;
    const double bought = m_runBought;
    while (m_next < m_items.size() && slice.elapsed() < 40) {
        const core::clsEBom &line = m_items[m_next];
        const int row = ++m_next;
        m_grid->setText(row, ItemCol, line.PartNo);
        core::clsEItem item;
        item.ItemNo = line.PartNo;
        if (lines.QueryEItemNo(item) == 1) {
            m_grid->setText(row, NameCol, item.ItemName);
            m_grid->setText(row, DescCol, item.ItemDesc);
            m_grid->setText(row, UnitCol, item.Unit);
        }
        m_grid->setText(row, DosageCol, qe::numberText(line.Dosage));
        m_grid->setText(row, WasteCol, qe::numberText(line.Waste));
        core::clsPMrph position;
        position.ProdNo = m_runBatch;
        position.ItemNo = line.PartNo;
        double C1 = 0, A = 0, P = 0, M = 0, K = 0, S = 0, SQ = 0, AT = 0, BN = 0, ATi = 0;
        plans.AccountData(position, C1, A, P, M, K, S, SQ, AT, BN, ATi);
        m_grid->setText(row, StockCol, qe::numberText(S));
        m_grid->setText(row, SafeCol, quantity(SQ));
        m_grid->setText(row, FreeCol, quantity(BN));
        m_grid->setText(row, BoughtCol, qe::numberText(C1));
        const double takeable = BN - SQ > 0 ? BN - SQ : 0;
        // The part of the product bought ready-made needs no components.
        const double gross = (need - bought) * line.Dosage * (1 + line.Waste);
        double reserved = ATi;
        if (gross - C1 - takeable - reserved >= 0) {
            reserved += takeable;
            m_grid->setText(row, ReservedCol, quantity(reserved));
            m_grid->setText(row, RequestCol, fourDecimals(gross - C1 - reserved));
        } else if (gross - C1 > 0) {
            reserved = gross - C1;
            m_grid->setText(row, ReservedCol, quantity(reserved));
            m_grid->setText(row, RequestCol, u"0"_s);
        } else {
            reserved = std::round(reserved * 10000) / 10000;
            m_grid->setText(row, ReservedCol, quantity(reserved));
            m_grid->setText(row, RequestCol, u"0"_s);
        }
        m_grid->setText(row, LeadCol, QString::number(line.LeadDay));
        if (m_mode == u"2"_s) {
            m_grid->setText(row, SafeCol, fourDecimals(numberIn(line.GoodsNo)));
            m_grid->setText(row, RequestCol, fourDecimals(numberIn(line.Remark)));
        }
    }
    showProgress();
    if (m_next >= m_items.size())
        endRun(false);
}

void frmPMrp::stopRun()
{
    if (m_timer.isActive())
        endRun(true);
}

void frmPMrp::endRun(bool stopped)
{
    m_timer.stop();
    m_busy->hide();
    button(u"cmdStop"_s).hide();
    if (stopped)
        m_grid->setMaxRows(m_next);
    m_linesComplete = !stopped;
}

void frmPMrp::ApplyToolbarRights()
{
    const core::clsSRight right = readRightsRow();
    if (moduleId().isEmpty() || right.UserID.trimmed().isEmpty())
        return;
    applyRightFlag(*m_bar, Command::Update, right.ModifyRight);
    applyRightFlag(*m_bar, Command::Print, right.PrintRight);
    applyRightFlag(*m_bar, Command::Query, right.QueryRight);
}

void frmPMrp::UpdateClick()
{
    if (!label(u"lblStatus"_s).text().isEmpty()) {
        say(u"此订单 已经取消或已经结案不能修改"_s);
        return;
    }
    m_planned->setReadOnly(false);
    m_editMode = u"2"_s;
    m_bar->setRight(Command::Update, u"0"_s);
    m_bar->setRight(Command::Save, u"1"_s);
    m_bar->setRight(Command::Null, u"1"_s);
    button(u"cmdCount"_s).setEnabled(true);
    m_tree->setEnabled(false);
}

void frmPMrp::setViewing()
{
    m_editMode = u"0"_s;
    m_bar->setRight(Command::Save, u"0"_s);
    m_bar->setRight(Command::Null, u"0"_s);
    button(u"cmdCount"_s).setEnabled(false);
    m_planned->setReadOnly(true);
    m_tree->setEnabled(true);
}

void frmPMrp::NullClick()
{
    stopRun();
    setViewing();
    m_tree->setFocus();
    BuildMonthTree();
    showFirstBatch();
    ApplyToolbarRights();
}

void frmPMrp::cmdCount_Click()
{
    if (!modifying())
        return;
    ShowMaterialLines(u"1"_s);
}

// The header, the product's reservation and every line with its reservation are written
// together: a refused line takes the whole save back.
void frmPMrp::SaveClick()
{
    if (qe::ui::msgBox(
            u"警告：确实需要清除本订单批号下所有特殊物料处理状态 同时保存BOM下最新版本吗？\n"
            "      请重新处理新得到的特殊物料明细！"_s,
            qe::ui::Buttons::OkCancel) != qe::ui::Answer::Ok)
        return;
    if (!modifying())
        return;
    if (!m_linesComplete) {
        say(u"物料明细尚未全部计算完成，请重新刷新物料明细后再保存"_s);
        return;
    }
    core::clsPMrph plan;
    plan.ProdNo = numberIn(label(u"lblProdNo"_s).text());
    plan.ItemNo = label(u"lblItemNo"_s).text();
    plan.OrderQty = numberIn(label(u"lblOrderQty"_s).text());
    plan.SafeQty = numberIn(label(u"lblSafeQty"_s).text());
    plan.NeedQty = numberIn(label(u"lblNeedQty"_s).text());
    plan.PlanPurQty = numberIn(m_planned->text());
    const qint16 saved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (planrules::clsBusPMrph().AddRecord(plan) != 1)
            return 0;
        stockrules::clsBusWStockQtys reservations;
        core::clsWStockQtys product;
        product.ProdNo = plan.ProdNo;
        product.ItemNo = plan.ItemNo;
        product.ReduceQty = numberIn(label(u"lblOnLineQty"_s).text());
        reservations.AddRecord(product);
        planrules::clsBusPMrpi lines;
        lines.DeleteAllPMrpiRecord(plan.ProdNo);
        for (int row = 1; row <= m_grid->maxRows(); ++row) {
            core::clsPMrpi line;
            line.ProdNo = plan.ProdNo;
            line.ItemNo = m_grid->text(row, ItemCol);
            line.Dosage = numberIn(m_grid->text(row, DosageCol));
            line.Waste = numberIn(m_grid->text(row, WasteCol));
            line.SafeQty = numberIn(m_grid->text(row, SafeCol));
            line.RequestQty = numberIn(m_grid->text(row, RequestCol));
            line.LeadTime = qint16(std::nearbyint(numberIn(m_grid->text(row, LeadCol))));
            if (lines.AddRecord(line) != 1)
                return 0;
            core::clsWStockQtys reservation;
            reservation.ProdNo = plan.ProdNo;
            reservation.ItemNo = line.ItemNo;
            reservation.ReduceQty = numberIn(m_grid->text(row, ReservedCol));
            reservations.AddRecord(reservation);
        }
        return 1;
    });
    if (saved != 1)
        return;
    setViewing();
    ApplyToolbarRights();
}

// Hands the batch and the selected material lines to the special-material window.
void frmPMrp::AddSpecialMaterials()
{
    auto *special = qobject_cast<frmPMrpSpice *>(
        shell::WindowRegistry::instance().openWindow(u"frmPMrpSpice"_s));
    const QString batch = label(u"lblProdNo"_s).text();
    if (!special)
        return;
    // The batch's node is chosen (the first node where none matches, also with no batch
    // shown) and its texts copied; the rows handed over before for the same batch stay, with
    // what the planner changed in them. Another batch's rows go, and that batch is shown there
    // with its own closed and cancelled lines, which the lines handed over follow.
    special->selectBatch(batch);
    if (batch.isEmpty())
        return;
    qe::widgets::Grid &lines = special->gridSpProdNo();
    if (special->label(u"lblProdNo"_s).text() != batch)
        lines.setMaxRows(0);
    special->setShownBatch(batch);
    for (const char *name : {"lblOrderDate", "lblCustNo", "lblCorderNo", "lblItemNo", "lblitemname",
                             "lblUnitName", "lblNeedQty", "lbltype"})
        special->label(QString::fromLatin1(name)).setText(label(QString::fromLatin1(name)).text());
    special->txtPlanPurQty().setText(m_planned->text());
    special->cboDealModle().setCurrentIndex(0);
    const QList<std::pair<int, int>> blocks = m_grid->selectedBlocks();
    if (blocks.isEmpty() || m_grid->maxRows() == 0) {
        lines.setMaxRows(0);
        return;
    }
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        const bool selected = std::any_of(blocks.begin(), blocks.end(), [row](const auto &b) {
            return row >= b.first && row <= b.second;
        });
        if (!selected || frame::columnHolds(lines, 1, m_grid->text(row, ItemCol)))
            continue;
        lines.setMaxRows(lines.maxRows() + 1);
        const int target = lines.maxRows();
        for (auto [from, to] :
             {std::pair{ItemCol, 1}, {NameCol, 2}, {DescCol, 3}, {UnitCol, 4}, {RequestCol, 5}})
            lines.setText(target, to, m_grid->text(row, from));
    }
}

void frmPMrp::QureyClick()
{
    // The panel drops down over the frame's top, beside the toolbar that opens it; the header
    // and the lines stay where they stand.
    if (!m_picture->isVisible()) {
        m_picture->adjustSize();
        m_picture->move(m_frame->pos());
        m_picture->raise();
    }
    m_picture->setVisible(!m_picture->isVisible());
}

void frmPMrp::PrintClick()
{
    openPrintWindow(u"FrmQueryPMrp"_s);
}

} // namespace planapp
