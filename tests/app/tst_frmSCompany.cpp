/*
 * Takes the company window through adding, modifying, deleting and cancelling its single record.
 * The fixture grants U1 all rights on the form and logs in; a test then seeds a row or leaves the
 * table empty before opening, since the window loads its record on opening. After each command the
 * tests compare the usable toolbar commands, the read-only state of the boxes, the messages and
 * the stored row. An empty table offers Add, a stored record offers modify and delete, and an edit
 * in progress offers Save and Cancel.
 */
#include "app/shell/Session.h"
#include "app/system/frmSCompany.h"
#include "controls/toolbar/BandBar3.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using frame::WindowMode;
using sysapp::frmSCompany;
using toolbar::Command;

namespace {

// These are the boxes that must lock and unlock together; the two read-only checks below run over
// this list.
const char *const boxes[] = {"txtCompanyName",      "txtCompanyShort",   "txtCompanyEnglishName",
                             "txtCompanyContact",   "txtCompanyAddress", "txtCompanyPostal",
                             "txtCompanyTelephone", "txtCompanyFax",     "txtCompany_WWW",
                             "txtCompanyEmail"};

QString stored()
{
    // Gives one text per row, such as 1|昆尼克电子|昆尼克|王工|q.cn. Over an empty table group_concat yields
    // null, which becomes an empty string, so an empty result means that no row is stored.
    return qe::test::scalar(
               QStringLiteral("select group_concat(concat_ws('|', F_CompanyID, F_CompanyName, "
                              "F_CompanyShort, F_CompanyContact, F_Companywww) separator ' / ') "
                              "from T_SCompany"))
        .toString();
}

class CompanyWindow : public qe::test::WindowTest<frmSCompany> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_SCompany", "T_SModule", "T_SRight", "T_SLog"});
        // The module row ties the form name to the code Sap002, and the right row below grants U1
        // all four rights under that same code.
        qe::test::execute(
            QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                           "values ('Sap002', '公司资料', 'frmSCompany')"));
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                         "F_AddRight, F_ModifyRight, F_DeleteRight) values "
                                         "('U1', 'Sap002', 1, 1, 1, 1)"));
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
    void seed()
    {
        qe::test::execute(
            QStringLiteral("insert into T_SCompany (F_CompanyID, F_CompanyName, F_CompanyShort, "
                           "F_CompanyContact, F_Companywww) values ('1', '昆尼克电子', '昆尼克', "
                           "'王工', 'q.cn')"));
    }
    QLineEdit &box(const char *name) const { return window->box(QString::fromLatin1(name)); }
    bool allReadOnly() const
    {
        return std::all_of(std::begin(boxes), std::end(boxes),
                           [this](const char *b) { return box(b).isReadOnly(); });
    }
    // Not the opposite of allReadOnly(): if some boxes were locked and others not, both would be
    // false, so a half-switched window fails either check.
    bool noneReadOnly() const
    {
        return std::none_of(std::begin(boxes), std::end(boxes),
                            [this](const char *b) { return box(b).isReadOnly(); });
    }
};

TEST_F(CompanyWindow, AnEmptyTableOffersAddAndTheRowIsStoredTrimmed)
{
    open();
    EXPECT_TRUE(box("txtCompanyName").text().isEmpty());
    EXPECT_TRUE(allReadOnly());
    // The letters stand for usable commands: A for Add, M for modify, D for delete, S for Save and
    // C for Cancel.
    EXPECT_EQ(usable(), QStringLiteral("A"));

    click(Command::Add);
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    EXPECT_TRUE(noneReadOnly());
    // The blanks here and in the web address must be missing from the stored row, while the box
    // keeps them on screen.
    box("txtCompanyName").setText(QStringLiteral(" 昆尼克电子 "));
    box("txtCompanyShort").setText(QStringLiteral("昆尼克"));
    box("txtCompanyContact").setText(QStringLiteral("王工"));
    box("txtCompany_WWW").setText(QStringLiteral(" q.cn"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("添加成功")});
    // The test enters no identifier; the first company is stored under 1.
    EXPECT_EQ(stored(), QStringLiteral("1|昆尼克电子|昆尼克|王工|q.cn"));
    EXPECT_EQ(box("txtCompanyName").text(), QStringLiteral(" 昆尼克电子 ")) << "shown as typed";
    EXPECT_TRUE(allReadOnly());
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(usable(), QStringLiteral("MD"));
}

TEST_F(CompanyWindow, SaveRefusesAnEmptyNameShortNameOrContact)
{
    open();
    click(Command::Add);
    for (const char *missing : {"txtCompanyName", "txtCompanyShort", "txtCompanyContact"}) {
        messages.clear();
        // All three boxes are filled again in each round, so the one blanked next is the sole
        // reason for the refusal. Two blanks count as empty.
        for (const char *required : {"txtCompanyName", "txtCompanyShort", "txtCompanyContact"})
            box(required).setText(QStringLiteral("某"));
        box(missing).setText(QStringLiteral("  "));
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能为空，请输入完整信息")})
            << missing;
        // The refused save leaves the window adding, which is why the next round can go on without
        // another Add.
        EXPECT_EQ(window->windowMode(), WindowMode::Adding) << missing;
        EXPECT_TRUE(noneReadOnly()) << missing;
    }
    EXPECT_EQ(stored(), QString());
}

TEST_F(CompanyWindow, AStoredRowIsShownModifiedAndDeleted)
{
    seed();
    open();
    EXPECT_EQ(box("txtCompanyName").text(), QStringLiteral("昆尼克电子"));
    EXPECT_EQ(box("txtCompany_WWW").text(), QStringLiteral("q.cn"));
    EXPECT_EQ(usable(), QStringLiteral("MD"));

    click(Command::Update);
    box("txtCompanyContact").setText(QStringLiteral("李工"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("成功修改！")});
    EXPECT_EQ(stored(), QStringLiteral("1|昆尼克电子|昆尼克|李工|q.cn"));
    EXPECT_EQ(usable(), QStringLiteral("MD"));

    messages.clear();
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("注意：您确实需要删除此记录吗?")});
    EXPECT_EQ(messages.messages().last().title, QStringLiteral("QuennickERP"))
        << "the program's own title";
    EXPECT_FALSE(stored().isEmpty());
    EXPECT_EQ(usable(), QStringLiteral("MD"));

    messages.clear();
    // No answer is queued this time; the recorder's default reply lets the deletion go ahead, so
    // the question is followed by the success message.
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("注意：您确实需要删除此记录吗?"),
                                             QStringLiteral("成功删除！")}));
    EXPECT_EQ(stored(), QString());
    EXPECT_TRUE(box("txtCompanyName").text().isEmpty());
    EXPECT_EQ(usable(), QStringLiteral("A"));
}

TEST_F(CompanyWindow, CancelKeepsWhatTheCancelledEditCouldNotChange)
{
    open();
    click(Command::Add);
    box("txtCompanyName").setText(QStringLiteral("未存"));
    // Command::Null is the toolbar's Cancel.
    click(Command::Null);
    // With no stored record to show again, the typed name stays visible, but it is locked and not
    // stored.
    EXPECT_EQ(box("txtCompanyName").text(), QStringLiteral("未存"));
    EXPECT_TRUE(allReadOnly());
    EXPECT_EQ(stored(), QString());
    EXPECT_EQ(usable(), QStringLiteral("A"));

    // The window is closed before seeding so that the next opening loads the new row.
    close();
    seed();
    open();
    click(Command::Update);
    box("txtCompanyName").setText(QStringLiteral("改了"));
    click(Command::Null);
    // Here a record exists, so Cancel brings back its stored name in place of the typed one.
    EXPECT_EQ(box("txtCompanyName").text(), QStringLiteral("昆尼克电子"));
    EXPECT_TRUE(allReadOnly());
    EXPECT_EQ(usable(), QStringLiteral("MD"));
}

} // namespace
