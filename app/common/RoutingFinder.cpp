/*
 * Lists the code and name of every row of a master table and hands the chosen code back through
 * the picker base class. Two factory functions differ only in form name, caption and the function
 * that reads the rows; loading and choosing are shared.
 */
#include "RoutingFinder.h"

#include "platform/widgets/Grid.h"
#include "rules/suite/PriceRoutingRules.h"

#include <QVBoxLayout>

namespace commonapp {

using frame::listColumn;

// The lambda captures nothing and runs only when the form loads, so creating the finder reads no
// data.
RoutingFinder *RoutingFinder::frmQueryStepCode()
{
    return new RoutingFinder(QStringLiteral("frmQueryStepCode"), QStringLiteral("查询－工艺"), [] {
        QList<suite::clsMakeStep> steps;
        suiterules::clsBusMakeStep().QueryAll(steps);
        QList<std::pair<QString, QString>> rows;
        for (const suite::clsMakeStep &step : steps)
            rows.append({step.StepCode, step.StepName});
        return rows;
    });
}

RoutingFinder *RoutingFinder::frmQueryAotoCode()
{
    return new RoutingFinder(QStringLiteral("frmQueryAotoCode"), QStringLiteral("查询-设备"), [] {
        QList<suite::clsEquipment> equipment;
        suiterules::clsBusEquipment().QueryAll(equipment);
        QList<std::pair<QString, QString>> rows;
        for (const suite::clsEquipment &piece : equipment)
            rows.append({piece.AotoCode, piece.AotoName});
        return rows;
    });
}

RoutingFinder::RoutingFinder(const QString &name, const QString &caption, Lister lister)
    : PickerWindow(name, caption, QStringLiteral("vasDepartment"),
                   {listColumn("编号", 16.25), listColumn("名称", 37)},
                   {.savedLayout = false,
                    .headerDoubleClick = frame::HeaderDoubleClick::Nothing,
                    .greyRows = true}),
      m_lister(std::move(lister))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(&list());
    resize(480, 360);
}

void RoutingFinder::Form_Load()
{
    // The master is read again at each load.
    const QList<std::pair<QString, QString>> rows = m_lister();
    // The rows are made before the texts are written into them.
    list().setMaxRows(int(rows.size()));
    for (int row = 1; row <= rows.size(); ++row) {
        // List rows count from 1 and the data from 0: row 1 shows rows[0].
        list().setText(row, 1, rows[row - 1].first);
        list().setText(row, 2, rows[row - 1].second);
    }
}

// Column 1 holds the code, so the name never reaches the caller.
frame::Pick RoutingFinder::chosenRow() const
{
    return {{{list().text(list().activeRow(), 1)}}};
}

} // namespace commonapp
