#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace qe::widgets {
class DateEdit;
}

namespace commonapp {

// One from/to pair of a sales report's parameters: its boxes, label and the column it narrows.
struct ReportRange {
    const char *fromName, *toName;
    QString label;
    QString column;
    bool salesmen = false; // drop-down lists of the salesmen that also take typing
    QString toLabel = QStringLiteral("至"); // the label between the two fields
};

// What a sales report parameter window declares: its parameters, its statement and template.
struct SalesReportDeclaration {
    QString formName;
    QString caption;
    QString dateLabel;  // "下单日期", "出货日期"; empty: the report has no period
    QString dateColumn; // the column the period narrows
    QList<ReportRange> ranges;
    bool productType = false; // the product type list (on E.F_ChildType)
    bool orderStatus = false; // the three options: open, closed or every order (M.F_Status)
    // The statement, each %1 where the filter's conditions (" and ...") go: the detail rows,
    // the group totals and the grand totals are narrowed alike.
    QString statement;
    QString templatePath;
    QString periodText; // the text before the period in the named field "sDate"; empty: none
    qint16 previewMode = 1;
};

// A sales report parameter window: a period, from/to ranges, the product type and the order
// status, composed into one statement (every value bound) whose rows fill the report's
// template in a new preview; the window stays for the next one.
class SalesReportWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    static SalesReportWindow *FrmQueryPorder1();
    static SalesReportWindow *FrmQueryPorder2();
    static SalesReportWindow *FrmQueryPorder4();
    static SalesReportWindow *FrmQueryPorder5();
    static SalesReportWindow *FrmQueryPorder6();

    // The report's statement for the parameters as they stand.
    qe::db::Statement reportStatement() const;
    void cmdprint_Click();

private:
    explicit SalesReportWindow(SalesReportDeclaration declaration);
    void Form_Load() override;

    SalesReportDeclaration m_report;
    qe::widgets::DateEdit *StarDate = nullptr;
    qe::widgets::DateEdit *enddate = nullptr;
    QList<std::pair<QWidget *, QWidget *>> m_ranges;
    QComboBox *cboType = nullptr;
    QRadioButton *optMOrder1 = nullptr, *optMOrder2 = nullptr, *optMOrder3 = nullptr;
};

} // namespace commonapp
