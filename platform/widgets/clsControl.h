#pragma once

class QComboBox;

namespace qe::db {
class Cursor;
struct Statement;
} // namespace qe::db

namespace qe::widgets {

// The list filler of the windows: the lists of combo boxes come from a statement's rows.
class clsControl {
public:
    // Appends the first column of every row, in the order of the rows, to the list, which is
    // not emptied first. Runs on the thread's company connection. Any failure, a null in the
    // first column included, shows "数据库连接失败，或下拉框的条件为空，请联系系统管理员"
    // and keeps the entries added before it. Returns whether every row was added.
    static bool OperatorComBox(QComboBox &list, const db::Statement &statement);
    // The same over rows already selected; throws DbError on a failed fetch or a null.
    static void appendFirstColumn(QComboBox &list, db::Cursor &rows);
};

} // namespace qe::widgets
