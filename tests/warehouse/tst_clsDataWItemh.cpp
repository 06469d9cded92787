/*
 * Runs clsDataWItemh against the test database: headers in T_WItemh, the number counter in
 * T_SItemNo and the provider check on T_CProvider. Adding a note and advancing the counter are
 * separate calls, so the numbering test plays the caller's part and goes through propose, save and
 * delete in turn. The last test renames tables away to make the operations fail. Return codes
 * differ in meaning from method to method, so they are checked together with the recorded
 * messages.
 */
#include "stores/warehouse/clsDataWItemh.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using core::clsCProvider;
using core::clsSItemNo;
using core::clsWItemh;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWItemh;
using namespace Qt::StringLiterals;

namespace {

const qe::OleDate jan5 = qe::OleDate::fromDate(QDate(2024, 1, 5));

// QType is 3 unless given; tests pass 1 or 2 where they need to tell the stored type from another.
clsWItemh note(double no, qint16 type = 3)
{
    clsWItemh h;
    h.WaitTestNo = no;
    h.WaitTestDate = jan5;
    h.QType = type;
    h.DepartNo = u"S01"_s;
    h.Tabler = u"ann"_s;
    return h;
}

QString stored(qint64 no)
{
    return scalar(u"select concat_ws('/', F_WaitTestDate, F_QType, F_DepartNo, F_Tabler) "
                  "from T_WItemh where F_WaitTestNo = %1"_s.arg(no))
        .toString();
}

// Today's number of the day's nth note, as the server dates it.
qint64 today(int n)
{
    // curdate() + 0 turns the date into a number such as 20240105, and lpad makes 1 into 001,
    // giving 20240105001. Only 1 to 999 fit, as lpad cuts longer numbers. Taking the server's date
    // keeps the result independent of the client's clock.
    return scalar(u"select cast(concat(curdate() + 0, lpad(%1, 3, '0')) as signed)"_s.arg(n))
        .toLongLong();
}

class PendingInspectionHeaders : public ::testing::Test {
protected:
    // T_SItemNo is emptied too, because a counter left by another test would shift the proposed
    // numbers.
    void SetUp() override { qe::test::clearTables({"T_WItemh", "T_SItemNo", "T_CProvider"}); }

    clsDataWItemh store;
    qe::test::MessageRecorder messages;
};

TEST_F(PendingInspectionHeaders, AddOfATakenNumberAnswersTwoAndKeepsTheStoredNote)
{
    clsWItemh h = note(20240105001);
    EXPECT_EQ(store.AddRecord(h), 1);
    EXPECT_EQ(stored(20240105001), u"2024-01-05 00:00:00/3/S01/ann"_s);

    clsWItemh again = note(20240105001, 1);
    again.DepartNo = u"D9"_s;
    EXPECT_EQ(store.AddRecord(again), 2);
    EXPECT_EQ(stored(20240105001), u"2024-01-05 00:00:00/3/S01/ann"_s);
    // The add books no number: the caller advances the counter after a 1.
    EXPECT_EQ(scalar(u"select count(*) from T_SItemNo"_s).toInt(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PendingInspectionHeaders, TooLongValueOnAddShowsTheLengthMessage)
{
    clsWItemh h = note(20240105001);
    h.Tabler = QString(101, u'x');
    // A value that is too long answers 0 here, while UpdateRecord answers 2 with the same message
    // text.
    EXPECT_EQ(store.AddRecord(h), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"你输入的内容超过了允许长度，请检查"_s);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(scalar(u"select count(*) from T_WItemh"_s).toInt(), 0);
}

TEST_F(PendingInspectionHeaders, UpdateChangesOnlyDepartmentAndMaker)
{
    clsWItemh h = note(20240105001);
    ASSERT_EQ(store.AddRecord(h), 1);

    clsWItemh changed = note(20240105001, 1);
    // The new date and type are ignored by the update, and the spaces around department and maker
    // are trimmed before storing: the row keeps 5 January and type 3 and reads D7 and bob.
    changed.WaitTestDate = qe::OleDate::fromDate(QDate(2024, 2, 1));
    changed.DepartNo = u"  D7 "_s;
    changed.Tabler = u" bob"_s;
    EXPECT_EQ(store.UpdateRecord(changed), 1);
    EXPECT_EQ(stored(20240105001), u"2024-01-05 00:00:00/3/D7/bob"_s);

    clsWItemh missing = note(20240105009);
    // A number that is not stored also answers 1 and adds no row, so a 1 does not prove that a
    // note was changed.
    EXPECT_EQ(store.UpdateRecord(missing), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_WItemh"_s).toInt(), 1);

    changed.DepartNo = QString(101, u'x');
    EXPECT_EQ(store.UpdateRecord(changed), 2);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
}

TEST_F(PendingInspectionHeaders, QueryAllAppendsHighestNumberFirst)
{
    QList<clsWItemh> list{note(1)};
    // The returned value is invalid with or without notes, so only the list tells what was found.
    EXPECT_FALSE(store.QueryAll(list).isValid());
    EXPECT_EQ(list.size(), 1);

    // Saved out of order, so the order checked below has to come from the query. Element 0 stays
    // the note that was in the list before.
    for (double no : {20240105002.0, 20240106001.0, 20240105001.0}) {
        clsWItemh h = note(no, 2);
        ASSERT_EQ(store.AddRecord(h), 1);
    }
    EXPECT_FALSE(store.QueryAll(list).isValid());
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[1].WaitTestNo, 20240106001.0);
    EXPECT_EQ(list[2].WaitTestNo, 20240105002.0);
    EXPECT_EQ(list[3].WaitTestNo, 20240105001.0);
    EXPECT_EQ(list[3].WaitTestDate, jan5);
    EXPECT_EQ(list[3].QType, 2);
    EXPECT_EQ(list[3].DepartNo, u"S01"_s);
    EXPECT_EQ(list[3].Tabler, u"ann"_s);
}

TEST_F(PendingInspectionHeaders, QueryByIdFillsDepartmentMakerAndTypeButNotTheDate)
{
    clsWItemh h = note(20240105001, 2);
    ASSERT_EQ(store.AddRecord(h), 1);

    clsWItemh found;
    found.WaitTestNo = 20240105001;
    // A date that differs from the stored one: it is still there after the read, so callers must
    // not take WaitTestDate from QueryByID.
    found.WaitTestDate = qe::OleDate::fromDate(QDate(2030, 3, 3));
    EXPECT_EQ(store.QueryByID(found), 1);
    EXPECT_EQ(found.DepartNo, u"S01"_s);
    EXPECT_EQ(found.Tabler, u"ann"_s);
    EXPECT_EQ(found.QType, 2);
    EXPECT_EQ(found.WaitTestDate, qe::OleDate::fromDate(QDate(2030, 3, 3)));

    clsWItemh none;
    none.WaitTestNo = 20240105002;
    EXPECT_EQ(store.QueryByID(none), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PendingInspectionHeaders, ProviderTypeAnswersByKind)
{
    execute(u"insert into T_CProvider (F_ProviderNo, F_Sort) values ('P1', 1), ('P2', 2)"_s);
    struct Case {
        const char *provider;
        qint16 sort;
        qint16 expected;
    };
    // Kinds 1 and 2 must agree with the provider's stored F_Sort, so P1 asked as 2 gives 0, and so
    // does the unknown P9. For the other kinds tried, 0 and 3, the answer is 1 without a match,
    // even for P9.
    const Case cases[] = {
        {"P1", 1, 1}, {"P2", 2, 1}, {"P1", 2, 0}, {"P2", 1, 0},
        {"P9", 1, 0}, {"P9", 2, 0}, {"P9", 0, 1}, {"P1", 3, 1},
    };
    for (const Case &c : cases) {
        clsCProvider p;
        p.ProviderNo = QString::fromLatin1(c.provider);
        p.Sort = c.sort;
        EXPECT_EQ(store.QueryProviderType(p), c.expected) << c.provider << " " << c.sort;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PendingInspectionHeaders, NotesOfTheDayAreNumberedInTurnAndGiveTheirNumberBack)
{
    // The window's proposal: the counter record, then whether today has a note.
    const auto propose = [&]() -> qint64 {
        clsSItemNo counter;
        // EXPECT is used because this lambda returns a value, and ASSERT works only in functions
        // returning void.
        EXPECT_FALSE(store.QueryWaitTestNo(counter).isValid());
        const qint16 tf = store.QueryTF();
        // An answer of 2 from QueryTF puts the proposal one past the counter's number; with
        // another answer the counter's number is proposed as it is.
        return qint64(counter.No) + (tf == 2 ? 1 : 0);
    };
    // Saving as the business class does: the counter advances after an add that reported 1.
    const auto save = [&](qint64 no) {
        clsWItemh h = note(double(no));
        // If the add fails, this leaves the lambda before the counter advances, so no number is
        // used up for a note that was not stored.
        ASSERT_EQ(store.AddRecord(h), 1);
        store.UpdateAddSitemNo();
    };

    EXPECT_EQ(propose(), today(1));
    save(today(1));
    EXPECT_EQ(propose(), today(2));
    save(today(2));
    // The final 1 is the result of comparing F_FnDate with the server's current date.
    EXPECT_EQ(scalar(u"select concat(F_TableName, '/', F_No, '/', F_FnDate = curdate()) "
                     "from T_SItemNo"_s)
                  .toString(),
              u"t_WItemh/%1/1"_s.arg(today(2)));

    clsWItemh highest = note(double(today(2)));
    // DeleteRecord answers 0 on success. Deleting the highest note moves the counter back from
    // today's second number to its first, so the number can be given out again.
    EXPECT_EQ(store.DeleteRecord(highest), 0);
    EXPECT_EQ(scalar(u"select F_No from T_SItemNo"_s).toLongLong(), today(1));
    // The note is already gone; the delete still answers 0 and shows no message.
    EXPECT_EQ(store.DeleteRecord(highest), 0);
    clsWItemh last = note(double(today(1)));
    EXPECT_EQ(store.DeleteRecord(last), 0);
    // With the day's last note gone, the counter row is removed as well, and the next proposal
    // starts from the first number again.
    EXPECT_EQ(scalar(u"select count(*) from T_SItemNo"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"select count(*) from T_WItemh"_s).toInt(), 0);
    EXPECT_EQ(propose(), today(1));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Each operation's report of a failure, the header table being out of reach.
TEST_F(PendingInspectionHeaders, FailuresAreReportedWithEachOperationsMessage)
{
    struct Case {
        const char *name;
        // The calls differ in parameters and result type, so they are wrapped to return qint16.
        // For the two that return a variant, 9 stands for a valid value and 0 for the expected
        // invalid one.
        std::function<qint16(clsDataWItemh &)> call;
        qint16 expected;
        QString title;
        qe::ui::Icon icon;
    };
    const QString app = u"Quennick软件"_s;
    const QString stop = u"错误提示"_s;
    const auto info = qe::ui::Icon::Information;
    const auto critical = qe::ui::Icon::Critical;
    // Several codes here do not show the failure on their own: DeleteRecord gives 0 and QueryAll
    // an invalid value on success too. The message is what sets them apart. QueryByID does differ,
    // with 2 for a failure and 0 for a note not found.
    const std::vector<Case> cases = {
        {"AddRecord",
         [](clsDataWItemh &s) {
             clsWItemh h = note(1);
             return s.AddRecord(h);
         },
         0, app, info},
        {"UpdateRecord",
         [](clsDataWItemh &s) {
             clsWItemh h = note(1);
             return s.UpdateRecord(h);
         },
         2, app, info},
        {"QueryAll",
         [](clsDataWItemh &s) {
             QList<clsWItemh> l;
             return qint16(s.QueryAll(l).isValid() ? 9 : 0);
         },
         0, stop, critical},
        {"QueryTF", [](clsDataWItemh &s) { return s.QueryTF(); }, 0, stop, critical},
        {"QueryWaitTestNo",
         [](clsDataWItemh &s) {
             clsSItemNo c;
             return qint16(s.QueryWaitTestNo(c).isValid() ? 9 : 0);
         },
         0, stop, critical},
        {"DeleteRecord",
         [](clsDataWItemh &s) {
             clsWItemh h = note(1);
             return s.DeleteRecord(h);
         },
         0, stop, critical},
        {"QueryByID",
         [](clsDataWItemh &s) {
             clsWItemh h = note(1);
             return s.QueryByID(h);
         },
         2, app, critical},
    };
    // With the table renamed, statements that name T_WItemh fail on the server while the
    // connection itself stays up.
    execute(u"rename table T_WItemh to T_WItemh_away"_s);
    for (const Case &c : cases) {
        messages.clear();
        EXPECT_EQ(c.call(store), c.expected) << c.name;
        // Exactly one message is expected per call, which is why the recorder is cleared at the
        // start of the loop; title and icon are compared, the text is not.
        ASSERT_EQ(messages.messages().size(), 1) << c.name;
        EXPECT_EQ(messages.messages()[0].title, c.title) << c.name;
        EXPECT_EQ(messages.messages()[0].icon, c.icon) << c.name;
    }
    execute(u"rename table T_WItemh_away to T_WItemh"_s);

    execute(u"rename table T_CProvider to T_CProvider_away"_s);
    messages.clear();
    clsCProvider p;
    // Kind 1 is one whose answer depends on the provider's row, so the renamed table matters.
    p.Sort = 1;
    EXPECT_EQ(store.QueryProviderType(p), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, app);
    EXPECT_EQ(messages.messages()[0].icon, critical);
    execute(u"rename table T_CProvider_away to T_CProvider"_s);

    // The store stays usable.
    clsWItemh h = note(20240105001);
    // Needs T_WItemh back under its own name, and shows that the failed calls did not leave the
    // store unable to write.
    EXPECT_EQ(store.AddRecord(h), 1);
}

} // namespace
