#pragma once

#include "FunctionWindow.h"

#include "controls/toolbar/BandBar.h"
#include "platform/runtime/OleDate.h"
#include "platform/widgets/GridColumn.h"

#include <QHash>

class QAbstractButton;
class QTreeWidgetItem;

namespace toolbar {
class BandBar;
}
namespace qe::widgets {
class NodeTree;
}

namespace frame {

// A header field of a document window: a text box or a list, with its label, placed in the
// header's rows and columns. Enter in it moves to the next field when enterMoves is set.
struct HeaderField {
    enum class Kind { Text, List };
    QString name; // the field's object name
    QString label;
    Kind kind = Kind::Text;
    int row = 0;
    int column = 0;
    bool enterMoves = true;
    bool locked = false; // filled by the window only, never typed into
};

// A button under the line grid, enabled only while a document is being edited: it adds a line
// (the window's addLine) or removes the active line without writing anything.
struct LineButton {
    enum class Action { Add, Remove };
    QString name;
    QString caption;
    Action action = Action::Add;
};

// The toolbar a document window carries: twelve buttons with the sign-off steps, or nine.
enum class ToolbarKind { BandBar2, BandBar3 };

// A line grid column: its header, its width in characters, its cell type, locked or typed.
qe::widgets::GridColumn lineColumn(const char *header, double width,
                                   qe::widgets::GridCellType type = qe::widgets::GridCellType::Edit,
                                   bool locked = false);

// What a document window declares for the frame beyond the function window's declaration.
struct DocumentDeclaration {
    WindowDeclaration window;
    QString documentKind; // "非批号请购单": the heading and the month tree's texts
    QString treeName;
    QString gridName;
    QString toolbarName;
    QList<HeaderField> fields;
    QList<qe::widgets::GridColumn> columns;
    QList<LineButton> lineButtons;
    // The buttons the user's rights decide while browsing (Add, Delete, Print...).
    QList<toolbar::Command> rightfulCommands;
    // The refusal kind of the header editor's right check (1 window, 2 report wording).
    qint16 headerEditorKind = 1;
    ToolbarKind toolbarKind = ToolbarKind::BandBar2;
};

// The document window: a header bound to one record, its lines in a grid below it, the
// documents of the last twelve months in a tree on the left, and the toolbar it declares.
// The base builds the form from the declaration and holds the steps every document window
// shares: the month tree with its texts, opening a document by its number, the browsing and
// editing states of fields, grid, line buttons and toolbar, the user's rights kept for the
// return to browsing, and the line grid's checks. Each window writes its handlers from these.
class DocumentWindow : public FunctionWindow {
    Q_OBJECT
public:
    qe::widgets::NodeTree &tree() const { return *m_tree; }
    qe::widgets::Grid &grid() const { return *m_grid; }
    toolbar::BandBar &bar() const { return *m_bar; }
    QWidget *field(const QString &name) const { return m_fields.value(name); }
    QString fieldText(const QString &name) const;
    void setFieldText(const QString &name, const QString &text);
    QAbstractButton *lineButton(const QString &name) const { return m_lineButtons.value(name); }

    // Runs the tree click for the selected node; an error shows its text under the window's
    // caption with the critical icon.
    void TreeviewClick();
    // Shows a stored document for another window: selects its node and runs the tree click.
    // False when the tree lists no document of that number.
    bool openDocument(const QString &number);

    // The toolbar's steps, which the base connects to its buttons (Exit closes the window).
    virtual void AddClick() = 0;
    // A document that changes only line by line has no modify step.
    virtual void UpdateClick() {}
    virtual void SaveClick() = 0;
    virtual void NullClick() = 0;
    virtual void DeleteClick() = 0;
    virtual void PrintClick() = 0;

protected:
    explicit DocumentWindow(DocumentDeclaration declaration, QWidget *parent = nullptr);

    // The window's own tree click, run for a click on any node.
    virtual void treeClick() = 0;
    // The line button that adds a line, with the window's own checks of the last line.
    virtual void addLine() = 0;

    const DocumentDeclaration &document() const { return m_document; }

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
    // The tree holds nothing but its root.
    bool treeIsEmpty() const;
    // The empty tree's root text "无<kind>存在"; Update and Delete go off.
    void showEmptyTree();
    // Selects the first node whose text is the number; nullptr when there is none.
    QTreeWidgetItem *selectDocumentNode(const QString &number);
    // A document's node: its text is a number.
    static bool isDocumentNode(const QTreeWidgetItem *node);
    // The month key (yyyymm) of a month node's text.
    static QString monthOf(const QTreeWidgetItem *monthNode);

    // Browsing: fields locked, the grid selecting rows, line buttons off, the tree usable.
    // Editing: the reverse.
    void setEditing(bool editing);
    // The toolbar while editing: the mask "00000" with only Save and Cancel on.
    void setEditToolbar();
    // The toolbar back to browsing: the mask ended with "00000000", Save and Cancel off and
    // every rightful button as the user's rights read at load say.
    void restoreToolbar();
    // Reads the user's rights for the window into the kept flags and the toolbar; Save,
    // Cancel, Refresh and Query go off.
    void readRights();
    bool hasRight(toolbar::Command command) const;

    // A number as plain digits.
    static QString digits(double number);

    // A question of the window's rules: Yes and No, No the default, the warning icon.
    static bool ask(const QString &question, const QString &title);
    // Empties a line cell, makes it the active cell and gives the grid the focus.
    void ResetCell(int row, int col);
    // Removes the grid's active row; nothing is written.
    void removeActiveRow();
    // A line cell that must not be empty, with the message that says so.
    struct RequiredCell {
        int column;
        QString message;
    };
    // Checks the row's required cells in their order: the first empty one shows its message
    // and becomes the emptied active cell (ResetCell), and the answer is false.
    bool requiredCellsFilled(int row, const QList<RequiredCell> &cells);
    // Enter in the last cell of the last line while the lines are edited: the key that asks
    // for a new line.
    bool isEnterInLastCell(int key) const;
    // A new empty line at the end of the grid, its cell in column col active.
    void appendLine(int col);

private:
    void buildForm();

    DocumentDeclaration m_document;
    qe::widgets::NodeTree *m_tree;
    qe::widgets::Grid *m_grid;
    toolbar::BandBar *m_bar;
    QHash<QString, QWidget *> m_fields;
    QHash<QString, QAbstractButton *> m_lineButtons;
    core::clsSRight m_rights;
};

} // namespace frame
