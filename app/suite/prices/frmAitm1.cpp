#include "frmAitm1.h"

#include "PriceWindows.h"
#include "app/frame/NumericText.h"
#include "app/frame/RecordSource.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/PriceRoutingRules.h"

namespace priceapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::WindowMode;
using toolbar::Command;

namespace {

constexpr int ItemCol = 1;
constexpr int ListCol = 4;
constexpr int PriceCol = 5;
constexpr int CurrencyCol = 6;

frame::MasterGridDeclaration itemPrices()
{
    return {
        .window = {.formName = u"frmAitm1"_s,
                   .logCode = u"Aap016"_s,
                   .loadsGridLayouts = true,
                   .wheelToArrowKeys = true,
                   // A function catalogue without rows ends the rights step with the buttons'
                   // rights as the last step over the catalogue read them.
                   .emptyCatalogueKeepsToolbar = true},
        .gridName = u"SpdItm1"_s,
        .toolbarName = u"tlbItm1"_s,
        .columns = {column(u"ItemCode"_s, u"产品编号"_s, 16.37).asKey().locked(),
                    column(u"ItemName"_s, u"产品名称"_s, 9.87).locked(),
                    column(u"ItemDesc"_s, u"产品规格"_s, 9.5).locked(),
                    column(u"ListCode"_s, u"价格清单"_s, 9).locked(),
                    column(u"Price"_s, u"价格"_s, 9),
                    column(u"Currencys"_s, u"币别"_s, 8.87).list({})},
        .modifyReloads = false,
        // Coming back in the middle of a modify turns Modify on again as the right allows.
        .editCommandsOnActivation = true,
    };
}

} // namespace

frmAitm1::frmAitm1(QWidget *parent)
    : MasterGridWindow(itemPrices(),
                       frame::recordSource<suiterules::clsBusItm1, suite::clsItm1>(
                           u"T_itm1"_s, u"ItemCode"_s,
                           [this](QList<suite::clsItm1> &rows) {
                               suiterules::clsBusItm1().QueryAllByEitemLeftItm1(rows, m_listCode);
                           }),
                       parent)
{
    for (int col = ItemCol; col <= ListCol; ++col) {
        static const QColor shades[] = {QColor(0xEF, 0xEF, 0xEF), QColor(0xF5, 0xF5, 0xF5),
                                        QColor(0xF0, 0xF0, 0xF0), QColor(0xF6, 0xF6, 0xF6)};
        qe::widgets::GridColumn designed = grid().column(col);
        designed.looks.backColor = shades[col - 1];
        grid().setColumn(col, designed);
    }
}

void frmAitm1::Form_Load()
{
    grid().setColumnList(CurrencyCol, currencyCodes());
    MasterGridWindow::Form_Load();
}

void frmAitm1::setParentListCode(const QString &code)
{
    m_listCode = code;
    if (isOpen())
        spditm1View();
}

void frmAitm1::spditm1View()
{
    loadList();
    refreshCommands();
}

void frmAitm1::loadList()
{
    if (!m_listCode.trimmed().isEmpty())
        MasterGridWindow::loadList();
}

void frmAitm1::showRow(int row, const qe::Record &record)
{
    MasterGridWindow::showRow(row, record);
    // Every row names the list shown, priced or not; a price of 0 shows as none.
    grid().setText(row, ListCol, m_listCode);
    if (static_cast<const suite::clsItm1 &>(record).Price == 0)
        grid().setText(row, PriceCol, QString());
}

void frmAitm1::refreshCommands()
{
    MasterGridWindow::refreshCommands();
    // Items come from the item master: none is added or deleted here.
    commands().set(Command::Add, frame::CommandState::Off);
    commands().set(Command::Delete, frame::CommandState::Off);
}

void frmAitm1::UpdateClick()
{
    m_row = grid().activeRow();
    if (m_row < 1)
        return;
    m_snapshot = {};
    m_snapshot.ItemCode = grid().text(m_row, ItemCol);
    m_snapshot.ListCode = m_listCode;
    if (!m_listCode.trimmed().isEmpty())
        suiterules::clsBusItm1().QueryByID(m_snapshot);
    MasterGridWindow::UpdateClick();
    holdToRow(m_row, true);
    for (int col : {PriceCol, CurrencyCol})
        grid().setBackColor(m_row, col, Qt::red);
    frame::returnToCell(grid(), m_row, PriceCol);
}

void frmAitm1::SaveClick()
{
    if (windowMode() != WindowMode::Modifying)
        return;
    suite::clsItm1 price;
    price.ItemCode = grid().text(m_row, ItemCol).trimmed();
    if (price.ItemCode.isEmpty()) {
        say(u"不能保存空记录，请填写完整"_s);
        return;
    }
    price.ListCode = grid().text(m_row, ListCol).trimmed();
    price.Price = frame::numericValue(grid().text(m_row, PriceCol).trimmed());
    price.Currencys = grid().text(m_row, CurrencyCol).trimmed();
    if (price.Currencys.isEmpty()) {
        say(u"币别不能保存空记录，请填写完整"_s);
        return;
    }
    suiterules::clsBusItm1 prices;
    // A stored price row has its currency; without one the list had no price for the item.
    // The business class answers an update alike whether or not the row was there, so the row
    // is looked for first: one another workstation deleted meanwhile is told and not written.
    if (!m_snapshot.Currencys.isEmpty()) {
        const qint16 updated = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            if (!frame::storedNow(u"T_itm1"_s, m_snapshot, {u"ItemCode"_s, u"ListCode"_s}))
                return frame::RecordSource::RecordGone;
            prices.UpdateRecord(price, m_snapshot.ItemCode, m_snapshot.ListCode);
            return 1;
        });
        if (updated == frame::RecordSource::RecordGone)
            say(changedMeanwhileText(ChangedMeanwhile::RecordGone));
        if (updated != 1)
            return;
    } else if (prices.AddRecord(price).toInt() != 1) {
        return;
    }
    endModification();
}

void frmAitm1::NullClick()
{
    // What was typed stays on view until the list is shown again.
    endModification();
}

void frmAitm1::endModification()
{
    holdToRow(m_row, false);
    setMode(WindowMode::Viewing);
}

} // namespace priceapp
