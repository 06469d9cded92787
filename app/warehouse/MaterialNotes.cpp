/*
 * Builds the parts that material note windows have in common: the window declaration, the item
 * columns, the command table and the text of a figure. The functions share no state and return
 * fresh values, so what one note does with its result cannot reach another.
 */
#include "MaterialNotes.h"

namespace stockapp::materialnote {

using namespace Qt::StringLiterals;
using frame::column;
using frame::CommandState;
using toolbar::Command;

frame::WindowDeclaration window(const QString &formName, const QString &caption,
                                const QString &logCode, bool centred,
                                const QString &headerEditRight)
{
    return {.formName = formName,
            .caption = caption,
            .logCode = logCode,
            .loadsGridLayouts = true,
            .centred = centred,
            .wheelToArrowKeys = true,
            .headerEditRight = headerEditRight};
}

QList<frame::ColumnBinding> itemColumns(double nameWidth, double descWidth, double unitWidth,
                                        bool unitTyped)
{
    const frame::ColumnBinding unit = column(u"Unit"_s, u"单位"_s, unitWidth);
    return {column(u"ItemName"_s, u"品名"_s, nameWidth).locked(),
            column(u"ItemDesc"_s, u"规格"_s, descWidth).locked(), unitTyped ? unit : unit.locked()};
}

QList<frame::CommandRow> completionCommands(bool prints, bool queries)
{
    using S = CommandState;
    // Null stands for cancelling, so its row matches that of Save. The middle state is off in
    // every row.
    return {
        {Command::Add, S::Off, S::Off, S::Off},
        {Command::Delete, S::Off, S::Off, S::Off},
        {Command::Refresh, S::Off, S::Off, S::Off},
        {Command::Update, S::RightIfAny, S::Off, S::Off},
        {Command::Print, prints ? S::Right : S::Off, S::Off, S::Off},
        {Command::Query, queries ? S::Right : S::Off, S::Off, S::Off},
        {Command::Save, S::Off, S::Off, S::On},
        {Command::Null, S::Off, S::Off, S::On},
    };
}

QString figure(double value)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3, not
    // 0.30000000000000004. From 1e15 up the text turns to exponent form.
    return QString::number(value, 'g', 15);
}

} // namespace stockapp::materialnote
