#pragma once

#include "app/frame/QueryGridWindow.h"
#include "app/shell/Session.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/TestDatabase.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace qe::test {

// Opens a report query window for user U1, who may run every right code given, and works its
// panel and reads its grid as the user sees them.
class ReportDriver {
public:
    ReportDriver(const std::function<frame::QueryGridWindow *()> &create, QStringList rights)
    {
        clearTables({"T_SRight", "t_dataright"});
        for (const QString &code : rights)
            execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) "
                                   "values ('U1', '%1', 1)")
                        .arg(code));
        shell::Session::current().userId = QStringLiteral("U1");
        m_window = create();
        m_window->show();
    }
    ~ReportDriver()
    {
        if (m_window)
            m_window->close();
        delete m_window.data();
    }

    frame::QueryGridWindow &window() const { return *m_window; }
    template <class Widget> Widget *control(const char *name) const
    {
        return m_window->findChild<Widget *>(QString::fromLatin1(name));
    }

    // Dates as yyyy-MM-dd; an empty text empties the box. Every criteria box is emptied.
    void setCriteria(const char *from, const char *to)
    {
        const auto set = [&](const char *box, const char *text) {
            const QDate date = QDate::fromString(QString::fromLatin1(text), u"yyyy-MM-dd");
            control<widgets::DateEdit>(box)->setValue(date.isValid() ? OleDate::fromDate(date)
                                                                     : OleDate());
        };
        set("txtRqS", from);
        set("txtRqE", to);
        for (const char *box : {"txtGysS", "txtGysE", "txtWlS", "txtWlE", "txtCgyS", "txtCgyE"})
            control<QLineEdit>(box)->clear();
    }
    void type(const char *box, const QString &text)
    {
        control<QLineEdit>(box)->clear();
        QTest::keyClicks(control<QLineEdit>(box), text);
    }
    // Presses "执行", bringing the panel back first after an earlier run.
    void run()
    {
        if (!m_window->panel().isVisible())
            QTest::mouseClick(control<QPushButton>("cmdquery"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("cmdok"), Qt::LeftButton);
    }

    // The grid's headers, without the blank the default headers end in.
    QStringList headers() const
    {
        QStringList texts;
        for (int col = 1; col <= grid().maxCols(); ++col)
            texts << grid().text(0, col).trimmed();
        return texts;
    }
    // The result rows by the columns named, "a:b" each, sorted; the totals row left out. Of
    // two columns of one name (a header's and its line's) the line's, the last, is read.
    std::string rows(const QStringList &columns) const
    {
        QList<int> at;
        for (const QString &name : columns)
            at << int(headers().lastIndexOf(name)) + 1;
        QStringList lines;
        for (int row = 1; row < grid().maxRows(); ++row) {
            QStringList cells;
            for (int col : at)
                cells << grid().text(row, col);
            lines << cells.join(u':');
        }
        lines.sort();
        return lines.join(u' ').toStdString();
    }

private:
    widgets::Grid &grid() const { return m_window->grid(); }

    QPointer<frame::QueryGridWindow> m_window;
};

} // namespace qe::test
