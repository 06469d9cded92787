#include "SetupGridWindow.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Trap.h"
#include "platform/widgets/Grid.h"

namespace setupapp {

using frame::WindowMode;

frame::MasterGridDeclaration setupGrid(const QString &name, const QString &caption,
                                       const QString &logCode, const QString &gridName,
                                       const QString &toolbarName,
                                       QList<frame::ColumnBinding> columns)
{
    return {
        .window = {.formName = name,
                   .caption = caption,
                   .logCode = logCode,
                   .loadsGridLayouts = true,
                   // A function catalogue without rows ends the rights step with the buttons'
                   // rights as the last step over the catalogue read them.
                   .emptyCatalogueKeepsToolbar = true},
        .gridName = gridName,
        .toolbarName = toolbarName,
        .columns = std::move(columns),
        .keyFirst = QStringLiteral("不能为空，请填写完整才可以输入下一行记录"),
        // Add over a last row without key only says so: the grid stays viewing.
        .keyFirstLeavesGrid = true,
        .deleteQuestion = QStringLiteral("您确实需要删除%1的记录吗？"),
        .addRefused = frame::AddRefused::NotAdded,
        .editCommandsOnActivation = true,
        // Add leaves the cursor where it is: the first click in the grid takes the clerk to
        // the new row.
        .addMovesCursor = false,
    };
}

frame::ColumnBinding key(const QString &property, const QString &header, double width,
                         const QString &duplicate, KeyRequired how)
{
    const frame::ColumnBinding key =
        frame::column(property, header, width).asKey().check(frame::Check::unique(duplicate));
    if (how == KeyRequired::Trimmed)
        return key.check(frame::Check::required(Incomplete));
    return key.check(frame::Check::required(Incomplete).asTyped().whenAdding())
        .check(frame::Check::required(Incomplete).whenModifying());
}

frame::ColumnBinding required(const QString &property, const QString &header, double width)
{
    return frame::column(property, header, width).check(frame::Check::required(Incomplete));
}

SetupGridWindow::SetupGridWindow(SetupGridDeclaration declaration,
                                 std::unique_ptr<frame::RecordSource> source, QWidget *parent)
    : MasterGridWindow(declaration.master, std::move(source), parent),
      m_setup(std::move(declaration))
{
    handle(&grid(), &qe::widgets::Grid::keyDown,
           [this](int key, Qt::KeyboardModifiers) { gridKeyDown(key); });
}

void SetupGridWindow::Form_Load()
{
    // Each list is read once per opening; one that fails says so and the load goes on.
    for (const ColumnList &list : m_setup.lists)
        trapped([&] {
            qe::widgets::GridCellFormat format = grid().column(list.column).format;
            format.items.append(list.items());
            grid().setColumnFormat(list.column, format);
        });
    MasterGridWindow::Form_Load();
}

void SetupGridWindow::gridKeyDown(int key)
{
    auto &g = grid();
    const int row = g.activeRow();
    // Only while the grid is editing: an Add refused over a row without key leaves it viewing.
    if (!enterOnLastCell(key))
        return;
    if (windowMode() == WindowMode::Adding)
        m_cancelUndoes = WindowMode::Adding;
    for (const EnterCheck &check : m_setup.enterChecks) {
        const QString text = g.text(row, check.column);
        if ((check.trimmed ? text.trimmed() : text).isEmpty()) {
            say(check.message);
            return;
        }
    }
    // The next row is open for typing while the completed one is written.
    std::unique_ptr<qe::Record> record = enteredRecordOf(row);
    appendEnteredRow();
    if (source().add(*record) == 1) {
        keepShown(row, *record);
        return;
    }
    g.setMaxRows(g.maxRows() - 1);
    const int keyCol = columns().keyColumn();
    g.setText(row, keyCol, QString());
    frame::returnToCell(g, row, keyCol);
}

std::unique_ptr<qe::Record> SetupGridWindow::enteredRecordOf(int row) const
{
    std::unique_ptr<qe::Record> record = source().blank();
    columns().readRow(row, *record, frame::ReadAs::Typed);
    if (m_setup.enterCompletes)
        m_setup.enterCompletes(*record);
    return record;
}

void SetupGridWindow::DeleteClick()
{
    if (!m_setup.deleteRefused.isEmpty()) {
        say(m_setup.deleteRefused);
        return;
    }
    if (m_setup.inUse && m_setup.inUse->beforeViewing && rowInUse(grid().activeRow()))
        return;
    MasterGridWindow::DeleteClick();
    // Also a new row that an activation let Delete reach.
    dropLoneRowWithoutKey(m_setup.loneKeyTrimmed);
}

bool SetupGridWindow::deleteRefusedAt(int row)
{
    if (m_setup.inUse && !m_setup.inUse->beforeViewing && rowInUse(row))
        return true;
    return MasterGridWindow::deleteRefusedAt(row);
}

bool SetupGridWindow::rowInUse(int row) const
{
    if (!m_setup.inUse || row < 1 || row > grid().maxRows())
        return false;
    const InUse &use = *m_setup.inUse;
    const QString key = grid().text(row, use.column).trimmed();
    QVariantList values;
    for (qsizetype i = use.statement.count(u'?'); i > 0; --i)
        values.append(key);
    try {
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec({use.statement, values});
        if (!rows.next())
            return false;
    } catch (const qe::db::DbError &e) {
        if (!use.failedMeansUnused)
            throw;
        qe::db::report(qe::db::Trap::plain(), e);
        return false;
    }
    say(use.message);
    return true;
}

} // namespace setupapp
