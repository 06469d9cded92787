/*
 * Lists the business document kinds, builds the SQL that lists a kind's documents, and opens a
 * document from its kind and number. The constant kinds table drives the listing:
 * documentListQuery finds the kind's row and joins its SQL fragments into one statement. Opening
 * takes another path: documentWindow asks T_SModule for a window name, then openDocument creates
 * that window and hands it the number. The double-click helpers sit on top and end in openDocument
 * or in the picker. A kind's Chinese name is the shared key, so its spelling must agree in the
 * offered list, the kinds table and T_SModule.
 */
#include "DocumentTypes.h"

#include "app/frame/FindsByKey.h"
#include "app/frame/DocumentWindow.h"
#include "app/shell/MDIMain.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"

#include "FrmAQueryNo.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"

#include <QEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>

namespace crmapp {

using namespace Qt::StringLiterals;

QStringList documentTypes()
{
    // No row of kinds bears this name, so documentListQuery gives no statement for a separator
    // picked by mistake.
    const QString separator = u"-------------"_s;
    return {u"销售报价"_s,          u"销售订单"_s,       u"销售交货"_s,
            u"销售退货"_s,          u"应收发票"_s,       u"样品管理"_s,
            u"产品估价单"_s,        u"订单变更通知单"_s, separator,
            u"采购报价"_s,          u"非批号请购单"_s,   u"采购订单"_s,
            u"采购收货/成品入库"_s, u"采购退货"_s,       u"应付发票"_s,
            u"采购变更通知单"_s,    separator,           u"客户主数据"_s,
            u"供应商主数据"_s,      u"客户满意度调查"_s, u"供应商评估表"_s,
            u"物料主数据"_s,        separator,           u"费用报销"_s,
            u"日记账凭证"_s,        u"日记账分录"_s,     separator,
            u"其他入库"_s,          u"其他出库"_s,       u"库存转储"_s,
            u"仓库报废单"_s,        u"外发加工单"_s,     separator,
            u"客诉记录单"_s,        u"来料问题联络单"_s, u"服务跟踪卡"_s,
            u"服务合同"_s,          u"知识库解决方案"_s, separator,
            u"员工主数据"_s};
}

namespace {

// Whose documents a kind lists, for the partner filter.
enum class Side { Customer, Supplier, AnyPartner, None };

// Apart from name and side, the members are SQL fragments put into the statement text as they
// stand, so they must be constants and not anything a user typed.
struct DocumentKind {
    // Holds Chinese text, so it is read as UTF-8; the SQL fragments are plain ASCII and are read
    // as Latin-1.
    const char *name;
    // One table, or a join where the partner's name is kept in the partner's own table; columns
    // that both tables have then need their table prefix.
    const char *from;
    const char *number;
    // May be the SQL literal '' where a kind has no such column, as remark may too, so that the
    // result keeps its four columns.
    const char *date;
    const char *partnerName;
    const char *remark;
    Side side;
    // Null exactly where side is None; documentListQuery relies on this and reads it only for the
    // other sides.
    const char *filter;
    // Null leaves the list unordered, as for 物料主数据.
    const char *order;
};

// Each kind: where its documents are, their four shown columns, the partner column the filter
// compares and the order of the list.
const DocumentKind kinds[] = {
    {"销售报价", "t_bpriceh", "F_QuotNo", "F_QuotDate", "F_CustName", "F_Comments", Side::Customer,
     "f_custno", "f_quotno desc"},
    {"销售订单", "t_borderh", "F_OrderNo", "F_OrderDate", "F_CustName", "F_Comments",
     Side::Customer, "f_custno", "F_OrderNo desc"},
    {"销售交货", "t_wouth", "F_OutNO", "F_OutDate", "F_CustName", "F_Comments", Side::Customer,
     "f_custno", "F_OutNO desc"},
    {"销售退货", "t_woutbackh", "F_OutbkNO", "F_OutbkDate", "F_CustName", "F_Comments",
     Side::Customer, "f_custno", "F_OutbkNO desc"},
    {"应收发票", "t_oinv", "F_OinvNo", "F_OinvDate", "F_CustName", "F_Comments", Side::Customer,
     "f_custno", "F_OinvNo desc"},
    {"样品管理", "t_bsample join t_bcustom on t_bsample.F_CustNo = t_bcustom.F_CustNo", "F_NumNo",
     "F_CreaDate", "t_bcustom.F_CustName", "F_Remark", Side::Customer, "t_bsample.f_custno",
     "F_NumNo desc"},
    {"产品估价单", "t_bcosth join t_bcustom on t_bcosth.F_CustNo = t_bcustom.F_CustNo", "F_EstNo",
     "F_EstDate", "t_bcustom.F_CustName", "F_Remark", Side::Customer, "t_bcosth.f_custno",
     "F_EstNo desc"},
    {"订单变更通知单", "t_bordchange join t_bcustom on t_bordchange.F_CustNo = t_bcustom.F_CustNo",
     "F_UpNo", "F_UpDate", "t_bcustom.f_custname", "F_Other", Side::Customer,
     "t_bordchange.f_custno", "F_UpNo desc"},
    {"采购报价", "t_cpriceh", "F_PriceNo", "F_PriceDate", "F_ProviderName", "F_Comments",
     Side::Supplier, "F_ProviderNo", "F_PriceNo desc"},
    {"非批号请购单", "t_mreqbuyh", "F_ReqNo", "F_ReqDate", "F_UserID", "F_ReqNote", Side::None,
     nullptr, "F_ReqNo desc"},
    {"采购订单", "t_cpurh", "F_PurNo", "F_PurDate", "F_ProviderName", "F_Comments", Side::Supplier,
     "F_ProviderNo", "F_PurNo desc"},
    {"采购收货/成品入库", "t_winstockh", "F_ItemiNO", "F_ItemiDate", "F_ProviderName", "F_Comments",
     Side::Supplier, "F_DepartNo", "F_ItemiNO desc"},
    {"采购退货", "t_wpurouth", "F_BackNo", "F_BackDate", "F_ProviderName", "F_Comments",
     Side::Supplier, "F_ProviderNo", "F_BackNo desc"},
    {"应付发票", "t_opch", "F_PchNo", "F_PchDate", "F_ProviderName", "F_Comments", Side::Supplier,
     "F_ProviderNo", "F_PchNo desc"},
    {"采购变更通知单",
     "t_cchangeh join t_cprovider on t_cchangeh.F_ProviderNo = t_cprovider.F_ProviderNo", "F_UpNo",
     "F_Update", "t_cprovider.F_Name", "F_Approve", Side::Supplier, "t_cchangeh.F_ProviderNo",
     "F_UpNo desc"},
    {"客户主数据", "t_bcustom", "F_CustNo", "F_CreateDate", "F_CustName", "F_Descr", Side::Customer,
     "F_CustNo", "F_CustNo asc"},
    {"供应商主数据", "t_cprovider", "F_ProviderNo", "F_CreateDate", "F_Name", "F_Remark",
     Side::Supplier, "F_ProviderNo", "F_ProviderNo asc"},
    {"客户满意度调查", "t_bcstudy join t_bcustom on t_bcstudy.F_CustNo = t_bcustom.F_CustNo",
     "F_InvestNo", "F_InvestDate", "F_CustName", "F_SendDateDesc", Side::Customer,
     "t_bcstudy.F_CustNo", "F_InvestNo desc"},
    {"供应商评估表",
     "t_cscore join t_cprovider on t_cscore.F_ProviderNo = t_cprovider.F_ProviderNo", "F_ScoreNo",
     "F_ScoreDate", "t_cprovider.F_Name", "''", Side::Supplier, "t_cscore.F_ProviderNo",
     "F_ScoreNo desc"},
    {"物料主数据", "t_eitem", "F_ItemNO", "F_ModifyTime", "F_ItemName", "F_Remark", Side::None,
     nullptr, nullptr},
    {"费用报销", "t_ojwo", "F_Number", "F_RefDate", "F_Tabler", "F_Memo", Side::None, nullptr,
     "F_Number desc"},
    {"日记账凭证", "t_obtd", "F_Number", "F_RefDate", "F_Tabler", "F_Memo", Side::None, nullptr,
     "F_Number desc"},
    {"日记账分录", "t_ojdt", "F_Number", "F_RefDate", "F_Tabler", "F_Memo", Side::None, nullptr,
     "F_Number desc"},
    {"其他入库", "t_oign", "F_DocNo", "F_DocDate", "F_User", "F_Comments", Side::AnyPartner,
     "F_User", "F_DocNo desc"},
    {"其他出库", "t_oige", "F_DocNo", "F_DocDate", "F_User", "F_Comments", Side::AnyPartner,
     "F_User", "F_DocNo desc"},
    {"库存转储", "t_owtr", "F_DocNo", "F_DocDate", "F_User", "F_Comments", Side::AnyPartner,
     "F_User", "F_DocNo desc"},
    {"仓库报废单", "t_wscraph", "F_ScrapNo", "F_ScrapDate", "F_DepartNo", "F_Remark", Side::None,
     nullptr, "F_ScrapNo desc"},
    {"外发加工单", "t_boutmakeh", "F_OrderoutNo", "F_OrderoutDate", "F_ProviderName", "F_Comments",
     Side::Supplier, "F_ProviderNo", "F_OrderoutNo desc"},
    {"客诉记录单", "t_qcustadvice join t_bcustom on t_qcustadvice.F_CustNo = t_bcustom.F_CustNo",
     "F_CompNo", "F_CompTime", "t_bcustom.f_custname", "F_Remark", Side::Customer,
     "t_qcustadvice.F_CustNo", "F_CompNo desc"},
    {"来料问题联络单",
     "t_qprovideradvice join t_cprovider on "
     "t_qprovideradvice.F_ProviderNo = t_cprovider.F_ProviderNo",
     "F_CompNo", "F_CompTime", "t_cprovider.F_Name", "t_qprovideradvice.F_Remark", Side::Supplier,
     "t_qprovideradvice.F_ProviderNo", "F_CompNo desc"},
    {"服务跟踪卡", "t_oins", "F_internalsn", "''", "F_cstmrname", "F_remark", Side::Customer,
     "F_cstmrcode", "F_insid desc"},
    {"服务合同", "t_octr", "F_Contractid", "F_startdate", "F_cstmrname", "F_remarks1",
     Side::Customer, "F_cstmrcode", "F_Contractid desc"},
    {"知识库解决方案", "t_oslt", "F_SltCode", "F_DateUpdate", "F_itemName", "F_SubJect", Side::None,
     nullptr, "F_SltCode desc"},
    {"员工主数据", "t_ohem", "F_code", "F_Inputdate", "F_empname", "F_remark1", Side::None, nullptr,
     "F_code desc"},
};

} // namespace

// For 销售订单 with a ticked partner of type C, the result is "select F_OrderNo, F_OrderDate,
// F_CustName, F_Comments from t_borderh where f_custno = ? order by F_OrderNo desc" with the
// partner's code as its one parameter. With type S and everySide off, the same kind is listed
// whole, without the where.
std::optional<qe::db::Statement> documentListQuery(const QString &kind,
                                                   const PartnerFilter &partner)
{
    const DocumentKind *found = nullptr;
    // The name is compared exactly, without trimming, unlike in documentWindow. Names in the table
    // are unique, so running on after a match changes nothing.
    for (const DocumentKind &k : kinds)
        if (QString::fromUtf8(k.name) == kind)
            found = &k;
    if (!found)
        return std::nullopt;
    // Column and table names cannot be bound as parameters, so they are written into the text; the
    // partner's code is bound further down.
    qe::db::Statement query{u"select %1, %2, %3, %4 from %5"_s.arg(
        QLatin1StringView(found->number), QLatin1StringView(found->date),
        QLatin1StringView(found->partnerName), QLatin1StringView(found->remark),
        QLatin1StringView(found->from))};
    // A kind of the other side is not emptied by the filter but listed in full: a supplier leaves
    // 销售订单 unfiltered. With everySide the type no longer counts, and the code is compared with
    // whatever partner column the kind has.
    const bool filtered =
        partner.ticked && found->side != Side::None &&
        (partner.everySide || found->side == Side::AnyPartner ||
         (found->side == Side::Customer && partner.type == u"C"_s) ||
         (found->side == Side::Supplier && partner.type == u"S"_s));
    // Conditions are gathered first because either, both or neither may apply, and the where is
    // written only if there is one.
    QStringList conditions;
    if (filtered) {
        conditions.append(u"%1 = ?"_s.arg(QLatin1StringView(found->filter)));
        // Parameters are matched to the question marks by position, so a further condition with a
        // parameter must append both in the same order.
        query.params.append(partner.code);
    }
    // Journal vouchers are listed while they are not approved yet.
    if (kind == u"日记账凭证"_s)
        conditions.append(u"(F_Approver is null or F_Approver = '')"_s);
    if (!conditions.isEmpty())
        query.sql += u" where "_s + conditions.join(u" and "_s);
    if (found->order)
        query.sql += u" order by "_s + QLatin1StringView(found->order);
    return query;
}

// A database error is passed on to the caller; openDocument catches it and treats the kind as one
// without a window.
QString documentWindow(const QString &kind)
{
    qe::db::Cursor row = qe::db::Connection::ofThread().exec(
        {u"select F_Forms from T_SModule where F_ModuleName = ?"_s, {kind.trimmed()}});
    return row.next() ? row.value(0).toString().trimmed() : QString();
}

namespace {

// One step of opening a linked document: what fails in it is passed over without a word, and
// the steps after it run all the same.
void passingOver(const std::function<void()> &step)
{
    // Catches everything, not just database errors, so a step must leave its results usable when
    // it stops halfway; the callers set theirs to empty or null beforehand.
    try {
        step();
    } catch (...) {
    }
}

// Brings a window opened for a number to its document through its trees: every node that
// holds the number is chosen in turn, as a click on it would (a document window's own month
// tree through its lookup).
void chooseInTrees(QWidget &window, const QString &number)
{
    // Such a window is finished here, and its trees are not walked as well, which could open the
    // document a second time.
    if (auto *document = qobject_cast<frame::DocumentWindow *>(&window)) {
        passingOver([&] { document->openDocument(number); });
        return;
    }
    for (qe::widgets::NodeTree *tree : window.findChildren<qe::widgets::NodeTree *>()) {
        // Positions count from 1. The node count is read again on each pass, since a click handler
        // may change the tree.
        for (int position = 1; position <= tree->nodeCount(); ++position) {
            QTreeWidgetItem *node = tree->node(position);
            if (node->text(0) != number)
                continue;
            // Each node has its own guard, so an error in one handler does not keep later matches
            // from being chosen.
            passingOver([&] {
                tree->selectNode(node);
                Q_EMIT tree->nodeClick(node);
            });
        }
    }
}

} // namespace

// Works in guarded steps: look up the name, create the window, show it, then hand it the number.
// Without a name, a main window or a new window it ends silently; an error while showing still
// lets the number be handed over.
void openDocument(const QString &kind, const QString &number)
{
    QString name;
    passingOver([&] { name = kind.trimmed().isEmpty() ? QString() : documentWindow(kind); });
    shell::MDIMain *main = shell::MDIMain::current();
    if (name.isEmpty() || !main)
        return;
    QWidget *window = nullptr;
    passingOver([&] { window = shell::WindowRegistry::instance().newWindow(name); });
    if (!window)
        return;
    // Showing the window or choosing in its trees runs the window's own code, which may destroy
    // it. The guarded pointer then turns null, and the remaining steps are skipped.
    QPointer<QWidget> opened = window;
    passingOver([&] {
        main->adopt(window)->showNormal();
        main->placeBesideNavigator(*window);
    });
    // The tree hand-over first, then the find box of a window that has one.
    if (opened)
        chooseInTrees(*window, number);
    // The pointer is read afresh after the tree step; a null one casts to null, so a window that
    // has gone is treated like one without a find box.
    if (auto *finder = dynamic_cast<frame::FindsByKey *>(opened.data()))
        passingOver([&] { finder->findByKey(number); });
}

namespace {

// Opens the document of a number box on a double-click.
class DocumentOpener : public QObject {
public:
    // The number box is the parent and deletes this object with itself, so the reference to the
    // box stays valid for as long as events arrive.
    DocumentOpener(QLineEdit &number, std::function<QString()> kind)
        : QObject(&number), m_number(number), m_kind(std::move(kind))
    {
        number.installEventFilter(this);
    }

protected:
    // The event is passed on after the document is opened, so the box still does its usual
    // double-click handling.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            frame::FunctionWindow::trappedIn(m_number,
                                             [&] { openDocument(m_kind(), m_number.text()); });
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit &m_number;
    // Called at each double-click rather than once at the start; whatever it captures must
    // therefore live as long as the number box.
    std::function<QString()> m_kind;
};

} // namespace

// Call it once per box: a second call adds a second filter, and a double-click would then open the
// document twice.
void openOnDoubleClick(QLineEdit &number, std::function<QString()> kind)
{
    new DocumentOpener(number, std::move(kind));
}

// With kindColumn 3, a double-click in column 3 picks a number into column 4 while editing and
// does nothing otherwise; one in column 4 opens the document in either state.
void documentLineDoubleClick(QWidget &caller, qe::widgets::Grid &grid, int col, int row,
                             int kindColumn, bool editing, const PartnerFilter &partner)
{
    if (row == 0) {
        return;
    } else if (col == kindColumn && editing) {
        // The kind is read from the clicked row, and the target is the number cell beside it, not
        // the cell that was clicked.
        pickDocument(caller, grid.text(row, kindColumn), partner,
                     frame::GridCellTarget{.grid = &grid,
                                           .row = row,
                                           .col = kindColumn + 1,
                                           .repeatAllowed = true,
                                           .becomesCurrent = false});
    } else if (col == kindColumn + 1) {
        openDocument(grid.text(row, kindColumn), grid.text(row, kindColumn + 1));
    }
}

void showPickerAgainFor(QWidget &caller)
{
    // The name must match the one registerWindows uses. The cast gives null when no window comes
    // back or it is of another type, and nothing is moved then.
    try {
        if (auto *picker = qobject_cast<FrmAQueryNo *>(
                shell::WindowRegistry::instance().openWindow(u"FrmAQueryNo"_s)))
            picker->showAgainFor(caller);
    } catch (...) {
    }
}

} // namespace crmapp
