#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"

#include <QDate>

class QComboBox;
class QLineEdit;

namespace qe::widgets {
class DateEdit;
}

namespace stockapp {

// The stock in and out of items over a period: the opening quantity from each item's last
// count before the period and the movements after it, the period's in and out, and the
// closing quantity. The detail ("物料入出库明细表") lists every movement; the summary
// ("物料入出库总表") one line per item, narrowed by item type as well.
class StockMovementReport : public frame::FunctionWindow {
    Q_OBJECT
public:
    enum class Kind { Detail, Summary };
    explicit StockMovementReport(Kind kind, QWidget *parent = nullptr);

    // The report's statement over the period from..to (both days included).
    qe::db::Statement reportStatement(const QDate &from, const QDate &to) const;
    void cmdprint_Click();
    qe::widgets::DateEdit &startDate() const { return *m_start; }
    qe::widgets::DateEdit &endDate() const { return *m_end; }

protected:
    void Form_Load() override;

private:
    Kind m_kind;
    QLineEdit *m_first;
    QLineEdit *m_last;
    qe::widgets::DateEdit *m_start;
    qe::widgets::DateEdit *m_end;
    QComboBox *m_type = nullptr;
};

} // namespace stockapp
