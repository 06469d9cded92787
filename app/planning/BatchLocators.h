#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"
#include "platform/widgets/GridColumn.h"

#include <QLineEdit>
#include <QPointer>

namespace qe::widgets {
class Grid;
class NodeTree;
} // namespace qe::widgets

namespace planapp {

// A window that shows the order batch another window picks in its tree.
class BatchShowing {
public:
    // Selects the batch's node and shows it; false when the tree does not list it.
    bool showBatchNode(const QString &batch);
    // Shows the batch of the node selected in the tree.
    virtual void TreeviewClick() = 0;

protected:
    ~BatchShowing() = default;
    virtual qe::widgets::NodeTree &batchTree() const = 0;
    // Gives the tree the focus and selects the batch's node; false when the tree does not
    // list it.
    bool selectBatchNode(const QString &batch);
};

// What a batch locator declares: its names, its filter boxes (name, caption, row, column) and
// the result grid's columns.
struct LocatorDeclaration {
    frame::WindowDeclaration window;
    QString gridName;
    QList<std::tuple<QString, QString, int, int>> boxes;
    QList<qe::widgets::GridColumn> columns;
    QString queryButton, queryCaption, okButton, okCaption, cancelButton, cancelCaption;
    bool centredAfterQuery = false; // the window stands in the middle of the screen after a query
    bool shadesOddRows = false;     // every odd result row is light grey
    bool closesWithoutRow = false;  // choosing with no row active closes the window too
    bool rowDoubleClickChooses = true; // a double-click on a result row chooses it
    // A batch that the caller's tree does not list shows the caller's own selection again.
    bool unlistedShowsOwnAgain = false;
    shell::ErrorBox queryErrorBox;  // where the query shows an error (empty title: the caption)
};

// The small search window of a batch window: filter boxes, a query into a grid of rows whose
// first column is the batch number, and a choice that shows that batch in the window that
// opened it and closes. Each locator gives its statement from the boxes.
class BatchLocator : public frame::FunctionWindow {
    Q_OBJECT
public:
    QLineEdit &box(const QString &name) const { return *findChild<QLineEdit *>(name); }
    qe::widgets::Grid &grid() const { return *m_grid; }

    void query();
    void choose();

    // Opens the locator of that class name for the batch window, modeless and in front, the
    // window given to it before it loads; nullptr when it cannot be opened.
    static BatchLocator *openFor(QWidget &caller, const QString &name);

protected:
    BatchLocator(LocatorDeclaration declaration, QWidget *parent);
    void Form_Load() override;
    virtual qe::db::Statement statement() const = 0;

private:
    LocatorDeclaration m_locator;
    qe::widgets::Grid *m_grid;
    QPointer<QWidget> m_caller; // the batch window (a BatchShowing) that opened the locator
};

// "定位查询—物料需求计划": the material plans of a range of batches and products.
class frmLocaltionPMrp : public BatchLocator {
    Q_OBJECT
public:
    explicit frmLocaltionPMrp(QWidget *parent = nullptr);

protected:
    qe::db::Statement statement() const override;
};

// "公用-订单需求表-定位查询": the order requirements of an order, a date, a customer, a
// product and a range of batches.
class frmPOrderQuery : public BatchLocator {
    Q_OBJECT
public:
    explicit frmPOrderQuery(QWidget *parent = nullptr);

protected:
    qe::db::Statement statement() const override;
};

} // namespace planapp
