/*
 * Searches serial and batch rows by the criteria typed in a panel and shows the movements of the
 * row clicked. One table pairs each panel box with its database column; it both builds the panel
 * and drives the search, so the two stay in step. The search fills the upper grid, and a click
 * there reads the keys back from the grid's cells to fill the lower one.
 */
#include "frmAIbt1.h"

#include "platform/widgets/Grid.h"
#include "platform/widgets/ListChoice.h"
#include "rules/suite/SerialRules.h"

#include <QComboBox>
#include <QLineEdit>

namespace priceapp {

using namespace Qt::StringLiterals;

namespace {

// The criteria in the panel's order with the column each narrows; the state is a list.
const std::pair<const char16_t *, const char16_t *> criteria[] = {
    {u"txtBatchnum", u"F_Batchnum"}, {u"txtIntrSerial", u"F_IntrSerial"},
    {u"txtBatchId", u"F_BatchId"},   {u"txtSuppSerial", u"F_SuppSerial"},
    {u"txtitemcode", u"F_ItemCode"}, {u"txtWhscode", u"F_WhsCode"},
    {u"txtCardCode", u"F_CardCode"}, {u"txtGrntExp", u"F_GrntExp"},
    {u"txtStatus", u"F_Status"},     {u"txtCreateDate", u"F_CreateDate"},
    {u"txtPrdDate", u"F_PrdDate"},   {u"txtInDate", u"F_Indate"},
    {u"txtExpDate", u"F_ExpDate"}};

// Captions are matched to the criteria by position, so both lists need the same order and length.
// Index 8 is txtStatus with "状态", the one box made a list; a criterion inserted before it moves
// that index, and any added one changes the 13.
QList<Criterion> panelCriteria()
{
    const char16_t *captions[] = {u"批次编号", u"序列号",   u"批号",     u"制造商序列号",
                                  u"物料编码", u"仓库代码", u"伙伴代码", u"保修结束日期",
                                  u"状态",     u"创建日期", u"制造日期", u"准入日期",
                                  u"过期日期"};
    QList<Criterion> list;
    for (int i = 0; i < 13; ++i)
        list.append(
            {QString::fromUtf16(criteria[i].first), QString::fromUtf16(captions[i]), i == 8});
    return list;
}

} // namespace

frmAIbt1::frmAIbt1(QWidget *parent)
    : TwoListQueryWindow({.formName = u"frmAIbt1"_s,
                          .caption = u"序列号(批次)明细"_s,
                          .loadsGridLayouts = true,
                          .designSize = {13000, 8000}},
                         panelCriteria(), {u"cmdquxiao"_s, u"取消"_s},
                         {u"gridOibt"_s, u"序列号(批次)"_s, shownSerialColumns()},
                         {u"gridIbt1"_s, u"序列号(批次)交易"_s, shownSerialColumns()},
                         parent)
{
    // The state is chosen from its list or typed: any text but "open" asks for the closed ones.
    QComboBox &status = Picture1().list(u"txtStatus"_s);
    // The empty first entry lets the state be left out of the search, since empty criteria are
    // skipped.
    status.addItems({QString(), u"open"_s, u"close"_s});
    qe::widgets::allowTyping(status);
}

void frmAIbt1::cmdchaxun_Click()
{
    qe::db::Conditions conditions;
    bool any = false;
    for (const auto &[name, column] : criteria) {
        const QString text = Picture1().criterion(QString::fromUtf16(name));
        if (text.isEmpty())
            continue;
        any = true;
        // The state is compared as a number, "open" giving 1 and "close" 2; every other criterion
        // is passed on as its text.
        if (QString::fromUtf16(name) == u"txtStatus"_s)
            conditions.add(u"F_Status = ?"_s, {text == u"open"_s ? 1 : 2});
        else
            conditions.contains(QString::fromUtf16(column), text);
    }
    // Returning here leaves the panel open for input and the grid as it was.
    if (!any) {
        say(u"你没有输入任何条件，请输入"_s);
        return;
    }
    QList<suite::clsOibt> rows;
    suiterules::clsBusOibt().QueryForSql(rows, conditions);
    fill(gridOibt(), upperColumns(), rows);
    Picture1().hide();
}

void frmAIbt1::gridOibt_Click(int row)
{
    qe::db::Conditions movements;
    // Columns 1, 7 and 10 must stay the serial, item and warehouse of the upper grid: moving a
    // column there means changing these numbers.
    movements.add(u"F_SysSerial = ?"_s, {gridOibt().text(row, 1).trimmed()});
    movements.add(u"F_ItemCode = ?"_s, {gridOibt().text(row, 7).trimmed()});
    movements.add(u"F_WhsCode = ?"_s, {gridOibt().text(row, 10).trimmed()});
    QList<suite::clsIbt1> rows;
    suiterules::clsBusIbt1().QueryForSql(rows, movements);
    fill(gridIbt1(), lowerColumns(), rows);
}

} // namespace priceapp
