#include "stores/warehouse/clsDataWPurOuth.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsWPurOuth;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWPurOuth;
using namespace Qt::StringLiterals;

namespace {

// The server's day as YYYYMMDD: note numbers are always taken from its clock.
qint64 today()
{
    return scalar(u"select curdate() + 0"_s).toLongLong();
}

clsWPurOuth note(double no)
{
    clsWPurOuth h;
    h.BackNo = no;
    h.BackDate = OleDate::fromDate(QDate(2024, 3, 5));
    h.ProviderNo = u"P01"_s;
    h.ProviderName = u"东方五金"_s;
    h.Tabler = u"ann"_s;
    h.TableTime = OleDate::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    h.Greight = 8;
    h.Remark = u"退货"_s;
    return h;
}

QString stored(double no, const char *columns)
{
    return scalar(u"select concat_ws('/', %1) from T_WPurOuth where F_BackNo = %2"_s
                      .arg(QLatin1StringView(columns))
                      .arg(qint64(no)))
        .toString();
}

QStringList months(const QList<clsWPurOuth> &list)
{
    QStringList out;
    for (const clsWPurOuth &h : list)
        out << h.BackDate.toText();
    return out;
}

class PurchaseReturnHeaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_WPurOuth", "T_SItemNo", "t_dataright", "T_CProvider"});
    }

    clsDataWPurOuth store;
    qe::test::MessageRecorder messages;
};

TEST_F(PurchaseReturnHeaders, AddReadUpdateAndDelete)
{
    clsWPurOuth h = note(20240305001);
    EXPECT_EQ(store.AddRecord(h), 1);
    clsWPurOuth clash = note(20240305001);
    clash.ProviderNo = u"P02"_s;
    EXPECT_EQ(store.AddRecord(clash), 0);
    EXPECT_EQ(stored(20240305001, "F_ProviderNo, F_Tabler, F_TableTime, F_Greight, F_Remark"),
              u"P01/ann/2024-03-05 09:30:00/8/退货"_s);

    clsWPurOuth changed = note(20240305001);
    changed.BackDate = OleDate::fromDate(QDate(2030, 1, 1));
    changed.TableTime = OleDate();
    changed.ProviderNo = u"P02"_s;
    changed.Tabler = u"eve"_s;
    EXPECT_EQ(store.UpdateRecord(changed), 1);
    EXPECT_EQ(stored(20240305001, "F_ProviderNo, F_Tabler, date(F_BackDate), F_TableTime"),
              u"P02/eve/2024-03-05/2024-03-05 09:30:00"_s);
    clsWPurOuth missing = note(20240305009);
    EXPECT_EQ(store.UpdateRecord(missing), 0);

    clsWPurOuth read;
    read.BackNo = 20240305001;
    read.TableTime = OleDate::fromDate(QDate(2001, 1, 1));
    EXPECT_EQ(store.QueryRecord(read), 1);
    EXPECT_EQ(read.ProviderNo, u"P02"_s);
    EXPECT_EQ(read.ProviderName, u"东方五金"_s);
    EXPECT_EQ(read.TableTime.toText(), u"2001-01-01"_s);
    EXPECT_EQ(read.DueDate, OleDate());
    EXPECT_EQ(store.QueryRecord(missing), 0);

    execute(u"insert into T_SItemNo values ('T_WPurOuth', 20240305009, '2024-03-05')"_s);
    EXPECT_EQ(store.DeleteRecord(missing), 0);
    EXPECT_EQ(scalar(u"select count(*) from T_SItemNo"_s).toInt(), 1);
    EXPECT_EQ(store.DeleteRecord(h), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_WPurOuth"_s).toInt(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PurchaseReturnHeaders, NumbersComeFromTheDayCounter)
{
    const double first = double(today() * 1000 + 1);
    core::clsSItemNo proposal;
    EXPECT_EQ(store.QueryTF(), 1);
    EXPECT_FALSE(store.QueryChkitemiNo(proposal).isValid());
    EXPECT_EQ(proposal.TableName, u"T_WPurOuth"_s);
    EXPECT_EQ(proposal.No, first);

    clsWPurOuth h = note(first);
    ASSERT_EQ(store.AddRecord(h), 1);
    store.UpdateAddSitemNo();
    EXPECT_EQ(store.QueryTF(), 2);
    core::clsSItemNo next;
    store.QueryChkitemiNo(next);
    EXPECT_EQ(next.No, first);

    // The counter advances only for an add that wrote the note.
    EXPECT_EQ(store.AddRecord(h), 0);
    EXPECT_EQ(scalar(u"select F_No from T_SItemNo"_s).toLongLong(), qint64(first));
    EXPECT_EQ(store.DeleteRecord(h), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_SItemNo"_s).toInt(), 0);
}

TEST_F(PurchaseReturnHeaders, MonthsAndNotesFollowTheSupplierRights)
{
    // Notes in thirteen months of 2022 and 2023, and one in 2019.
    for (int m = 0; m < 13; ++m)
        execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) values "
                "(%1, '2022-12-15' + interval %2 month, '%3')"_s.arg(m + 1)
                    .arg(m)
                    .arg(m % 3 == 0 ? u"P01"_s : u"P02"_s));
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) values "
            "(100, '2019-05-01', 'P03'), (101, '2023-12-20', 'P01')"_s);

    QList<clsWPurOuth> list;
    EXPECT_EQ(store.QueryMonthDate(list, u"ann"_s), 0);
    ASSERT_EQ(list.size(), 12);
    EXPECT_EQ(list.first().BackDate.toText(), u"2023-12-01"_s);
    EXPECT_EQ(list.last().BackDate.toText(), u"2023-01-01"_s);

    execute(u"insert into t_dataright values ('ann','S','P01'), ('ann','S','P03')"_s);
    list.clear();
    store.QueryMonthDate(list, u"ann"_s);
    EXPECT_EQ(months(list), (QStringList{u"2023-12-01"_s, u"2023-09-01"_s, u"2023-06-01"_s,
                                         u"2023-03-01"_s, u"2022-12-01"_s, u"2019-05-01"_s}));

    QList<clsWPurOuth> notes;
    EXPECT_EQ(store.QueryUpNo(notes, u"2023-12"_s, u"ann"_s), 0);
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[0].BackNo, 13);
    EXPECT_EQ(notes[1].BackNo, 101);
    EXPECT_EQ(notes[1].ProviderNo, u"P01"_s);
    EXPECT_EQ(notes[1].BackDate.toText(), u"2023-12-20"_s);
    EXPECT_EQ(store.QueryUpNo(notes, u"2023-11"_s, u"ann"_s), 0);
    EXPECT_EQ(notes.size(), 2);
    EXPECT_EQ(store.QueryUpNo(notes, u"2023-11"_s, u"bob"_s), 0);
    EXPECT_EQ(notes.size(), 3);
}

TEST_F(PurchaseReturnHeaders, SupplierFullName)
{
    execute(
        u"insert into T_CProvider (F_ProviderNo, F_FullName) values ('P01', '东方五金有限公司')"_s);
    core::clsCProvider p;
    p.ProviderNo = u"P01"_s;
    EXPECT_EQ(store.QueryProvidName(p), 1);
    EXPECT_EQ(p.FullName, u"东方五金有限公司"_s);
    p.ProviderNo = u"P09"_s;
    EXPECT_EQ(store.QueryProvidName(p), 0);
    EXPECT_EQ(p.FullName, u"东方五金有限公司"_s);
}

} // namespace
