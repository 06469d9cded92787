/*
 * Drives the equipment card window the way a clerk does and checks the messages it shows, its
 * boxes, its mode and the rows it leaves in the database. The fixture stores one customer and one
 * item; each test adds the rows it needs, opens the window, and then clicks, types or finds. Saves
 * are checked against t_oins itself, because the stored values can differ from the typed ones. The
 * tests cover the refusals of a save, numbering and duplicate serials, the look-ups made on
 * leaving a box, and what a delete takes with it.
 */
#include "CardWindowTesting.h"
#include "app/suite/FrmAOins.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>

using frame::WindowMode;
using suiteapp::FrmAOins;
using toolbar::Command;

namespace {

class EquipmentCards : public CardTest<FrmAOins> {
protected:
    // The tests need t_oins to hold only their own rows: one expects a count of 0 after refused
    // saves, another the number 7 after a stored 6.
    EquipmentCards()
        : CardTest(QStringLiteral("Aap044"), {"t_oins", "t_bcprint", "T_EItem", "T_BCustom"})
    {
    }
    void SetUp() override
    {
        CardTest::SetUp();
        // C1 and M1 are the only codes the look-ups can find; the tests use C9 and ZZ as unknown
        // ones.
        qe::test::execute(QStringLiteral(
            "insert into T_BCustom (F_CustNo, F_CustName, F_Linkman_1st, F_tel) values "
            "('C1', '华东电子', '王工', '021-1')"));
        qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName) values "
                                         "('M1', '显示器')"));
    }
    // Joins a card's columns into one text so a single comparison covers them all. concat_ws skips
    // a null column together with its separator, so a null shortens the text instead of leaving an
    // empty place.
    QString card(const char *serial)
    {
        return qe::test::scalar(QStringLiteral("select concat_ws('|', F_insid, F_cstmrcode, "
                                               "F_status, F_deliveryno, F_invoicenum, F_createdby) "
                                               "from t_oins where F_internalsn = '%1'")
                                    .arg(QLatin1StringView(serial)))
            .toString();
    }
};

TEST_F(EquipmentCards, TheSaveChecksTheCustomerTheSerialAndTheItemInThatOrder)
{
    open();
    click(Command::Add);
    EXPECT_EQ(field<QComboBox>("status").currentText(), QStringLiteral("活动"));
    EXPECT_EQ(field<QComboBox>("owner").currentText(), QStringLiteral("U1"));
    // The first row leaves all three boxes empty and still expects one message, the customer's: a
    // save stops at its first failed check. Boxes holding only blanks count as empty.
    const struct {
        const char *customer, *serial, *item, *message;
    } cases[] = {{"", "", "", "客户不能为空，请填写"},
                 {" ", "S1", "M1", "客户不能为空，请填写"},
                 {"C1", "  ", "M1", "序列号不能为空，请填写"},
                 {"C1", "S1", "", "物料编码不能为空，请填写"},
                 {"C1", "S1", "   ", "物料编码不能为空，请填写"}};
    for (const auto &c : cases) {
        messages.clear();
        field("cstmrcode").setText(QString::fromUtf8(c.customer));
        field("internalsn").setText(QString::fromUtf8(c.serial));
        field("itemcode").setText(QString::fromUtf8(c.item));
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        // A refused save stays in Adding, so the next row can refill the same card without another
        // Add.
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    }
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_oins")).toInt(), 0);
}

TEST_F(EquipmentCards, ANewCardTakesTheNextNumberAndNoSerialTwice)
{
    // The stored 6 fixes the next number at 7, and its serial S1 is the one the new card collides
    // with.
    qe::test::execute(
        QStringLiteral("insert into t_oins (F_insid, F_internalsn) values (6, 'S1')"));
    open();
    click(Command::Add);
    field("cstmrcode").setText(QStringLiteral("C1"));
    // The blanks around S1 must not hide the duplicate from the check.
    field("internalsn").setText(QStringLiteral(" S1 "));
    field("itemcode").setText(QStringLiteral("M1"));
    // Both numbers are stored as the digits their text begins with: A-17 begins with none and
    // becomes 0, 123abc becomes 123.
    field("deliveryno").setText(QStringLiteral("A-17"));
    field("invoicenum").setText(QStringLiteral("123abc"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("序列号已经存在，请确认")});
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);

    // Only the serial changes; the other boxes keep what was typed before the refusal.
    field("internalsn").setText(QStringLiteral("S2"));
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(card("S2"), QStringLiteral("7|C1|活动|0|123|U1"));
    // The leading blank shows that a find also ignores blanks around the serial.
    find(QStringLiteral(" S2"));
    EXPECT_EQ(field("deliveryno").text(), QStringLiteral("0"));
    EXPECT_EQ(field("invoicenum").text(), QStringLiteral("123"));
}

TEST_F(EquipmentCards, ATypedSerialFillsTheCardFromTheSerialMasterWithItsWarnings)
{
    // The expiry warning follows F_GrntExp, not F_ExpDate: OWN has an F_ExpDate in 2000 but an
    // F_GrntExp in 2999 and draws no warning, while OLD, with an F_GrntExp in 2000, does.
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_SuppSerial, F_ItemCode, "
        "F_ItemName, F_CardCode, F_GrntExp, F_ExpDate) values "
        "(1, 1, 'OWN', 'M-OWN', 'M1', '显示器', 'C1', '2999-01-01', '2000-01-01'), "
        "(2, 1, 'OTHER', 'M-OTHER', 'M1', '显示器', 'C2', '2999-01-01', '2999-01-01'), "
        "(3, 1, 'OLD', 'M-OLD', 'M1', '显示器', 'C2', '2000-01-01', '2001-01-01')"));
    open();
    // An empty customer stops the look-up and empties the serial box. A blank one passes that
    // check but differs from C1, so the warning comes and the card is filled anyway. Unlike at the
    // save, a typed serial is not trimmed here: " OWN" finds nothing, says nothing and stays as
    // typed.
    const struct {
        const char *customer, *box, *typed;
        QStringList said;
        const char *internal, *manufacturer;
    } cases[] = {
        {"", "internalsn", "OWN", {QStringLiteral("请先输入客户编码")}, "", ""},
        {" ", "internalsn", "OWN", {QStringLiteral("客户代码不一致，请注意")}, "OWN", "M-OWN"},
        {"C1", "manufsn", "M-OWN", {}, "OWN", "M-OWN"},
        {"C1",
         "internalsn",
         "OTHER",
         {QStringLiteral("客户代码不一致，请注意")},
         "OTHER",
         "M-OTHER"},
        {"C1",
         "internalsn",
         "OLD",
         {QStringLiteral("客户代码不一致，请注意"), QStringLiteral("产品已经过期，请检查")},
         "OLD",
         "M-OLD"},
        {"C1", "internalsn", " OWN", {}, " OWN", ""},
    };
    click(Command::Add);
    for (const auto &c : cases) {
        messages.clear();
        // Without this, M-OLD from the row before would still stand in manufsn when " OWN" expects
        // it empty.
        for (const char *box : {"internalsn", "manufsn", "itemcode", "itemname"})
            field(box).clear();
        // The customer goes in before the serial, since the look-up compares the two.
        field("cstmrcode").setText(QString::fromUtf8(c.customer));
        type(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.texts(), c.said) << c.typed;
        EXPECT_EQ(field("internalsn").text(), QString::fromUtf8(c.internal)) << c.typed;
        EXPECT_EQ(field("manufsn").text(), QString::fromUtf8(c.manufacturer)) << c.typed;
    }
    // The item and customer look-ups fill or empty their fields.
    type("itemcode", QStringLiteral("M1"));
    EXPECT_EQ(field("itemname").text(), QStringLiteral("显示器"));
    type("itemcode", QStringLiteral("ZZ"));
    EXPECT_EQ(field("itemname").text(), QString());
    type("cstmrcode", QStringLiteral("C1"));
    EXPECT_EQ(field("cntctcode").text(), QStringLiteral("王工"));
    type("cstmrcode", QStringLiteral("C9"));
    EXPECT_EQ(field("cstmrname").text(), QString());

    // Viewing, leaving a box looks nothing up.
    click(Command::Null);
    messages.clear();
    // OTHER is a stored serial, so a look-up would fill manufsn with M-OTHER; the box staying
    // empty shows that none ran.
    field("internalsn").setText(QStringLiteral("OTHER"));
    leave(field("internalsn"));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(field("manufsn").text().isEmpty());
}

TEST_F(EquipmentCards, TheFindListsTheCallsOfTheSerialAndDeleteTakesTheCardsAttachments)
{
    qe::test::execute(QStringLiteral(
        "create table if not exists t_oscl (f_callid bigint, F_createdate datetime, "
        "f_subject varchar(100), f_itemcode varchar(100), f_internalsn varchar(100), "
        "f_cstmrname varchar(100), f_status varchar(20))"));
    // The table may already exist with rows from an earlier run, so it is emptied as well as
    // created.
    qe::test::execute(QStringLiteral("delete from t_oscl"));
    qe::test::execute(QStringLiteral(
        "insert into t_oscl (f_callid, F_createdate, f_subject, f_internalsn, f_status) values "
        "(11, '2024-03-01 10:00:00', '黑屏', 'S1', '未清'), (12, '2024-03-02', '花屏', 'S9', '')"));
    qe::test::execute(QStringLiteral("insert into t_oins (F_insid, F_internalsn, F_cstmrcode) "
                                     "values (3, 'S1', 'C1'), (4, 'S9', 'C1')"));
    // The oslt row shares the number 3 with the card to be deleted, so a delete that matched on
    // the number alone would take it too.
    qe::test::execute(QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line) values "
                                     "('oins', 3, 1), ('oins', 4, 1), ('oslt', 3, 1)"));
    open();
    find(QStringLiteral("S1"));
    // Stops the test here if the call is missing, as the next checks read row 1.
    ASSERT_EQ(window->calls().maxRows(), 1);
    EXPECT_EQ(window->calls().text(1, 1), QStringLiteral("11"));
    EXPECT_EQ(window->calls().text(1, 3), QStringLiteral("黑屏"));

    // The answer is queued before the click because the question comes up during it.
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除S1的记录吗？")});
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select group_concat(F_insid) from t_oins")).toString(),
        QStringLiteral("4"));
    // Each entry is type and number run together: oins3 is gone, while the other card's oins4 and
    // the other type's oslt3 remain.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(F_DocType, F_AbsEntry order by "
                                              "F_DocType) from t_atc1"))
                  .toString(),
              QStringLiteral("oins4,oslt3"));
    EXPECT_EQ(window->calls().maxRows(), 0);
}

} // namespace
