/*
 * Builds the column bindings of the serial number grids from one fixed table, which also answers
 * which property a grid column shows. The caller's two choices vary the result: one decides which
 * columns are locked or hidden, the other whether dates get date cells. A first pass makes a
 * binding per table entry in table order; later steps then reach the date and status columns by
 * their position.
 */
#include "SerialGrid.h"

#include <QDate>

namespace frame {

namespace {

struct SerialColumnSpec {
    const char *header;
    const char *property;
    bool locked;
    bool zeroWidth;
};

// The order here is the grid's column order, and positions counted from 1 are used elsewhere:
// LineNumCol, StatusCol and SerialDateColumns must follow when an entry is inserted, moved or
// removed.
const SerialColumnSpec SerialColumnTable[] = {{"系统编号", "SysSerial", true, false},
                                              {"行号", "LineNum", true, false},
                                              {"批次编号", "Batchnum", false, false},
                                              {"序列号", "IntrSerial", false, false},
                                              {"批号", "BatchId", false, false},
                                              {"制造商序列号", "SuppSerial", false, false},
                                              {"物料编码", "ItemCode", false, false},
                                              {"物料名称", "ItemName", true, false},
                                              {"物料类型", "ItemType", true, false},
                                              {"仓库代码", "WhsCode", false, false},
                                              {"仓库名称", "WhsName", true, false},
                                              {"数量", "Quantity", false, false},
                                              {"伙伴代码", "CardCode", false, false},
                                              {"伙伴名称", "CardName", true, false},
                                              {"地点", "Located", false, false},
                                              {"备注", "Remark", false, false},
                                              {"制造商保修开始日期", "GrntStart", false, false},
                                              {"制造商保修结束日期", "GrntExp", false, false},
                                              {"状态", "Status", false, false},
                                              {"方向", "Direction", false, true},
                                              {"创建日期", "CreateDate", false, false},
                                              {"制造日期", "PrdDate", false, false},
                                              {"准入日期", "Indate", false, false},
                                              {"过期日期", "ExpDate", false, false},
                                              {"过帐日期", "DocDate", false, false},
                                              {"基本单据类型", "BaseType", true, false},
                                              {"基本单据代码", "BaseEntry", true, false},
                                              {"基本单据编号", "BaseNum", false, true},
                                              {"基本单据行号", "BaseLinNum", false, true},
                                              {"生产线别", "RowFree1", false, false},
                                              {"等级", "RowFree2", false, false},
                                              {"类型", "RowFree3", false, false},
                                              {"规格", "RowFree4", false, false},
                                              {"型号", "RowFree5", false, false},
                                              {"属性6", "RowFree6", false, false},
                                              {"属性7", "RowFree7", false, false},
                                              {"属性8", "RowFree8", false, false},
                                              {"属性9", "RowFree9", false, false},
                                              {"属性10", "RowFree10", false, false}};

constexpr int LineNumCol = 2;
constexpr int StatusCol = 19;

} // namespace

// Grid columns count from 1 and table entries from 0, so column 4 reads entry 3, IntrSerial. The
// column must lie between 1 and 39.
QString serialProperty(int col)
{
    return QString::fromLatin1(SerialColumnTable[col - 1].property);
}

QList<ColumnBinding> serialColumns(SerialDates dates, SerialLocks locks)
{
    const bool designed = locks == SerialLocks::Designed;
    // Direction, BaseNum and BaseLinNum are hidden under Designed and KeysOnlyBaseHidden; other
    // lock choices show them.
    const bool hidesDesigned = designed || locks == SerialLocks::KeysOnlyBaseHidden;
    // The leading columns that address a stored row stay locked in every design.
    const int keyColumns = locks == SerialLocks::SystemNumber ? 1 : LineNumCol;
    QList<ColumnBinding> columns;
    for (const SerialColumnSpec &spec : SerialColumnTable) {
        ColumnBinding c =
            column(QString::fromLatin1(spec.property), QString::fromUtf8(spec.header), 9);
        // Before the append, columns.size() is the current entry's index from 0. With keyColumns
        // at 2, SysSerial (0) and LineNum (1) stay locked, while ItemName (7) is locked only in
        // the designed layout.
        c.design.locked = spec.locked && (designed || columns.size() < keyColumns);
        c.design.hidden = spec.zeroWidth && hidesDesigned;
        columns.append(c);
    }
    // The serial grids show every date as it is stored, the empty date as 1899-12-30.
    for (const int date : SerialDateColumns) {
        // The date positions count from 1, hence the subtraction; every entry must be within the
        // table.
        ColumnBinding &c = columns[date - 1];
        c = c.emptyDateShown();
        if (dates == SerialDates::DateCells)
            c = c.dates(QDate(1990, 1, 1), QDate(2100, 12, 31));
    }
    // Status becomes a choice of two texts, which must stay the same as those serialStatusText
    // returns, or a shown status would match no item.
    ColumnBinding &status = columns[StatusCol - 1];
    status = status.type(qe::widgets::GridCellType::ComboBox);
    status.design.format.items = {QStringLiteral("open"), QStringLiteral("close")};
    return columns;
}

// Only 1 reads as open; any other number, 0 included, reads as close.
QString serialStatusText(int status)
{
    return status == 1 ? QStringLiteral("open") : QStringLiteral("close");
}

} // namespace frame
