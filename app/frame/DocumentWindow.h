#pragma once

#include "CommandTable.h"
#include "FieldBindings.h"
#include "FunctionWindow.h"
#include "GridBinding.h"

#include "controls/toolbar/BandBar.h"

#include <QHash>

class QAbstractButton;
class QBoxLayout;
class QTreeWidgetItem;

namespace qe::widgets {
class NodeTree;
}

namespace frame {

// A header field of a document window: a text box or a list with its label, placed in the
// header's rows and columns and bound to a property of the header record (a property the
// record lacks names a field the window fills itself).
struct HeaderField {
    enum class Kind { Text, List };
    QString name; // the field's object name
    QString label;
    Kind kind = Kind::Text;
    int row = 0;
    int column = 0;
    QString property;
    bool locked = false; // filled by the window only, never typed into
    QList<Check> checks; // run when the field is left

    // Filled by the window only, in every state.
    HeaderField fixed() const;
    HeaderField check(const Check &check) const;
};
HeaderField textField(const QString &name, const QString &label, int row, int column,
                      const QString &property = {});
HeaderField listField(const QString &name, const QString &label, int row, int column,
                      const QString &property = {});

// A button under the line grid, enabled only while a document is being edited: it adds a line
// (addLine) or removes the active line without writing anything.
struct LineButton {
    enum class Action { Add, Remove };
    QString name;
    QString caption;
    Action action = Action::Add;
};

// A line column of buttons ("...") that opens a picker for its row.
ColumnBinding buttonColumn(double width);

// The document windows' tables. Both have Add, Modify, Delete and Print by the user's rights
// while viewing, only Save and Cancel while editing, Query and Refresh never; a document that
// changes only line by line has no Modify (NoModify), and the other form (ShownDocument) has
// Modify and Delete only while a document is shown and keeps Print while editing.
enum class DocumentCommands { Full, NoModify, ShownDocument };
QList<CommandRow> documentCommands(DocumentCommands kind);

// What a document window declares for the frame beyond the function window's declaration.
struct DocumentDeclaration {
    WindowDeclaration window;
    QString documentKind; // "非批号请购单": the heading and the month tree's texts
    QString treeName;
    QString gridName;
    QString toolbarName;
    QList<HeaderField> fields;
    // The line grid's columns bound to the line record, with their checks.
    QList<ColumnBinding> columns;
    QList<LineButton> lineButtons;
    QList<CommandRow> commands;
    // The refusal kind of the header editor's right check (1 window, 2 report wording).
    qint16 headerEditorKind = 1;
    ToolbarKind toolbarKind = ToolbarKind::BandBar2;
    // Enter in a header field moves on to the next field.
    bool enterMovesFields = true;
    // Enter in the last cell of the last line appends a line once the line passes its
    // OnEnterAtEnd checks.
    bool enterAddsLine = false;
    // The rights row read for the toolbar whatever the function catalogue names; empty: the
    // catalogue's code for the window.
    QString rightCode;
    // The rights are read again at every toolbar change, not kept from the load.
    bool rereadsRights = false;
    // What Print opens, after the report right when one is named, else the print window's
    // own right in the function catalogue (refused with the window wording).
    QString printWindow;
    QString printRight;
    // A look-up that completes a stored line's row when it is shown, on the key property's
    // text: what it finds goes into the columns bound to those properties (an unknown key
    // leaves the row as it is).
    QString shownLineKey;
    LookUp shownLineLookUp;
};

// The document window: a header bound to one record, its lines bound to line records in a
// grid below it, the documents of the last twelve months in a tree on the left, and the
// toolbar it declares. The base builds the form from the declaration and holds the steps
// every document window shares: the month tree with its texts, opening a document by its
// number, showing a header and its lines and reading them back, the declared checks of
// fields and cells (a new line only after the last one passes its own), the browsing and
// editing states of fields, grid, line buttons and the command table. Each window writes the
// handlers its rules make its own.
class DocumentWindow : public FunctionWindow {
    Q_OBJECT
public:
    qe::widgets::NodeTree &tree() const { return *m_tree; }
    qe::widgets::Grid &grid() const { return *m_grid; }
    toolbar::BandBar &bar() const { return *m_bar; }
    CommandTable &commands() const { return *m_commands; }
    QWidget *field(const QString &name) const { return m_fields.value(name); }
    QString fieldText(const QString &name) const;
    void setFieldText(const QString &name, const QString &text);
    QAbstractButton *lineButton(const QString &name) const { return m_lineButtons.value(name); }
    WindowMode windowMode() const { return m_mode; }

    // Runs the tree click for the selected node; an error shows its text under the window's
    // caption with the critical icon.
    void TreeviewClick();
    // Shows a stored document for another window: selects its node and runs the tree click.
    // False when the tree lists no document of that number.
    bool openDocument(const QString &number);

    // The toolbar's steps, which the base connects to its commands (Exit closes the window).
    virtual void AddClick() = 0;
    // A document that changes only line by line has no modify step.
    virtual void UpdateClick() {}
    virtual void SaveClick() = 0;
    virtual void NullClick() = 0;
    virtual void DeleteClick() = 0;
    // Opens the declared print window, modeless and in front, when the user may.
    virtual void PrintClick();

protected:
    explicit DocumentWindow(DocumentDeclaration declaration, QWidget *parent = nullptr);

    // A row of the window's own (its sign-off buttons) below the line grid's tab.
    void addBelowLines(QWidget *widget);

    // The window's own tree click, run for a click on any node.
    virtual void treeClick() = 0;
    // The line button that adds a line: a new line once the last one passes its OnAddLine
    // checks (with no lines the header row counts as complete).
    virtual void addLine();

    const DocumentDeclaration &document() const { return m_document; }
    FieldBindings &header() const { return *m_header; }
    GridBinding &lines() const { return *m_lines; }
    // The header's text boxes and the line cells take no more than their tables' columns.
    void limitToTables(const QString &headerTable, const qe::RecordType &headerType,
                       const QString &lineTable, const qe::RecordType &lineType);
    // The lines in the grid, one row each in their order, completed by the declared look-up.
    template <class Line> void showLines(const QList<Line> &records)
    {
        showLineRecords(int(records.size()),
                        [&](int index) -> const qe::Record & { return records[index]; });
    }
    void showLineRecords(int count, const std::function<const qe::Record &(int index)> &at);

    // The month tree: root "最近12个月的<kind>", expanded; one node "yyyy年mm月<kind>" per
    // month that months() gives (yyyymm, newest first), under it that month's numbers from
    // numbersOf(month), added from the last to the first.
    void loadMonthTree(const QStringList &months,
                       const std::function<QStringList(const QString &month)> &numbersOf);
    // The month tree of a document whose header rules list the months of the last twelve
    // (QueryLasted12month, the month key in the number) and each month's headers
    // (QueryMonthItem); numberOf gives a header's number.
    template <class Rules, class Header> void loadMonthTreeOf(double Header::*numberOf)
    {
        Rules headers;
        QList<Header> months;
        headers.QueryLasted12month(months);
        QStringList keys;
        for (const Header &month : months)
            keys.append(digits(month.*numberOf));
        loadMonthTree(keys, [&](const QString &month) {
            QList<Header> documents;
            headers.QueryMonthItem(documents, month.toDouble());
            QStringList numbers;
            for (const Header &d : documents)
                numbers.append(digits(d.*numberOf));
            return numbers;
        });
    }
    // The month tree from one list of the period's numbers, newest first behind a leading
    // placeholder: a month for every change of the first six digits, its numbers under it; the
    // newest number is selected, or the root when there is none.
    void loadMonthTreeFromList(const QList<double> &numbers);
    // The tree holds nothing but its root.
    bool treeIsEmpty() const;
    // The empty tree's root text "无<kind>存在"; Update and Delete go off.
    void showEmptyTree();
    // Selects the first node whose text is the number; nullptr when there is none.
    QTreeWidgetItem *selectDocumentNode(const QString &number);
    // A document's node: its text is a number.
    static bool isDocumentNode(const QTreeWidgetItem *node);

    // Browsing: fields locked, the grid selecting rows, line buttons off, the tree usable.
    // Editing: the reverse.
    void setEditing(bool editing);
    // The commands as the table gives them for the window's mode; showsDocument decides the
    // states that need a document shown.
    void refreshCommands(bool showsDocument = true);
    // Into a mode: fields, grid and line buttons editing or not, and the mode's commands.
    void setMode(WindowMode mode, bool showsDocument = true);
    // Reads the user's rights row for the window, kept for the toolbar.
    void readRights();

    // A number as plain digits.
    static QString digits(double number);
    // A question of the window's rules: Yes and No, No the default, the warning icon.
    static bool ask(const QString &question, const QString &title);
    // Reads a row into its line record after the row's save checks; false when one failed.
    bool readLine(int row, qe::Record &line);
    // Every row into a line record, as readLine reads it; false at the first that fails.
    template <class Line> bool readLines(QList<Line> &records)
    {
        records.resize(lineCount());
        for (int row = 1; row <= records.size(); ++row)
            if (!readLine(row, records[row - 1]))
                return false;
        return true;
    }
    int lineCount() const;

    WindowMode m_mode = WindowMode::Viewing;

private:
    void buildForm();
    // Removes the grid's active row; nothing is written.
    void removeActiveRow();
    // A new empty line at the end of the grid, the cursor on its first cell.
    void appendLine();
    void rightsStep();
    // Fills a shown line's row with what the declared look-up finds for it.
    void completeRow(int row);
    // Enter in the last cell of the last line while the lines are edited.
    void lastCellEnter(int key);

    DocumentDeclaration m_document;
    qe::widgets::NodeTree *m_tree;
    qe::widgets::Grid *m_grid;
    toolbar::BandBar *m_bar;
    QHash<QString, QWidget *> m_fields;
    QHash<QString, QAbstractButton *> m_lineButtons;
    FieldBindings *m_header = nullptr;
    GridBinding *m_lines;
    CommandTable *m_commands;
    QBoxLayout *m_right = nullptr;
    core::clsSRight m_rights;
};

} // namespace frame
