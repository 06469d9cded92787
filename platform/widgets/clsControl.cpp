/*
 * Fills combo boxes from the first column of a query. OperatorComBox runs the statement and turns
 * a database error into a message and a false result, while appendFirstColumn does the adding and
 * lets errors pass to its caller.
 */
#include "clsControl.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>

namespace qe::widgets {

// A statement that selects no rows counts as success: nothing is added, no message appears and the
// result is true.
bool clsControl::OperatorComBox(QComboBox &list, const db::Statement &statement)
{
    try {
        // Running the statement and fetching its rows both lie inside the try, so an error from
        // either ends in the same message. Exceptions other than DbError pass on to the caller.
        db::Cursor rows = db::Connection::ofThread().exec(statement);
        appendFirstColumn(list, rows);
        return true;
    } catch (const db::DbError &) {
        // Leaving the try block has already destroyed the cursor, so it is not held while the
        // message is open.
        ui::msgBox(QStringLiteral("数据库连接失败，或下拉框的条件为空，请联系系统管理员"),
                   ui::Buttons::Ok, ui::Icon::Information);
        return false;
    }
}

void clsControl::appendFirstColumn(QComboBox &list, db::Cursor &rows)
{
    while (rows.next()) {
        // The test comes before the entry is added, so a null row adds nothing and ends the fill.
        // Rows "A", null, "C" leave just "A" in the list.
        if (rows.isNull(0))
            throw db::DbError::invalidUseOfNull();
        list.addItem(rows.value(0).toString());
    }
}

} // namespace qe::widgets
