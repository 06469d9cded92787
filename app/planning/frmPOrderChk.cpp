/*
 * Carries an order batch through its review: six departments sign their sections, then the final
 * review decides how the batch is handled and creates its order requirement and material plan. The
 * table in sections() drives the form: tabs, inputs, loading, signing and withdrawing all walk it
 * and reach widgets and record properties by the names it holds. ShowReview loads a batch into
 * m_shown and the boxes, and applyButtonRules derives the buttons from the signer labels, so it
 * must run after those labels change. Department steps are stored through storeJudged, which
 * checks the sheet again under a lock; the final review runs a transaction of its own.
 */
#include "frmPOrderChk.h"

#include "BatchTree.h"

#include "app/frame/BesideTree.h"
#include "app/frame/Bindings.h"
#include "app/frame/CardWindow.h"
#include "app/frame/NumericText.h"
#include "app/frame/ValueLabel.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar1.h"
#include "platform/db/Connection.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPMrp.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/planning/clsBusPOrderChk.h"
#include "rules/system/clsBusSModule.h"
#include "rules/system/clsBusSRight.h"
#include "rules/system/clsBusSSpecModule.h"
#include "rules/system/clsBusSSpecRight.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

namespace planapp {

using namespace Qt::StringLiterals;

// A yes/no question of a section: its caption, its two options and the answer's column.
struct ReviewAnswer {
    // Here ok and no are the object names of the two radio buttons, and property is the record
    // property that getProperty and putProperty use. The second option needs no caption field
    // because it reads 否 in each section.
    QString caption, ok, okCaption, no, property;
};
// An input of a section: a text, a quantity or a date.
struct ReviewInput {
    // The kind selects the widget and the conversion, and also what a withdrawal does: a text is
    // emptied, a quantity becomes 0 and a date is kept.
    enum Kind { Text, Quantity, Date };
    QString name, caption, property;
    Kind kind = Text;
};
// One department's section of the sheet: its questions and inputs, the labels and columns of
// its signer and time, its two buttons, and what a withdrawal stores for its answers.
struct ReviewSection {
    // More than a tab caption: it is the key for sectionNamed and m_signersSeen, tells
    // UpdateRecord which section to write, and is compared with the first two characters of a
    // special right's name. Renaming a section touches all of these.
    QString name;
    QList<ReviewAnswer> answers;
    QList<ReviewInput> inputs;
    QString signerLabel, timeLabel, signerProperty, timeProperty;
    // An empty withdrawButton means the section cannot be withdrawn, which holds for the final
    // review.
    QString signButton, withdrawButton;
    // Stored answers are 1 for the first option and 0 for 否; 2 is neither, so setAnswer leaves
    // both buttons unchecked.
    qint16 withdrawnAnswer = 2;
};

namespace {

const QString FinalSection = u"终审"_s;
const QString Way = u"cboWay"_s;
// The chosen text itself is stored, in the review's Way and in the requirement's OrderMode, and
// cmdCSChecker_Click compares it with literals. A changed wording must be changed there too, and
// stored batches would keep the old text.
const QStringList Ways = {u"自制加工"_s, u"外发加工"_s, u"直接采购"_s, u"取消订单"_s};

// The order matters. The position is the tab index, signOff expects 业务 at index 0, and
// applyButtonRules needs the final review last so that its locks come after the departments'
// rules.
const QList<ReviewSection> &sections()
{
    using I = ReviewInput;
    // Built once and kept for the life of the program, so the references handed out by
    // sectionNamed stay valid.
    static const QList<ReviewSection> all = {
        {u"业务"_s,
         {{u"交易条件"_s, u"optBStradConOk"_s, u"可"_s, u"optBStradConNo"_s, u"BStradCon"_s}},
         {{u"txtBSAlertNote"_s, u"预警文字"_s, u"BSAlertNote"_s},
          {u"txtBsNote"_s, u"备注"_s, u"BSNote"_s}},
         u"lblBSChecker"_s,
         u"lblBSCheckTime"_s,
         u"BSChecker"_s,
         u"BSCheckTime"_s,
         u"cmdBSChecker"_s,
         u"cmdBSCheckerNull"_s},
        {u"工程"_s,
         {{u"承认书"_s, u"optEGAdmitOk"_s, u"是"_s, u"optEGAdmitNo"_s, u"EGAdmit"_s},
          {u"模具状况"_s, u"optEGModelOk"_s, u"是"_s, u"optEGModelNo"_s, u"EGModel"_s}},
         {{u"txtEGNote"_s, u"备注"_s, u"EGNote"_s}},
         u"lblEGChecker"_s,
         u"lblEGCheckTime"_s,
         u"EGChecker"_s,
         u"EGCheckTime"_s,
         u"cmdEGChercker"_s,
         u"cmdEGCherckerNull"_s},
        {u"仓库"_s,
         {},
         {{u"txtWIFill"_s, u"成品充抵数量"_s, u"WIFill"_s, I::Quantity},
          {u"dtpWIEndtime"_s, u"查成品完成时间"_s, u"WIEndtime"_s, I::Date},
          {u"txtWPStock"_s, u"库存材料"_s, u"WPStock"_s, I::Quantity},
          {u"dtpWPEndtime"_s, u"材料完成时间"_s, u"WPEndTime"_s, I::Date},
          {u"txtWINote"_s, u"备注"_s, u"WINote"_s}},
         u"lblWIChecker"_s,
         u"lblWICheckTime"_s,
         u"WIChecker"_s,
         u"WIChecktime"_s,
         u"cmdWIChecker"_s,
         u"cmdWICheckerNull"_s},
        {u"采购"_s,
         {{u"材料供给"_s, u"optPUProviderOk"_s, u"是"_s, u"optPUProviderNo"_s, u"PUprovider"_s}},
         {{u"txtPUNote"_s, u"备注"_s, u"PUNote"_s}},
         u"lblPUChecker"_s,
         u"lblPUCheckTime"_s,
         u"PUChecker"_s,
         u"PUCheckTime"_s,
         u"cmdPUChecker"_s,
         u"cmdPUCheckerNull"_s},
        {u"品保"_s,
         {{u"品质标准"_s, u"optQCStdOk"_s, u"是"_s, u"optQCStdNo"_s, u"QCStd"_s}},
         {{u"txtQCNote"_s, u"备注"_s, u"QCNote"_s}},
         u"lblQChecker"_s,
         u"lblQcheckTime"_s,
         u"QChecker"_s,
         u"QCheckTime"_s,
         u"cmdQChecker"_s,
         u"cmdQCheckerNull"_s},
        // Production control's withdrawal stores "否".
        {u"生管"_s,
         {{u"交期安排"_s, u"optMKDateOk"_s, u"是"_s, u"optMKDateNo"_s, u"MKDate"_s}},
         {{u"txtMKNote"_s, u"备注"_s, u"MKNote"_s}},
         u"lblMKChecker"_s,
         u"lblMKCheckTime"_s,
         u"MKChecker"_s,
         u"MKCheckTime"_s,
         u"cmdMKChecker"_s,
         u"cmdMKCheckerNull"_s,
         0},
        {FinalSection,
         {},
         {{u"txtCSNote"_s, u"备注"_s, u"CSNote"_s}},
         u"lblCSChecker"_s,
         u"lblCSCheckTime"_s,
         u"CSChecker"_s,
         u"CSCheckTime"_s,
         u"cmdCSChecker"_s,
         {}},
    };
    return all;
}

const ReviewSection &sectionNamed(const QString &name)
{
    for (const ReviewSection &s : sections())
        if (s.name == name)
            return s;
    // An unknown name falls back to the first section. The handlers wired in the constructor pass
    // names taken from the table itself and do not get here.
    return sections().constFirst();
}

// The batch fields over the tabs: caption, control, its row and column.
struct BatchField {
    QString caption, name;
    int row, column;
};
// Row 5 has no entry for column 1: the constructor puts the spare quantity's label into that gap,
// at grid columns 2 and 3.
const QList<BatchField> batchFields = {{u"订单批号"_s, u"txtOrderItem"_s, 0, 0},
                                       {u"订单号码"_s, u"txtOrderNo"_s, 0, 1},
                                       {u"交货日期"_s, u"txtDeliverDate"_s, 0, 2},
                                       {u"客户代码"_s, u"txtCustNo"_s, 1, 0},
                                       {u"客户订单号"_s, u"txtCustordNo"_s, 1, 1},
                                       {u"客户料号"_s, u"txtCustMaterialNo"_s, 1, 2},
                                       {u"产品编号"_s, u"txtProductNo"_s, 2, 0},
                                       {u"产品类型"_s, u"txtProductType"_s, 2, 1},
                                       {u"品名"_s, u"txtProductName"_s, 2, 2},
                                       {u"产品规格"_s, u"txtProductSpacification"_s, 3, 0},
                                       {u"单位"_s, u"txtUnit"_s, 3, 1},
                                       {u"材质"_s, u"txtMaterial"_s, 4, 0},
                                       {u"变位"_s, u"txtChangeLocal"_s, 4, 1},
                                       {u"订单数量"_s, u"txtOrderCout"_s, 5, 0},
                                       {u"成品库存量 "_s, u"txtProductStorageCout"_s, 5, 2}};

// Quantities shown as the sheet writes them: no grouping, up to four decimals, the point
// always written ("12.", ".5"), and "0" for nothing.
QString quantityText(double value)
{
    // Zero and negative quantities both read "0".
    if (value <= 0)
        return u"0"_s;
    QString text = QString::number(value, 'f', 4);
    // Stripping stops at the point, which is why it stays: 12 goes from 12.0000 to "12." and
    // 1234.5 becomes "1234.5". For 0.5 the text is "0.5" at first, and the leading zero is removed
    // below, giving ".5".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.startsWith(u"0."_s))
        text.remove(0, 1);
    return text;
}

} // namespace

// The signals are connected after buildSections for two reasons: the section buttons are found by
// name and must exist, and QTabWidget reports a current tab as soon as its first page is added,
// which would run tabChanged too early.
frmPOrderChk::frmPOrderChk(QWidget *parent)
    : FunctionWindow({.formName = u"frmPOrderChk"_s,
                      .caption = u"公用模块—订单审核表"_s,
                      .logCode = u"Pap001"_s,
                      .designSize = {11955, 7500}},
                     parent),
      m_bar(new toolbar::BandBar1(this)), m_tree(new qe::widgets::NodeTree(this)),
      m_tabs(new QTabWidget(this)), m_busy(new QLabel(u"正在审核，请稍等..."_s, this))
{
    m_bar->setObjectName(u"tlbPOrderChk"_s);
    m_tree->setObjectName(u"tvwPOrderChk"_s);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusColours(true);
    m_tabs->setObjectName(u"SSTSellType"_s);
    m_busy->setObjectName(u"lblCaption"_s);
    m_busy->setStyleSheet(u"color: blue; font-weight: bold; font-size: 13.5pt"_s);
    m_busy->setAlignment(Qt::AlignCenter);
    m_busy->hide();

    auto *left = new QWidget(this);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    auto *title = new QPushButton(u"订单审核                     X"_s, left);
    title->setObjectName(u"Command1"_s);
    title->setFlat(true);
    leftColumn->addWidget(title);
    leftColumn->addWidget(m_tree, 1);

    auto *panel = new QWidget(this);
    auto *fields = new QGridLayout;
    for (const BatchField &f : batchFields) {
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(f.name);
        edit->setReadOnly(true);
        fields->addWidget(new QLabel(f.caption, panel), f.row, 2 * f.column);
        fields->addWidget(edit, f.row, 2 * f.column + 1);
    }
    fields->addWidget(new QLabel(u"备品数量"_s, panel), 5, 2);
    fields->addWidget(frame::valueLabel(u"lblBkQty"_s, panel), 5, 3);
    buildSections();
    auto *extra = new QHBoxLayout;
    const QList<std::pair<QString, QString>> unused = {
        {u"cmdSetupWarn"_s, u"1 启用预警"_s},
        {u"cmdWaitCheck"_s, u"2 待审核订单"_s},
        {u"cmdMaterialRequire"_s, u"3 物料需求表"_s}};
    for (const auto &[name, caption] : unused) {
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(name);
        extra->addWidget(b);
    }
    extra->addStretch();
    auto *panelColumn = new QVBoxLayout(panel);
    panelColumn->addLayout(fields);
    panelColumn->addWidget(m_tabs, 1);
    panelColumn->addLayout(extra);
    // The notice moves from the window to the panel so that it floats over the fields and tabs and
    // leaves the tree uncovered. It is in no layout.
    m_busy->setParent(panel);
    frame::floatCentred(*m_busy);

    auto *right = new QWidget(this);
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->addWidget(m_bar);
    rightColumn->addWidget(panel, 1);
    QSplitter *split = frame::besideTree(*left, *right, 200, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    handle(m_bar, &toolbar::BandBar::PrintClick, [this] { PrintClick(); });
    handle(m_bar, &toolbar::BandBar::ExitClick, [this] { close(); });
    // A click beside the batches shows the chosen one again.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick, [this](QTreeWidgetItem *) { ShowReview(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { ShowReview(); });
    handle(m_tabs, &QTabWidget::currentChanged, [this](int) { tabChanged(); });
    for (const ReviewSection &s : sections()) {
        const QString name = s.name;
        // One loop wires all sign-off buttons, but the final review takes its own path because it
        // creates further records besides signing.
        handle(&control<QPushButton>(s.signButton), &QPushButton::clicked, [this, name](bool) {
            if (name == FinalSection)
                cmdCSChecker_Click();
            else
                signOff(name);
        });
        // Looking up the button of a section without one would dereference a null pointer, hence
        // the test.
        if (!s.withdrawButton.isEmpty())
            handle(&control<QPushButton>(s.withdrawButton), &QPushButton::clicked,
                   [this, name](bool) { withdraw(name); });
    }
}

void frmPOrderChk::buildSections()
{
    for (const ReviewSection &s : sections())
        m_tabs->addTab(sectionPage(s), s.name);
}

QWidget *frmPOrderChk::sectionPage(const ReviewSection &s)
{
    // The page has four grid columns: captions in the first, inputs across the other three, and in
    // the signer's row the name and the time side by side.
    auto *page = new QWidget(m_tabs);
    auto *grid = new QGridLayout(page);
    int row = 0;
    for (const ReviewAnswer &a : s.answers) {
        // Radio buttons exclude each other within one parent. The group box per question keeps the
        // two engineering questions independent; directly on the page, answering one would clear
        // the other.
        auto *frame = new QGroupBox(page);
        frame->setFlat(true);
        auto *options = new QHBoxLayout(frame);
        options->setContentsMargins(4, 0, 4, 0);
        for (const auto &[name, caption] :
             {std::pair{a.ok, a.okCaption}, std::pair{a.no, u"否"_s}}) {
            auto *option = new QRadioButton(caption, frame);
            option->setObjectName(name);
            options->addWidget(option);
        }
        grid->addWidget(new QLabel(a.caption, page), row, 0);
        grid->addWidget(frame, row++, 1, 1, 3);
    }
    if (s.name == FinalSection) {
        auto *way = new QComboBox(page);
        way->setObjectName(Way);
        grid->addWidget(new QLabel(u"订单处理方式"_s, page), row, 0);
        grid->addWidget(way, row++, 1, 1, 3);
    }
    for (const ReviewInput &in : s.inputs) {
        QWidget *input = nullptr;
        if (in.kind == ReviewInput::Date)
            input = new qe::widgets::DateEdit(page);
        else
            input = new QLineEdit(page);
        input->setObjectName(in.name);
        grid->addWidget(new QLabel(in.caption, page), row, 0);
        grid->addWidget(input, row++, 1, 1, 3);
    }
    QLabel *signer = frame::valueLabel(s.signerLabel, page);
    QLabel *time = frame::valueLabel(s.timeLabel, page);
    if (s.name != FinalSection)
        grid->addWidget(new QLabel(u"审核人"_s, page), row, 0);
    grid->addWidget(signer, row, 1);
    grid->addWidget(new QLabel(u"审核时间"_s, page), row, 2);
    grid->addWidget(time, row++, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *sign = new QPushButton(u"审核"_s, page);
    sign->setObjectName(s.signButton);
    buttons->addWidget(sign);
    if (!s.withdrawButton.isEmpty()) {
        auto *withdraw = new QPushButton(u"取消审核"_s, page);
        withdraw->setObjectName(s.withdrawButton);
        buttons->addWidget(withdraw);
    }
    grid->addLayout(buttons, row++, 0, 1, 4);
    grid->setRowStretch(row, 1);
    return page;
}

QString frmPOrderChk::shownDocumentNumber() const
{
    return box(u"txtCustNo"_s).text();
}

QString frmPOrderChk::currentSection() const
{
    // With no current tab the index is -1, and value() then yields an empty section whose name
    // matches nothing.
    return sections().value(m_tabs->currentIndex()).name;
}

// Every section's tab closed, the tab in front staying in front: closing it would otherwise
// bring the next open tab forward, and with none left the final review's.
void frmPOrderChk::closeEveryTab()
{
    // Without the blocker, tabs jumping forward while others close would run tabChanged, which
    // overwrites the warehouse's dates.
    const QSignalBlocker quiet(m_tabs);
    const int shown = m_tabs->currentIndex();
    for (int t = 0; t < m_tabs->count(); ++t)
        m_tabs->setTabEnabled(t, false);
    m_tabs->setCurrentIndex(shown);
}

void frmPOrderChk::Form_Load()
{
    // The window starts with all tabs closed and an empty sheet, then shows a batch, and opens
    // tabs last, once the special rights have been read.
    closeEveryTab();
    clearReview();
    auto &way = control<QComboBox>(Way);
    way.clear();
    way.addItems(Ways);
    // A combo box selects its first entry when it is filled while empty. Resetting to -1 leaves no
    // way chosen, which the final review relies on to notice a missing choice.
    way.setCurrentIndex(-1);
    BuildMonthTree();
    // Only Print, until the user's print right says otherwise.
    m_bar->setRightStr(u"00000000"_s);
    m_bar->setRight(toolbar::Command::Print, u"1"_s);
    showNewestBatch();
    tabChanged();
    ApplySectionRights();
    ApplyToolbarRights();
    // The first section the user may work on comes to the front. If no tab is open, the one
    // already in front stays there.
    for (int t = 0; t < m_tabs->count(); ++t)
        if (m_tabs->isTabEnabled(t)) {
            m_tabs->setCurrentIndex(t);
            break;
        }
    CorrectStockTotals();
}

void frmPOrderChk::showNewestBatch()
{
    // Takes the first batch under the first month, so the name holds as long as the queries return
    // the newest first. With no month, or none below it, the root is selected and ShowReview
    // leaves the sheet empty.
    QTreeWidgetItem *root = m_tree->node(1);
    QTreeWidgetItem *newest = root && root->childCount() > 0 && root->child(0)->childCount() > 0
                                  ? root->child(0)->child(0)
                                  : root;
    m_tree->selectNode(newest);
    ShowReview();
}

void frmPOrderChk::BuildMonthTree()
{
    // Remembered for the whole life of this tree: showSection uses it as the date for warehouse
    // fields that have none stored, without asking the server again for each batch.
    m_serverNow = shell::GetServerTime();
    planrules::clsBusPOrderChk reviews;
    QList<core::clsPOrderChk> months;
    QList<core::clsPOrderChk> batches;
    reviews.QueryMonthDate(months);
    reviews.QueryProdNo(batches);
    // Both lists carry their numbers in ProdNo, the months as well as the batches, so one
    // conversion serves both.
    const auto numbers = [](const QList<core::clsPOrderChk> &rows) {
        QList<double> n;
        for (const core::clsPOrderChk &r : rows)
            n << r.ProdNo;
        return n;
    };
    fillBatchTree(*m_tree, u"最近12个月所有销售订单批号"_s, numbers(months), numbers(batches));
}

void frmPOrderChk::TreeviewClick()
{
    // The same display as a click in the tree, with errors reported under this window's caption.
    trapped([this] { ShowReview(); }, {qe::ui::Icon::Critical, declaration().caption});
}

// Empties the batch fields and the name and time labels; the button rules follow.
void frmPOrderChk::clearReview()
{
    // The answers and the date boxes are not touched here; showSection sets them when a batch is
    // shown.
    for (const BatchField &f : batchFields)
        box(f.name).clear();
    control<QLabel>(u"lblBkQty"_s).clear();
    for (const ReviewSection &s : sections()) {
        for (const ReviewInput &in : s.inputs)
            if (in.kind != ReviewInput::Date)
                box(in.name).clear();
        control<QLabel>(s.signerLabel).clear();
        control<QLabel>(s.timeLabel).clear();
    }
    control<QComboBox>(Way).setCurrentIndex(-1);
    // Emptying the labels first matters for the buttons: each signer is seen to change to nothing,
    // so a batch signed by the same person as the one before still has its rules applied.
    applyButtonRules();
}

void frmPOrderChk::ShowReview()
{
    // Runs before the node is tested, so a month or the root shows an empty sheet. In that case
    // m_shown keeps the last batch, and the batch box, now empty, is what tells that none is
    // shown.
    clearReview();
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node || !isBatchNode(node->text(0)))
        return;
    core::clsPOrderChk review;
    review.ProdNo = node->text(0).trimmed().toDouble();
    planrules::clsBusPOrderChk().QueryAll(review, review.ProdNo);
    // Kept because sign-offs and withdrawals start from this record, and the final review takes
    // the delivery date from it and not from the box's short text.
    m_shown = review;
    box(u"txtOrderItem"_s).setText(batchText(review.ProdNo));
    box(u"txtOrderNo"_s).setText(batchText(review.OrderNo));
    box(u"txtProductNo"_s).setText(review.ItemNo);
    box(u"txtCustNo"_s).setText(review.CustNo);
    core::clsEItem item;
    item.ItemNo = review.ItemNo;
    // Without an item record the product number from the review stays and the descriptive boxes
    // remain empty.
    if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
        box(u"txtProductNo"_s).setText(item.ItemNo);
        box(u"txtProductType"_s).setText(item.F_Type);
        box(u"txtProductName"_s).setText(item.ItemName);
        box(u"txtProductSpacification"_s).setText(item.ItemDesc);
        box(u"txtUnit"_s).setText(item.Unit);
        box(u"txtMaterial"_s).setText(item.Timber);
        box(u"txtChangeLocal"_s).setText(item.Deform);
    }
    box(u"txtCustordNo"_s).setText(review.COrderNo);
    box(u"txtCustMaterialNo"_s).setText(review.CItemNo);
    box(u"txtOrderCout"_s).setText(qe::numberText(review.OrderCount));
    // Reads the batch and product number back out of their boxes, so it must come after both are
    // filled.
    ShowSpareAndStock();
    box(u"txtDeliverDate"_s).setText(frame::shortDateText(review.DeliverDate));
    for (const ReviewSection &s : sections())
        showSection(s, review);
    applyButtonRules();
}

void frmPOrderChk::showSection(const ReviewSection &s, const core::clsPOrderChk &review)
{
    // Values are fetched by property name, so one routine serves all sections. An answer other
    // than 1 or 0 leaves the question open.
    for (const ReviewAnswer &a : s.answers)
        setAnswer(a.ok, a.no, qe::getProperty(review, a.property).value<qint16>());
    for (const ReviewInput &in : s.inputs) {
        const QVariant value = qe::getProperty(review, in.property);
        if (in.kind == ReviewInput::Date) {
            const qe::OleDate date = value.value<qe::OleDate>();
            // A date that was never stored appears as the server's day taken when the tree was
            // built, not as an empty box.
            control<qe::widgets::DateEdit>(in.name).setValue(
                date.isZero() ? qe::OleDate::fromDate(m_serverNow.toDateTime().date()) : date);
        } else if (in.kind == ReviewInput::Quantity) {
            box(in.name).setText(qe::numberText(value.toDouble()));
        } else {
            box(in.name).setText(value.toString());
        }
    }
    if (s.name == FinalSection) {
        auto &way = control<QComboBox>(Way);
        way.setCurrentIndex(frame::FindListIndex(way, review.Way));
    }
    // The record holds the signer's identifier and the label shows the name. An empty label counts
    // as unsigned throughout this window.
    control<QLabel>(s.signerLabel)
        .setText(signerShown(qe::getProperty(review, s.signerProperty).toString()));
    control<QLabel>(s.timeLabel)
        .setText(frame::shortDateTimeText(
            qe::getProperty(review, s.timeProperty).value<qe::OleDate>()));
}

// A signer who is no user any more shows as the stored identifier: still signed, even one of
// blanks alone, which is a signer all the same.
QString frmPOrderChk::signerShown(const QString &signerId)
{
    const QString name = userName(signerId);
    if (!name.isEmpty())
        return name;
    // Trimmed for display, "ab " becoming "ab", but an identifier of two blanks comes back as it
    // is: trimmed, it would be empty and the section would look unsigned.
    return signerId.trimmed().isEmpty() ? signerId : signerId.trimmed();
}

void frmPOrderChk::setAnswer(const QString &okName, const QString &noName, qint16 value)
{
    auto &ok = control<QRadioButton>(okName);
    auto &no = control<QRadioButton>(noName);
    // Qt does not let the checked button of an exclusive group be unchecked. Exclusivity is
    // therefore lifted while both are cleared and set, so that the value 2 can leave the question
    // unanswered.
    for (QRadioButton *o : {&ok, &no}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
    }
    ok.setChecked(value == 1);
    no.setChecked(value == 0);
    for (QRadioButton *o : {&ok, &no})
        o->setAutoExclusive(true);
}

void frmPOrderChk::ShowSpareAndStock()
{
    // Without a batch number there is no order line to ask for.
    if (box(u"txtOrderItem"_s).text().trimmed().isEmpty())
        return;
    core::clsBOrderi line;
    line.ProdNo = frame::numericValue(box(u"txtOrderItem"_s).text().trimmed());
    line.ItemNo = box(u"txtProductNo"_s).text().trimmed();
    planrules::clsBusPOrderChk().QueryBOrderiBkQty(line);
    control<QLabel>(u"lblBkQty"_s).setText(quantityText(line.BkQty));
    // The stock box is filled from the line's OrdQty as the query leaves it, so that field is not
    // to be read as the ordered quantity here.
    box(u"txtProductStorageCout"_s).setText(quantityText(line.OrdQty));
}

// The buttons follow each signer label that changed since they last did, the departments
// first and the final review last, as a display sets them: a department's name shown turns its
// withdrawal on, gone turns it off. The final reviewer's name shown turns every sign-off and
// withdrawal off and locks the way; gone again, it turns the sign-offs on and unlocks the way,
// the withdrawals staying as they are.
void frmPOrderChk::applyButtonRules()
{
    for (const ReviewSection &s : sections()) {
        const QString signer = control<QLabel>(s.signerLabel).text();
        // On the first call nothing has been seen yet, so the rules run for all sections. Later a
        // section whose label kept its text is skipped, and its buttons stay as another rule left
        // them.
        const auto seen = m_signersSeen.constFind(s.name);
        if (seen != m_signersSeen.cend() && *seen == signer)
            continue;
        m_signersSeen.insert(s.name, signer);
        if (s.name != FinalSection) {
            control<QPushButton>(s.withdrawButton).setEnabled(!signer.isEmpty());
            continue;
        }
        const bool decided = !signer.isEmpty();
        for (const ReviewSection &other : sections()) {
            control<QPushButton>(other.signButton).setEnabled(!decided);
            // Departments come earlier in the loop and may just have had their withdrawal turned
            // on by a name; this pass runs last and turns it off again for a decided batch.
            if (decided && !other.withdrawButton.isEmpty())
                control<QPushButton>(other.withdrawButton).setEnabled(false);
        }
        control<QComboBox>(Way).setEnabled(!decided);
    }
}

void frmPOrderChk::tabChanged()
{
    // Coming to the warehouse tab puts the server's current day into both date boxes, over
    // whatever was shown there. It is a proposal: nothing is stored until the section is signed.
    if (currentSection() == u"仓库"_s) {
        const qe::OleDate today = shell::GetServerDate();
        control<qe::widgets::DateEdit>(u"dtpWIEndtime"_s).setValue(today);
        control<qe::widgets::DateEdit>(u"dtpWPEndtime"_s).setValue(today);
    }
}

// A section's tab opens for a user whose special rights name the section, in whatever module.
void frmPOrderChk::ApplySectionRights()
{
    // Starts from all tabs closed, so rights can only add tabs and running it again gives the same
    // result.
    closeEveryTab();
    QList<core::clsSSpecRight> rights;
    sysrules::clsBusSSpecRight().QureyAll(rights);
    const QString user = shell::Session::current().userId;
    for (const core::clsSSpecRight &right : rights) {
        if (right.UserID != user)
            continue;
        QList<core::clsSSpecModule> modules;
        sysrules::clsBusSSpecModule().QueryALL(modules);
        if (modules.isEmpty())
            return;
        for (const core::clsSSpecModule &m : modules) {
            // A right is identified by module and right number together, since the same right
            // number may occur in several modules.
            if (m.ModuleID != right.ModuleID || m.RightID != right.RightID)
                continue;
            for (int t = 0; t < sections().size(); ++t)
                if (m.RightName.left(2) == sections()[t].name)
                    m_tabs->setTabEnabled(t, true);
        }
    }
}

void frmPOrderChk::ApplyToolbarRights()
{
    const core::clsSRight right = readRightsRow();
    // A row without a user identifier changes nothing, and Print stays as Form_Load set it.
    if (moduleId().isEmpty() || right.UserID.trimmed().isEmpty())
        return;
    applyRightFlag(*m_bar, toolbar::Command::Print, right.PrintRight);
}

void frmPOrderChk::signOff(const QString &name)
{
    // Checks come in the order of right, existing signer, completeness and confirmation. After
    // that the labels are filled and the values stored.
    const ReviewSection &s = sectionNamed(name);
    if (name == u"业务"_s && !m_tabs->isTabEnabled(0)) {
        qe::ui::msgBox(u"你没有业务审核权限，请检查"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Critical);
        return;
    }
    const QString user = shell::Session::current().userId;
    const QString me = userName(user);
    QLabel &signer = control<QLabel>(s.signerLabel);
    if (!signer.text().isEmpty()) {
        // The label holds a name, so it is compared with the session's user name and not with the
        // identifier. The same name may sign again after confirming; a different one is turned
        // away.
        if (signer.text() != shell::Session::current().userName) {
            say(u"其他的用户已经审核，您不可以再进行审核操作"_s);
            return;
        }
        if (qe::ui::msgBox(u"您确实需要更新审核吗？"_s, qe::ui::Buttons::OkCancel) !=
            qe::ui::Answer::Ok)
            return;
    } else {
        // Each question needs one of its two options checked. Texts, quantities and dates are not
        // required.
        for (const ReviewAnswer &a : s.answers)
            if (!control<QRadioButton>(a.ok).isChecked() &&
                !control<QRadioButton>(a.no).isChecked()) {
                say(u"请输入完整信息，才可以审核！"_s);
                return;
            }
        if (qe::ui::msgBox(u"您确实需要审核吗？"_s, qe::ui::Buttons::OkCancel) !=
            qe::ui::Answer::Ok)
            return;
    }
    // Server time, not the workstation's clock, so that all signatures follow one clock. The same
    // value goes into the label and the record.
    const qe::OleDate now = shell::GetServerTime();
    signer.setText(me);
    control<QLabel>(s.timeLabel).setText(frame::shortDateTimeText(now));
    applyButtonRules();
    // With no batch shown (a month or the root chosen) there is no number to sign under.
    if (!frame::isNumeric(box(u"txtOrderItem"_s).text().trimmed())) {
        say(u"类型不匹配"_s);
        return;
    }
    // The shown batch's record takes the section's values, so that a withdrawal in the same
    // display writes back the dates this sign-off stored.
    core::clsPOrderChk &review = m_shown;
    review.ProdNo = frame::numericValue(box(u"txtOrderItem"_s).text());
    for (const ReviewAnswer &a : s.answers)
        qe::putProperty(review, a.property,
                        qint16(control<QRadioButton>(a.ok).isChecked() ? 1 : 0));
    for (const ReviewInput &in : s.inputs) {
        if (in.kind == ReviewInput::Date)
            qe::putProperty(review, in.property,
                            QVariant::fromValue(control<qe::widgets::DateEdit>(in.name).value()));
        else if (in.kind == ReviewInput::Quantity)
            qe::putProperty(review, in.property,
                            frame::numericValue(box(in.name).text().trimmed()));
        else
            qe::putProperty(review, in.property, box(in.name).text());
    }
    // The identifier is stored although the label shows the name; showSection turns it back into a
    // name when the batch is shown again.
    qe::putProperty(review, s.signerProperty, user);
    qe::putProperty(review, s.timeProperty, QVariant::fromValue(now));
    // Who signed is told by name, as the label tells it: a user of the signer's name signs
    // again.
    storeJudged(s, review, [&](const core::clsPOrderChk &stored) -> std::optional<QString> {
        // A sheet past its final review offers no sign-off at all: refused without a word.
        if (!stored.CSChecker.isEmpty())
            return QString();
        const QString signer = qe::getProperty(stored, s.signerProperty).toString();
        if (signer.isEmpty() || signerShown(signer) == shell::Session::current().userName)
            return std::nullopt;
        return u"其他的用户已经审核，您不可以再进行审核操作"_s;
    });
}

// Writes the section as the review record holds it, judged first by the batch's sheet as
// stored now, read under its lock in the same transaction: a sheet another workstation has
// changed so that the step is refused (refusalOf gives the refusal's words, empty for none)
// keeps what it holds, says the refusal and is shown as it stands. 1 written, 0 refused or
// failed.
qint16 frmPOrderChk::storeJudged(
    const ReviewSection &s, core::clsPOrderChk &review,
    const std::function<std::optional<QString>(const core::clsPOrderChk &stored)> &refusalOf)
{
    planrules::clsBusPOrderChk reviews;
    // Lives outside the transaction so that the message comes after it has ended; a box waiting
    // for an answer would otherwise hold the row's lock.
    std::optional<QString> refused;
    const qint16 written = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        core::clsPOrderChk stored;
        // The row is read under lock first, so no other workstation can change it between the
        // judgement and the update. If no row is read there is nothing to judge and the update
        // decides the result.
        refused =
            reviews.QueryForUpdate(stored, review.ProdNo) == 1 ? refusalOf(stored) : std::nullopt;
        return refused ? 0 : reviews.UpdateRecord(review, s.name);
    });
    if (refused) {
        if (!refused->isEmpty())
            say(*refused);
        // Reloads the sheet, which also replaces in m_shown the values a refused sign-off had
        // already put there.
        ShowReview();
    }
    return written;
}

void frmPOrderChk::withdraw(const QString &name)
{
    const ReviewSection &s = sectionNamed(name);
    // The final review's button turned off by its sign-off, not by a final-review tab the
    // user may not open.
    if (control<QPushButton>(u"cmdCSChecker"_s).testAttribute(Qt::WA_ForceDisabled)) {
        say(u"已经通过了终审，不可以取消审核"_s);
        return;
    }
    QLabel &signer = control<QLabel>(s.signerLabel);
    // An unsigned section is refused here too, because its empty label differs from the user's
    // name.
    if (signer.text() != shell::Session::current().userName) {
        say(u"其他的用户已经审核，您不可以再进行取消审核操作"_s);
        return;
    }
    if (qe::ui::msgBox(u"您确实需要取消审核吗？"_s, qe::ui::Buttons::OkCancel) !=
        qe::ui::Answer::Ok)
        return;
    // Texts and quantities go empty; the warehouse's dates stay as stored.
    core::clsPOrderChk review = m_shown;
    review.ProdNo = frame::numericValue(box(u"txtOrderItem"_s).text());
    // The value is 2, unanswered, for most departments and 0 for production control.
    for (const ReviewAnswer &a : s.answers)
        qe::putProperty(review, a.property, s.withdrawnAnswer);
    for (const ReviewInput &in : s.inputs)
        if (in.kind == ReviewInput::Quantity)
            qe::putProperty(review, in.property, 0.0);
        else if (in.kind == ReviewInput::Text)
            qe::putProperty(review, in.property, QString());
    qe::putProperty(review, s.signerProperty, QString());
    // The empty signer and the zero time together mark the section as unsigned.
    qe::putProperty(review, s.timeProperty, QVariant::fromValue(qe::OleDate()));
    const qint16 written =
        storeJudged(s, review, [&](const core::clsPOrderChk &stored) -> std::optional<QString> {
            // Repeats the checks made on the labels above, now against the stored sheet, because a
            // final review or another signature may have come in while the confirmation was open.
            if (!stored.CSChecker.isEmpty())
                return u"已经通过了终审，不可以取消审核"_s;
            if (signerShown(qe::getProperty(stored, s.signerProperty).toString()) ==
                shell::Session::current().userName)
                return std::nullopt;
            return u"其他的用户已经审核，您不可以再进行取消审核操作"_s;
        });
    // The form is changed only after the withdrawal is stored, so a refusal or failure does not
    // show an unsigned section that is still signed.
    if (written != 1)
        return;
    for (const ReviewAnswer &a : s.answers)
        setAnswer(a.ok, a.no, 2);
    signer.clear();
    control<QLabel>(s.timeLabel).clear();
    if (name == u"仓库"_s)
        for (const QString &date : {u"dtpWIEndtime"_s, u"dtpWPEndtime"_s})
            control<qe::widgets::DateEdit>(date).setValue(
                qe::OleDate::fromDate(shell::GetServerTime().toDateTime().date()));
    applyButtonRules();
}

void frmPOrderChk::cmdCSChecker_Click()
{
    // Goes from checks on the form, through confirmation and prepared records, to one transaction
    // that stores all three. Whatever can be refused from the form alone is refused before the
    // user is asked to confirm.
    const QString batch = box(u"txtOrderItem"_s).text();
    if (batch.isEmpty())
        return;
    const QString me = userName(shell::Session::current().userId);
    auto &wayList = control<QComboBox>(Way);
    if (wayList.currentIndex() < 0) {
        say(u"请输入完整信息，才可以审核！"_s);
        return;
    }
    const QString type = box(u"txtProductType"_s).text().trimmed();
    const QString way = wayList.currentText();
    // Buying and cancelling involve no production, so neither needs a bill of materials. That is
    // why both are exempt from the checks below.
    const bool bought = way == u"直接采购"_s || way == u"取消订单"_s;
    const bool made = type == u"成品"_s || type == u"半成品"_s;
    // 材料 with 自制加工 or 外发加工 stops here, whereas with 直接采购 or 取消订单 it passes. The next check applies
    // to 成品 and 半成品 that are to be made.
    if (type == u"材料"_s && !bought) {
        say(u"此物料属于材料,只能直接采购"_s);
        return;
    }
    planrules::clsBusPOrderChk reviews;
    if (made && !bought && reviews.JudgeExits(box(u"txtProductNo"_s).text().trimmed()) == 0) {
        say(u"此物料编号还没有BOM明细资料,只能直接采购"_s);
        return;
    }
    if (qe::ui::msgBox(u"您确实需要审核吗？"_s, qe::ui::Buttons::OkCancel) != qe::ui::Answer::Ok)
        return;
    m_busy->show();
    m_busy->raise();
    // The timer can fire only when an event loop runs again, so the notice disappears by itself
    // whichever way this method is left, including the throw further down.
    QTimer::singleShot(1, m_busy, &QWidget::hide);

    const qe::OleDate now = shell::GetServerTime();
    QLabel &signer = control<QLabel>(u"lblCSChecker"_s);
    QLabel &time = control<QLabel>(u"lblCSCheckTime"_s);
    signer.setText(me);
    time.setText(frame::shortDateTimeText(now));
    applyButtonRules();

    // A fresh record, not m_shown: it carries just the key and the final review's own fields, and
    // is written under the final section's name.
    core::clsPOrderChk review;
    review.ProdNo = frame::numericValue(batch);
    review.Way = way;
    review.CSNote = box(u"txtCSNote"_s).text();
    review.CSChecker = shell::Session::current().userId;
    review.CSCheckTime = now;

    const double ordered = frame::numericValue(box(u"txtOrderCout"_s).text());
    const double spare = frame::numericValue(control<QLabel>(u"lblBkQty"_s).text());
    core::clsPOrder requirement;
    requirement.ProdNo = review.ProdNo;
    // frmPOrder shows 2 as 取消 and 0 as 跟进, so a cancelled batch still gets a requirement and
    // appears there as cancelled.
    requirement.Status = way == u"取消订单"_s ? 2 : 0;
    requirement.OrderMode = way;
    requirement.OrderNo = frame::numericValue(box(u"txtOrderNo"_s).text());
    requirement.ItemNo = box(u"txtProductNo"_s).text();
    requirement.CustNo = box(u"txtCustNo"_s).text();
    core::clsBOrderh order;
    order.OrderNo = review.ProdNo;
    if (reviews.QuerySalerID(order) == 1)
        requirement.SalerID = order.SalerID;
    requirement.COrderNo = box(u"txtCustordNo"_s).text();
    // The open quantity includes the spare parts: 1000 ordered with 50 spare gives 1050 open and
    // 1000 ordered. These figures come from the form and are replaced inside the transaction.
    requirement.BalQty = ordered + spare;
    requirement.OrdQty = ordered;
    // A batch shown without a delivery date is not decided: nothing is stored, and the names
    // and time shown stay until the batch is shown again. The box shows the batch's own date in
    // the workstation's short form and takes no typing, so it stands for the date it was shown
    // with.
    if (box(u"txtDeliverDate"_s).text().trimmed().isEmpty())
        throw qe::ui::StepFailed(u"类型不匹配"_s);
    requirement.DeliverDate = m_shown.DeliverDate;

    core::clsPMrph plan;
    plan.ProdNo = review.ProdNo;
    plan.ItemNo = box(u"txtProductNo"_s).text().trimmed();
    plan.OrderQty = ordered + spare;
    QList<core::clsEBom> children;
    // The query stands first in the condition so that it runs in each case and fills children,
    // which the plan receives later. Its failure stops only products that are to be made.
    if (planrules::clsBusPMrpi().QueryItemNo(children, box(u"txtProductNo"_s).text(), u"1"_s) !=
            1 &&
        made && !bought) {
        say(u"您所审核的物料编号没有BOM清单 或是 没有经过审核/核准的BOM清单,不能审核"_s);
        signer.clear();
        time.clear();
        applyButtonRules();
        return;
    }
    // The decision, the order requirement and the material plan are stored together or not
    // at all; a batch another workstation decided meanwhile is not decided twice. The batch's
    // review row is locked first: the requirement and the plan take its quantity and delivery
    // date, and the order line's spare, as stored under that lock (a change notice applied
    // meanwhile rewrites them), and a batch deleted meanwhile is decided no more.
    constexpr qint16 batchGone = 4;
    bool decidedElsewhere = false;
    const qint16 stored = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        // Taking the lock first makes a second final review of the same batch wait here; it then
        // finds the signer filled in and stops.
        qe::db::Cursor locked = qe::db::Connection::ofThread().exec(
            {u"select F_CSChecker from T_POrderChk where F_ProdNo = ? for update"_s,
             {qe::db::exactNumber(review.ProdNo)}});
        if (!locked.next())
            return batchGone;
        decidedElsewhere = !locked.value(0).toString().isEmpty();
        if (decidedElsewhere)
            return 0;
        // This is the review as stored, and inside the lambda it hides the time of the same name
        // declared outside.
        core::clsPOrderChk now;
        reviews.QueryAll(now, review.ProdNo);
        core::clsBOrderi line;
        line.ProdNo = review.ProdNo;
        line.ItemNo = now.ItemNo.trimmed();
        reviews.QueryBOrderiBkQty(line);
        // Order quantity, open quantity, delivery date and plan quantity must all come from this
        // one locked reading, or requirement and plan could disagree.
        requirement.OrdQty = now.OrderCount;
        requirement.BalQty = now.OrderCount + line.BkQty;
        requirement.DeliverDate = now.DeliverDate;
        plan.OrderQty = now.OrderCount + line.BkQty;
        // The steps run in order, and the requirement and plan are not attempted once an earlier
        // step reports anything but 1.
        if (reviews.UpdateRecord(review, FinalSection) != 1)
            return 0;
        if (planrules::clsBusPOrder().AddRecord(requirement) != 1)
            return 0;
        planrules::clsBusPMrph().AddRecord1(plan, children);
        return 1;
    });
    // Told after the transaction has ended, so the lock is not held while the message waits. The
    // result is 0 in this case, so the labels are cleared below as well.
    if (decidedElsewhere)
        say(u"此订单批号已经由其他用户终审，请重新选择订单批号查看"_s);
    if (stored == batchGone) {
        say(changedMeanwhileText(ChangedMeanwhile::Deleted));
        // The deleted batch must leave the tree before another one is selected.
        BuildMonthTree();
        showNewestBatch();
        return;
    }
    // The name and time were shown before storing; since nothing was stored they are taken back,
    // and the sign-off buttons become available again.
    if (stored != 1) {
        signer.clear();
        time.clear();
        applyButtonRules();
    }
}

void frmPOrderChk::PrintClick()
{
    openPrintWindow(u"FrmQueryPorderchk"_s);
}

} // namespace planapp
