#pragma once

#include "app/frame/Bindings.h"
#include "app/frame/CommandTable.h"
#include "app/frame/FunctionWindow.h"

// What the warehouse's material notes (stocktaking, material issue, return to stock, safety
// stock) declare alike.
namespace stockapp::materialnote {

// The note's window: its usage log on the server's clock, its grid layouts saved and the
// wheel stepping through the lines; centred where the note opens in the middle.
frame::WindowDeclaration window(const QString &formName, const QString &caption,
                                const QString &logCode, bool centred = false,
                                const QString &headerEditRight = QStringLiteral("Aap079"));

// The item's name, description and unit, as the item look-up fills them; the unit is typed
// where a note lets it be.
QList<frame::ColumnBinding> itemColumns(double nameWidth, double descWidth, double unitWidth,
                                        bool unitTyped = false);

// The commands of a note the warehouse only completes (issues, signs) and neither adds nor
// deletes: Modify while a note is shown, Save and Cancel while modifying, and Print and Query
// by the rights where the note has them.
QList<frame::CommandRow> completionCommands(bool prints, bool queries);

// A figure as the lines show it.
QString figure(double value);

} // namespace stockapp::materialnote
