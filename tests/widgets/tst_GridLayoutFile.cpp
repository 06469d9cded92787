/*
 * Checks that a grid's layout, and optionally its rows, survive being written to disk and read
 * back. Most tests design a grid with designLines, change it, save it to the fixture's path and
 * load that file into a second grid, whose getters are compared with the first grid or with
 * literals. Grid calls count columns and rows from 1, with 0 for the headers, while the Qt view
 * and model calls count from 0, so grid column 2 is section 1. Other tests cover loads and saves
 * that must answer false, and the path a layout is kept under.
 */
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"

#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using qe::widgets::Grid;
using qe::widgets::GridCellFormat;
using qe::widgets::GridCellType;
using qe::widgets::GridColumn;

namespace {

// The built-in layout of a small line grid: a code, a quantity, a place list, a tick.
void designLines(Grid &grid)
{
    grid.setMaxCols(4);
    const QStringList headers = {u"物料编号"_s, u"数量"_s, u"库位"_s, u"确认"_s};
    // Row 0 holds the headers, so grid column 2 takes headers.at(1).
    for (int col = 1; col <= 4; ++col)
        grid.setText(0, col, headers.at(col - 1));
    GridCellFormat quantity;
    quantity.type = GridCellType::Float;
    quantity.minimum = 0;
    quantity.decimals = 3;
    grid.setColumnFormat(2, quantity);
    // The final true lets a user type a place that is not in the list; the first test relies on it
    // when it enters a third place.
    grid.setColumnList(3, {u"A区"_s, u"B区"_s}, true);
    GridCellFormat tick;
    tick.type = GridCellType::CheckBox;
    grid.setColumnFormat(4, tick);
    grid.setColWidth(1, 12.5);
}

// GoogleTest builds a new fixture for each test, so no test sees a layout saved by another, and
// QTemporaryDir removes the folder afterwards.
struct GridLayoutFileTest : ::testing::Test {
    QTemporaryDir folder;
    // Must stay declared after folder: members are initialised in declaration order and this one
    // calls folder.filePath.
    QString path = folder.filePath(u"frmWOutback_grdWoutbacki.ss2"_s);
};

TEST_F(GridLayoutFileTest, ASavedLayoutComesBackWithItsRenamedBoldHiddenColumn)
{
    Grid saved;
    designLines(saved);
    saved.setText(0, 2, u"出库数量"_s);
    saved.setBold(0, 2, true);
    saved.setItalic(0, 3, true);
    saved.setColHidden(2, true);
    saved.setColumnLocked(1, true);
    saved.setBackColor(0, 1, QColor(255, 255, 192));
    saved.setMaxRows(0); // a layout is saved without rows
    ASSERT_TRUE(saved.SaveToFile(path));

    Grid loaded;
    // The size differs from the saved one on purpose: 2 columns must grow to 4 and 5 rows must
    // drop to 0, so neither count can pass by being left alone.
    loaded.setMaxCols(2);
    loaded.setMaxRows(5);
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(loaded.maxCols(), 4);
    EXPECT_EQ(loaded.maxRows(), 0);
    EXPECT_EQ(loaded.text(0, 2), u"出库数量"_s);
    EXPECT_TRUE(loaded.column(2).hidden);
    // The line above reads the stored flag; this one asks the view, at index 1 for grid column 2,
    // whether the column is really hidden.
    EXPECT_TRUE(loaded.isColumnHidden(1));
    EXPECT_TRUE(loaded.cells().headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(loaded.cells().headerData(2, Qt::Horizontal, Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(loaded.cells().cell(0, 1).looks.backColor, QColor(255, 255, 192));
    EXPECT_DOUBLE_EQ(loaded.colWidth(1), 12.5);
    EXPECT_TRUE(loaded.column(1).locked);
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(loaded.column(col).format, saved.column(col).format) << col;

    // The formats work as designed: a quantity keeps three decimals, the list takes typing.
    loaded.setMaxRows(1);
    // Model index (0, 1) is grid cell (1, 2), which exists only because a row was added after the
    // load. The typed 2.5 is stored as 2.500.
    EXPECT_TRUE(loaded.cells().setData(loaded.cells().index(0, 1), u"2.5"_s, Qt::EditRole));
    EXPECT_EQ(loaded.text(1, 2), u"2.500"_s);
    EXPECT_TRUE(loaded.cells().setData(loaded.cells().index(0, 2), u"C区"_s, Qt::EditRole));
}

TEST_F(GridLayoutFileTest, RowsAndCellTypesAreSavedUnlessTheLayoutAlone)
{
    Grid saved;
    designLines(saved);
    saved.setMaxRows(2);
    saved.setText(1, 1, u"M-001"_s);
    saved.setText(2, 2, u"4.000"_s);
    saved.setCellList(2, 3, {u"C区"_s});
    saved.setCellLocked(2, 1, true);
    // Starts from the column's present format so that only retypingChanges differs and the check
    // box type is kept.
    GridCellFormat stamping = saved.column(4).format;
    stamping.retypingChanges = true;
    saved.setColumnFormat(4, stamping);
    ASSERT_TRUE(saved.SaveToFile(path));

    Grid loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(loaded.maxRows(), 2);
    EXPECT_EQ(loaded.text(1, 1), u"M-001"_s);
    EXPECT_EQ(loaded.text(2, 2), u"4.000"_s);
    // The cell's own one-item list must win over the column's two places.
    EXPECT_EQ(loaded.cells().formatAt(2, 3).items, QStringList{u"C区"_s});
    EXPECT_TRUE(loaded.isCellLocked(2, 1));
    EXPECT_TRUE(loaded.column(4).format.retypingChanges);
    EXPECT_FALSE(loaded.column(3).format.retypingChanges);

    // Data only: the rows come back into the layout the grid already has.
    ASSERT_TRUE(saved.SaveToFile(path, true));
    // Reads the data-only save, which replaced the full one at the same path. The header set here
    // differs from the saved one, so it would be overwritten if the layout were loaded too.
    Grid other;
    other.setMaxCols(4);
    other.setText(0, 1, u"自己的标题"_s);
    ASSERT_TRUE(other.LoadFromFile(path));
    EXPECT_EQ(other.text(0, 1), u"自己的标题"_s);
    EXPECT_EQ(other.text(1, 1), u"M-001"_s);
}

TEST_F(GridLayoutFileTest, AMissingOrUnreadableFileLeavesTheBuiltInLayout)
{
    // The cases run from no file, through bytes that do not parse, to valid JSON with a wrong
    // format name, version, column or cell. The last one names column 5 while declaring no
    // columns.
    const QList<std::pair<const char *, QByteArray>> files = {
        {"missing", {}},
        {"not JSON", "\xff\xfe binary garbage"},
        {"truncated", R"({"format":"QuennickGrid","version":1,"columns":[{"header":"x")"},
        {"another format", R"({"format":"Other","version":1,"columns":[]})"},
        {"a later version", R"({"format":"QuennickGrid","version":99,"columns":[]})"},
        {"unknown cell type",
         R"({"format":"QuennickGrid","version":1,"columns":[{"format":{"type":"formula"}}]})"},
        {"a column that is not an object",
         R"({"format":"QuennickGrid","version":1,"columns":[3]})"},
        {"a cell outside the columns",
         R"({"format":"QuennickGrid","version":1,"columns":[],"cells":[{"row":1,"col":5}]})"},
    };
    for (const auto &[what, content] : files) {
        // Null content stands for a missing file; an empty but non-null array would instead write
        // an empty file. The QFile closes at the end of this block, so the bytes are on disk
        // before the load.
        if (!content.isNull()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        } else {
            QFile::remove(path);
        }
        Grid grid;
        designLines(grid);
        grid.setMaxRows(1);
        grid.setText(1, 1, u"M-001"_s);
        EXPECT_FALSE(grid.LoadFromFile(path)) << what;
        // A refused load must change nothing, so size, header, data and width are each compared
        // with what was set before it.
        EXPECT_EQ(grid.maxCols(), 4) << what;
        EXPECT_EQ(grid.maxRows(), 1) << what;
        EXPECT_EQ(grid.text(0, 1), u"物料编号"_s) << what;
        EXPECT_EQ(grid.text(1, 1), u"M-001"_s) << what;
        EXPECT_DOUBLE_EQ(grid.colWidth(1), 12.5) << what;
    }
}

// A width the user dragged is kept in the layout and comes back to the pixel, however narrow
// or wide: the width stored is the text's room and the cell's margins are added on the way back.
TEST_F(GridLayoutFileTest, AWidthTheUserDraggedComesBackToThePixel)
{
    for (const int pixels : {40, 97, 233}) {
        SCOPED_TRACE(pixels);
        Grid saved;
        designLines(saved);
        // The quantity column, dragged to its new width.
        saved.horizontalHeader()->resizeSection(1, pixels);
        // Confirms that the header accepted the width; if it had been limited, the comparison
        // after loading would prove nothing.
        ASSERT_EQ(saved.columnWidth(1), pixels);
        ASSERT_TRUE(saved.SaveToFile(path));

        Grid loaded;
        ASSERT_TRUE(loaded.LoadFromFile(path));
        EXPECT_DOUBLE_EQ(loaded.colWidth(2), saved.colWidth(2));
        EXPECT_EQ(loaded.columnWidth(1), pixels);
        EXPECT_DOUBLE_EQ(loaded.colWidth(1), 12.5) << "the code keeps its designed width";
    }
}

// The corner's text and looks and hidden row headers are kept with the layout; a layout saved
// without them leaves the grid's own.
TEST_F(GridLayoutFileTest, TheCornerAndHiddenRowHeadersComeBack)
{
    Grid saved;
    designLines(saved);
    ASSERT_TRUE(saved.SaveToFile(path));
    Grid plain;
    plain.setText(0, 0, u"序"_s);
    ASSERT_TRUE(plain.LoadFromFile(path));
    // The file was saved before any corner text was set, so the loading grid keeps its own.
    EXPECT_EQ(plain.text(0, 0), u"序"_s);
    EXPECT_FALSE(plain.cells().rowHeaderColumn().hidden);

    saved.setText(0, 0, u"行号"_s);
    saved.setItalic(0, 0, true);
    saved.setColHidden(0, true);
    ASSERT_TRUE(saved.SaveToFile(path));
    Grid loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(loaded.text(0, 0), u"行号"_s);
    // The italic setting is optional, and one that was never set counts as false here.
    EXPECT_TRUE(loaded.cells().cell(0, 0).looks.italic.value_or(false));
    EXPECT_TRUE(loaded.cells().rowHeaderColumn().hidden);
    EXPECT_TRUE(loaded.verticalHeader()->isHidden());
    EXPECT_EQ(loaded.text(0, 1), u"物料编号"_s);
}

TEST_F(GridLayoutFileTest, TheLayoutPathIsTheWindowAndGridNameUnderSpreadTab)
{
    EXPECT_EQ(Grid::layoutPath(u"/opt/qe/Reports"_s, u"frmBOrder"_s, u"gridBOrder"_s),
              u"/opt/qe/Reports/SpreadTab/frmBOrder_gridBOrder.ss2"_s);
}

TEST_F(GridLayoutFileTest, SavingIntoAFolderThatDoesNotExistAnswersFalse)
{
    Grid grid;
    designLines(grid);
    // Neither SpreadTab nor none exists in the new temporary folder, and saving is expected to
    // fail rather than create them.
    EXPECT_FALSE(grid.SaveToFile(folder.filePath(u"SpreadTab/none/x.ss2"_s)));
}

} // namespace
