#pragma once

#include "app/frame/QueryGridWindow.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/TestDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qe::test {

// Drives a report query window as the user does: dates picked, criteria typed, boxes ticked,
// "执行" pressed, and the result read back by column header.
class ReportWindowDriver {
public:
    explicit ReportWindowDriver(frame::QueryGridWindow &window) : m_window(window) {}

    template <class Widget> Widget *control(const char *name) const
    {
        return m_window.findChild<Widget *>(QString::fromLatin1(name));
    }
    // Dates as "yyyy-MM-dd"; "" leaves a box empty, nullptr leaves it as it is.
    void setDates(const char *from, const char *to = nullptr)
    {
        for (auto [box, text] : {std::pair("txtRqS", from), std::pair("txtRqE", to)})
            if (text) {
                const QDate date = QDate::fromString(QString::fromLatin1(text), u"yyyy-MM-dd");
                control<widgets::DateEdit>(box)->setValue(date.isValid() ? OleDate::fromDate(date)
                                                                         : OleDate());
            }
    }
    void clearBoxes()
    {
        for (QLineEdit *box : m_window.panel().findChildren<QLineEdit *>())
            box->clear();
        for (QCheckBox *box : m_window.panel().findChildren<QCheckBox *>())
            box->setChecked(false);
    }
    void type(const char *box, const QString &text)
    {
        QLineEdit *edit = control<QLineEdit>(box);
        edit->clear();
        edit->insert(text);
    }
    void tick(const char *box) { QTest::mouseClick(control<QCheckBox>(box), Qt::LeftButton); }
    void run() { QTest::mouseClick(control<QPushButton>("cmdok"), Qt::LeftButton); }
    void back() { QTest::mouseClick(control<QPushButton>("cmdquery"), Qt::LeftButton); }

    // The grid's header texts, without the blank each carries.
    QStringList headers() const
    {
        QStringList texts;
        for (int col = 1; col <= m_window.grid().maxCols(); ++col)
            texts << m_window.grid().text(0, col).chopped(1);
        return texts;
    }
    // The result rows, each its cells under the given headers joined by ':', sorted and joined
    // by one blank; the totals row behind them must be empty. No rows: an empty text.
    std::string rows(const QStringList &columns) const
    {
        const widgets::Grid &grid = m_window.grid();
        const QStringList heads = headers();
        QStringList shown;
        if (grid.maxRows() == 0)
            return {};
        for (int row = 1; row < grid.maxRows(); ++row) {
            QStringList cells;
            for (const QString &column : columns)
                cells << grid.text(row, int(heads.indexOf(column)) + 1);
            shown << cells.join(u':');
        }
        for (int col = 1; col <= grid.maxCols(); ++col)
            EXPECT_EQ(grid.text(grid.maxRows(), col), QString()) << "totals row, column " << col;
        shown.sort();
        return shown.join(u' ').toStdString();
    }

private:
    frame::QueryGridWindow &m_window;
};

// Gives user U1 the run right of each code.
inline void grantRunRights(std::initializer_list<const char *> codes)
{
    clearTables({"T_SRight"});
    for (const char *code : codes)
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values "
                               "('U1', '%1', 1)")
                    .arg(QString::fromLatin1(code)));
}

} // namespace qe::test
