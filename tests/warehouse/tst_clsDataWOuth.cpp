/*
 * Checks the store for shipping note headers together with the two rows that follow a header: the
 * running number in T_SItemNo and the freight line in T_FShouldReceivev. The tests add headers
 * built by note() and then read back the counter, the freight line or the header itself. The
 * status passed to AddRecord and DeleteRecord decides how the day's counter row is treated. The
 * last test sets a second connection against an open save to show what happens when its number is
 * taken in the meantime.
 */
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "stores/warehouse/clsDataWOuth.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using core::clsWOuth;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWOuth;
using namespace Qt::StringLiterals;

namespace {

const OleDate march5 = OleDate::fromDate(QDate(2024, 3, 5));

// The date is March 5 whatever the number says; tests that need another day set OutDate
// themselves.
clsWOuth note(double no, const QString &cust = u"C01"_s)
{
    clsWOuth h;
    h.OutNo = no;
    h.OutDate = march5;
    h.CustNo = cust;
    h.CustName = u"华南电器"_s;
    h.Tabler = u"ann"_s;
    h.TableTime = OleDate::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    h.Greight = 20;
    h.F_Currency = u"RMB"_s;
    h.Comments = u"加急"_s;
    return h;
}

// Without a counter row the result is null and reads as an empty string, which is how the tests
// see that a row was removed or never written.
QString counter()
{
    return scalar(u"select group_concat(concat(F_TableName,'/',F_No,'/',F_FnDate)) "
                  "from T_SItemNo"_s)
        .toString();
}

// The freight charge line of a note as value/currency/sort, empty when there is none.
QString freight(const char *name)
{
    return scalar(u"select concat_ws('/', F_Value, F_CurrencyID, F_Sort) from T_FShouldReceivev "
                  "where F_Name = '%1'"_s.arg(QLatin1StringView(name)))
        .toString();
}

class ShippingNoteHeaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_WOuth", "T_SItemNo", "t_dataright", "T_FShouldReceivev"});
    }

    clsDataWOuth store;
    qe::test::MessageRecorder messages;
};

// Status 0 makes the day's counter row and 1 moves the existing one on, here from 001 to 002. A
// taken number answers 2 without a message and leaves the stored customer as it was.
TEST_F(ShippingNoteHeaders, AddBooksTheCounterAndRefusesATakenNumber)
{
    clsWOuth first = note(20240305001);
    EXPECT_EQ(store.AddRecord(first, u"t_wouth"_s, 0), 1);
    EXPECT_EQ(counter(), u"t_wouth/20240305001/2024-03-05"_s);
    clsWOuth second = note(20240305002);
    EXPECT_EQ(store.AddRecord(second, u"t_wouth"_s, 1), 1);
    EXPECT_EQ(counter(), u"t_wouth/20240305002/2024-03-05"_s);

    clsWOuth clash = note(20240305002, u"C02"_s);
    EXPECT_EQ(store.AddRecord(clash, u"t_wouth"_s, 1), 2);
    EXPECT_EQ(scalar(u"select F_CustNo from T_WOuth where F_OutNo = 20240305002"_s), u"C01"_s);
    EXPECT_TRUE(messages.texts().isEmpty());

    // A day row the window saw but that is gone is not made again.
    clsWOuth otherDay = note(20240306001);
    otherDay.OutDate = OleDate::fromDate(QDate(2024, 3, 6));
    EXPECT_EQ(store.AddRecord(otherDay, u"t_wouth"_s, 1), 1);
    EXPECT_EQ(counter(), u"t_wouth/20240305002/2024-03-05"_s);
}

// The answer 2 is also that of a taken number, so the message is what tells the two apart. Neither
// a header nor a counter row may remain from the failed add.
TEST_F(ShippingNoteHeaders, AddOfATooLongValueShowsTheLengthMessage)
{
    clsWOuth h = note(20240305001);
    h.CustNo = QString(300, u'x');
    EXPECT_EQ(store.AddRecord(h, u"t_wouth"_s, 0), 2);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(scalar(u"select count(*) from T_WOuth"_s).toInt(), 0);
    EXPECT_EQ(counter(), QString());
}

TEST_F(ShippingNoteHeaders, UpdateKeepsDateAndMakerAndFollowsTheFreight)
{
    clsWOuth h = note(20240305001);
    ASSERT_EQ(store.AddRecord(h, u"t_wouth"_s, 0), 1);
    execute(u"insert into T_FShouldReceivev values (20240405001, 3, 'O20240305001', 20, 'RMB', 1, "
            "'r')"_s);

    // The cases run in order on one freight line. Greight -30 is stored as 30 with sort 2 and 45
    // as 45 with sort 1; 0 removes the line, and the 15 after it does not bring the line back.
    struct Case {
        double greight;
        const char *line;
    } cases[] = {{-30, "30/USD/2"}, {45, "45/USD/1"}, {0, ""}, {15, ""}};
    for (const Case &c : cases) {
        clsWOuth changed = note(20240305001, u"C09"_s);
        // Date, maker and entry time are sent changed on purpose; the check after the loop still
        // finds the values stored by the add.
        changed.OutDate = OleDate::fromDate(QDate(2030, 1, 1));
        changed.Tabler = u"eve"_s;
        changed.TableTime = OleDate();
        changed.Greight = c.greight;
        changed.F_Currency = u"USD"_s;
        EXPECT_EQ(store.UpdateRecord(changed, u"20240305001"_s), 1);
        EXPECT_EQ(freight("O20240305001"), QString::fromUtf8(c.line)) << c.greight;
    }
    EXPECT_EQ(scalar(u"select concat_ws('/', F_CustNo, F_Greight, F_Currency, F_Tabler, "
                     "date(F_OutDate), F_TableTime) from T_WOuth"_s),
              u"C09/15/USD/ann/2024-03-05/2024-03-05 09:30:00"_s);

    // No header of that number: the freight line of the record's number still follows.
    execute(u"insert into T_FShouldReceivev values (20240405001, 4, 'O20240309001', 20, 'RMB', "
            "1, '')"_s);
    clsWOuth missing = note(20240309001);
    missing.Greight = 0;
    // The update answers 1 although no header has this number, and it creates none.
    EXPECT_EQ(store.UpdateRecord(missing, u"20240309001"_s), 1);
    EXPECT_EQ(freight("O20240309001"), QString());
    EXPECT_EQ(scalar(u"select count(*) from T_WOuth"_s).toInt(), 1);
}

// The notes are deleted from the highest down. Removing 002 sets the counter back to 001 and
// answers 1; removing the day's last note takes the counter row away and answers 2.
TEST_F(ShippingNoteHeaders, DeleteSetsTheCounterBackAndRemovesTheFreightLine)
{
    for (double no : {20240305001.0, 20240305002.0}) {
        clsWOuth h = note(no);
        ASSERT_EQ(store.AddRecord(h, u"t_wouth"_s, no == 20240305001.0 ? 0 : 1), 1);
        execute(u"insert into T_FShouldReceivev values (20240405001, %1, 'O%2', 20, 'RMB', 1, "
                "'')"_s.arg(no == 20240305001.0 ? 1 : 2)
                    .arg(qint64(no)));
    }
    clsWOuth highest;
    EXPECT_EQ(store.QueryMaxItemDelete(highest, march5), 1);
    EXPECT_EQ(highest.OutNo, 20240305002.0);

    clsWOuth second = note(20240305002);
    EXPECT_EQ(store.DeleteRecord(second, 1, u"t_wouth"_s), 1);
    EXPECT_EQ(counter(), u"t_wouth/20240305001/2024-03-05"_s);
    EXPECT_EQ(freight("O20240305002"), QString());

    // Deleting a note that is gone still removes its freight line; status 0 leaves the counter.
    execute(u"insert into T_FShouldReceivev values (20240405001, 9, 'O20240305002', 5, 'RMB', 1, "
            "'')"_s);
    EXPECT_EQ(store.DeleteRecord(second, 0, u"t_wouth"_s), 1);
    EXPECT_EQ(freight("O20240305002"), QString());
    EXPECT_EQ(counter(), u"t_wouth/20240305001/2024-03-05"_s);

    clsWOuth first = note(20240305001);
    EXPECT_EQ(store.DeleteRecord(first, 1, u"t_wouth"_s), 2);
    EXPECT_EQ(counter(), QString());
    EXPECT_TRUE(messages.texts().isEmpty());

    // A date without notes: the conversion error, 0, OutNo kept.
    highest.OutNo = 7;
    // QueryOutNo differs for a date without notes: it sets OutNo to 0 and shows no message.
    EXPECT_EQ(store.QueryMaxItemDelete(highest, march5), 0);
    EXPECT_EQ(highest.OutNo, 7.0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Critical);
}

TEST_F(ShippingNoteHeaders, MonthsAndMonthNotesFollowTheCustomerRights)
{
    QList<clsWOuth> none;
    EXPECT_EQ(store.QueryLasted12month(none, u"ann"_s), QVariant(qint16(1)));
    EXPECT_TRUE(none.isEmpty());

    // Thirteen months of 2023/2024, two notes in the newest, of customers C01 and C02.
    for (int m = 0; m < 13; ++m) {
        // Months run from February 2023 (m = 0) to February 2024 (m = 12), with C01 on even and
        // C02 on odd m. For 2024-02-10 the note number is 20240210 * 1000 + 1 = 20240210001.
        const QDate day = QDate(2023, 2, 10).addMonths(m);
        clsWOuth h =
            note(day.toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1, m % 2 ? u"C02"_s : u"C01"_s);
        h.OutDate = OleDate::fromDate(day);
        ASSERT_EQ(store.AddRecord(h, u"t_wouth"_s, 0), 1);
    }
    clsWOuth extra = note(20240210002, u"C02"_s);
    ASSERT_EQ(store.AddRecord(extra, u"t_wouth"_s, 1), 1);

    QList<clsWOuth> months;
    EXPECT_EQ(store.QueryLasted12month(months, u"ann"_s), QVariant(qint16(1)));
    // Only the newest twelve months come back, newest first, each as year and month in OutNo, so
    // 202302 drops out.
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first().OutNo, 202402.0);
    EXPECT_EQ(months.last().OutNo, 202303.0);

    QList<clsWOuth> notes;
    EXPECT_EQ(store.QueryMonthItem(notes, u"202402"_s, u"ann"_s), 1);
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes.at(0).Greight, 20.0);
    EXPECT_EQ(notes.at(0).Comments, u"加急"_s);
    EXPECT_EQ(notes.at(0).Tabler, QString()); // the maker is not read

    // A user limited to C02 sees only its notes and their months.
    execute(u"insert into t_dataright (F_ModuleID, F_UserID, F_RightID) values "
            "('C','bob','C02'), ('S','ann','C01')"_s);
    QList<clsWOuth> bobMonths;
    EXPECT_EQ(store.QueryLasted12month(bobMonths, u"bob"_s), QVariant(qint16(1)));
    // C02 has the six odd months plus the extra note of February 2024, hence seven.
    EXPECT_EQ(bobMonths.size(), 7);
    QList<clsWOuth> bobNotes;
    EXPECT_EQ(store.QueryMonthItem(bobNotes, u"202402"_s, u"bob"_s), 1);
    ASSERT_EQ(bobNotes.size(), 1);
    EXPECT_EQ(bobNotes.first().OutNo, 20240210002.0);
    // The one note of February 2023 belongs to C01, so bob gets 0 and the list keeps its earlier
    // entry.
    EXPECT_EQ(store.QueryMonthItem(bobNotes, u"202302"_s, u"bob"_s), 0);
    EXPECT_EQ(bobNotes.size(), 1);
}

// The reads fill different parts of the record: QueryItemByOutNo brings the customer name but no
// entry time, QueryByOutNo the maker and Accno but no name. A field that is not read stays at its
// initial value, so a caller has to choose the read by the fields it needs.
TEST_F(ShippingNoteHeaders, ReadsOfSingleNotes)
{
    clsWOuth empty;
    empty.CustNo = u"kept"_s;
    EXPECT_EQ(store.QueryMaxItem(empty), 0);
    EXPECT_EQ(empty.CustNo, u"kept"_s);
    QList<clsWOuth> all;
    EXPECT_EQ(store.QueryAll(all), 0);

    for (double no : {20240305001.0, 20240305002.0}) {
        clsWOuth h = note(no);
        h.Accno = 20240405001;
        ASSERT_EQ(store.AddRecord(h, u"t_wouth"_s, 0), 1);
    }
    EXPECT_EQ(store.QueryAll(all), 1);
    EXPECT_EQ(all.size(), 2);

    clsWOuth newest;
    EXPECT_EQ(store.QueryMaxItem(newest), 1);
    EXPECT_EQ(newest.OutNo, 20240305002.0);
    EXPECT_EQ(newest.OutDate, march5);

    clsWOuth byNo;
    byNo.OutNo = 20240305001;
    EXPECT_EQ(store.QueryItemByOutNo(byNo), 1);
    EXPECT_EQ(byNo.CustName, u"华南电器"_s);
    EXPECT_EQ(byNo.TableTime, OleDate());
    clsWOuth eight;
    eight.OutNo = 20240305001;
    EXPECT_EQ(store.QueryByOutNo(eight), 1);
    EXPECT_EQ(eight.Tabler, u"ann"_s);
    EXPECT_EQ(eight.Accno, 20240405001.0);
    EXPECT_EQ(eight.CustName, QString());
    clsWOuth gone;
    gone.OutNo = 20240305009;
    EXPECT_EQ(store.QueryItemByOutNo(gone), 0);
    EXPECT_EQ(store.QueryByOutNo(gone), 0);

    clsWOuth check = note(20240305001);
    // Number and customer must both match; the right number with another customer answers 0.
    EXPECT_EQ(store.CheckByOutNo(check), 1);
    check.CustNo = u"C02"_s;
    EXPECT_EQ(store.CheckByOutNo(check), 0);

    clsWOuth highest;
    EXPECT_EQ(store.QueryOutNo(highest, march5), 1);
    EXPECT_EQ(highest.OutNo, 20240305002.0);
    EXPECT_EQ(store.QueryOutNo(highest, OleDate::fromDate(QDate(2024, 3, 6))), 0);
    EXPECT_EQ(highest.OutNo, 0.0);

    const OleDate now = store.QueryDateTime();
    EXPECT_EQ(now.toDateTime().date(), scalar(u"select curdate()"_s).toDate());
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace

namespace {

// The other connection's insert is uncommitted, so our look-up does not see it, but our insert of
// the same number has to wait for it. The commit turns that wait into a duplicate key, which
// AddRecord answers with 2 without undoing the surrounding transaction.
TEST_F(ShippingNoteHeaders, ANumberTakenMeanwhileInsideASaveAnswersTakenAndTheSaveGoesOn)
{
    qe::test::clearTables({"T_SUnit"});
    std::promise<void> writing;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(u"start transaction"_s));
        EXPECT_TRUE(w.run(u"insert into T_WOuth (F_OutNo, F_CustNo) values (20240305001, 'C02')"_s));
        writing.set_value();
        // Ours looks the number up, finds it free and waits on the insert meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_TRUE(w.run(u"commit"_s));
    });
    // Waiting for the promise makes sure the rival row is in place before our save starts.
    writing.get_future().wait();
    qint16 added = -1;
    const qint16 saved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        clsWOuth h = note(20240305001);
        added = store.AddRecord(h, u"t_wouth"_s, 0);
        // This later write in the same transaction has to survive, which shows that the refused
        // number neither rolled the save back nor cut it short.
        qe::db::Connection::ofThread().exec(
            {u"insert into T_SUnit (F_UnitID, F_UnitName) values ('U1', 'after')"_s});
        return 1;
    });
    // The thread is joined before the checks, since destroying a std::thread that is still
    // joinable ends the program.
    other.join();
    EXPECT_EQ(added, 2);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(scalar(u"select count(*) from T_SUnit"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"select F_CustNo from T_WOuth"_s).toString(), u"C02"_s);
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
