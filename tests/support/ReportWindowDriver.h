#pragma once

#include "app/frame/QueryGridWindow.h"
#include "app/shell/Session.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TestDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace qe::test {

inline void grantRunRights(std::initializer_list<const char *> codes);
inline void waitForRun(frame::QueryGridWindow &window);

// Drives a report query window as the user does: dates picked, criteria typed, boxes ticked,
// "执行" and "查询" pressed, and the result read back by column.
class ReportWindowDriver {
public:
    explicit ReportWindowDriver(frame::QueryGridWindow &window) : m_window(&window) {}
    // Opens a window of its own for user U1, who may run every right code given and has no
    // data rights; the driver and its copies close it at the last one's end.
    ReportWindowDriver(const std::function<frame::QueryGridWindow *()> &open,
                       std::initializer_list<const char *> rights)
    {
        grantRunRights(rights);
        clearTables({"t_dataright"});
        m_window = open();
        m_window->open();
        m_owned.reset(m_window.data(), [window = m_window](frame::QueryGridWindow *) {
            if (window) {
                window->close();
                delete window.data();
            }
        });
        m_window->show();
    }

    frame::QueryGridWindow &window() const { return *m_window; }
    template <class Widget> Widget *control(const char *name) const
    {
        return m_window->findChild<Widget *>(QString::fromLatin1(name));
    }
    // Dates as "yyyy-MM-dd", nullptr leaves a box as it is. The pickers always hold a day, so
    // "" stands for the widest period the tests' rows fall in: from 1900-01-01, to 2099-12-31.
    void setDates(const char *from, const char *to = nullptr)
    {
        for (auto [box, text, widest] :
             {std::tuple(&m_window->dateFrom(), from, QDate(1900, 1, 1)),
              std::tuple(&m_window->dateTo(), to, QDate(2099, 12, 31))})
            if (text) {
                const QDate date = QDate::fromString(QString::fromLatin1(text), u"yyyy-MM-dd");
                box->setValue(OleDate::fromDate(date.isValid() ? date : widest));
            }
    }
    // Empties every criteria box and unticks every check box of the panel.
    void clearBoxes()
    {
        clearTexts();
        for (QCheckBox *box : m_window->panel().findChildren<QCheckBox *>())
            box->setChecked(false);
    }
    // The dates, and every criteria box emptied; the check boxes stay as they are.
    void setCriteria(const char *from, const char *to)
    {
        setDates(from, to);
        clearTexts();
    }
    void type(const char *box, const QString &text)
    {
        QLineEdit *edit = control<QLineEdit>(box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void tick(const char *box) { QTest::mouseClick(control<QCheckBox>(box), Qt::LeftButton); }
    // Presses "执行", bringing the panel back with "查询" first after an earlier run, and waits
    // for the run's rows.
    void run()
    {
        if (!m_window->panel().isVisible())
            query();
        QTest::mouseClick(control<QPushButton>("cmdok"), Qt::LeftButton);
        waitForRun(*m_window);
    }
    void query() { QTest::mouseClick(&m_window->queryButton(), Qt::LeftButton); }

    // The grid's header texts, without the blank a statement's heading ends in.
    QStringList headers() const
    {
        QStringList texts;
        for (int col = 1; col <= grid().maxCols(); ++col)
            texts << grid().text(0, col).trimmed();
        return texts;
    }
    // The result's column names as the statement gives them.
    QStringList columns() const { return m_window->resultColumns(); }
    // A grid the last run headed: every column by its name in the result and one blank.
    void expectHeadedByNames() const
    {
        ASSERT_FALSE(columns().isEmpty());
        ASSERT_EQ(grid().maxCols(), columns().size());
        for (int col = 1; col <= grid().maxCols(); ++col)
            EXPECT_EQ(grid().text(0, col), columns()[col - 1] + QLatin1Char(' '));
    }
    // The grid column of the first result column of a name; 0: none.
    int columnOf(const QString &name) const { return int(columns().indexOf(name)) + 1; }
    // The result rows (the totals row left out) as the texts of the given columns joined by
    // ":", one blank between rows; sorted unless the report's own order is under test.
    std::string rowsAt(const QList<int> &cols, bool sorted = true) const
    {
        QStringList shown;
        for (int row = 1; row < grid().maxRows(); ++row) {
            QStringList cells;
            for (int col : cols)
                cells << grid().text(row, col);
            shown << cells.join(u':');
        }
        if (sorted)
            shown.sort();
        return shown.join(u' ').toStdString();
    }
    // The same by the result's column names; of two columns of one name (a header's and its
    // line's) the last is read. The totals row behind the rows must be empty.
    std::string rows(const QStringList &names) const
    {
        const QStringList all = columns();
        QList<int> cols;
        for (const QString &name : names)
            cols << int(all.lastIndexOf(name)) + 1;
        if (grid().maxRows() > 0) {
            for (int col = 1; col <= grid().maxCols(); ++col)
                EXPECT_EQ(grid().text(grid().maxRows(), col), QString())
                    << "totals row, column " << col;
        }
        return rowsAt(cols);
    }

private:
    widgets::Grid &grid() const { return m_window->grid(); }
    void clearTexts()
    {
        for (QLineEdit *box : m_window->panel().findChildren<QLineEdit *>())
            box->clear();
    }

    QPointer<frame::QueryGridWindow> m_window;
    std::shared_ptr<frame::QueryGridWindow> m_owned;
};

// Waits until a report window's run has ended; its rows come on a thread of their own.
inline void waitForRun(frame::QueryGridWindow &window)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isRunning(); }, 30000))
        << "the run did not end";
}

// Gives user U1 the run right of each code and makes U1 the session's user.
inline void grantRunRights(std::initializer_list<const char *> codes)
{
    clearTables({"T_SRight"});
    for (const char *code : codes)
        execute(QStringLiteral("insert ignore into T_SRight (F_UserID, F_ModuleID, F_RunRight) "
                               "values ('U1', '%1', 1)")
                    .arg(QString::fromLatin1(code)));
    shell::Session::current().userId = QStringLiteral("U1");
}

// A document report: a header table joined to its line table, with the columns of its date
// row and of its two header rows (panel rows 2 and 4; row 3 is always the line's item).
struct DocumentReport {
    const char *name;
    std::function<frame::QueryGridWindow *()> open;
    const char *runRight;
    const char *header, *line, *key, *date, *row2, *row4;
    // Panel row 4's values for the five seeded documents, as SQL literals, and the text that
    // selects the second document alone.
    const char *row4Values[5];
    const char *row4Typed;
    // A fixed kind column of the header: the kind the report lists and the kinds it never does.
    const char *kindColumn = nullptr;
    int kind = 0;
    QList<int> otherKinds = {};
};

// Seeds a report's tables with five documents of March 2024 and around it: document 1 with
// two lines, 2 and 3 with one, 4 just after the month, 6 without lines; then, when the report
// has a kind, one document of each other kind in the month (numbers 7 on), which it never
// lists. Row 2 holds P1, P2, P3, P1, P1; the items are A1, A2 / A1 / A4 / A5.
inline void seedDocuments(const DocumentReport &r)
{
    execute(QStringLiteral("delete from %1").arg(QLatin1String(r.header)));
    execute(QStringLiteral("delete from %1").arg(QLatin1String(r.line)));
    const char *const dates[] = {"2024-03-01", "2024-03-15", "2024-03-31", "2024-04-01",
                                 "2024-03-10"};
    const char *const row2[] = {"P1", "P2", "P3", "P1", "P1"};
    const int numbers[] = {1, 2, 3, 4, 6};
    const QString kindColumn =
        r.kindColumn ? QStringLiteral(", ") + QLatin1String(r.kindColumn) : QString();
    const auto addHeader = [&](int no, const char *date, const char *supplier, const QString &row4,
                               int kind) {
        execute(QStringLiteral("insert into %1 (%2, %3, %4, %5%6) values (%7, '%8', '%9', %10%11)")
                    .arg(QLatin1String(r.header), QLatin1String(r.key), QLatin1String(r.date),
                         QLatin1String(r.row2), QLatin1String(r.row4), kindColumn)
                    .arg(no)
                    .arg(QLatin1String(date), QLatin1String(supplier), row4,
                         r.kindColumn ? QStringLiteral(", %1").arg(kind) : QString()));
    };
    for (int k = 0; k < 5; ++k)
        addHeader(numbers[k], dates[k], row2[k], QString::fromUtf8(r.row4Values[k]), r.kind);
    const char *const lines[][3] = {
        {"1", "A1", "1"}, {"1", "A2", "2"}, {"2", "A1", "1"}, {"3", "A4", "1"}, {"4", "A5", "1"}};
    for (const auto &l : lines)
        execute(QStringLiteral("insert into %1 (%2, F_ItemNo, F_No) values (%3, '%4', '%5')")
                    .arg(QLatin1String(r.line), QLatin1String(r.key), QLatin1String(l[0]),
                         QLatin1String(l[1]), QLatin1String(l[2])));
    int no = 7;
    for (int other : r.otherKinds) {
        addHeader(no, "2024-03-05", "P1", QString::fromUtf8(r.row4Values[0]), other);
        execute(QStringLiteral("insert into %1 (%2, F_ItemNo, F_No) values (%3, 'A1', '1')")
                    .arg(QLatin1String(r.line), QLatin1String(r.key))
                    .arg(no++));
    }
}

// The statement of a document report against its seeded documents: the dates of the range
// (both ends whole), each panel row alone, a text with a quote, and the header's columns
// followed by the line's, whichever the user's data rights.
inline void checkDocumentReport(const DocumentReport &r)
{
    SCOPED_TRACE(r.name);
    seedDocuments(r);
    QPointer<frame::QueryGridWindow> window(r.open());
    window->open();
    window->show();
    ReportWindowDriver d(*window);
    const auto shown = [&] {
        return d.rowsAt(
            {d.columnOf(QString::fromLatin1(r.key)), d.columnOf(QStringLiteral("F_ItemNo"))});
    };
    struct Case {
        const char *from, *to, *box;
        QString text;
        const char *rows;
    };
    const Case cases[] = {
        {"2024-03-01", "2024-03-31", "", {}, "1:A1 1:A2 2:A1 3:A4"},
        {"2024-03-02", "2024-03-31", "", {}, "2:A1 3:A4"},
        {"2024-03-31", "2024-03-01", "", {}, ""},
        {"", "", "txtGysS", QStringLiteral("P1"), "1:A1 1:A2 4:A5"},
        {"", "", "txtGysE", QStringLiteral("P2"), "2:A1"},
        {"", "", "txtWlS", QStringLiteral(" A1 "), "1:A1 2:A1"},
        {"", "", "txtCgyS", QString::fromUtf8(r.row4Typed), "2:A1"},
    };
    for (const Case &c : cases) {
        d.clearBoxes();
        d.setDates(c.from, c.to);
        if (*c.box)
            d.type(c.box, c.text);
        d.run();
        EXPECT_EQ(shown(), c.rows)
            << c.from << ".." << c.to << " " << c.box << "=" << c.text.toStdString();
        EXPECT_FALSE(window->panel().isVisible());
        d.query();
    }
    d.clearBoxes();
    d.setDates("", "");
    d.run();
    const int columns = scalar(QStringLiteral("select count(*) from information_schema.columns "
                                              "where table_schema = database() and table_name "
                                              "in ('%1', '%2')")
                                   .arg(QLatin1String(r.header), QLatin1String(r.line)))
                            .toInt();
    EXPECT_EQ(window->grid().maxCols(), columns);
    EXPECT_EQ(d.columns().value(0), QString::fromLatin1(r.key));
    delete window.data();
}

// A test of report windows: opens one at a time as the navigator does, inside the main window,
// records the messages, and closes the windows after.
class ReportWindowTest : public ShellFixture {
protected:
    template <class Window> ReportWindowDriver open()
    {
        window = ShellFixture::open<Window>();
        return ReportWindowDriver(*window);
    }

    QPointer<frame::QueryGridWindow> window;
};

} // namespace qe::test
