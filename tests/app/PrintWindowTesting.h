#pragma once

#include "app/frame/PrintParameterWindow.h"
#include "app/shell/Session.h"
#include "platform/report/FrmReports.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/PdfText.h"
#include "tests/support/RunRights.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace qe::test {

// The previews on screen, to tell which one a click opened.
inline QList<qe::report::FrmReports *> openPreviews()
{
    QList<qe::report::FrmReports *> previews;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *preview = qobject_cast<qe::report::FrmReports *>(w); preview && preview->isVisible())
            previews << preview;
    return previews;
}

// A print-parameter window under test as the user works it: opened for user U1, who holds its
// run right, with the templates of the source tree, its range typed, its preview read back as
// text; every preview and the window are closed afterwards.
class PrintWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::Session::current().userId = QStringLiteral("U1");
        shell::Session::current().reportsPath = QStringLiteral(QE_REPORTS);
    }
    void TearDown() override
    {
        for (qe::report::FrmReports *preview : openPreviews())
            preview->close();
        if (window)
            window->close();
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class Window> frame::PrintParameterWindow &open()
    {
        window = new Window;
        qe::test::grantRunRightOf(*window);
        EXPECT_TRUE(window->open());
        window->show();
        return *window;
    }
    // Clicks the preview button and gives the text of the preview it opened, blanks taken
    // out; empty when none opened.
    QString printedText()
    {
        const QList<qe::report::FrmReports *> before = openPreviews();
        QTest::mouseClick(&window->cmdPrint(), Qt::LeftButton);
        for (qe::report::FrmReports *p : openPreviews()) {
            if (before.contains(p))
                continue;
            const QString pdf = folder.filePath(QStringLiteral("preview%1.pdf").arg(++printed));
            p->exportPdf(pdf);
            return pdfText(pdf);
        }
        return {};
    }
    // Types the range and gives the text of the preview it prints.
    QString preview(const QString &first, const QString &last)
    {
        window->txtProdStat().setText(first);
        window->txtProdEnd().setText(last);
        return printedText();
    }

    // The open window's caption, range label and buttons, with both fields empty; Quit then
    // closes it.
    void expectFaceAndQuit(const QString &caption, const QString &rangeLabel)
    {
        EXPECT_EQ(window->windowTitle(), caption);
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("Label2"))->text(), rangeLabel);
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("Label5"))->text(), QStringLiteral("至"));
        EXPECT_EQ(window->cmdPrint().text(), QStringLiteral("预览报表"));
        EXPECT_EQ(window->cmdQuit().text(), QStringLiteral("关闭(&C)"));
        EXPECT_TRUE(window->txtProdStat().text().isEmpty()) << qPrintable(caption);
        EXPECT_TRUE(window->txtProdEnd().text().isEmpty()) << qPrintable(caption);
        QTest::mouseClick(&window->cmdQuit(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << qPrintable(caption);
    }
    // The text of a preview that fails: empty, with the one message of a failed report and
    // the window kept for the next try.
    void expectFailedPrint(const QString &text, const char *what)
    {
        EXPECT_TRUE(text.isEmpty()) << what;
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("数据量太大，请缩小查询范围")}) << what;
        EXPECT_EQ(messages.messages().value(0).title, QStringLiteral("Quennick软件")) << what;
        EXPECT_TRUE(window->isVisible()) << what;
    }
    // One print of a table of cases: how its window opens and a text of one of its rows.
    struct RowsCase {
        const char *name;
        std::function<void()> open;
        const char16_t *row;
    };
    // Previews each case as its window opens with the company table emptied, as a new
    // company has it before its first print: the rows print, the company's name (company)
    // does not. The company's rows are put back afterwards.
    void expectRowsWithoutTheCompany(const QList<RowsCase> &cases, const QString &company)
    {
        execute(QStringLiteral("create temporary table kept_company select * from T_SCompany"));
        execute(QStringLiteral("delete from T_SCompany"));
        for (const RowsCase &c : cases) {
            c.open();
            const QString text = printedText();
            EXPECT_TRUE(text.contains(QStringView(c.row))) << c.name;
            EXPECT_FALSE(text.contains(company)) << c.name;
            delete window;
        }
        execute(QStringLiteral("insert into T_SCompany select * from kept_company"));
        execute(QStringLiteral("drop temporary table kept_company"));
    }
    // A window the user may not run: its opening shows the refusal alone, loads nothing and
    // fails, so its opener deletes it unshown.
    template <class Window> void expectRefused(const QString &refusal)
    {
        messages.clear();
        Window refused;
        EXPECT_FALSE(refused.open());
        EXPECT_EQ(messages.texts(), QStringList{refusal});
        EXPECT_FALSE(refused.isVisible());
    }

    QTemporaryDir folder;
    int printed = 0;
    MessageRecorder messages;
    QPointer<frame::PrintParameterWindow> window;
};

} // namespace qe::test
