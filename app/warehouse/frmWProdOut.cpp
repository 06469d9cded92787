#include "frmWProdOut.h"

#include "MaterialNotes.h"
#include "StockLookups.h"
#include "app/engineering/ItemLookup.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/suite/InventoryRules.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/warehouse/ProductionReturnRules.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::CommandState;
using frame::numericValue;
using frame::WindowMode;
using toolbar::Command;

namespace {

const QString Caption = u"仓库—生产/外发退料单（仓库）"_s;
const QString NumberField = u"lblRetNo"_s;
const QString SortField = u"cboSort"_s;
const QString DepartField = u"cboDep"_s;
const QString ProviderField = u"txtProviderNo"_s;
const QString DepartLabel = u"部门编号"_s;
const QString IssuerField = u"lblIssuer"_s;
const QString Signed = u"仓库已经签收，不能再进行修改"_s;

enum Col { ItemCol = 1, BatchCol, PlaceCol, NameCol, RetCol = 7, BadCol, InCol, RemarkCol };

frame::DocumentDeclaration returnWindow()
{
    return {
        .window = materialnote::window(u"frmWProdOut"_s, Caption, u"Wap017"_s, false, u"Cxj333"_s),
        .documentKind = u"退料单"_s,
        .rootText = u"最近12个月所有生产/外发退料单号"_s,
        .linesPage = u"退料明细"_s,
        .treeName = u"tvwProdOut"_s,
        .gridName = u"gridProdOut"_s,
        .toolbarName = u"tlbProdOut"_s,
        .fields = {frame::textField(NumberField, u"退料单号"_s, 0, 0).fixed(),
                   frame::textField(u"lblRetDate"_s, u"退料日期"_s, 0, 1).fixed(),
                   frame::listField(SortField, u"退料类型"_s, 1, 0).as(frame::HeaderField::Kind::Choice),
                   // The department list and the supplier box take turns in one place under
                   // one label, which names the one shown.
                   frame::listField(DepartField, DepartLabel, 1, 1)
                       .as(frame::HeaderField::Kind::Choice)
                       .labelled(u"lblDep"_s),
                   frame::textField(ProviderField, {}, 1, 1).fixed(),
                   frame::textField(u"txtRetMan"_s, u"退料人"_s, 2, 0).fixed(),
                   frame::textField(u"txtRemark"_s, u"退料原因"_s, 2, 1).fixed(),
                   frame::textField(IssuerField, u"收料人"_s, 3, 0),
                   frame::textField(u"lblIssueDate"_s, u"收料日期"_s, 3, 1).fixed()},
        // The signature writes the place and the quantity put into stock; the rest is the
        // raising side's.
        .columns = QList<frame::ColumnBinding>{column(u"ItemNo"_s, u"物料编号"_s, 12).locked(),
                                               column(u"ProdNo"_s, u"订单批号"_s, 11).locked(),
                                               column(u"PlaceName"_s, u"储位"_s, 12).list({})} +
                   materialnote::itemColumns(14, 14, 6) +
                   QList<frame::ColumnBinding>{column(u"RetQty"_s, u"退料数量"_s, 9).locked(),
                                               column(u"RetBadQty"_s, u"包含不良数"_s, 9).locked(),
                                               column(u"InQty"_s, u"实退数量"_s, 9),
                                               column(u"Remark"_s, u"备注"_s, 16).locked()},
        // The signature adds no line: the add-line button is there and does nothing.
        .lineButtons = {{u"cmdAdd"_s, u"增加明细（&W）"_s, frame::LineButton::Action::Own}},
        .commands = materialnote::completionCommands(true, false),
        .toolbarKind = frame::ToolbarKind::BandBar1,
        .enterMovesFields = false,
        .blankRightsKeepToolbar = true,
        .printWindow = u"FrmQueryMProdOut"_s,
        // The grid as wide as the tab strip, the frame 50 twips below the tree, the strip 50
        // twips above the frame's bottom.
        .margins = {.gridNarrower = 0, .frameBelowTree = 50, .tabsBottom = 50},
    };
}

// A quantity or batch as the lines show it: blank for 0.
QString blankForZero(double value)
{
    return value == 0 ? QString() : qe::numberText(value);
}

} // namespace

frmWProdOut::frmWProdOut(QWidget *parent)
    : DocumentWindow(returnWindow(), parent), m_departments(field(DepartField)),
      m_provider(field(ProviderField)), m_findSupplier(new QPushButton(u"..."_s)),
      m_capture(grid(), {.windowName = u"frmWProdOut"_s,
                         .caption = Caption,
                         .itemColumn = ItemCol,
                         .itemPresentColumn = NameCol,
                         .quantityColumn = InCol,
                         .warehouseColumn = PlaceCol,
                         .remarkColumn = RemarkCol})
{
    // The department list and the supplier field take turns in one place right after their
    // label, the supplier button (no action in this window) beside whichever is shown. Each
    // keeps its room while hidden, so the place, and with it the header's columns, stays the
    // same for either kind and for a note of neither.
    m_findSupplier->setObjectName(u"cmdCProviderNo"_s);
    auto *header = qobject_cast<QGridLayout *>(m_provider->parentWidget()->layout());
    int row = 0, col = 0, rows = 1, cols = 1;
    header->getItemPosition(header->indexOf(m_provider), &row, &col, &rows, &cols);
    auto *turns = new QGridLayout;
    turns->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : {m_departments, m_provider, static_cast<QWidget *>(m_findSupplier)}) {
        header->removeWidget(w);
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
        turns->addWidget(w, 0, w == m_findSupplier ? 1 : 0);
    }
    turns->setColumnStretch(0, 1);
    header->addLayout(turns, row, col, rows, cols);
    auto *serials = new QPushButton(u"批次(序列号)"_s);
    serials->setObjectName(u"cmdBarCode"_s);
    lineButtonRow().insertWidget(0, serials);
    handle(serials, &QAbstractButton::clicked, [this](bool) {
        m_capture.openPicker(*this, pickDocument(), fieldText(NumberField));
    });
    handle(qobject_cast<QComboBox *>(field(SortField)), &QComboBox::activated,
           [this](int) { sortChosen(); });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { gridChange(col, row); });
}

void frmWProdOut::Form_Load()
{
    // The rights are read at opening and again by Cancel and a signature, not at every click.
    readRights();
    grid().setColumnList(PlaceCol, placeNames());
    auto *sorts = qobject_cast<QComboBox *>(field(SortField));
    sorts->addItems({u"生产"_s, u"外发"_s});
    sorts->setCurrentIndex(-1);
    // No kind chosen: the department list stands alone under its label.
    sortChosen();
    fillMonthTree();
    showNewest();
}

void frmWProdOut::fillMonthTree()
{
    stockrules::clsBusWProdOuth headers;
    QList<core::clsWProdOuth> months;
    QList<core::clsWProdOuth> notes;
    headers.QueryMonthDate(months);
    headers.QueryUpNo(notes);
    QStringList keys;
    for (const core::clsWProdOuth &m : std::as_const(months))
        keys.append(m.RetDate.toDate().toString(u"yyyy-MM"_s));
    loadGroupedTree(
        document().rootText, keys,
        [](const QString &month) { return month + u"月份退料单号"_s; },
        [&](const QString &month) {
            QStringList numbers;
            for (const core::clsWProdOuth &n : std::as_const(notes))
                if (n.RetDate.toDate().toString(u"yyyy-MM"_s) == month)
                    numbers.append(digits(n.RetNo));
            return numbers;
        });
}

void frmWProdOut::showNewest()
{
    setMode(WindowMode::Viewing, false);
    openLists();
    if (QTreeWidgetItem *newest = tree().node(3)) {
        tree().selectNode(newest);
        TreeviewClick();
        return;
    }
    tree().selectNode(tree().node(1));
    shell::ClearForm(*this);
    grid().setMaxRows(0);
}

void frmWProdOut::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    if (!node || node->text(0).endsWith(u"单号"_s))
        return;
    showReturnNote(node->text(0).toDouble());
    setMode(WindowMode::Viewing, true);
    openLists();
}

void frmWProdOut::openLists()
{
    // The kind and the department list stay open to a choice in every mode: the kind's choice
    // shows its field, and the signature writes neither.
    for (QWidget *list : {field(SortField), m_departments})
        shell::SetFieldLocked(*list, false);
}

void frmWProdOut::showReturnNote(double number)
{
    core::clsWProdOuth header;
    header.RetNo = number;
    if (stockrules::clsBusWProdOuth().QueryRecord(header) != 1)
        return;
    auto *sorts = qobject_cast<QComboBox *>(field(SortField));
    if (header.Sort == 1 || header.Sort == 2) {
        sorts->setCurrentIndex(header.Sort - 1);
        sortChosen();
        if (header.Sort == 1) {
            auto *departs = qobject_cast<QComboBox *>(m_departments);
            int found = -1;
            for (int i = 0; i < departs->count() && found < 0; ++i)
                if (departs->itemText(i).section(u'-', 0, 0).trimmed() == header.DepartNo)
                    found = i;
            departs->setCurrentIndex(found);
            // The supplier field, hidden, keeps no number of a note shown before, for a choice
            // of the kind that shows it.
            setFieldText(ProviderField, {});
        } else {
            setFieldText(ProviderField, header.DepartNo);
        }
    } else if (header.Sort == 0) {
        m_departments->setVisible(false);
        m_provider->setVisible(false);
        m_findSupplier->setVisible(false);
    }
    setFieldText(NumberField, digits(header.RetNo));
    setFieldText(u"lblRetDate"_s,
                 header.RetDate.isZero() ? QString() : header.RetDate.toText());
    setFieldText(u"txtRemark"_s, header.Remark);
    setFieldText(u"txtRetMan"_s, header.RetMan);
    setFieldText(IssuerField, header.Issuer);
    // An unsigned note has no receive date: it shows blank.
    setFieldText(u"lblIssueDate"_s,
                 header.IssueDate.isZero() ? QString() : header.IssueDate.toText());

    QList<core::clsWProdOuti> lines;
    grid().setMaxRows(0);
    m_shownLines.clear();
    if (stockrules::clsBusWProdOuti().QueryRecord(lines, header.RetNo) != 1)
        return;
    m_shownLines = lines;
    grid().setMaxRows(int(lines.size()));
    for (int row = 1; row <= lines.size(); ++row) {
        const core::clsWProdOuti &line = lines[row - 1];
        grid().setText(row, ItemCol, line.ItemNo);
        if (const std::optional<core::clsEItem> item = engapp::findItem(line.ItemNo.trimmed()))
            engapp::showItem(grid(), row, NameCol, *item);
        grid().setText(row, BatchCol, blankForZero(line.ProdNo));
        grid().setText(row, PlaceCol, placeNameOf(line.PlaceID));
        grid().setText(row, RetCol, blankForZero(line.RetQty));
        grid().setText(row, BadCol, blankForZero(line.RetBadQty));
        grid().setText(row, InCol, blankForZero(line.InQty));
        grid().setText(row, RemarkCol, line.Remark);
    }
}

void frmWProdOut::sortChosen()
{
    const QString sort = fieldText(SortField);
    const bool outsourced = sort == u"外发"_s;
    // The supplier button, which does nothing here, stays as it stands; only a note of no sort
    // hides it.
    m_provider->setVisible(outsourced);
    m_departments->setVisible(!outsourced);
    fieldLabel(DepartField)->setText(outsourced ? u"厂商编号"_s : DepartLabel);
    auto *departs = qobject_cast<QComboBox *>(m_departments);
    if (outsourced) {
        departs->clear();
        return;
    }
    if (sort != u"生产"_s)
        return;
    QList<core::clsSDepartment> departments;
    if (sysrules::clsBusSDepartment().QueryALL(departments) != 1 || departments.isEmpty())
        return;
    departs->clear();
    for (const core::clsSDepartment &d : std::as_const(departments))
        departs->addItem(d.DepartmentID + u'-' + d.DepartmentName);
}

QString frmWProdOut::shownDocumentNumber() const
{
    return fieldText(NumberField);
}

void frmWProdOut::UpdateClick()
{
    if (!fieldText(IssuerField).isEmpty()) {
        say(Signed);
        return;
    }
    setMode(WindowMode::Modifying);
    openLists();
    setFieldText(IssuerField, shell::Session::current().loginName);
    field(IssuerField)->setFocus();
    setFieldText(u"lblIssueDate"_s, shell::GetServerDate().toText());
    m_capture.clear();
}

void frmWProdOut::NullClick()
{
    // The receiver and receive date given up go before the newest note is shown: a note that
    // cannot be shown (deleted meanwhile) leaves the one abandoned on show, and it must not
    // look signed by the login name.
    setFieldText(IssuerField, {});
    setFieldText(u"lblIssueDate"_s, {});
    tree().setEnabled(true);
    tree().setFocus();
    readRights();
    showNewest();
}

void frmWProdOut::gridChange(int col, int row)
{
    const QString typed = grid().text(row, InCol).trimmed();
    if (!typed.isEmpty() && !frame::isNumeric(typed)) {
        say(u"输入数据类型不正确"_s);
        grid().setText(row, InCol, {});
        return;
    }
    if (col != InCol)
        return;
    if (numericValue(typed) <= 0) {
        say(u"实退数量不能小于或等于0 "_s);
        grid().setText(row, InCol, {});
        return;
    }
    grid().setText(row, BadCol,
                   qe::numberText(numericValue(grid().text(row, RetCol)) - numericValue(typed)));
}

bool frmWProdOut::checkBeforeSave()
{
    if (fieldText(IssuerField).trimmed().isEmpty()) {
        say(u"收料人不能为空，请填写"_s);
        field(IssuerField)->setFocus();
        return false;
    }
    for (int row = 1; row <= grid().maxRows(); ++row) {
        if (grid().text(row, PlaceCol).trimmed().isEmpty())
            return say(u"储位编号不能为空，请输入"_s), false;
        if (grid().text(row, InCol).trimmed().isEmpty())
            return say(u"实收数量不能为空，请输入"_s), false;
    }
    return true;
}

frame::SerialPickDocument frmWProdOut::pickDocument() const
{
    // The department list names the partner, also of an outsourcing note, whose list stands
    // empty beside its supplier box.
    const QString partner = fieldText(DepartField).trimmed();
    return {.cardCode = partner,
            .cardName = partner,
            .createDate = pickDate(fieldText(u"lblRetDate"_s)),
            .baseType = Caption,
            .baseEntry = u"frmWProdOut"_s,
            .status = qint16(isSigning() ? 1 : 0)};
}

void frmWProdOut::SaveClick()
{
    if (!checkBeforeSave() || !m_capture.checkPicks(fieldText(NumberField)))
        return;
    if (qe::ui::msgBox(u"请再次检查数据输入是否正确，一旦保存将不可更改"_s,
                       qe::ui::Buttons::OkCancel) != qe::ui::Answer::Ok)
        return;
    if (sign() == 1)
        showAsStored();
}

// The note of the shown number as stored, browsing: after its signature, or after one that
// found its lines rewritten meanwhile.
void frmWProdOut::showAsStored()
{
    tree().setEnabled(true);
    tree().setFocus();
    showReturnNote(numericValue(fieldText(NumberField)));
    readRights();
    setMode(WindowMode::Viewing, true);
    openLists();
}

qint16 frmWProdOut::sign()
{
    const double number = numericValue(fieldText(NumberField));
    bool signedBefore = false;
    const qint16 signedNow = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        core::clsWProdOuth header;
        header.RetNo = number;
        header.Issuer = fieldText(IssuerField).trimmed();
        stockrules::clsBusWProdOuth headers;
        // The note is locked first and its signature read under that lock: one another
        // workstation signed meanwhile has its lines in stock already, and signing it again
        // would put them there twice.
        signedBefore = headers.signedNow(number);
        if (signedBefore)
            return 0;
        if (headers.MUpdateRecord(header) != 1) {
            // Deleted meanwhile: there is nothing to sign.
            return headers.QueryRecord(header) == 1 ? qint16(0) : DeletedMeanwhile;
        }
        stockrules::clsBusWProdOuti lineRules;
        // Read under the signature's lock: a row is put away into the line of its number only
        // while that line still holds the item and batch the row was shown with. After
        // production rewrote the note meanwhile (a line changed, or deleted and the rest
        // renumbered), a number names another line, and the signature writes nothing. Nor does
        // it sign a note holding a line added since, which no row was shown from: once signed,
        // the note is final and that line's goods would never be put into stock.
        const QList<core::clsWProdOuti> storedNow =
            shell::StoredLinesNow<core::clsWProdOuti>(u"T_WProdOuti"_s, u"F_RetNo"_s, number);
        if (storedNow.size() != grid().maxRows())
            return LinesChangedMeanwhile;
        const auto sameLine = [](const core::clsWProdOuti &now, const core::clsWProdOuti &shown) {
            return now.ItemNo == shown.ItemNo && now.ProdNo == shown.ProdNo;
        };
        QList<suitestore::StampedLine> costed;
        for (int row = 1; row <= grid().maxRows(); ++row) {
            if (row > m_shownLines.size())
                return LinesChangedMeanwhile;
            core::clsWProdOuti shown = m_shownLines[row - 1];
            shown.No = QString::number(row);
            if (!shell::ShownLineStoredNow(storedNow, shown, sameLine))
                return LinesChangedMeanwhile;
            core::clsWProdOuti line;
            line.RetNo = number;
            line.No = shown.No;
            // The stock moves for the item the line records.
            line.ItemNo = shown.ItemNo;
            line.PlaceID = placeIdOf(grid().text(row, PlaceCol).trimmed());
            line.InQty = numericValue(grid().text(row, InCol));
            line.RetBadQty = numericValue(grid().text(row, BadCol));
            if (lineRules.MUpdateRecord(line) != 1)
                return 0;
            costed.append({row, line.ItemNo, grid().text(row, PlaceCol), line.InQty});
        }
        if (m_capture.savePicks(number) == 2)
            return 0;
        return suiterules::clsBusMrv1().StampLineCost(suitestore::CostedLines::ProductionReturn,
                                                      number, costed,
                                                      suitestore::StampedCost::FoldedBack) == 2
                   ? 0
                   : 1;
    });
    if (signedBefore)
        say(Signed);
    refusedMeanwhile(signedNow);
    return signedNow;
}

} // namespace stockapp
