/*
 * Runs the capture stores against the test database and checks their return codes, the rows they
 * leave and the messages they show. Two typed suites repeat the same tests over lists of stores,
 * one for headers and one for a header with its lines and sub-lines; record types and table names
 * are derived from the store type. A last suite tests the serial searches on concrete stores.
 * Tables are emptied before each test and the helpers fill in fixed values, so expected counts are
 * exact.
 */
#include "stores/suite/capture/PairingCapture.h"
#include "stores/suite/capture/ProductionCapture.h"
#include "stores/suite/capture/QcCapture.h"
#include "stores/suite/capture/RepairCapture.h"
#include "stores/suite/capture/ScanCapture.h"
#include "stores/suite/capture/ShippingInspectionCapture.h"
#include "stores/suite/serials/clsDataBcOitm.h"
#include "stores/suite/serials/clsDataBcitm1.h"
#include "tests/support/ErrorCases.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QDateTime>

#include <gtest/gtest.h>

using qe::test::MessageRecorder;
using namespace suitestore;

namespace {

// Compared as a whole with the message shown when a 300-character value does not fit its column.
const QString tooLong = QStringLiteral("你输入的内容超过了允许长度，请检查");

QVariant scalar(const QString &sql)
{
    return qe::test::scalar(sql);
}

// The default condition 1 is true for any row, so the whole table is counted. Both arguments go
// into the statement as plain text, so pass only names and conditions built in the tests.
int count(const QString &table, const QString &where = QStringLiteral("1"))
{
    return scalar(QStringLiteral("select count(*) from %1 where %2").arg(table, where)).toInt();
}

// The text carries no offset, so Qt reads it as local time.
qe::OleDate at(const char *isoTime)
{
    return qe::OleDate::fromDateTime(
        QDateTime::fromString(QLatin1StringView(isoTime), Qt::ISODate));
}

// Tests compare against the fixed values set here: MO-7 and 50 are expected again after reading
// back. Remark and Qo stay at their defaults, which lets an update with a fresh header show that
// it clears them.
template <class H>
H header(double bco, const char *user, const char *created = "2024-03-15T08:00:00")
{
    H h;
    h.Bco = bco;
    h.Gx = QStringLiteral("G1");
    h.Mo = QStringLiteral("MO-7");
    h.UserId = QLatin1StringView(user);
    h.CreateDate = at(created);
    h.PiLiang = 50;
    return h;
}

template <class L> L line(double bco, qint16 no, double sysSerial = 0)
{
    L l;
    l.Bco = bco;
    l.No = no;
    l.SysSerial = sysSerial;
    return l;
}

// Numbers a line under a serial line: a defect by Csxh, a component or replacement by LineNum.
template <class S> S subLine(double bco, qint16 no, qint16 number)
{
    S s;
    s.Bco = bco;
    s.No = no;
    // The member is looked up at compile time. The branch not taken is discarded because S is a
    // template parameter, so a record needs only one of the two members.
    if constexpr (requires { s.Csxh; })
        s.Csxh = number;
    else
        s.LineNum = number;
    return s;
}

// Reads back the member that subLine sets, so one check serves both kinds of record.
template <class S> qint16 numberOf(const S &s)
{
    if constexpr (requires { s.Csxh; })
        return s.Csxh;
    else
        return s.LineNum;
}

// The choice follows the query the store offers, not the record's members. The record passed in
// supplies the key and receives the columns that are found.
template <class Store, class S> qint16 readSubLine(Store &store, S &s)
{
    if constexpr (requires { store.QueryByCsxh(s); })
        return store.QueryByCsxh(s);
    else
        return store.QueryByLineNum(s);
}

// The first eight digits are the day and the first six the month, which the prefix queries rely
// on: 20240315001 starts with 20240315 and 202403. A double holds such a number exactly. It is
// cast to qint64 before it goes into text, because QString::arg would print the double with an
// exponent.
constexpr double doc = 20240315001;
constexpr double otherDoc = 20240315002;

// The record a store keeps, and the table it keeps it in.
template <class R> R recordOf(const KeyedTableStore<R> &);
// recordOf needs no body because it is used only inside decltype. Passing a store lets the
// compiler deduce R from its KeyedTableStore base, so a test names the store alone and gets the
// record type from it.
template <class S> using RecordOf = decltype(recordOf(std::declval<S &>()));
template <class R> QString tableOf()
{
    // Dropping the first three letters of the class name leaves the table's name: clsBcMo gives
    // t_BcMo.
    return QStringLiteral("t_") + R::staticType().className().mid(3);
}

// GoogleTest builds a new fixture for each test, so the recorder starts empty. Tests use it both
// for the exact texts shown and to prove that nothing was shown.
class Capture : public ::testing::Test {
protected:
    MessageRecorder messages;
};

// ---- Every header table ----------------------------------------------------------------

template <class S> class CaptureHeaders : public Capture {
protected:
    using H = RecordOf<S>;
    // Only rows are removed. A column changed by a test keeps its new definition for the tests
    // that follow.
    void SetUp() override { qe::test::execute(QStringLiteral("delete from ") + table); }
    const QString table = tableOf<H>();
};

using HeaderStores =
    ::testing::Types<clsDataBcMo, clsDataBcMoBK, clsDataBcQc, clsDataBcQcU, clsDataBcMr,
                     clsDataBcOqc, clsDataBcys, clsDataBcwl, clsDataBclw>;
// The tests of this suite run once for each store in the list. The fixture is a dependent base
// there, so its types are reached through TestFixture and its members through this->.
TYPED_TEST_SUITE(CaptureHeaders, HeaderStores);

// Return codes fixed here: an add answers 1 when the row is written and 2 when the number is
// taken; an update answers 1, or 0 when no row has the number; a query answers 1 or 0 for found or
// not.
TYPED_TEST(CaptureHeaders, AddOnceAndUpdateKeepingCreatorAndCreationTime)
{
    using H = typename TestFixture::H;
    TypeParam store;
    auto h = header<H>(doc, "u1");
    h.Remark = QStringLiteral("first");
    EXPECT_EQ(store.AddRecord(h), 1);

    // A second workstation's add of the same number writes nothing and is told so.
    auto second = header<H>(doc, "u2");
    second.Gx = QStringLiteral("G9");
    EXPECT_EQ(store.AddRecord(second), 2);
    EXPECT_EQ(count(this->table), 1);

    // User and creation time differ from the stored ones on purpose. The update must leave both
    // columns alone, so u1 and the 2024 date are expected below, while the empty Remark has to
    // replace "first".
    auto changed = header<H>(doc, "u2", "2025-01-01T00:00:00");
    changed.Gx = QStringLiteral("G2");
    changed.Qo = 2.5; // kept with its fraction
    EXPECT_EQ(store.UpdateRecord(changed, QStringLiteral("ignored")), 1);
    auto missing = header<H>(otherDoc, "u1");
    EXPECT_EQ(store.UpdateRecord(missing, {}), 0);

    H read;
    read.Bco = doc;
    EXPECT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.Gx, QStringLiteral("G2"));
    EXPECT_EQ(read.Remark, QString()); // every other column rewritten from the record
    EXPECT_EQ(read.UserId, QStringLiteral("u1"));
    EXPECT_EQ(read.CreateDate.toDateTime(), at("2024-03-15T08:00:00").toDateTime());
    EXPECT_EQ(read.PiLiang, 50.0);
    EXPECT_EQ(read.Qo, 2.5);

    // A miss must not touch the caller's record, which the Mo set here makes visible.
    H none;
    none.Bco = otherDoc;
    none.Mo = QStringLiteral("kept");
    EXPECT_EQ(store.QueryByID(none), 0);
    EXPECT_EQ(none.Mo, QStringLiteral("kept"));
    // A refused header is told by the 2 alone, whereas a refused line further down also shows a
    // message.
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

TYPED_TEST(CaptureHeaders, MonthListNewestFirstAndTheUsersDay)
{
    using H = typename TestFixture::H;
    TypeParam store;
    // Thirteen months of documents, the newest with three (two by u1, one by u2).
    for (int m = 0; m < 13; ++m) {
        // Counts from March 2023: m = 0 gives 202303, m = 9 gives 202312, m = 10 carries into the
        // next year as 202401 and m = 12 gives 202403. The document number is the month followed
        // by 15001, such as 20230315001.
        const double month = (2023 + (m + 2) / 12) * 100 + (m + 2) % 12 + 1;
        auto h = header<H>(month * 100000 + 15001, "u1");
        store.AddRecord(h);
    }
    for (auto [bco, user] : {std::pair{20240315002.0, "u1"}, std::pair{20240316001.0, "u2"}}) {
        auto h = header<H>(bco, user);
        store.AddRecord(h);
    }

    // The list goes in with one element, and the months follow behind it. Of the thirteen stored
    // months twelve are returned, 202403 at index 1 down to 202304 at index 12, so 202303 is left
    // out and the size is 1 + 12 = 13.
    QList<H> months{H{}};
    // The month, prefix and user lists answer 0 although they find rows, so their result must be
    // judged by the list and not by the code.
    EXPECT_EQ(store.QueryMonthDate(months), 0);
    ASSERT_EQ(months.size(), 13);
    EXPECT_EQ(months[1].Bco, 202403.0);
    EXPECT_EQ(months[12].Bco, 202304.0);
    EXPECT_EQ(months[1].UserId, QString()); // only the number is read

    QList<H> ofMonth;
    EXPECT_EQ(store.QueryAllRecordPre(ofMonth, QStringLiteral("202403")), 0);
    ASSERT_EQ(ofMonth.size(), 3);
    // The month holds 20240315001, 20240315002 and 20240316001; index 1 is the middle one by
    // number.
    EXPECT_EQ(ofMonth[1].Bco, 20240315002.0);
    QList<H> usersDay;
    EXPECT_EQ(store.QueryUserRecordPre(usersDay, QStringLiteral("20240315"), QStringLiteral("u1")),
              0);
    ASSERT_EQ(usersDay.size(), 2);
    // The day's list counts upwards, with 20240315001 in front. The document of u2 belongs to the
    // 16th and fails on both conditions.
    EXPECT_EQ(usersDay[1].Bco, 20240315002.0);
    // A _ in the prefix stands for any one character.
    QList<H> wildcard;
    // Among the stored numbers only those of 202403 have 2024 in front and a 3 in sixth place, so
    // the same three documents come back.
    EXPECT_EQ(store.QueryAllRecordPre(wildcard, QStringLiteral("2024_3")), 0);
    ASSERT_EQ(wildcard.size(), ofMonth.size());
    EXPECT_EQ(wildcard[1].Bco, 20240315002.0);

    const QDateTime server = scalar(QStringLiteral("select now()")).toDateTime();
    const QDateTime read =
        QDateTime::fromString(store.ServerDate(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(read.isValid());
    // The two times come from separate queries, so a few seconds between them are allowed.
    EXPECT_LE(std::abs(read.secsTo(server)), 5);
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

TYPED_TEST(CaptureHeaders, TooLongValueIsToldAndWritesNothing)
{
    using H = typename TestFixture::H;
    TypeParam store;
    auto h = header<H>(doc, "u1");
    h.Remark = QString(300, QLatin1Char('x'));
    EXPECT_EQ(store.AddRecord(h), 2);
    EXPECT_EQ(count(this->table), 0);
    // With a Remark that fits, the row is stored, and the update that follows can fail only on Mo.
    h.Remark.clear();
    store.AddRecord(h);
    h.Mo = QString(300, QLatin1Char('y'));
    // 2 means the write failed, as opposed to the 0 for a number that is not there.
    EXPECT_EQ(store.UpdateRecord(h, {}), 2);
    EXPECT_EQ(scalar(QStringLiteral("select F_Mo from ") + this->table).toString(),
              QStringLiteral("MO-7"));
    EXPECT_EQ(this->messages.texts(), (QStringList{tooLong, tooLong}));
}

TYPED_TEST(CaptureHeaders, NullColumnsReadAsTheEmptyValues)
{
    using H = typename TestFixture::H;
    // The columns have to accept null before such a row can exist. SetUp does not undo this
    // change, so no other test may count on these columns refusing null.
    qe::test::execute(QStringLiteral("alter table %1 modify F_Remark varchar(255) null, "
                                     "modify F_Qo double null, modify F_CreateDate datetime null")
                          .arg(this->table));
    qe::test::execute(
        QStringLiteral("insert into %1 (F_Bco, F_Remark, F_Qo, F_CreateDate) values (%2, null, "
                       "null, null)")
            .arg(this->table)
            .arg(qint64(doc)));
    TypeParam store;
    // Filled with values other than the expected ones, so the empty text and the zeros below can
    // come only from the row that was read.
    H read = header<H>(doc, "x");
    read.Remark = QStringLiteral("old");
    read.Qo = 9;
    EXPECT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.Remark, QString());
    EXPECT_EQ(read.Qo, 0.0);
    EXPECT_EQ(read.CreateDate.days(), 0.0);
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

// ---- Every document: header, serial lines and the lines under them ---------------------

template <class HeaderStore, class LineStore, class SubStore> struct Document {
    using Headers = HeaderStore;
    using Lines = LineStore;
    using Subs = SubStore;
};

// A Document is only a bundle of three store types and is never created as an object. clsDataBcMr
// stands in two bundles because both defects and replacements hang under the lines of a repair.
template <class D> class CaptureFamilies : public Capture {
protected:
    using H = RecordOf<typename D::Headers>;
    using L = RecordOf<typename D::Lines>;
    using S = RecordOf<typename D::Subs>;
    void SetUp() override
    {
        // Each table is emptied by its own statement, since removing headers through a store
        // leaves the lines and sub-lines behind.
        for (const QString &table : {tableOf<H>(), tableOf<L>(), tableOf<S>()})
            qe::test::execute(QStringLiteral("delete from ") + table);
    }
};

using Documents = ::testing::Types<Document<clsDataBcMo, clsDataBcMo1, clsDataBcMo2>,
                                   Document<clsDataBcQc, clsDataBcQc1, clsDataBcQc2>,
                                   Document<clsDataBcQcU, clsDataBcQcU1, clsDataBcQcU2>,
                                   Document<clsDataBcMr, clsDataBcMr1, clsDataBcMr2>,
                                   Document<clsDataBcMr, clsDataBcMr1, clsDataBcMr3>,
                                   Document<clsDataBcOqc, clsDataBcOqc1, clsDataBcOqc2>,
                                   Document<clsDataBcys, clsDatabcys1, clsDataBcys2>,
                                   Document<clsDataBcwl, clsDataBcwl1, clsDataBcwl2>,
                                   Document<clsDataBclw, clsDataBclw1, clsDataBclw2>>;
TYPED_TEST_SUITE(CaptureFamilies, Documents);

TYPED_TEST(CaptureFamilies, LinesAndTheirDefectsOrComponentsComeInKeyOrder)
{
    using L = typename TestFixture::L;
    using S = typename TestFixture::S;
    typename TypeParam::Lines lines;
    typename TypeParam::Subs subs;
    // Stored as 3, 1, 2, so an ordered list can come only from the query. The serials 103, 101 and
    // 102 tell which line is which.
    for (qint16 no : {3, 1, 2}) {
        auto l = line<L>(doc, no, 100 + no);
        EXPECT_EQ(lines.AddRecord(l), 1);
    }
    auto ofOther = line<L>(otherDoc, 1, 900);
    lines.AddRecord(ofOther);
    // A line another workstation stored under the number stays as it is; the add is refused
    // as the duplicate it is, so nothing of this scan goes under the other's line.
    this->messages.clear();
    // Serial 555 would show up in the list below if this add replaced the stored line.
    auto taken = line<L>(doc, 1, 555);
    EXPECT_EQ(lines.AddRecord(taken), 2);
    EXPECT_EQ(this->messages.texts(),
              QStringList{QStringLiteral("不能保存：%1-1 已被另一条记录使用，请检查。")
                              .arg(qint64(doc))});
    this->messages.clear();

    QList<L> list{L{}};
    // Only the document number of the sample record counts here; no line has number 0, yet all
    // three are found. They follow the element already in the list, hence the size of 4.
    EXPECT_EQ(lines.QueryByBco(list, line<L>(doc, 0)), 1);
    ASSERT_EQ(list.size(), 4);
    // Still 101 and not 555, so the refused add changed nothing.
    EXPECT_EQ(list[1].SysSerial, 101.0);
    EXPECT_EQ(list[3].No, 3);
    // The Remark put in here has to vanish: a hit overwrites the caller's record with what is
    // stored, empty columns included.
    auto one = line<L>(doc, 2);
    one.Remark = QStringLiteral("caller's");
    EXPECT_EQ(lines.QueryByNo(one), 1);
    EXPECT_EQ(one.SysSerial, 102.0);
    EXPECT_EQ(one.Remark, QString());

    for (auto [no, number] : {std::pair<qint16, qint16>{1, 2}, {1, 1}, {2, 1}}) {
        auto s = subLine<S>(doc, no, number);
        s.Remark = QStringLiteral("r%1%2").arg(no).arg(number);
        EXPECT_EQ(subs.AddRecord(s), 1);
    }
    auto otherSub = subLine<S>(otherDoc, 1, 1);
    subs.AddRecord(otherSub);
    // A component or part another workstation stored under the key is refused as the duplicate
    // it is, so no serial is consumed for it; a defect is judged again and answers 1.
    constexpr bool refused =
        std::is_base_of_v<ComponentLineStore<S>, typename TypeParam::Subs>;
    this->messages.clear();
    auto takenSub = subLine<S>(doc, 1, 1);
    EXPECT_EQ(subs.AddRecord(takenSub), refused ? 2 : 1);
    EXPECT_EQ(this->messages.texts(),
              refused ? QStringList{QStringLiteral("不能保存：%1-1-1 已被另一条记录使用，请检查。")
                                        .arg(qint64(doc))}
                      : QStringList{});
    this->messages.clear();

    QList<S> underFirst;
    EXPECT_EQ(subs.QueryByNo(underFirst, subLine<S>(doc, 1, 0)), 1);
    ASSERT_EQ(underFirst.size(), 2);
    EXPECT_EQ(numberOf(underFirst[0]), 1);
    EXPECT_EQ(underFirst[1].Remark, QStringLiteral("r12"));
    QList<S> ofDocument;
    EXPECT_EQ(subs.QueryByBco(ofDocument, subLine<S>(doc, 0, 0)), 1);
    ASSERT_EQ(ofDocument.size(), 3);
    // Ordered by line and then by number: 1-1, 1-2, 2-1.
    EXPECT_EQ(ofDocument[2].No, 2);
    QList<S> none;
    EXPECT_EQ(subs.QueryByNo(none, subLine<S>(doc, 3, 0)), 0);
    EXPECT_TRUE(none.isEmpty());

    // Carries an empty Remark, so the r12 stored before must be gone when the sub-line is read
    // again.
    auto rewritten = subLine<S>(doc, 1, 2);
    EXPECT_EQ(subs.UpdateRecord(rewritten, {}), 1);
    auto read = subLine<S>(doc, 1, 2);
    read.Remark = QStringLiteral("caller's");
    EXPECT_EQ(readSubLine(subs, read), 1);
    EXPECT_EQ(read.Remark, QString());
    // Number 9 does not exist. Reading it leaves the caller's Remark alone, and updating it
    // answers 0 without creating a row.
    auto absent = subLine<S>(doc, 1, 9);
    absent.Remark = QStringLiteral("kept");
    EXPECT_EQ(readSubLine(subs, absent), 0);
    EXPECT_EQ(absent.Remark, QStringLiteral("kept"));
    EXPECT_EQ(subs.UpdateRecord(absent, {}), 0);
    auto absentLine = line<L>(doc, 9);
    EXPECT_EQ(lines.UpdateRecord(absentLine, {}), 0);

    EXPECT_EQ(subs.DeleteRecord(rewritten, 0), 1);
    // Deleting a row that is not there also answers 1, so the code does not tell whether anything
    // was removed.
    EXPECT_EQ(subs.DeleteRecord(absent, 0), 1);
    // Three sub-lines less the one deleted; the row of the other document is not counted.
    EXPECT_EQ(count(tableOf<S>(), QStringLiteral("F_Bco = %1").arg(qint64(doc))), 2);
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

// A header delete takes the header row alone: the document's serial lines and the lines under
// them stay where they are.
TYPED_TEST(CaptureFamilies, HeaderDeleteTakesTheHeaderRowAlone)
{
    using H = typename TestFixture::H;
    using L = typename TestFixture::L;
    using S = typename TestFixture::S;
    typename TypeParam::Headers headers;
    typename TypeParam::Lines lines;
    typename TypeParam::Subs subs;
    // The second document is there to show that the delete is bound to the document number.
    for (double bco : {doc, otherDoc}) {
        auto h = header<H>(bco, "u1");
        headers.AddRecord(h);
        auto l = line<L>(bco, 1, 7);
        lines.AddRecord(l);
        auto s = subLine<S>(bco, 1, 1);
        subs.AddRecord(s);
    }
    auto h = header<H>(doc, "u1");
    EXPECT_EQ(headers.DeleteRecord(h, 0), 1);
    for (const QString &table : {tableOf<H>(), tableOf<L>(), tableOf<S>()}) {
        EXPECT_EQ(count(table, QStringLiteral("F_Bco = %1").arg(qint64(doc))),
                  table == tableOf<H>() ? 0 : 1)
            << table.toStdString();
        EXPECT_EQ(count(table, QStringLiteral("F_Bco = %1").arg(qint64(otherDoc))), 1);
    }
    // The row is already gone, and the answer is still 1 with no message.
    EXPECT_EQ(headers.DeleteRecord(h, 0), 1);
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

TYPED_TEST(CaptureFamilies, NullColumnsOfLinesReadAsTheEmptyValues)
{
    using L = typename TestFixture::L;
    using S = typename TestFixture::S;
    qe::test::execute(
        QStringLiteral("alter table %1 modify F_Remark varchar(255) null, "
                       "modify F_Quantity double null, modify F_DocDate datetime null")
            .arg(tableOf<L>()));
    qe::test::execute(QStringLiteral("insert into %1 (F_Bco, F_No, F_Remark, F_Quantity, "
                                     "F_DocDate) values (%2, 1, null, null, null)")
                          .arg(tableOf<L>())
                          .arg(qint64(doc)));
    qe::test::execute(
        QStringLiteral("alter table %1 modify F_Remark varchar(255) null").arg(tableOf<S>()));
    qe::test::execute(QStringLiteral("insert into %1 (F_Bco, F_No, F_%2, F_Remark) values (%3, 1, "
                                     "1, null)")
                          .arg(
                              tableOf<S>(), requires(S s) { s.Csxh; } ? QStringLiteral("Csxh")
                                                                      : QStringLiteral("LineNum"))
                          .arg(qint64(doc)));
    typename TypeParam::Lines lines;
    auto l = line<L>(doc, 1);
    // These values must all be replaced; a reader that skipped null columns would leave them
    // standing.
    l.Remark = QStringLiteral("old");
    l.Quantity = 3;
    l.DocDate = at("2024-01-01T00:00:00");
    EXPECT_EQ(lines.QueryByNo(l), 1);
    EXPECT_EQ(l.Remark, QString());
    EXPECT_EQ(l.Quantity, 0.0);
    EXPECT_EQ(l.DocDate.days(), 0.0);

    typename TypeParam::Subs subs;
    QList<S> read;
    EXPECT_EQ(subs.QueryByNo(read, subLine<S>(doc, 1, 0)), 1);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].Remark, QString());
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

TYPED_TEST(CaptureFamilies, TooLongLineValueIsToldAndWritesNothing)
{
    using L = typename TestFixture::L;
    using S = typename TestFixture::S;
    typename TypeParam::Lines lines;
    typename TypeParam::Subs subs;
    auto l = line<L>(doc, 1);
    l.Remark = QString(300, QLatin1Char('x'));
    EXPECT_EQ(lines.AddRecord(l), 2);
    auto s = subLine<S>(doc, 1, 1);
    s.Remark = QString(300, QLatin1Char('x'));
    EXPECT_EQ(subs.AddRecord(s), 2);
    // Neither table may have a row, so one sum covers both.
    EXPECT_EQ(count(tableOf<L>()) + count(tableOf<S>()), 0);
    EXPECT_EQ(this->messages.texts(), (QStringList{tooLong, tooLong}));
}

// ---- Serial searches in place of the callers' clauses ----------------------------------

class CaptureSearches : public Capture {
protected:
    // The searches below expect exact list sizes, which rows left by another test would upset.
    void SetUp() override
    {
        qe::test::clearTables({"t_BcMo", "t_BcMo1", "t_BcQc", "t_BcQc1", "t_BcMr", "t_BcMr1",
                               "t_BcMr2", "t_BcMr3", "T_BcOitm", "t_Bcitm1", "t_bcwl1"});
    }
};

TEST_F(CaptureSearches, ProcessHistoryListsProductionAndQcDocumentsByCreation)
{
    clsDataBcMo production;
    clsDataBcMo1 productionLines;
    clsDataBcQc qc;
    clsDataBcQc1 qcLines;
    // Creation times interleave the two kinds: a at 10:00, b at 11:00, c at 12:00. The QC document
    // b has the same number as the production document a, so the number alone does not tell them
    // apart.
    auto a = header<suite::clsBcMo>(20240301001, "u1", "2024-03-01T10:00:00");
    auto c = header<suite::clsBcMo>(20240301002, "u1", "2024-03-01T12:00:00");
    auto b = header<suite::clsBcQc>(20240301001, "u1", "2024-03-01T11:00:00");
    production.AddRecord(a);
    production.AddRecord(c);
    qc.AddRecord(b);
    // SN-1 is on two lines of a and, further down, on one line of b. c carries only SN-2 and must
    // stay out of the history.
    for (auto [bco, no, code] :
         {std::tuple{a.Bco, 1, "SN-1"}, {a.Bco, 2, "SN-1"}, {c.Bco, 1, "SN-2"}}) {
        auto l = line<suite::clsBcMo1>(bco, qint16(no));
        l.IntrSerial = QLatin1StringView(code);
        productionLines.AddRecord(l);
    }
    auto q = line<suite::clsBcQc1>(b.Bco, 1);
    q.IntrSerial = QStringLiteral("SN-1");
    qcLines.AddRecord(q);

    QList<suite::clsBcMo> history;
    CaptureFilter bySerial{SerialKey::code(SerialColumn::IntrSerial, QStringLiteral("SN-1"))};
    EXPECT_EQ(production.QueryForSql(history, bySerial), 1);
    ASSERT_EQ(history.size(), 3); // once for every line that carries the serial
    // Expected order is a, a, b. The QC header arrives in a clsBcMo record like the others and is
    // recognised by its creation time.
    EXPECT_EQ(history[0].CreateDate.toDateTime(), a.CreateDate.toDateTime());
    EXPECT_EQ(history[1].CreateDate.toDateTime(), a.CreateDate.toDateTime());
    EXPECT_EQ(history[2].CreateDate.toDateTime(), b.CreateDate.toDateTime());

    QList<suite::clsBcMo> all;
    EXPECT_EQ(production.QueryForSql(all, {}), 1);
    ASSERT_EQ(all.size(), 2); // without a serial, the production headers alone
    EXPECT_EQ(all[1].Bco, c.Bco);

    QList<suite::clsBcMo> nowhere;
    // The quotes have to be compared as part of the serial. As a piece of the SQL condition the
    // text would be true for any row, and the list would not stay empty.
    CaptureFilter quoted{SerialKey::code(SerialColumn::IntrSerial, QStringLiteral("x' or '1'='1"))};
    EXPECT_EQ(production.QueryForSql(nowhere, quoted), 0);
    EXPECT_TRUE(nowhere.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CaptureSearches, RepairsOfASerialAndThePartsExchangedInThem)
{
    constexpr double repair = 20240302001;
    clsDataBcMr headers;
    clsDataBcMr1 repaired;
    clsDataBcMr2 defects;
    clsDataBcMr3 replacements;
    auto h = header<suite::clsBcMr>(repair, "u1");
    headers.AddRecord(h);
    auto first = line<suite::clsBcMr1>(repair, 1, 500);
    first.IntrSerial = QStringLiteral("P-1");
    auto second = line<suite::clsBcMr1>(repair, 2, 600);
    repaired.AddRecord(first);
    repaired.AddRecord(second);
    // Positions of the first serial: one part exchanged (11 for 21), one kept (12); the
    // second serial received part 11.
    for (auto [no, position, out, in] : {std::tuple{1, 1, 11, 21}, {1, 2, 12, 0}, {2, 1, 13, 11}}) {
        // SysSerial holds the part taken out and NSysSerial the one put in; 0 means that nothing
        // was exchanged at that position.
        auto r = subLine<suite::clsBcMr3>(repair, qint16(no), qint16(position));
        r.SysSerial = out;
        r.NSysSerial = in;
        replacements.AddRecord(r);
    }
    for (auto [no, csxh] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
        auto d = subLine<suite::clsBcMr2>(repair, qint16(no), qint16(csxh));
        defects.AddRecord(d);
    }

    QList<suite::clsBcMr3> positions;
    EXPECT_EQ(replacements.QueryForSql(positions, {SerialKey::number(500)}), 1);
    EXPECT_EQ(positions.size(), 2);
    QList<suite::clsBcMr3> exchanged;
    CaptureFilter exchangedOnly{SerialKey::number(500)};
    // Drops position 2, whose NSysSerial is 0, and leaves the exchange of 11 for 21.
    exchangedOnly.exchangedOnly = true;
    EXPECT_EQ(replacements.QueryForSql(exchanged, exchangedOnly), 1);
    ASSERT_EQ(exchanged.size(), 1);
    EXPECT_EQ(exchanged[0].NSysSerial, 21.0);

    // Part 11 was taken out of the first serial and put into the second.
    QList<suite::clsBcMr1> holders;
    EXPECT_EQ(repaired.QueryForSql(holders, {SerialKey::number(11)}), 1);
    ASSERT_EQ(holders.size(), 2);
    EXPECT_EQ(holders[0].SysSerial, 500.0);
    EXPECT_EQ(holders[1].SysSerial, 600.0);

    QList<suite::clsBcMr2> found;
    CaptureFilter byCode{SerialKey::code(SerialColumn::IntrSerial, QStringLiteral("P-1"))};
    EXPECT_EQ(defects.QueryForSql(found, byCode), 1);
    EXPECT_EQ(found.size(), 2);
    QList<suite::clsBcMr> documents;
    // The search also works upwards, from serial 600 on a line to the header of its document.
    EXPECT_EQ(headers.QueryForSql(documents, {SerialKey::number(600)}), 1);
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(documents[0].Bco, repair);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CaptureSearches, ComponentsOfAProductAndNewestOutsideBarcodeFirst)
{
    constexpr double list = 20240303001;
    clsDataBcOitm products;
    clsDataBcitm1 components;
    auto product = line<suite::clsBcOitm>(list, 1, 40);
    product.IntrSerial = QStringLiteral("PROD");
    products.AddRecord(product);
    auto again = line<suite::clsBcOitm>(list, 1, 41);
    EXPECT_EQ(products.AddRecord(again), 2) << "a product another workstation stored is refused";
    // Drops whatever the refused add reported, so the check at the end speaks for the searches
    // alone.
    messages.clear();
    for (qint16 position : {2, 1}) {
        auto c = subLine<suite::clsBcitm1>(list, 1, position);
        // Position 2 gets serial 32 and position 1 gets 31. They are stored in reverse, so 31 in
        // front below proves the order by position.
        c.SysSerial = 30 + position;
        components.AddRecord(c);
    }
    QList<suite::clsBcitm1> fitted;
    CaptureFilter ofProduct{SerialKey::code(SerialColumn::IntrSerial, QStringLiteral("PROD"))};
    EXPECT_EQ(components.QueryForSql(fitted, ofProduct), 1);
    ASSERT_EQ(fitted.size(), 2);
    EXPECT_EQ(fitted[0].SysSerial, 31.0);
    QList<suite::clsBcitm1> itself;
    // InRow compares the serial with the component's own row, so 32 finds just the component at
    // position 2. The search before it, without InRow, found components through the serial of
    // their product.
    EXPECT_EQ(components.QueryForSql(itself, {SerialKey::number(32), CaptureFilter::Sought::InRow}),
              1);
    ASSERT_EQ(itself.size(), 1);
    EXPECT_EQ(itself[0].LineNum, 2);

    clsDataBcwl1 barcodes;
    for (auto [no, sysSerial, code] : {std::tuple{1, 5, "CELL"}, {2, 9, "CELL"}, {3, 7, "GLASS"}}) {
        auto l = line<suite::clsBcwl1>(list, qint16(no), sysSerial);
        l.SuppSerial = QLatin1StringView(code);
        barcodes.AddRecord(l);
    }
    QList<suite::clsBcwl1> scanned;
    CaptureFilter newest{SerialKey::code(SerialColumn::SuppSerial, QStringLiteral("CELL"))};
    // Sorts by SysSerial downwards, so 9 comes before 5 although it was stored later. GLASS with 7
    // is filtered out by the code.
    newest.newestSerialFirst = true;
    EXPECT_EQ(barcodes.QueryForSql(scanned, newest), 1);
    ASSERT_EQ(scanned.size(), 2);
    EXPECT_EQ(scanned[0].SysSerial, 9.0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CaptureSearches, AFailedHeaderDeleteLeavesTheWholeDocument)
{
    // t_BcQc2 is not among the tables that SetUp clears, so it is named here along with the other
    // two of the document.
    qe::test::clearTables({"t_BcQc", "t_BcQc1", "t_BcQc2"});
    clsDataBcQc headers;
    clsDataBcQc1 lines;
    auto h = header<suite::clsBcQc>(doc, "u1");
    headers.AddRecord(h);
    auto l = line<suite::clsBcQc1>(doc, 1);
    lines.AddRecord(l);
    // The delete runs while t_BcQc is gone and must answer 2 with an information box under the
    // application's title. The table has to be back with its row afterwards, or the count of 1
    // below would fail.
    qe::test::expectErrorCases(messages, {{"delete with its table gone", "t_BcQc",
                                           [&] { return QVariant(headers.DeleteRecord(h, 0)); }, 2,
                                           qe::ui::appTitle(), qe::ui::Icon::Information}});
    EXPECT_EQ(count(QStringLiteral("t_BcQc")), 1);
    EXPECT_EQ(count(QStringLiteral("t_BcQc1")), 1);
}

} // namespace
