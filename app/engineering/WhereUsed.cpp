/*
 * Answers which products a component goes into. FrmQueryEBom2 takes the component's number and
 * hands it to GridView of the FrmGridEBom2 found in the window registry, which runs the query,
 * fills the grid and remembers the number. Printing builds its own statement from that remembered
 * number, so GridView has to run before cmdPrint_Click can narrow the report. Confirming passes
 * the active row's product to frmEBOM, which shows its bill. List and report both go through
 * filtered and the usedIn join, so they select the same lines.
 */
#include "WhereUsed.h"

#include "FrmQueryEProject.h"
#include "frmEBOM.h"

#include "app/shell/Session.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSteps.h"
#include "platform/widgets/Grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace engapp {

using namespace Qt::StringLiterals;

namespace {

// The lines and their products; a line whose product is gone from the item master is left out.
const char *const usedIn = R"(FROM T_EBom BM JOIN T_EItem GI ON BM.F_GoodsNo = GI.F_ItemNo)";

// The number is bound as a parameter while order is pasted into the SQL text, so order must stay a
// literal from the code. The sql passed in must end after its joins, because WHERE and ORDER BY
// are appended here.
qe::db::Statement filtered(QString sql, const QString &partNo, const QString &order)
{
    qe::db::Statement statement{std::move(sql), {}};
    // An empty number adds no condition: "A1" gives WHERE BM.F_PartNo = ? with one parameter, ""
    // gives every line and no parameter.
    if (!partNo.isEmpty()) {
        statement.sql += u" WHERE BM.F_PartNo = ?"_s;
        statement.params = {partNo};
    }
    statement.sql += u" ORDER BY "_s + order;
    return statement;
}

} // namespace

FrmGridEBom2::FrmGridEBom2(QWidget *parent)
    : FunctionWindow({.formName = u"FrmGridEBom2"_s,
                      .caption = u"反查BOM表"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true},
                     parent),
      DBG(new qe::widgets::Grid(this))
{
    DBG->setObjectName(u"DBG"_s);
    // GridView fills the columns by position, so these headers must keep the order of its SELECT
    // list; cmdOk_Click also relies on the product number being column 1.
    const QStringList headers = {u"产品编号"_s, u"物料编号"_s, u"产品类型"_s, u"品名规格"_s,
                                 u"单位"_s,     u"版次"_s,     u"材质"_s,     u"变位"_s,
                                 u"层数"_s,     u"单重"_s,     u"备注"_s};
    DBG->setMaxCols(int(headers.size()));
    for (int c = 1; c <= headers.size(); ++c) {
        qe::widgets::GridColumn column;
        column.header = headers[c - 1];
        column.width = c == 4 ? 30 : 11;
        column.locked = true;
        DBG->setColumn(c, column);
    }
    DBG->setMaxRows(0);
    // Several rows can be selected, yet cmdOk_Click goes by the active row alone.
    DBG->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    auto *cmdOk = new QPushButton(u"确定(&S)"_s, this);
    auto *cmdQuit = new QPushButton(u"取消(&C)"_s, this);
    auto *cmdPrint = new QPushButton(u"打印(&P)"_s, this);
    cmdOk->setObjectName(u"cmdOk"_s);
    cmdQuit->setObjectName(u"cmdQuit"_s);
    cmdPrint->setObjectName(u"cmdPrint"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBG, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdOk, cmdQuit, cmdPrint})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    resize(900, 500);
    handle(cmdOk, &QPushButton::clicked, [this](bool) { cmdOk_Click(); });
    handle(cmdQuit, &QPushButton::clicked, [this](bool) { close(); });
    handle(cmdPrint, &QPushButton::clicked, [this](bool) { cmdPrint_Click(); });
    handle(DBG, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*DBG, col, row); });
}

void FrmGridEBom2::GridView(const QString &partNo)
{
    // Kept for cmdPrint_Click, so the report covers the number last listed, even if the parameter
    // window's box has changed since.
    m_partNo = partNo;
    // Rows are appended below, so the former list must go first; a failed query then leaves no
    // lines of another component behind.
    DBG->setMaxRows(0);
    trapped(
        [&] {
            qe::db::Cursor rows = qe::db::Connection::ofThread().exec(filtered(
                u"SELECT BM.F_GoodsNo, BM.F_PartNo, GI.F_ChildType, concat(GI.F_ItemName, '/ ', "
                "GI.F_ItemDesc), GI.F_Unit, GI.F_VerNo, GI.F_Timber, GI.F_DeForm, GI.F_Layers, "
                "GI.F_UntWeight, GI.F_Remark "_s +
                    QString::fromUtf8(usedIn),
                partNo, u"BM.F_GoodsNo"_s));
            const QColor evenRows(0xC0, 0xFF, 0xC0);
            while (rows.next()) {
                // The cursor is read without a row count, so the grid grows by one for each
                // record: the first becomes row 1, uncoloured, the second row 2, green.
                const int row = DBG->maxRows() + 1;
                DBG->setMaxRows(row);
                for (int c = 1; c <= DBG->maxCols(); ++c) {
                    if (row % 2 == 0)
                        DBG->setBackColor(row, c, evenRows);
                    // Grid columns count from 1 and the cursor's from 0: column 4, name and
                    // specification, reads value(3).
                    DBG->setText(row, c, qe::widgets::cellText({}, rows.value(c - 1)).trimmed());
                }
            }
            // Reached only once all rows are read; an error before this is reported by the trap
            // and the window is not brought up.
            show();
            raise();
        },
        {qe::ui::Icon::Critical, qe::ui::appTitle()});
}

void FrmGridEBom2::cmdOk_Click()
{
    const int row = DBG->activeRow();
    // An empty list or an active row outside it gives an empty product; frmEBOM is still opened
    // then, but its selection is left alone.
    const QString product = row >= 1 && row <= DBG->maxRows() ? DBG->text(row, 1) : QString();
    auto *bill =
        qobject_cast<frmEBOM *>(shell::WindowRegistry::instance().openWindow(u"frmEBOM"_s));
    // Form_Activate of frmEBOM reloads the bill only while blnRet is set, so the flag is raised
    // only after the product's node was found and selected.
    if (bill && !product.isEmpty() && bill->selectProductNode(product))
        bill->blnRet = true;
    if (QWidget *parameters = shell::WindowRegistry::instance().openWindow(u"FrmQueryEBom2"_s))
        parameters->close();
    close();
}

void FrmGridEBom2::cmdPrint_Click()
{
    qe::report::reportSteps([this] {
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath + uR"(\Engineer\EBOM\RptEBom2.dnr)"_s);
        // The component leads the sort so that a report over all components keeps the lines of
        // each together. The company join is a LEFT JOIN on TRUE, so lines still print when
        // t_scompany has no row, with CA and CB null.
        report.setStatement(filtered(
            u"SELECT concat('物料编号：', BM.F_PartNo) AS F_PartNo, BM.F_GoodsNo, GI.F_CItemNo AS "
            "F_CitemNo, concat(GI.F_ItemName, '/ ', GI.F_ItemDesc) AS F_ItemDesc, GI.F_Unit, "
            "GI.F_VerNo, GI.F_Timber, GI.F_DeForm, GI.F_Layers, GI.F_UntWeight, GI.F_ChildType, "
            "GI.F_Remark, Ltd.CA, Ltd.CB "_s +
                QString::fromUtf8(usedIn) +
                u" LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE"_s,
            m_partNo, u"BM.F_PartNo, BM.F_GoodsNo"_s));
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

FrmQueryEBom2::FrmQueryEBom2(QWidget *parent)
    : FunctionWindow({.formName = u"FrmQueryEBom2"_s, .caption = u"反查 BOM 表"_s, .centred = true},
                     parent),
      txtCustNo(new QLineEdit)
{
    txtCustNo->setObjectName(u"txtCustNo"_s);
    const auto [cmdPrint, cmdQuit] =
        layOutNumberPrintForm(*this, *txtCustNo, u"物料编号"_s, u"反查BOM表"_s);
    handle(cmdPrint, &QPushButton::clicked, [this](bool) { cmdPrint_Click(); });
    handle(cmdQuit, &QPushButton::clicked, [this](bool) { close(); });
}

void FrmQueryEBom2::cmdPrint_Click()
{
    auto *list =
        qobject_cast<FrmGridEBom2 *>(shell::WindowRegistry::instance().window(u"FrmGridEBom2"_s));
    // A box of blanks alone counts as empty and lists every line; other text goes on as typed, so
    // " A1" keeps its leading space in the comparison.
    if (list)
        list->GridView(txtCustNo->text().trimmed().isEmpty() ? QString() : txtCustNo->text());
}

} // namespace engapp
