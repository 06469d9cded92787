#pragma once

#include "app/frame/FunctionWindow.h"
#include "app/frame/GridBinding.h"
#include "platform/db/Statement.h"

#include <QFrame>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace frame {
class StatementGrid;
}

namespace priceapp {

// One criterion of the panel: a text box, or a list chosen from (never typed into).
struct Criterion {
    QString name;
    QString caption;
    bool list = false;
};

// The criteria panel of a query window: a row per criterion, its label on the left, and the
// panel's two buttons side by side below them. It stands over the window's grid, centred. Its
// size is the one designed, in twips; none: what its rows take.
class CriteriaPanel : public QFrame {
    Q_OBJECT
public:
    CriteriaPanel(const QList<Criterion> &criteria, std::pair<QString, QString> run,
                  std::pair<QString, QString> leave, QWidget &window, QSize designSize = {});

    QPushButton &runButton() const { return *m_run; }
    QPushButton &leaveButton() const { return *m_leave; }
    QLineEdit &text(const QString &name) const;
    QComboBox &list(const QString &name) const;
    // A criterion's text, trimmed.
    QString criterion(const QString &name) const;
    // In the middle of the window, in front of what it covers.
    void placeCentred();

private:
    QPushButton *m_run;
    QPushButton *m_leave;
};

// What a parameter query window declares beyond the function window: its criteria, whether
// it runs at load (without ever showing its panel), whether "查询" below the grid brings the
// panel back, and the columns it is designed with (none: the result heads the grid).
struct ParameterQueryDeclaration {
    frame::WindowDeclaration window;
    QList<Criterion> criteria;
    bool runsAtLoad = false;
    bool asksAgain = false;
    QStringList headers;
};

// A read-only query over one result grid: a criteria panel centred over the grid, "执行"
// building the window's statement from it (every value bound) and filling the grid with the
// result and one empty row, then hiding the panel; "取消" closes the window. A statement that
// fails leaves the grid as it was, without a message. A header double-click on the empty grid
// opens the header editor.
class ParameterQueryWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    qe::widgets::Grid &spdsql() const { return *m_grid; }
    CriteriaPanel &Picture1() const { return *m_panel; }
    frame::StatementGrid &results() const { return *m_results; }
    QLineEdit &text(const QString &name) const { return m_panel->text(name); }
    QComboBox &list(const QString &name) const { return m_panel->list(name); }

    void cmdok_Click();
    void cmdexit_Click();
    void cmdcx_Click();

Q_SIGNALS:
    // A run has ended (its rows shown, or its statement failed).
    void filled();

protected:
    explicit ParameterQueryWindow(ParameterQueryDeclaration declaration, QWidget *parent = nullptr);

    void Form_Load() override;
    void resizeEvent(QResizeEvent *event) override;
    // The window's statement for the criteria as they stand; none after a refusal it has said.
    virtual std::optional<qe::db::Statement> statement() = 0;
    QString criterion(const QString &name) const { return m_panel->criterion(name); }

private:
    ParameterQueryDeclaration m_query;
    qe::widgets::Grid *m_grid;
    CriteriaPanel *m_panel;
    QPushButton *m_again = nullptr;
    frame::StatementGrid *m_results;
};

// A read-only window of two lists: a pop-up criteria panel ("查询" shows it) fills the upper
// list, and a click on one of its rows fills the lower list with what belongs to that row.
// "取消" closes the window; a header double-click on an empty list opens the header editor.
class TwoListQueryWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    struct List {
        QString name;
        QString caption;
        QList<frame::ColumnBinding> columns;
        // The list's size as designed, in twips; empty: the size the window opens with. The
        // layout is fixed: the lists keep their sizes however the window is resized.
        QSize designSize;
    };

    qe::widgets::Grid &gridOibt() const { return *m_upper; }
    qe::widgets::Grid &gridIbt1() const { return *m_lower; }
    CriteriaPanel &Picture1() const { return *m_panel; }

    void cmdquery_Click();
    // Runs the query of the criteria typed into the upper list and hides the panel.
    virtual void cmdchaxun_Click() = 0;
    // The lower list for a data row of the upper one.
    virtual void gridOibt_Click(int row) = 0;

protected:
    // The criteria panel has its designed size (twips) where one is given. The layout is fixed:
    // the panel stays where "查询" placed it however the window is resized.
    TwoListQueryWindow(frame::WindowDeclaration window, const QList<Criterion> &criteria,
                       std::pair<QString, QString> leave, List upper, List lower,
                       QWidget *parent = nullptr, QSize panelSize = {});

    frame::GridBinding &upperColumns() const { return *m_upperColumns; }
    frame::GridBinding &lowerColumns() const { return *m_lowerColumns; }
    // Shows records in a list, one row each, in their order, the columns widened to them
    // where the list declares it.
    template <class R>
    void fill(qe::widgets::Grid &grid, frame::GridBinding &columns, const QList<R> &rows)
    {
        fillRows(grid, int(rows.size()), [&](int row) { columns.showRow(row, rows[row - 1]); });
    }
    // The list takes that many rows, each shown by `show`, its columns then widened to them
    // where it declares so.
    void fillRows(qe::widgets::Grid &grid, int count, const std::function<void(int row)> &show);

private:
    qe::widgets::Grid *m_upper;
    qe::widgets::Grid *m_lower;
    frame::GridBinding *m_upperColumns;
    frame::GridBinding *m_lowerColumns;
    CriteriaPanel *m_panel;
};

// The serial grid layout with every column shown and none typed into: the serial rows a
// query window lists.
QList<frame::ColumnBinding> shownSerialColumns();

} // namespace priceapp
