#include "frmAOibt.h"

#include "app/frame/Bindings.h"
#include "app/frame/GridBinding.h"
#include "app/frame/NumericText.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/SerialRules.h"

namespace suitestock {

using namespace Qt::StringLiterals;
using frame::column;

namespace {

// The criteria in the panel's order: the caption and the condition each adds.
struct Criterion {
    const char16_t *name;
    const char16_t *caption;
    const char16_t *condition; // empty: the column contains the text
    const char16_t *column;
    bool date = false; // compared with a date column
};
const Criterion criteria[] = {{u"txtItemCodeS", u"物料编号从", u"F_ItemCode >= ?", u""},
                              {u"txtItemCodeE", u"物料编号到", u"F_ItemCode <= ?", u""},
                              {u"txtWhscode", u"仓库", u"F_WhsCode = ?", u""},
                              {u"txtCardCode", u"业务伙伴", u"", u"F_CardCode"},
                              {u"txtBaseEntry", u"单据类型", u"", u"F_BaseType"},
                              {u"txtBaseNumS", u"单据编号从", u"F_BaseNum >= ?", u""},
                              {u"txtBaseNumE", u"单据编号到", u"F_BaseNum <= ?", u""},
                              {u"txtCreateDateS", u"创建日期从", u"F_CreateDate >= ?", u"", true},
                              {u"txtCreateDateE", u"创建日期到", u"F_CreateDate <= ?", u"", true}};

QList<priceapp::Criterion> panelCriteria()
{
    QList<priceapp::Criterion> list;
    for (const Criterion &c : criteria)
        list.append({QString::fromUtf16(c.name), QString::fromUtf16(c.caption), false});
    return list;
}

// One row per document line, place and partner, the quantity summed; the line number stands
// in the row's header.
QList<frame::ColumnBinding> lineColumns()
{
    return {column(u"BaseNum"_s, u"单据编号"_s, 14).locked(),
            column(u"ItemCode"_s, u"物料编号"_s, 12).locked(),
            column(u"ItemName"_s, u"物料名称"_s, 14).locked(),
            column(u"WhsCode"_s, u"仓库代码"_s, 8).locked(),
            column(u"WhsName"_s, u"仓库名称"_s, 10).locked(),
            column(u"CardCode"_s, u"伙伴代码"_s, 8).locked(),
            column(u"CardName"_s, u"伙伴名称"_s, 12).locked(),
            column(u"Quantity"_s, u"数量"_s, 8).locked(),
            column(u"BaseType"_s, u"单据类型"_s, 10).locked()};
}

enum LineCol { LineNumCol = 0, NumberCol, PlaceCol = 4, TypeCol = 9 };

} // namespace

frmAOibt::frmAOibt(QWidget *parent)
    : TwoListQueryWindow(
          {.formName = u"frmAOibt"_s,
           .caption = u"序列号(批次)管理"_s,
           .loadsGridLayouts = true,
           .designSize = {13000, 8000}},
          panelCriteria(), {u"cmdQuxiao"_s, u"取消"_s},
          {u"gridOibt"_s, u"凭证"_s, lineColumns(), {12855, 2055}},
          {u"gridIbt1"_s, u"序列号(批次)"_s, priceapp::shownSerialColumns(), {12855, 4695}},
          parent, {3735, 4095})
{
}

void frmAOibt::cmdchaxun_Click()
{
    qe::db::Conditions conditions;
    bool any = false;
    for (const Criterion &c : criteria) {
        const QString text = Picture1().criterion(QString::fromUtf16(c.name));
        if (text.isEmpty())
            continue;
        any = true;
        // A creation date is the day it names in any form the workstation reads dates in;
        // any other text goes to the database as typed.
        const std::optional<QDate> day = c.date ? frame::shownDayOf(text) : std::nullopt;
        if (*c.condition)
            conditions.add(QString::fromUtf16(c.condition),
                           {day ? QVariant(*day) : QVariant(text)});
        else
            conditions.contains(QString::fromUtf16(c.column), text);
    }
    if (!any) {
        say(u"你没有输入任何条件，请输入"_s);
        return;
    }
    QList<suite::clsIbt1> rows;
    suiterules::clsBusIbt1().QueryForGridIbt1(rows, suitestore::SerialGrid::Movements, conditions);
    fill(gridOibt(), upperColumns(), rows);
    for (int row = 1; row <= rows.size(); ++row)
        gridOibt().setText(row, LineNumCol, QString::number(rows[row - 1].BaseLinNum));
    Picture1().hide();
}

// The serial rows of the clicked line: the document's rows at its place, those of its line.
void frmAOibt::gridOibt_Click(int row)
{
    qe::db::Conditions where;
    where.add(u"F_BaseType = ?"_s, {gridOibt().text(row, TypeCol).trimmed()});
    where.add(u"F_BaseNum = ?"_s, {gridOibt().text(row, NumberCol).trimmed()});
    where.add(u"F_WhsCode = ?"_s, {gridOibt().text(row, PlaceCol).trimmed()});
    QList<suite::clsIbt1> rows;
    suiterules::clsBusIbt1().QueryForGridIbt1(rows, suitestore::SerialGrid::Lines, where);
    const double number = frame::numericValue(gridOibt().text(row, NumberCol));
    const int line = int(frame::numericValue(gridOibt().text(row, LineNumCol)));
    auto &serials = gridIbt1();
    serials.setMaxRows(0);
    // A movement whose document number is no number stops the click with the type-mismatch
    // message; the rows shown before it stay.
    for (const suite::clsIbt1 &r : std::as_const(rows)) {
        if (frame::strictValue(r.BaseNum) != number || r.BaseLinNum != line)
            continue;
        serials.setMaxRows(serials.maxRows() + 1);
        lowerColumns().showRow(serials.maxRows(), r);
    }
}

} // namespace suitestock
