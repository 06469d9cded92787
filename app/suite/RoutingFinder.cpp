/*
 * Fills a modal two-column list with the codes and names of a table and hands the chosen code
 * back. The two factory functions differ only in their titles and in the row source they pass; the
 * source is stored at construction and first called in Form_Load, so a finder that is created but
 * not loaded reads nothing.
 */
#include "RoutingFinder.h"

#include "platform/widgets/Grid.h"
#include "rules/suite/PriceRoutingRules.h"

#include <QVBoxLayout>

namespace suiteapp {

using namespace Qt::StringLiterals;

namespace {

// Grid columns count from 1; the order must match the headers the constructor declares.
enum Column { CodeCol = 1, NameCol = 2 };

// Every row of a code table as code and name, through its business class.
template <class Rules, class R>
QList<std::pair<QString, QString>> codesAndNames(QString R::*code, QString R::*name)
{
    // R has to be the record type that QueryAll of Rules fills. The member pointers choose which
    // two of its fields become code and name.
    QList<R> rows;
    Rules().QueryAll(rows);
    QList<std::pair<QString, QString>> pairs;
    for (const R &row : std::as_const(rows))
        pairs.append({row.*code, row.*name});
    return pairs;
}

} // namespace

RoutingFinder::RoutingFinder(const QString &formName, const QString &caption,
                             const char *codeHeader, Rows rows)
    : PickerWindow(formName, caption, u"vasList"_s,
                   {frame::listColumn(codeHeader, 16), frame::listColumn("名称", 30)},
                   {.savedLayout = false, .headerEditor = false, .wheelSteps = false}),
      m_rows(std::move(rows))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(&list());
    resize(420, 360);
}

RoutingFinder *RoutingFinder::frmQueryStepCode()
{
    return new RoutingFinder(u"frmQueryStepCode"_s, u"查询－工艺"_s, "工艺编码", [] {
        return codesAndNames<suiterules::clsBusMakeStep>(&suite::clsMakeStep::StepCode,
                                                         &suite::clsMakeStep::StepName);
    });
}

RoutingFinder *RoutingFinder::frmQueryAotoCode()
{
    return new RoutingFinder(u"frmQueryAotoCode"_s, u"查询-设备"_s, "设备编码", [] {
        return codesAndNames<suiterules::clsBusEquipment>(&suite::clsEquipment::AotoCode,
                                                          &suite::clsEquipment::AotoName);
    });
}

void RoutingFinder::Form_Load()
{
    const QList<std::pair<QString, QString>> rows = m_rows();
    // Grid row 1 shows rows[0], hence the minus one.
    fillList(
        int(rows.size()),
        [&](int row) {
            list().setText(row, CodeCol, rows[row - 1].first);
            list().setText(row, NameCol, rows[row - 1].second);
        },
        1, false);
}

frame::Pick RoutingFinder::chosenRow() const
{
    // Only the code of the active row is handed over; the name is there for reading.
    return {{{list().text(list().activeRow(), CodeCol)}}};
}

} // namespace suiteapp
