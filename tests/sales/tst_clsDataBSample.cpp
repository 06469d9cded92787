/*
 * Checks sample notices in T_BSample together with the day rows in T_SItemNo, which hold the
 * highest notice number used on a day. AddRecord writes the notice and moves the day row, and
 * DeleteRecord sets the row back or removes it, so most write tests look at both tables through
 * dayRows() and noticesOnFile(). The fixture empties the tables before each test. The remaining
 * tests cover the reads, null columns, the rewriting update, the goods types and the answers given
 * on errors.
 */
#include "stores/sales/clsDataBCStudy.h"
#include "stores/sales/clsDataBSample.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBSample;
using core::clsSItemNo;
using qe::test::execute;
using qe::test::scalar;
using salesstore::clsDataBSample;
using namespace Qt::StringLiterals;

namespace {

const QDate noticeDay(2024, 1, 5);

// The day's digits followed by a three-digit sequence: 3 gives 20240105003. A double holds whole
// numbers of this size exactly.
double number(int seq)
{
    return 20240105000.0 + seq;
}

clsBSample notice(int seq, const QString &custNo = u"C1"_s)
{
    clsBSample s;
    s.NumNo = number(seq);
    s.CustNo = custNo;
    s.Appgist = u"依据"_s;
    s.ItemName = u"品名"_s;
    s.ModeINo = u"M-1"_s;
    s.Modoption = 1;
    s.Qty = 100000;
    s.SendQty = 20;
    s.Deform = 3;
    s.ReqDate = qe::OleDate::fromDate(QDate(2024, 2, 1));
    s.TableTime = qe::OleDate::fromDate(noticeDay);
    s.PlaceID = u"P1"_s;
    return s;
}

// The notice day moved by the given number of days: day(2) is 7 January 2024.
qe::OleDate day(int offset = 0)
{
    return qe::OleDate::fromDate(noticeDay.addDays(offset));
}

// The day rows of the notice day as "name:sequence", by name.
QString dayRows()
{
    // The remainder by 1000 leaves the sequence, so 20240105002 shows as 2. Without rows
    // group_concat gives null, which reads as an empty text.
    return scalar(u"select group_concat(concat(F_TableName, ':', F_No % 1000) "
                  "order by F_TableName) from T_SItemNo where F_FnDate = '2024-01-05'"_s)
        .toString();
}

QString noticesOnFile()
{
    return scalar(u"select group_concat(F_NumNo % 1000 order by F_NumNo) from T_BSample"_s)
        .toString();
}

class Samples : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_BSample", "T_SItemNo", "T_EGoodsType"}); }

    clsDataBSample store;
    qe::test::MessageRecorder messages;
};

TEST_F(Samples, DayRowFollowsAddsAndDeletes)
{
    enum Action { Add, Delete };
    // The steps run in order on the same tables, and rows and notices are what each one must leave
    // behind. With flag 0 an add trims the name; with flag 1 it uses it as passed, so a trailing
    // blank still matches but a leading one does not. That is why notice 3 is stored while the day
    // row stays at 2.
    struct Step {
        const char *what;
        Action action;
        int seq;
        qint16 flag; // Istatus or DeleteStatus
        QString name;
        qint16 result;
        const char *rows;
        const char *notices;
    } const steps[] = {
        {"a day row made under the name trimmed", Add, 1, 0, u" t_bsample "_s, 1, "t_bsample:1",
         "1"},
        {"a day row set under the name as passed", Add, 2, 1, u"t_bsample "_s, 1, "t_bsample:2",
         "1,2"},
        {"a leading blank finds no day row", Add, 3, 1, u" t_bsample"_s, 1, "t_bsample:2", "1,2,3"},
        {"number taken: nothing written", Add, 3, 1, u"t_bsample"_s, 0, "t_bsample:2", "1,2,3"},
        {"delete of the highest sets the day's highest", Delete, 3, 1, u"t_bsample"_s, 1,
         "t_bsample:2", "1,2"},
        {"delete of a lower number leaves the row", Delete, 1, 0, u"t_bsample"_s, 1, "t_bsample:2",
         "2"},
        {"delete of a number not on file still repairs", Delete, 8, 1, u"t_bsample"_s, 1,
         "t_bsample:2", "2"},
        {"delete of the only one removes the row", Delete, 2, 1, u"t_bsample"_s, 2, "", ""},
    };
    for (const Step &s : steps) {
        clsBSample e = notice(s.seq);
        // The flag goes third to AddRecord but second to DeleteRecord. A delete gives 2 instead of
        // 1 when it took the day's last notice and the day row went with it.
        EXPECT_EQ(s.action == Add ? store.AddRecord(e, s.name, s.flag, day())
                                  : store.DeleteRecord(e, s.flag, s.name),
                  s.result)
            << s.what;
        EXPECT_EQ(dayRows(), QLatin1StringView(s.rows)) << s.what;
        EXPECT_EQ(noticesOnFile(), QLatin1StringView(s.notices)) << s.what;
    }
    // The day row's date is the one the window passes, not a date of the notice.
    clsBSample e = notice(1);
    // The last step left T_SItemNo empty, so the one row read below comes from this add and
    // carries 7 January.
    EXPECT_EQ(store.AddRecord(e, u"t_bsample"_s, 0, day(2)), 1);
    EXPECT_EQ(scalar(u"select F_FnDate from T_SItemNo"_s).toDate(), noticeDay.addDays(2));

    // The number taken is told in the clerk's words: the add has no "exists" answer.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.texts()[0],
              u"单据编号 %1 已被其他用户使用，请重新取号。"_s.arg(qint64(notice(3).NumNo)));
}

TEST_F(Samples, AFailedAddLeavesNothing)
{
    clsBSample tooLong = notice(1);
    tooLong.ItemName = QString(100, u'x');
    EXPECT_EQ(store.AddRecord(tooLong, u"t_bsample"_s, 0, day()), 0);
    clsBSample e = notice(1);
    // Here the notice itself is fine, and the 50-character name does not fit the day row. The
    // notice must not stay behind either: both writes stand or fall together.
    EXPECT_EQ(store.AddRecord(e, QString(50, u't'), 0, day()), 0);
    EXPECT_EQ(messages.texts(), (QStringList{u"你输入的内容超过了允许长度，请检查"_s,
                                             u"你输入的内容超过了允许长度，请检查"_s}));
    EXPECT_EQ(noticesOnFile(), QString());
    EXPECT_EQ(dayRows(), QString());
}

TEST_F(Samples, DayRowLookUpIsTheSurveys)
{
    // The numbers differ, 3 and 6, so mixing up the two tables would show.
    execute(u"insert into T_SItemNo values ('t_bsample', 20240105003, '2024-01-05'), "
            "('t_bcstudy', 20240105006, '2024-01-05')"_s);
    salesstore::clsDataBCStudy surveys;
    for (const QString &table : {u"t_bsample"_s, u"t_bcstudy"_s, u"t_wouth"_s}) {
        for (int offset : {0, 1}) {
            clsSItemNo mine;
            clsSItemNo theirs;
            // Both start from 5, so for a day or table without a row the comparison also covers
            // what a failed lookup leaves in the object.
            mine.No = theirs.No = 5;
            EXPECT_EQ(store.QueryCondition(day(offset), table, mine),
                      surveys.QueryCondition(day(offset), table, theirs));
            EXPECT_EQ(mine.No, theirs.No);
        }
    }
    clsSItemNo row;
    EXPECT_EQ(store.QueryCondition(day(), u"t_bsample"_s, row), 1);
    EXPECT_EQ(row.No, number(3));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Samples, ReadsOfNotices)
{
    // On an empty table the answer is 0 and the number already in the object stays.
    clsBSample none = notice(9);
    EXPECT_EQ(store.QueryMaxItem(none), 0);
    EXPECT_EQ(none.NumNo, number(9));
    QList<clsBSample> customers(1);
    EXPECT_FALSE(store.QueryAllCustmo(customers).isValid());
    EXPECT_EQ(customers.size(), 1);

    for (const auto &[seq, cust] : {std::pair{1, u"C2"_s}, {2, u"C1"_s}, {3, u"C2"_s}}) {
        clsBSample e = notice(seq, cust);
        // Notices 1 and 2 are dated 5 January and notice 3 the day before, so the highest number
        // overall is 3 but the highest of the notice day is 2.
        e.TableTime = day(seq == 3 ? -1 : 0); // the highest number need not be the latest day
        ASSERT_EQ(store.AddRecord(e, u"t_bsample"_s, 0, day(seq)), 1);
    }
    clsBSample latest;
    EXPECT_EQ(store.QueryMaxItem(latest), 1);
    EXPECT_EQ(latest.NumNo, number(3));
    EXPECT_EQ(latest.ModeINo, u"M-1"_s);
    EXPECT_EQ(latest.Qty, 100000);
    EXPECT_EQ(latest.ReqDate.toDate(), QDate(2024, 2, 1));

    clsBSample one;
    one.NumNo = number(2);
    EXPECT_EQ(store.GetSampleRecord(one), 1);
    EXPECT_EQ(one.CustNo, u"C1"_s);
    EXPECT_EQ(one.Appgist, u"依据"_s);
    clsBSample missing = notice(7);
    missing.CustNo = u"kept"_s;
    EXPECT_EQ(store.GetSampleRecord(missing), 0);
    EXPECT_EQ(missing.CustNo, u"kept"_s);

    EXPECT_FALSE(store.QueryAllCustmo(customers).isValid());
    ASSERT_EQ(customers.size(), 3);
    // C2 has two notices but is listed once, after C1, and only the customer number is filled in.
    EXPECT_EQ(customers[1].CustNo, u"C1"_s);
    EXPECT_EQ(customers[2].CustNo, u"C2"_s);
    EXPECT_EQ(customers[2].ItemName, QString());

    QList<clsBSample> ofCustomer;
    EXPECT_EQ(store.QueryAlldetaile(ofCustomer, u"C2"_s), 1);
    ASSERT_EQ(ofCustomer.size(), 2);
    // The order of the two is not fixed, so their sum is compared.
    EXPECT_EQ(ofCustomer[0].NumNo + ofCustomer[1].NumNo, number(1) + number(3));
    EXPECT_EQ(ofCustomer[0].PlaceID, u"P1"_s);
    EXPECT_EQ(store.QueryAlldetaile(ofCustomer, u"C9"_s), 0);
    EXPECT_EQ(ofCustomer.size(), 2);

    clsBSample highest;
    // Goes by the date in the notice, not by the date passed to AddRecord, hence 2 and not 3.
    EXPECT_EQ(store.QueryMaxItemDelete(highest, day()), 1);
    EXPECT_EQ(highest.NumNo, number(2));
    EXPECT_TRUE(messages.messages().isEmpty());
    highest.NumNo = 4;
    // No notice on that day: 0, the number kept, and a message, where the other reads stay silent
    // about finding nothing.
    EXPECT_EQ(store.QueryMaxItemDelete(highest, day(5)), 0);
    EXPECT_EQ(highest.NumNo, 4);
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(Samples, NullReadings)
{
    // The columns are changed to take nulls first, so that the row below can hold them.
    execute(u"alter table T_BSample modify F_Appgist text null, modify F_CustNo varchar(20) null, "
            "modify F_PlaceID varchar(49) null, modify F_Qty int null, "
            "modify F_OkDate datetime null"_s);
    execute(u"insert into T_BSample (F_NumNo, F_Appgist, F_CustNo, F_PlaceID, F_Qty, F_OkDate) "
            "values (20240105001, null, null, null, null, null)"_s);
    // Starts out filled, so each null must overwrite a value: Qty goes from 100000 to 0 and OkDate
    // to the zero date.
    clsBSample one = notice(1);
    one.OkDate = day();
    EXPECT_EQ(store.GetSampleRecord(one), 1);
    // A null Appgist reads as the text 0, while the other text columns checked here read as empty.
    EXPECT_EQ(one.Appgist, u"0"_s);
    EXPECT_EQ(one.CustNo, QString());
    EXPECT_EQ(one.PlaceID, QString());
    EXPECT_EQ(one.Qty, 0);
    EXPECT_TRUE(one.OkDate.isZero());

    clsBSample latest;
    EXPECT_EQ(store.QueryMaxItem(latest), 1);
    EXPECT_EQ(latest.Appgist, u"0"_s);
    // QueryMaxItem differs from GetSampleRecord here: it gives 0 for a null customer number too.
    EXPECT_EQ(latest.CustNo, u"0"_s);

    // The list is read by customer, so the row needs one before it can be found.
    execute(u"update T_BSample set F_CustNo = 'C1'"_s);
    QList<clsBSample> list;
    EXPECT_EQ(store.QueryAlldetaile(list, u"C1"_s), 1);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Appgist, u"0"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Samples, UpdateRewritesEveryColumnNumberIncluded)
{
    clsBSample e = notice(1);
    ASSERT_EQ(store.AddRecord(e, u"t_bsample"_s, 0, day()), 1);
    clsBSample changed = notice(4, u"C5"_s);
    changed.Samask = u"要求"_s;
    // The row is found by the old number given as text and then takes the number of the entity, so
    // notice 1 becomes notice 4.
    EXPECT_EQ(store.UpdateRecord(changed, u"20240105001"_s), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_NumNo, F_CustNo, F_Samask, F_ModelNo) "
                     "from T_BSample"_s)
                  .toString(),
              u"20240105004/C5/要求/M-1"_s);
    // An update leaves the day row alone, even though the notice now has a higher number.
    EXPECT_EQ(dayRows(), u"t_bsample:1"_s);
    EXPECT_TRUE(messages.messages().isEmpty());

    // The old number is gone after the first update, so the same call now finds no row and says
    // so.
    EXPECT_EQ(store.UpdateRecord(changed, u"20240105001"_s), 0);
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(Samples, SampleTypesAreTheDistinctGoodsTypes)
{
    QList<core::clsEGoodsType> types(1);
    EXPECT_EQ(store.QueryEGoodsType(types), QVariant(0));
    execute(u"insert into T_EGoodsType values ('1', '成品B'), ('2', '成品A'), ('3', '成品B')"_s);
    EXPECT_EQ(store.QueryEGoodsType(types), QVariant(1));
    // One element was there before, and the three rows hold two different types. They come sorted,
    // without their ID.
    ASSERT_EQ(types.size(), 3);
    EXPECT_EQ(types[1].GoodsType, u"成品A"_s);
    EXPECT_EQ(types[2].GoodsType, u"成品B"_s);
    EXPECT_EQ(types[2].ID, QString());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Samples, ErrorsShowTheErrorsTextAndGiveTheirCodes)
{
    execute(u"rename table T_BSample to T_BSampleAway"_s);
    execute(u"rename table T_SItemNo to T_SItemNoAway"_s);
    execute(u"rename table T_EGoodsType to T_EGoodsTypeAway"_s);
    clsBSample e = notice(1);
    clsSItemNo row;
    QList<clsBSample> list;
    QList<core::clsEGoodsType> types;
    // Calls every store method used in these tests while the tables are away. The results are only
    // collected here and judged after the tables are back, so a failed check cannot leave them
    // renamed.
    const QVariant results[] = {
        store.GetSampleRecord(e),
        store.QueryMaxItem(e),
        store.QueryEGoodsType(types),
        store.AddRecord(e, u"t_bsample"_s, 0, day()),
        store.UpdateRecord(e, u"20240105001"_s),
        store.QueryMaxItemDelete(e, day()),
        store.DeleteRecord(e, 1, u"t_bsample"_s),
        store.QueryAllCustmo(list),
        store.QueryAlldetaile(list, u"C1"_s),
        store.QueryCondition(day(), u"t_bsample"_s, row),
    };
    execute(u"rename table T_BSampleAway to T_BSample"_s);
    execute(u"rename table T_SItemNoAway to T_SItemNo"_s);
    execute(u"rename table T_EGoodsTypeAway to T_EGoodsType"_s);
    // In the order of the calls: only GetSampleRecord and QueryCondition have a 2 for errors. For
    // the others an error gives the same 0 as finding or changing nothing.
    const int expected[] = {2, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    for (size_t i = 0; i < std::size(results); ++i)
        EXPECT_EQ(results[i].toInt(), expected[i]) << i;
    // An invalid QVariant also converts to 0, so the loop above cannot tell the two apart.
    // QueryAllCustmo gives an invalid one on success and a valid one on error.
    EXPECT_TRUE(results[7].isValid());
    // One message for each of the ten calls.
    ASSERT_EQ(messages.messages().size(), std::size(results));
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        EXPECT_TRUE(m.text.contains(u"doesn't exist"_s)) << m.text.toStdString();
    }
}

} // namespace
