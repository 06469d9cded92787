#include "frmAOspp.h"

#include "PriceWindows.h"
#include "app/frame/NumericText.h"
#include "app/frame/RecordSource.h"
#include "app/shell/MDIMain.h"
#include "app/shell/WindowRegistry.h"
#include "frmAOspp1.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"

#include "rules/suite/PriceRoutingRules.h"

namespace priceapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::WindowMode;

namespace {

constexpr int CodeCol = 1;
constexpr int TypeCol = 2;
constexpr int BaseCodeCol = 3;
constexpr int BaseTypeCol = 4;
constexpr int FactorCol = 5;
constexpr int GroupCol = 6;

frame::MasterGridDeclaration specialPrices()
{
    return {
        .window = {.formName = u"frmAOspp"_s,
                   .caption = u"特殊价格"_s,
                   .logCode = u"Aap017"_s,
                   .loadsGridLayouts = true,
                   // A function catalogue without rows ends the rights step with the buttons'
                   // rights as the last step over the catalogue read them.
                   .emptyCatalogueKeepsToolbar = true},
        .gridName = u"SpdOspp"_s,
        .toolbarName = u"tlbOspp"_s,
        .columns = {column(u"CardCode"_s, u"编号"_s, 10).read(frame::ReadAs::Typed),
                    column(u"CardType"_s, u"类型"_s, 6).read(frame::ReadAs::Typed),
                    column(QString(), u"基础编码"_s, 10).list({}, true),
                    column(QString(), u"基础类型"_s, 8), column(QString(), u"因子"_s, 8),
                    column(u"GroupCode"_s, u"组别"_s, 12).list({}, true)},
        .deleteQuestion = u"您确实需要删除%1的记录吗？"_s,
        .modifyReloads = false,
        .editCommandsOnActivation = true,
        .shadedColumns = {1, 2, GroupCol},
    };
}

} // namespace

frmAOspp::frmAOspp(QWidget *parent)
    : MasterGridWindow(
          specialPrices(),
          frame::recordSource<suiterules::clsBusOspp, suite::clsOspp>(
              u"T_Ospp"_s, u"CardCode"_s,
              [](QList<suite::clsOspp> &rows) { suiterules::clsBusOspp().QueryAllCardCode(rows); }),
          parent)
{
}

void frmAOspp::Form_Load()
{
    // A partner is offered as a base once for each type and group it is listed with.
    QList<suite::clsOspp> partners;
    suiterules::clsBusOspp().QueryAllCardCode(partners);
    QStringList codes;
    for (const suite::clsOspp &p : std::as_const(partners))
        codes.append(p.CardCode);
    grid().setColumnList(BaseCodeCol, codes, true);
    grid().setColumnList(GroupCol, priceGroups(), true);
    MasterGridWindow::Form_Load();
}

void frmAOspp::openPriceList(std::optional<QPoint> offset, const QString &code,
                             const QString &type, const QString &group)
{
    // An open list is closed first, what it has not saved lost, so the window loads afresh.
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    if (!registry.close(u"frmAOspp1"_s))
        return;
    registry.open<frmAOspp1>(
        u"frmAOspp1"_s, [&](frmAOspp1 &list) { list.showPartner(code, type, group); },
        [this, offset](frmAOspp1 &list) {
            shell::MDIMain *main = shell::MDIMain::current();
            if (!main)
                return;
            if (offset) {
                main->placeOver(list, *this, *offset);
                return;
            }
            // A new partner's list takes this window's left edge and keeps its own top.
            main->placeAtLeftOf(list, *this);
        });
}

void frmAOspp::AddClick()
{
    openPriceList(std::nullopt, {}, {}, {});
}

void frmAOspp::gridClick(int col, int row, bool twice)
{
    if (twice && row >= 1)
        openPartner(row);
    else
        MasterGridWindow::gridClick(col, row, twice);
}

void frmAOspp::openPartner(int row)
{
    const QString group = grid().text(row, GroupCol);
    if (group.trimmed().isEmpty()) {
        say(u"你选择的组别为空，请先修改"_s);
        return;
    }
    if (windowMode() == WindowMode::Modifying)
        return;
    if (!holdsPriceGroup(group)) {
        say(u"你没有该组别的权限，请联系系统管理员"_s);
        return;
    }
    openPriceList(QPoint(33, 33), grid().text(row, CodeCol), grid().text(row, TypeCol), group);
}

void frmAOspp::UpdateClick()
{
    m_row = grid().activeRow();
    if (m_row < 1)
        return;
    MasterGridWindow::UpdateClick();
    holdToRow(m_row, true);
    // Saved unchanged, the partner keeps its prices and all of them take the row's group.
    grid().setText(m_row, BaseCodeCol, grid().text(m_row, CodeCol));
    grid().setText(m_row, BaseTypeCol, grid().text(m_row, TypeCol));
    grid().setText(m_row, FactorCol, u"1"_s);
}

void frmAOspp::SaveClick()
{
    if (windowMode() != WindowMode::Modifying) {
        finishSave();
        return;
    }
    const auto &g = grid();
    QString code = g.text(m_row, CodeCol);
    QString type = g.text(m_row, TypeCol);
    QString baseCode = g.text(m_row, BaseCodeCol);
    QString baseType = g.text(m_row, BaseTypeCol);
    double factor = frame::numericValue(g.text(m_row, FactorCol));
    QString group = g.text(m_row, GroupCol);
    if (baseCode.trimmed().isEmpty() || baseType.trimmed().isEmpty()) {
        say(u"不能保存空记录，请填写完整"_s);
        return;
    }
    if (g.text(m_row, FactorCol).trimmed().isEmpty() || factor < 0.0001) {
        say(u"因子不能保存空记录,也不能小于0.0001，请填写完整"_s);
        return;
    }
    if (group.trimmed().isEmpty()) {
        say(u"不能保存空记录，请填写完整"_s);
        return;
    }
    bool listed = false;
    for (int row = 1; row <= g.maxRows() && !listed; ++row)
        listed = g.text(row, CodeCol) == baseCode && g.text(row, TypeCol) == baseType;
    // The recomputation replaces the partner's prices by the base partner's as stored: a base
    // whose prices another workstation deleted meanwhile would leave the partner none, so the
    // base is looked for under the recomputation's lock and, gone, told as one not listed.
    constexpr qint16 baseGone = 2;
    const qint16 done =
        !listed ? baseGone : qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            suite::clsOspp base;
            base.CardCode = baseCode;
            base.CardType = baseType;
            if (!frame::storedNow(u"T_Ospp"_s, base, {u"CardCode"_s, u"CardType"_s}))
                return baseGone;
            suiterules::clsBusOspp().UpdateRecordByCardCode(code, type, baseCode, baseType, factor,
                                                            group);
            return 1;
        });
    if (done == baseGone)
        say(u"基础编号没有数据，请检查"_s);
    finishSave();
}

void frmAOspp::finishSave()
{
    holdToRow(0, false);
    MasterGridWindow::finishSave();
}

void frmAOspp::NullClick()
{
    MasterGridWindow::NullClick();
    holdToRow(0, false);
}

void frmAOspp::DeleteClick()
{
    const int row = grid().activeRow();
    if (row < 1 || grid().maxRows() < 1) {
        say(u"请选择需要删除的记录"_s);
        return;
    }
    // A delete that an activation let into a modification ends it, and lets its rows go.
    if (windowMode() != WindowMode::Viewing) {
        holdToRow(0, false);
        setMode(WindowMode::Viewing);
    }
    if (confirm(deleteQuestionOf(row))) {
        // Every special price of the partner, of every group: its other rows stay listed
        // until the list is read again.
        QString code = grid().text(row, CodeCol);
        QString type = grid().text(row, TypeCol);
        suiterules::clsBusOspp().DeleteRecordByCardCode(code, type);
        // The class answers 0 done or refused: the row goes once the partner holds no special
        // price, so a delete the database refused keeps it.
        const bool stillPriced =
            qe::db::Connection::ofThread()
                .exec({u"select 1 from T_Ospp where F_CardCode = ? and F_CardType = ? limit 1"_s,
                       {code, type}})
                .next();
        if (!stillPriced)
            removeActiveRow();
    }
    // A lone row whose code a modification emptied goes, whatever the answer.
    dropLoneRowWithoutKey();
    refreshCommands();
}

} // namespace priceapp
