/*
 * Opens preview windows on the stock list and checks what they show, how they go away and what
 * their PDF export writes. The fixture creates the stock table before its first test, builds
 * loaded reports from the shared template and finds previews among the application's top-level
 * widgets, closing what a test leaves behind. Tests that expect a message, or none, hold a
 * recorder while the preview works, and one export test swaps the file dialog's handler for its
 * own. The last test stands apart from the fixture: it needs no rows and moves HOME to temporary
 * folders.
 */
#include "StockRows.h"

#include "platform/report/FrmReports.h"
#include "platform/ui/FileDialogs.h"
#include "tests/support/MessageRecorder.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QStandardPaths>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qe;
using qe::report::FrmReports;
using qe::report::Report;
using namespace Qt::StringLiterals;

namespace {

class FrmReportsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::createStockRows(); }

    // Each test ends with no preview left open.
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmReports *>(w))
                w->close();
        // No event loop runs between the tests, so deletions queued by closing are delivered here
        // by hand; otherwise such a preview could still be among the top-level widgets in the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The stock list over the items holding at least the given quantity, ready to preview.
    static Report stockList(double atLeast = 0)
    {
        Report report;
        report.load(test::stockListTemplate);
        report.setStatement(test::stockRows(atLeast));
        return report;
    }

    // Hidden windows are left out, so a preview that failed to open but still awaits its deletion
    // does not count as open.
    static QList<FrmReports *> openPreviews()
    {
        QList<FrmReports *> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *preview = qobject_cast<FrmReports *>(w); preview && preview->isVisible())
                open << preview;
        return open;
    }

    static QPrintPreviewWidget *view(FrmReports *preview)
    {
        return preview->findChild<QPrintPreviewWidget *>();
    }
};

TEST_F(FrmReportsTest, EachPrintOpensANewModelessPreviewOfItsReport)
{
    test::MessageRecorder recorder;
    // The whole list runs onto a second page; the items from 30 on fit on one.
    const struct {
        // A quantity of 30 is item 20 (20 × 1.5), so the second list holds items 20 to 30, eleven
        // rows.
        double atLeast;
        int pages;
    } prints[] = {{0, stockList().pageCount()}, {30, stockList(30).pageCount()}};
    // The two counts must differ, or the comparison below could not tell a preview showing the
    // other one's report.
    ASSERT_EQ(prints[0].pages, 2);
    ASSERT_EQ(prints[1].pages, 1);
    QList<FrmReports *> previews;
    for (const auto &print : prints) {
        previews << new FrmReports;
        previews.last()->Preview(stockList(print.atLeast), 1);
    }

    EXPECT_EQ(openPreviews().size(), 2);
    for (int i = 0; i < 2; ++i) {
        FrmReports *preview = previews[i];
        EXPECT_TRUE(preview->isVisible());
        EXPECT_FALSE(preview->isModal());
        EXPECT_EQ(preview->windowTitle(), u"Preview");
        EXPECT_EQ(view(preview)->pageCount(), prints[i].pages);
    }
    EXPECT_TRUE(recorder.messages().isEmpty());
}

TEST_F(FrmReportsTest, ModeTwoShowsWholePagesAndModeOneFitsThePagesToTheWidth)
{
    const std::pair<qint16, QPrintPreviewWidget::ZoomMode> modes[] = {
        {1, QPrintPreviewWidget::FitToWidth},
        {2, QPrintPreviewWidget::FitInView},
    };
    for (const auto &[mode, zoom] : modes) {
        auto *preview = new FrmReports;
        preview->Preview(stockList(), mode);
        EXPECT_EQ(view(preview)->zoomMode(), zoom) << mode;
    }
}

TEST_F(FrmReportsTest, AFailedPreviewTellsTheOneMessageAndShowsNoWindow)
{
    test::MessageRecorder recorder;
    Report report;
    report.load(test::stockListTemplate);
    // The result has the item number alone, so the columns the template needs besides it are
    // missing and the report cannot be run.
    report.setStatement({QStringLiteral("SELECT F_ItemNo FROM report_stock"), {}});
    // QPointer turns null when its window is destroyed, which is how the end of the test sees that
    // a failed preview deletes itself.
    QPointer<FrmReports> preview = new FrmReports;
    preview->Preview(std::move(report), 1);

    EXPECT_EQ(recorder.texts(), QStringList{u"数据量太大，请缩小查询范围"_s});
    EXPECT_TRUE(openPreviews().isEmpty());
    // The deletion is queued rather than immediate, so the pointer can be checked once the queue
    // has been delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
}

TEST_F(FrmReportsTest, ThePreviewExportsItsReportToPdf)
{
    QTemporaryDir folder;
    auto *preview = new FrmReports;
    preview->Preview(stockList(), 1);
    const QString pdf = folder.filePath(QStringLiteral("exported.pdf"));
    preview->exportPdf(pdf);
    const QString text = test::pdfText(pdf);
    // The extracted text has no gaps between cells: M001, 六角螺栓 M1, 1.50 and 2024-03-01 run
    // together. Item 30 holds 30 × 1.5 = 45.00 and its day is capped at 28.
    EXPECT_TRUE(text.contains(u"M001六角螺栓M11.502024-03-01"));
    EXPECT_TRUE(text.contains(u"M030六角螺栓M3045.002024-03-28"));

    test::MessageRecorder recorder;
    preview->exportPdf(folder.filePath(QStringLiteral("no/such/folder/exported.pdf")));
    EXPECT_EQ(recorder.texts(), QStringList{u"数据量太大，请缩小查询范围"_s});
}

// 导出PDF asks where to save in the user's documents folder, never the program's, and saves
// the report there.
TEST_F(FrmReportsTest, ExportingAsksForTheFileInTheDocumentsFolder)
{
    QTemporaryDir folder;
    auto *preview = new FrmReports;
    preview->Preview(stockList(), 1);
    QList<ui::FileRequest> asked;
    const QString pdf = folder.filePath(QStringLiteral("asked.pdf"));
    // Takes the dialog's place: it notes each request and answers with a path, so the export runs
    // without a user.
    const ui::FileHandler previous = ui::setFileHandler([&](const ui::FileRequest &request) {
        asked << request;
        return pdf;
    });
    QAction *exportAction = nullptr;
    for (QAction *action : preview->findChildren<QAction *>())
        if (action->text() == u"导出PDF(&E)"_s)
            exportAction = action;
    ASSERT_NE(exportAction, nullptr);
    exportAction->trigger();
    ui::setFileHandler(previous);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].kind, ui::FileDialog::Save);
    EXPECT_EQ(asked[0].filter, u"PDF文件 (*.pdf)"_s);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The machine running the test may have no documents folder, so the expected folder follows
    // the same fallback to home.
    EXPECT_EQ(ui::startFolder(asked[0]), QDir(documents).exists() ? documents : QDir::homePath());
    EXPECT_NE(ui::startFolder(asked[0]), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(test::pdfText(pdf).contains(u"M030六角螺栓M3045.002024-03-28"));
}

// A dialog with no folder of its own starts in the user's documents, or in the home folder of a
// user who has no documents folder (never in the program's folder).
TEST(FileDialogStart, TheDocumentsFolderOrHomeWhereThereIsNone)
{
    const QByteArray home = qgetenv("HOME");
    for (const bool documents : {true, false}) {
        SCOPED_TRACE(documents ? "with documents" : "without");
        // A new folder for each round keeps the Documents folder of the first from being found in
        // the second.
        QTemporaryDir user;
        if (documents)
            QDir(user.path()).mkdir(QStringLiteral("Documents"));
        // On Unix Qt takes the home folder from HOME, so the lookup below sees the temporary user.
        // The saved value is put back after the loop.
        qputenv("HOME", user.path().toUtf8());
        const QString expected =
            documents ? QDir(user.path()).filePath(QStringLiteral("Documents")) : user.path();
        EXPECT_EQ(ui::startFolder({.kind = ui::FileDialog::Save}), expected);
    }
    qputenv("HOME", home);
}

} // namespace
