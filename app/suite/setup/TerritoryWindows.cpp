/*
 * Builds the three levels of territory tables and the way down between them: a double-click on a
 * country while viewing opens its provinces, and one on a province its cities. Each step goes
 * through showTerritory, which opens the lower window and calls view with the parent's numbers. A
 * lower window and its source's list callback share one Parents object, so view fills it before
 * the list is read. Until then the parent is blank and nothing is listed.
 */
#include "TerritoryWindows.h"

#include "app/shell/MDIMain.h"
#include "app/shell/SharedProcedures.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/SuiteCodeTableRules.h"

#include <QMdiSubWindow>

namespace setupapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::WindowMode;

namespace {


// The territory windows are setup tables that share the countries' right code for their run
// right as for their usage log; each one's toolbar follows the code the function catalogue
// files its own name under.
frame::MasterGridDeclaration territoryGrid(const QString &name, const QString &caption,
                                           const QString &gridName, const QString &toolbarName,
                                           QList<frame::ColumnBinding> columns)
{
    frame::MasterGridDeclaration grid =
        setupGrid(name, caption, u"Aap001"_s, gridName, toolbarName, std::move(columns));
    grid.window.runRight = u"Aap001"_s;
    return grid;
}

// Required but without a unique test, as the provinces and cities of one country all repeat its
// number.
frame::ColumnBinding countryColumn()
{
    return column(u"CountryID"_s, u"国家编号"_s, 20.25).asKey().check(Check::required(Incomplete));
}

frame::ColumnBinding provinceColumn()
{
    return column(u"ProvinceID"_s, u"省编号"_s, 9).asKey().check(Check::required(Incomplete));
}

frame::ColumnBinding nameColumn(const QString &property, const QString &header)
{
    return column(property, header, 30.5).check(Check::required(Incomplete));
}

QString mustBeFilled(const QString &what)
{
    return what + u"不能为空，请填写完整才可以输入下一行记录"_s;
}

} // namespace

FrmATerritory::FrmATerritory(QWidget *parent)
    : SetupGridWindow(
          {.master = territoryGrid(u"FrmATerritory"_s, u"国家"_s, u"SpdCountry"_s, u"tlbCountry"_s,
                                   {column(u"CountryID"_s, u"国家编号"_s, 20.25)
                                        .asKey()
                                        .check(Check::unique(u"此国家编号 已经存在，不能重复！"_s))
                                        .check(Check::required(Incomplete)),
                                    nameColumn(u"CountryName"_s, u"国家名称"_s)}),
           .enterChecks = {{1, u"编号不能为空，请填写完整才可以输入下一行记录"_s},
                           {2, u"名称不能为空，请填写完整才可以输入下一行记录"_s}}},
          codeTable<suiterules::clsBusSCountry, suite::clsSCountry>(u"T_SCountry"_s,
                                                                    u"CountryID"_s),
          parent)
{
}

// Data rows count from 1, so a double-click above them, or one during an edit, goes to the usual
// click handling and opens nothing.
void FrmATerritory::gridClick(int col, int row, bool twice)
{
    if (twice && row >= 1 && windowMode() == WindowMode::Viewing)
        showTerritory(*this, u"FrmATprovince"_s, grid().text(row, 1));
    else
        SetupGridWindow::gridClick(col, row, twice);
}

TerritoryWindow::TerritoryWindow(SetupGridDeclaration declaration,
                                 std::unique_ptr<frame::RecordSource> source,
                                 std::shared_ptr<Parents> parents, int parentColumns)
    : SetupGridWindow(std::move(declaration), std::move(source)), m_parents(std::move(parents)),
      m_parentColumns(parentColumns)
{
}

TerritoryWindow *TerritoryWindow::FrmATprovince()
{
    using Rules = suiterules::clsbusSProvince;
    // The source is built before the window, so a shared object ties the two: the list callback
    // copies the pointer, not the values, and sees whatever view puts there later.
    auto parents = std::make_shared<Parents>();
    auto update = [](Rules &rules, suite::clssprovince &province,
                     const suite::clssprovince &former) {
        // The former key finds the stored row even when the edit changed the key itself. The
        // arguments run province, then country, the reverse of the row key below; both are
        // strings, so a swap would compile unnoticed.
        QString oldProvince = former.ProvinceID, oldCountry = former.CountryID;
        rules.UpdateRecord(province, oldProvince, oldCountry);
    };
    auto list = [parents](Rules &rules, QList<suite::clssprovince> &rows) {
        if (!parents->ParentCountryId.trimmed().isEmpty())
            rules.QueryAllByCountryId(rows, parents->ParentCountryId);
    };
    return new TerritoryWindow(
        {.master = territoryGrid(
             u"FrmATprovince"_s, u"省"_s, u"SpdProvince"_s, u"tlbProvince"_s,
             {countryColumn(),
              provinceColumn().check(Check::unique(u"此省编号 已经存在，不能重复！"_s)),
              nameColumn(u"ProvinceName"_s, u"省名称"_s)}),
         .enterChecks = {{1, mustBeFilled(u"国家编号"_s)},
                         {2, mustBeFilled(u"省编号"_s)},
                         {3, mustBeFilled(u"省名称"_s)}}},
        // A province is its country and number together.
        std::make_unique<SetupSource<Rules, suite::clssprovince>>(
            u"T_SProvince"_s, u"ProvinceID"_s, update, list, nullptr,
            QStringList{u"CountryID"_s, u"ProvinceID"_s}),
        parents, 1);
}

TerritoryWindow *TerritoryWindow::FrmATcity()
{
    using Rules = suiterules::clsBusSCity;
    auto parents = std::make_shared<Parents>();
    auto update = [](Rules &rules, suite::clsSCity &city, const suite::clsSCity &former) {
        // All three former parts identify the stored row. They run province, country, name,
        // whereas the query below takes the country first.
        QString oldProvince = former.ProvinceID, oldCountry = former.CountryID,
                oldCity = former.CityName;
        rules.UpdateRecord(city, oldProvince, oldCountry, oldCity);
    };
    auto list = [parents](Rules &rules, QList<suite::clsSCity> &rows) {
        if (!parents->ParentCountryId.trimmed().isEmpty() &&
            !parents->ParentProvinceId.trimmed().isEmpty())
            rules.QueryAllByProvinceid(rows, parents->ParentCountryId, parents->ParentProvinceId);
    };
    // A city has no number: it is its country, province and name together.
    return new TerritoryWindow(
        {.master = territoryGrid(
             u"FrmATcity"_s, u"城市"_s, u"SpdCity"_s, u"tlbCity"_s,
             {countryColumn(), provinceColumn(),
              nameColumn(u"CityName"_s, u"城市名称"_s)
                  .check(Check::unique(u"此城市编号 已经存在，不能重复！"_s).with({1, 2}))}),
         .enterChecks = {{1, mustBeFilled(u"国家编号"_s)},
                         {2, mustBeFilled(u"省编号"_s)},
                         {3, mustBeFilled(u"城市名称"_s)}}},
        std::make_unique<SetupSource<Rules, suite::clsSCity>>(
            u"T_SCity"_s, u"CityName"_s, update, list, nullptr,
            QStringList{u"CountryID"_s, u"ProvinceID"_s, u"CityName"_s}),
        parents, 2);
}

// Assigns through the pointer instead of replacing it, because the list callback holds the same
// object and would go on reading the old one. The parent is set before loadList, which queries by
// it.
void TerritoryWindow::view(const QString &country, const QString &province)
{
    *m_parents = {country, province};
    // What was typed for the parent shown before is dropped with it.
    setMode(WindowMode::Viewing);
    m_cancelUndoes = WindowMode::Viewing;
    loadList();
    refreshCommands();
}

void TerritoryWindow::loadList()
{
    // The list never shows the rows of another parent.
    SetupGridWindow::loadList();
    // Also true for a blank parent, for which the list callback reads no rows.
    if (source().count() == 0)
        emptyGrid();
}

void TerritoryWindow::AddClick()
{
    // Only a grown grid has a new row to preset. With 3 rows before and 3 after, nothing was added
    // and row 3 must keep its numbers; with 4 after, row 4 takes the parent's.
    const int rows = grid().maxRows();
    SetupGridWindow::AddClick();
    if (grid().maxRows() == rows)
        return;
    grid().setText(grid().maxRows(), 1, m_parents->ParentCountryId);
    // For provinces column 2 is the row's own number, left to be typed.
    if (m_parentColumns > 1)
        grid().setText(grid().maxRows(), 2, m_parents->ParentProvinceId);
}

void TerritoryWindow::gridClick(int col, int row, bool twice)
{
    // One parent column marks the province window; cities have no level below. Both numbers are
    // passed on, since a province is identified only together with its country.
    if (m_parentColumns == 1 && twice && row >= 1 && windowMode() == WindowMode::Viewing)
        showTerritory(*this, u"FrmATcity"_s, grid().text(row, 1), grid().text(row, 2));
    else
        SetupGridWindow::gridClick(col, row, twice);
}

QString TerritoryWindow::deleteQuestionOf(int row) const
{
    return u"您确实需要删除第%1条的记录吗？"_s.arg(row);
}

// The record is read from the row's cells, not taken from the source's list; properties without a
// column keep the values of a blank record.
std::unique_ptr<qe::Record> TerritoryWindow::deletedRecordOf(int row) const
{
    std::unique_ptr<qe::Record> record = source().blank();
    columns().readRow(row, *record, frame::ReadAs::Typed);
    return record;
}

void showTerritory(QWidget &from, const QString &name, const QString &country,
                   const QString &province)
{
    shell::MDIMain *main = shell::MDIMain::current();
    if (!main)
        return;
    const QWidget *frameOf = from.parentWidget() ? from.parentWidget() : &from;
    const QPoint at = frameOf->pos() + QPoint(500, 500) / shell::TwipsPerPixel;
    QWidget *window = main->openBesideNavigator(name, {.afterLeft = [&](QWidget &w) {
                                                    if (QWidget *sub = w.parentWidget())
                                                        sub->move(at);
                                                }});
    // The cast gives null for no window or one of another class, and then no parent is set.
    if (auto *territory = qobject_cast<TerritoryWindow *>(window))
        territory->view(country, province);
}

} // namespace setupapp
