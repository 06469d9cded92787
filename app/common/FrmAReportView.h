#pragma once

#include "app/frame/FunctionWindow.h"

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace frame {
class StatementGrid;
}

namespace commonapp {

// The runner of a user's own SQL report (t_sqlreport): it reads the report's SQL by its name,
// puts the user's identifier where the text says "[?USERID]", asks for the values of its
// "[%name]" parameters in fields built from the text, runs it and shows whatever rows and
// columns it returns. A header double-click sorts the rows; Ctrl with the left button in the
// last row totals a column. Every opening is a window of its own.
class FrmAReportView : public frame::FunctionWindow {
    Q_OBJECT
    Q_PROPERTY(QString StrSql READ StrSql WRITE setStrSql)
public:
    explicit FrmAReportView(QWidget *parent = nullptr);

    // The report's name; setting it on an opened window loads that report.
    const QString &StrSql() const { return m_name; }
    void setStrSql(const QString &name);

    // The working SQL text, held in the box txtSql behind the grid: the report's SQL with the
    // user and, after "执行", the values in.
    QString workingSql() const;
    // The parameter fields, in the order of their markers' first occurrence.
    QList<QLineEdit *> parameterFields() const { return m_fields; }
    QFrame &Picture1() const { return *m_panel; }
    qe::widgets::Grid &spdsql() const;
    frame::StatementGrid &results() const { return *m_results; }

    void cmdok_Click();
    void cmdquery_Click();
    // Puts every field's value into the working text, as data: quotes and backslashes
    // doubled, and quoted unless the marker stands inside a quoted string already.
    void THControl();
    // True when a parameter field already carries the marker (one field a parameter).
    bool FindControl(const QString &dataField) const;

Q_SIGNALS:
    void runEnded();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load() override;
    void loadReport();
    void BuildParameterFields();
    void RunReport();

    QString m_name;
    bool m_loaded = false;
    QFrame *m_panel;
    QPushButton *m_run, *m_exit, *m_query;
    QList<QLineEdit *> m_fields;
    frame::StatementGrid *m_results;
    QPlainTextEdit *m_txtSql;
    // The result grid's columns as the window is made, which "查询" starts from again.
    int m_designColumns = 0;
};

} // namespace commonapp
