/*
 * Drives the report designer first as a bare widget and then inside the window that gives it a
 * toolbar and user rights. The widget tests build or open a design, save it to a temporary folder
 * and read it back through the engine's template reader or a second designer, so that what is
 * checked is the file and not the memory of the first designer. Elements are addressed by path,
 * band index first and element index second. The window tests set up module and right rows in the
 * database before opening the window, then press toolbar commands, with file dialogs answered from
 * a list.
 */
#include "app/common/FrmAReportDesc.h"
#include "controls/toolbar/BandBar2.h"
#include "platform/report/ReportDesigner.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportTemplate.h"
#include "platform/ui/FileDialogs.h"
#include "tests/support/FileAnswers.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using commonapp::FrmAReportDesc;
using qe::report::ReportDesigner;
using qe::test::execute;
using toolbar::Command;

namespace {

// The bands of a template as the engine reads it, by the elements each holds.
QString shape(const QString &file)
{
    const qe::report::Template t = qe::report::readTemplate(file);
    QStringList bands;
    qe::report::forEachBand(t, [&](const qe::report::Band &band) {
        // A band that is present but empty still counts, as "0"; only absent bands are skipped. So
        // "1,1,1,0" means four bands, the last without elements.
        if (band.present)
            bands << QString::number(band.elements.size());
    });
    return bands.join(u',');
}

TEST(ReportDesigner, ANewTemplateTakesElementsAndSavesAsOneTheEngineReads)
{
    QTemporaryDir folder;
    ReportDesigner designer;
    designer.addElement(QStringLiteral("field"));
    EXPECT_EQ(designer.selected(), (QList<int>{1, 0})); // the detail's first element
    designer.setSetting(QStringLiteral("column"), QStringLiteral("F_ItemNo"));
    // The move passes 12.3 while the saved x is expected to be 12.5, so the designer does not
    // store the raw argument.
    designer.moveElement(designer.selected(), 12.3, 1);
    // Selecting the band itself sends the next element to the page header; the selection would
    // otherwise still be on the detail's field.
    designer.select({0});
    designer.addElement(QStringLiteral("text"));
    // This setting ends up as the node's text, not as an attribute, which is why it is read back
    // through text below.
    designer.setSetting(QStringLiteral("文字"), QStringLiteral("库存明细"));
    // The new band takes the next element without a select call, which gives the third "1" in the
    // shape.
    designer.addBand(QStringLiteral("summary"));
    designer.addElement(QStringLiteral("sum"));
    designer.setSetting(QStringLiteral("column"), QStringLiteral("F_Qty"));
    const QString file = folder.filePath(QStringLiteral("new.dnr"));
    designer.saveTemplate(file);
    EXPECT_EQ(shape(file), QStringLiteral("1,1,1,0")); // page header, detail, summary, footer
    ReportDesigner again;
    again.openTemplate(file);
    const qe::report::TemplateNode *field = again.nodeAt({1, 0});
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->attribute(QStringLiteral("column")), QStringLiteral("F_ItemNo"));
    EXPECT_EQ(field->attribute(QStringLiteral("x")), QStringLiteral("12.5"));
    EXPECT_EQ(again.nodeAt({0, 0})->text, QStringLiteral("库存明细"));
}

TEST(ReportDesigner, AShippedTemplateOpensAndSavesWithEverySetting)
{
    QTemporaryDir folder;
    const QString shipped =
        QStringLiteral(QE_REPORTS) + QStringLiteral("/Public/POrder/RptPorder1.dnr");
    ReportDesigner designer;
    designer.openTemplate(shipped);
    const QString copy = folder.filePath(QStringLiteral("copy.dnr"));
    // Saving throws on a setting the engine does not accept, as the next test shows, so a shipped
    // template holding one would fail here before the shapes are compared.
    designer.saveTemplate(copy);
    EXPECT_EQ(shape(copy), shape(shipped));
}

TEST(ReportDesigner, WhatTheEngineWouldRefuseIsRefusedAndTheDesignStays)
{
    QTemporaryDir folder;
    QFile bad(folder.filePath(QStringLiteral("bad.dnr")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The XML is well formed and only the attribute name is misspelled, so the refusal comes from
    // checking names, not from parsing.
    bad.write("<report><detail hieght=\"6\"/></report>");
    bad.close();
    ReportDesigner designer;
    // This box marks the design in hand: finding it at {1, 0} after the failed open shows that
    // nothing was replaced.
    designer.addElement(QStringLiteral("box"));
    EXPECT_THROW(designer.openTemplate(bad.fileName()), qe::report::ReportError);
    EXPECT_NE(designer.nodeAt({1, 0}), nullptr);
    // setSetting takes any name without complaint; the check comes at saving, and a refused save
    // leaves no file behind.
    designer.setSetting(QStringLiteral("colour"), QStringLiteral("red"));
    EXPECT_THROW(designer.saveTemplate(folder.filePath(QStringLiteral("x.dnr"))),
                 qe::report::ReportError);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.dnr"))));
}

// The designer window under the user's rights for its code.
class DesignerWindow : public qe::test::WindowTest<FrmAReportDesc> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // No right row exists after this, so each test grants its own before opening the window.
        qe::test::clearTables({"T_SModule", "T_SRight"});
        execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                               "values ('Aap029', '报表设计器', 'FrmAReportDesc')"));
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
    // Adds a row with the run right always set and replaces nothing; clear T_SRight before
    // granting again.
    void grant(int add, int modify, int print)
    {
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                               "F_AddRight, F_ModifyRight, F_PrintRight) values "
                               "('U1', 'Aap029', 1, %1, %2, %3)")
                    .arg(add)
                    .arg(modify)
                    .arg(print));
    }
    QString usable() const { return qe::test::usableCommands(window->bar()); }
};

TEST_F(DesignerWindow, TheToolbarFollowsTheRights)
{
    const struct {
        int add, modify, print;
        const char *usable;
    } cases[] = {{1, 0, 0, "AS"}, {0, 1, 1, "MSP"}, {0, 0, 0, ""}};
    for (const auto &c : cases) {
        qe::test::clearTables({"T_SRight"});
        grant(c.add, c.modify, c.print);
        open();
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable));
        window->close();
        // The closed window's deletion is deferred, and Qt runs it here only when asked for by
        // event type; the next case then starts without the old window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Where the function catalogue does not name the window, its own right decides whether it
// opens, and no right is applied to the toolbar: Exit alone is usable.
TEST_F(DesignerWindow, UnnamedByTheCatalogueItOpensByItsOwnRightWithExitAlone)
{
    const struct {
        bool granted;
        bool opens;
        const char *said;
    } cases[] = {{true, true, ""}, {false, false, "对不起，您没有查看本表单的权限！"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.granted);
        qe::test::clearTables({"T_SModule", "T_SRight"});
        // Every right is granted, so the lack of usable commands below cannot come from a missing
        // one.
        if (c.granted)
            grant(1, 1, 1);
        messages.clear();
        QPointer<QWidget> opened = openWindow(QStringLiteral("FrmAReportDesc"));
        EXPECT_EQ(opened != nullptr, c.opens);
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.said));
        if (auto *designer = qobject_cast<FrmAReportDesc *>(opened.data())) {
            // usableCommands leaves Exit out, so an empty result still fits a toolbar where Exit
            // works.
            EXPECT_EQ(qe::test::usableCommands(designer->bar()), QString());
            designer->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(DesignerWindow, OpenSaveAndCancelledDialogs)
{
    grant(1, 1, 1);
    QTemporaryDir folder;
    qe::test::FileAnswers dialogs;
    QStringList &answers = dialogs.answers;
    open();
    // One answer serves one dialog: the first Update uses it up, and the second finds the list
    // empty.
    answers = {QStringLiteral(QE_REPORTS) + QStringLiteral("/Public/POrder/RptPorder5.dnr")};
    click(Command::Update);
    EXPECT_EQ(window->DNRDesigner1().document().root().attribute(QStringLiteral("orientation")),
              QStringLiteral("portrait"));
    click(Command::Update); // cancelled: nothing changes
    const QString saved = folder.filePath(QStringLiteral("mine.dnr"));
    answers = {saved};
    click(Command::Save);
    EXPECT_TRUE(QFile::exists(saved));
    click(Command::Print);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    // The preview is a top-level window of its own, matched by class name, and would outlive this
    // test's designer window if left open.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("qe::report::FrmReports"))
            w->close();
}

// A setting typed into the designer is kept as typed; the preview hands the design to the
// engine, which refuses it with its own reason, and the design stays for the user to correct.
TEST_F(DesignerWindow, APreviewTheEngineRefusesSaysWhyAndKeepsTheDesign)
{
    grant(1, 1, 1);
    open();
    ReportDesigner &designer = window->DNRDesigner1();
    designer.addElement(QStringLiteral("box"));
    designer.setSetting(QStringLiteral("width"), QStringLiteral("abc"));
    click(Command::Print);
    // Stops the test here if no message came, since front() needs one.
    ASSERT_EQ(messages.messages().size(), 1);
    const qe::ui::Message &told = messages.messages().front();
    EXPECT_TRUE(told.text.contains(QStringLiteral("属性 width 应为不小于零的数")))
        << qPrintable(told.text);
    EXPECT_EQ(told.title, QStringLiteral("Quennick软件"));
    EXPECT_EQ(told.icon, qe::ui::Icon::Information);
    EXPECT_EQ(designer.nodeAt({1, 0})->attribute(QStringLiteral("width")), QStringLiteral("abc"));
    // A preview closed earlier may still be listed among the top-level widgets, so only a visible
    // one counts.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->inherits("qe::report::FrmReports") && w->isVisible());
}

} // namespace
