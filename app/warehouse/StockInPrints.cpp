#include "StockInPrints.h"

#include "app/frame/PrintParameterWindow.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/TypedText.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSteps.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/ListChoice.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// The stock-in lines with their note, item, deliverer kind and the quantity their batch or
// purchase order ordered; {lines} narrows the lines whose purchase orders are summed, {rows}
// the lines printed, {inspected} is the inspected-or-not column of the print that has it (rows
// alike in every printed column print once). The group sums follow in the select around it.
const char *const StockInRows = R"(WITH Chosen AS (SELECT I.F_ItemiNo, I.F_No
    FROM T_WInStocki I JOIN T_WInStockh H ON H.F_ItemiNo = I.F_ItemiNo
    JOIN T_EItem E ON E.F_ItemNo = I.F_ItemNo WHERE 1 = 1 {lines}),
Printed AS (SELECT DISTINCT H.F_ItemiNo, H.F_Itemidate, {inspected}
    CASE H.F_InIType WHEN 1 THEN '自制加工' WHEN 2 THEN '外发加工' WHEN 3 THEN '采购入库' END
        AS f_initype,
    IF(H.F_InIType = 3, '采购单号', '订单批号') AS f_ddph,
    IF(H.F_InIType = 3, '采购数量', '订单数量') AS f_ddsl,
    IF(H.F_InIType = 3, S.F_PurNo, I.F_ProdNo) AS F_ProdNo,
    IF(H.F_InIType = 3, S.F_PurQty, O.F_OrdQty) AS F_OrdQty,
    H.F_Tabler, I.F_Inqty, I.F_ItemNo, E.F_ItemName, E.F_ItemDesc, E.F_Unit, '' AS Abc,
    Ltd.CA, Ltd.CB
  FROM T_WInStocki I
  JOIN T_WInStockh H ON H.F_ItemiNo = I.F_ItemiNo
  JOIN T_EItem E ON E.F_ItemNo = I.F_ItemNo
  LEFT JOIN T_POrder O ON O.F_ProdNo = I.F_ProdNo AND I.F_ProdNo <> 0
  LEFT JOIN (SELECT C.F_PurNo, C.F_ItemNo, sum(C.F_PurQty) AS F_PurQty
      FROM t_cpuri C JOIN T_WInStocki W ON W.F_PurNo = C.F_PurNo AND W.F_ItemNo = C.F_ItemNo
      JOIN Chosen ON Chosen.F_ItemiNo = W.F_ItemiNo AND Chosen.F_No = W.F_No
      GROUP BY C.F_PurNo, C.F_ItemNo) S ON S.F_PurNo = I.F_PurNo AND S.F_ItemNo = I.F_ItemNo
  LEFT JOIN (SELECT F_CompanyName CA, F_CompanyEnglishName CB FROM t_scompany LIMIT 1) Ltd ON TRUE
  WHERE 1 = 1 {rows})
SELECT P.*, sum(P.F_OrdQty) OVER (PARTITION BY P.{group}) AS A,
    sum(P.F_Inqty) OVER (PARTITION BY P.{group}) AS B, sum(P.F_OrdQty) OVER () AS Aa,
    sum(P.F_Inqty) OVER () AS Bb
  FROM Printed P)";

// A from/to pair on a column: both given, between them; one, equal to it; none, nothing.
void addRange(qe::db::Statement &s, const QString &column, const QLineEdit &from,
              const QLineEdit &to, const std::function<QVariant(const QString &)> &value)
{
    const bool first = !from.text().trimmed().isEmpty();
    const bool last = !to.text().trimmed().isEmpty();
    if (first && last) {
        s.sql += u" AND %1 BETWEEN ? AND ?"_s.arg(column);
        s.params += {value(from.text()), value(to.text())};
    } else if (first || last) {
        s.sql += u" AND %1 = ?"_s.arg(column);
        s.params.append(value(first ? from.text() : to.text()));
    }
}

QVariant asText(const QString &text)
{
    return text;
}

// A batch or order bound is the number its text begins with, as the database reads a typed
// text against a number.
QVariant asNumber(const QString &text)
{
    return qe::db::leadingNumber(text);
}

} // namespace

StockInPrintWindow::StockInPrintWindow(const QString &formName, const QString &caption,
                                       bool byKind, QWidget *parent)
    : FunctionWindow({.formName = formName, .caption = caption, .centred = true}, parent),
      m_byKind(byKind), m_choice(new QComboBox), m_dates{new qe::widgets::DateEdit,
                                                         new qe::widgets::DateEdit}
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    int row = 0;
    m_choice->setObjectName(byKind ? u"Cobinitype"_s : u"sfys"_s);
    // A list that takes typing and opens empty: a text of none of its entries chooses no
    // kind, so clearing it prints every kind again.
    qe::widgets::allowTyping(*m_choice, true);
    m_choice->addItems(byKind ? QStringList{u"自制加工"_s, u"外发加工"_s, u"采购入库"_s}
                              : QStringList{u"已验收"_s, u"未验收"_s});
    m_choice->setCurrentIndex(-1);
    grid->addWidget(new QLabel(byKind ? u"入库来由"_s : u"是否验收"_s), row, 0);
    grid->addWidget(m_choice, row++, 1);
    QList<std::tuple<QString, QString, QString>> ranges;
    if (byKind)
        ranges = {{u"采购/订单批号"_s, u"StarProdNo"_s, u"EndProdNo"_s},
                  {u"产品编号"_s, u"txtItemStar"_s, u"txtItemEnd"_s},
                  {u"品名"_s, u"txtCustStat"_s, u"txtCustEnd"_s}};
    else
        ranges = {{u"产品编号"_s, u"txtItemStar"_s, u"txtItemEnd"_s}};
    for (const auto &[label, from, to] : ranges) {
        grid->addWidget(new QLabel(label), row, 0);
        auto *a = new QLineEdit;
        a->setObjectName(from);
        auto *b = new QLineEdit;
        b->setObjectName(to);
        grid->addWidget(a, row, 1);
        grid->addWidget(new QLabel(u"至"_s), row, 2);
        grid->addWidget(b, row++, 3);
    }
    grid->addWidget(new QLabel(byKind ? u"开单日期"_s : u"入库日期"_s), row, 0);
    m_dates[0]->setObjectName(u"StarDate"_s);
    m_dates[1]->setObjectName(u"enddate"_s);
    grid->addWidget(m_dates[0], row, 1);
    grid->addWidget(new QLabel(u"至"_s), row, 2);
    grid->addWidget(m_dates[1], row++, 3);
    auto *print = new QPushButton(u"确定(&S)"_s);
    print->setObjectName(u"cmdprint"_s);
    auto *quit = new QPushButton(u"关闭(&C)"_s);
    quit->setObjectName(u"cmdquit"_s);
    frame::layOutParameterPage(*this, page, caption, print, quit);
    handle(print, &QPushButton::clicked, [this](bool) { cmdprint_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
}

QLineEdit &StockInPrintWindow::box(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

void StockInPrintWindow::Form_Load()
{
    const QDate today = shell::GetServerDate().toDate();
    m_dates[0]->setValue(qe::OleDate::fromDate(QDate(today.year(), today.month(), 1)));
    m_dates[1]->setValue(qe::OleDate::fromDate(today));
}

std::optional<qe::db::Statement> StockInPrintWindow::reportStatement() const
{
    qe::db::Statement lines{{}, {}};
    lines.sql += u" AND date(H.F_ItemIDate) BETWEEN ? AND ?"_s;
    lines.params += {m_dates[0]->value().toDate(), m_dates[1]->value().toDate()};
    addRange(lines, u"E.F_ItemNo"_s, box(u"txtItemStar"_s), box(u"txtItemEnd"_s), asText);
    const QString choice = m_choice->currentText().trimmed();
    if (m_byKind) {
        addRange(lines, u"E.F_ItemName"_s, box(u"txtCustStat"_s), box(u"txtCustEnd"_s), asText);
        if (const qsizetype kind = QStringList{u"自制加工"_s, u"外发加工"_s, u"采购入库"_s}
                                       .indexOf(choice);
            kind >= 0) {
            lines.sql += u" AND H.F_InIType = ?"_s;
            lines.params.append(qint16(kind + 1));
        }
    } else if (choice == u"未验收"_s) {
        lines.sql += u" AND I.F_ChkItemINo = 0"_s;
    } else if (choice == u"已验收"_s) {
        lines.sql += u" AND I.F_ChkItemINo <> 0"_s;
    }
    qe::db::Statement rows = lines;
    if (m_byKind) {
        const QLineEdit &from = box(u"StarProdNo"_s);
        const QLineEdit &to = box(u"EndProdNo"_s);
        if (!from.text().trimmed().isEmpty() && !to.text().trimmed().isEmpty() &&
            from.text().size() != to.text().size()) {
            qe::ui::msgBox(u"只能输入同为订单批号或采购单号 ！"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::Exclamation, declaration().caption);
            return std::nullopt;
        }
        // A batch number has ten characters, a purchase order eleven.
        const auto sized = [&](int n) { return from.text().size() == n || to.text().size() == n; };
        if (sized(10))
            addRange(rows, u"I.F_ProdNo"_s, from, to, asNumber);
        else if (sized(11))
            addRange(rows, u"S.F_PurNo"_s, from, to, asNumber);
    }
    QString sql = QString::fromUtf8(StockInRows);
    sql.replace(u"{lines}"_s, lines.sql).replace(u"{rows}"_s, rows.sql);
    sql.replace(u"{group}"_s, m_byKind ? u"f_initype"_s : u"NoA"_s);
    sql.replace(u"{inspected}"_s,
                m_byKind ? QString() : u"IF(I.F_ChkItemINo = 0, '未验收单', '已验收单') AS NoA,"_s);
    if (m_byKind)
        sql += u" WHERE P.f_initype IS NOT NULL ORDER BY P.F_ProdNo"_s;
    return qe::db::Statement{sql, lines.params + rows.params};
}

void StockInPrintWindow::cmdprint_Click()
{
    std::optional<qe::db::Statement> statement = reportStatement();
    if (!statement)
        return;
    qe::report::reportSteps([&] {
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath +
                    (m_byKind ? uR"(\Warehouse\WInStock\RptWinStock2.DNR)"_s
                              : uR"(\Warehouse\WInStock\RptWinStock3.DNR)"_s));
        report.setStatement(std::move(*statement));
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

FrmQueryStock2::FrmQueryStock2(QWidget *parent)
    : StockInPrintWindow(u"FrmQueryStock2"_s, u"入库单（依入库来由）"_s, true, parent)
{
}

FrmQueryStock3::FrmQueryStock3(QWidget *parent)
    : StockInPrintWindow(u"FrmQueryStock3"_s, u"入库单（依是否验收）"_s, false, parent)
{
}

} // namespace stockapp
