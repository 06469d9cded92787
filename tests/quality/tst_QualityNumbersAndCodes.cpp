/*
 * Runs the quality stores against a test database and checks their answer codes, the document
 * numbers they work with and the messages they raise. Document numbers follow one path: a store is
 * asked for the day's state, the caller settles the next number, the row is added, and a counter
 * row in T_SItemNo holds the last number used. Deleting the newest document moves that counter
 * back, and deleting an older one leaves it alone. The fixture empties the tables first, because
 * the expected numbers start again at 1 for the day. Its recorder collects messages, so a test can
 * demand silence as well as an error.
 */
#include "stores/quality/clsDataQBadCode.h"
#include "stores/quality/clsDataQCheck.h"
#include "stores/quality/clsDataQCustAdvice.h"
#include "stores/quality/clsDataQItemh.h"
#include "stores/quality/clsDataQItemi.h"
#include "stores/quality/clsDataQProviderAdvice.h"
#include "stores/quality/clsDataQTestMode.h"
#include "tests/support/ErrorCases.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsQCustAdvice;
using core::clsQItemh;
using core::clsSItemNo;
using qe::test::execute;
using qe::test::scalar;
using namespace qualitystore;
using namespace Qt::StringLiterals;

namespace {

// Today's number of the day's nth document, as the server dates it.
double today(int n)
{
    // curdate() + 0 turns the date into eight digits, and lpad fills n up to three. With n = 2 the
    // result is those eight digits followed by 002, an eleven-digit number that a double still
    // holds exactly.
    return scalar(u"select cast(concat(curdate() + 0, lpad(%1, 3, '0')) as signed)"_s.arg(n))
        .toDouble();
}

// Returns the raw variant and not a number, so that a caller can tell a counter row that is gone
// (invalid) from one that holds a value.
QVariant counter(const QString &name)
{
    return scalar(u"select F_No from T_SItemNo where F_TableName = '%1'"_s.arg(name));
}

class QualityNumbersAndCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter table must be emptied together with the document tables. A counter row left
        // by an earlier test would make the first number of the day something other than 1.
        qe::test::clearTables({"T_QItemh", "T_SItemNo", "t_qcustadvice", "t_qprovideradvice",
                               "T_QBadCode", "T_QCheck", "T_QTestMode", "T_CProvider"});
    }

    // Numbers and saves the next inspection note as the window and business class do.
    double addNote()
    {
        // The proposal is read before the note exists. When QueryTF answers 2, proposal.No is a
        // number already used, so the note takes the one after it; otherwise the proposal is taken
        // as it stands, which is how the first note of the day gets 001. The counter is moved on
        // only after the row has been added.
        clsSItemNo proposal;
        headers.QueryChkitemiNo(proposal);
        clsQItemh h;
        h.Chkitemino = headers.QueryTF() == 2 ? proposal.No + 1 : proposal.No;
        h.QType = 1;
        EXPECT_EQ(headers.AddRecord(h), 1);
        headers.UpdateAddSitemNo();
        return h.Chkitemino;
    }

    // One store object serves all the steps of a note, from the proposal to the counter update,
    // and the test body goes on using the same one.
    clsDataQItemh headers;
    qe::test::MessageRecorder messages;
};

TEST_F(QualityNumbersAndCodes, InspectionNotesNumberByDayAndGiveTheLastNumberBack)
{
    // No note exists yet, so the answer is 1 and addNote takes the proposed number unchanged.
    EXPECT_EQ(headers.QueryTF(), 1);
    EXPECT_EQ(addNote(), today(1));
    EXPECT_EQ(addNote(), today(2));
    EXPECT_EQ(addNote(), today(3));
    EXPECT_EQ(counter(u"t_qitemh"_s).toDouble(), today(3));

    // A number that already has a row is answered with 2, and no message is raised for it, as the
    // check at the end of the test confirms.
    clsQItemh taken;
    taken.Chkitemino = today(3);
    EXPECT_EQ(headers.AddRecord(taken), 2);

    // A successful delete answers 0 here. The note removed was the day's last, so the counter
    // falls from 003 to 002 and the number can be given out again.
    EXPECT_EQ(headers.DeleteRecord(taken), 0);
    EXPECT_EQ(counter(u"t_qitemh"_s).toDouble(), today(2));
    // Number 001 lies below the counter, so removing it must not move the counter. The next note
    // therefore gets 003, not the freed 001.
    clsQItemh first;
    first.Chkitemino = today(1);
    headers.DeleteRecord(first);
    EXPECT_EQ(counter(u"t_qitemh"_s).toDouble(), today(2)); // a gap stays
    EXPECT_EQ(addNote(), today(3));

    clsQItemh read;
    // The number is the key of the lookup; the other fields are filled from the row found.
    read.Chkitemino = today(3);
    EXPECT_EQ(headers.QueryByID(read), 1);
    EXPECT_EQ(read.QType, 1);
    EXPECT_GT(read.TablerTime.days(), 0); // stamped with the server's time
    clsQItemh changed = read;
    // Only the spaces around the code go; a tab or a full-width blank is part of what was typed.
    for (const auto &[typed, stored] : {std::pair(u"  D7 "_s, u"D7"_s),
                                        std::pair(u" D7\t"_s, u"D7\t"_s),
                                        std::pair(u"\u3000D7 "_s, u"\u3000D7"_s)}) {
        changed.DepartNo = typed;
        EXPECT_EQ(headers.UpdateRecord(changed), 1);
        // The cast to qint64 matters: arg would write a double in its short form with an exponent
        // and lose the last digits, and the query would then find no row.
        EXPECT_EQ(scalar(u"select F_DepartNo from T_QItemh where F_ChkItemINo = %1"_s.arg(
                             qint64(today(3))))
                      .toString(),
                  stored);
    }
    // Notes 002 and 003 are left, and the list brings the newest first.
    QList<clsQItemh> all;
    headers.QueryAll(all);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].Chkitemino, today(3));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(QualityNumbersAndCodes, SupplierNameIsFoundByCodeAndKind)
{
    // The single row has kind 2, so the lookups below differ only in the kind they ask for.
    execute(u"insert into T_CProvider (F_ProviderNo, F_Sort, F_Name) values ('S1', 2, '外协甲')"_s);
    core::clsCProvider p;
    p.ProviderNo = u"S1"_s;
    p.Sort = 2;
    EXPECT_EQ(headers.QueryProviderType(p), 1);
    EXPECT_EQ(p.F_Name, u"外协甲"_s);
    // The code alone is not enough: S1 exists, but not under kind 1, so nothing is found.
    p.Sort = 1;
    EXPECT_EQ(headers.QueryProviderType(p), 0);
    // Kind 0 answers 1 although the table has no such row, and the name stays empty. An answer of
    // 1 therefore does not prove that a name was found. The name is cleared first because the
    // earlier lookup had filled it.
    p.Sort = 0;
    p.F_Name.clear();
    EXPECT_EQ(headers.QueryProviderType(p), 1);
    EXPECT_TRUE(p.F_Name.isEmpty());
}

// The complaint and notice tables number their documents apart, by record day.
TEST_F(QualityNumbersAndCodes, ComplaintsAndNoticesKeepTheirDayCounters)
{
    clsDataQCustAdvice complaints;
    clsDataQProviderAdvice notices;
    // The server's time is taken once and used for all the documents, so the expected numbers and
    // the stored ones share one day.
    const qe::OleDate now = complaints.QueryDateTime();
    // Eight date digits times 1000 leave three zeros at the end for the running number, so day + 2
    // ends in 002.
    const double day = QString(now.toDate().toString(u"yyyyMMdd"_s)).toDouble() * 1000;
    // Works for both stores through their common base. An answer of 1 from QueryCondition means
    // that the counter has a row for this day, and the number after it is used; otherwise the day
    // starts at 001. That same answer and the same time are passed on to AddRecord.
    auto add = [&](AdviceStore &store, const QString &counterName, const QString &partner) {
        clsSItemNo row;
        const qint16 found = store.QueryCondition(now, counterName, row);
        clsQCustAdvice a;
        a.CompNo = found == 1 ? row.No + 1 : day + 1;
        a.CompTime = now;
        a.CustNo = partner;
        EXPECT_EQ(store.AddRecord(a, counterName, found, now), 1);
        return a.CompNo;
    };
    EXPECT_EQ(add(complaints, u"t_qcustadvice"_s, u"C2"_s), day + 1);
    EXPECT_EQ(add(complaints, u"t_qcustadvice"_s, u"C1"_s), day + 2);
    EXPECT_EQ(add(complaints, u"t_qcustadvice"_s, u"C1"_s), day + 3);
    // Three complaints exist by now, yet the first notice gets 001, because the counter name keeps
    // the two series apart.
    EXPECT_EQ(add(notices, u"t_qprovideradvice"_s, u"S1"_s), day + 1);

    QList<clsQCustAdvice> partners;
    // Success is an invalid variant here, not a code. The three complaints name two partners; the
    // list holds each one once and in order of code, so C1 comes first although C2 was entered
    // before it.
    EXPECT_FALSE(complaints.QueryAllCustNo(partners).isValid());
    ASSERT_EQ(partners.size(), 2);
    EXPECT_EQ(partners[0].CustNo, u"C1"_s);
    QList<clsQCustAdvice> ofS1;
    EXPECT_EQ(notices.QueryAlldetaile(ofS1, u"S1"_s), 1);
    EXPECT_EQ(ofS1.value(0).CustNo, u"S1"_s);

    clsQCustAdvice newest;
    EXPECT_EQ(complaints.QueryMaxItem(newest), 1);
    EXPECT_EQ(newest.CompNo, day + 3);
    newest.CompDesc = u"返工"_s;
    // The second argument picks the row to change. No document ends in 009, so the second call
    // answers 0 and raises no message.
    EXPECT_EQ(complaints.UpdateRecord(newest, day + 3), 1);
    EXPECT_EQ(complaints.UpdateRecord(newest, day + 9), 0);
    clsQCustAdvice read;
    EXPECT_EQ(complaints.GetItemByCompNo(read, day + 3), 1);
    EXPECT_EQ(read.CompDesc, u"返工"_s);

    // With 002 deleted, 003 is still the last number and the counter stays. Deleting 003 then
    // takes the counter to 001, the highest number left, and not merely one step back to 002.
    clsQCustAdvice middle;
    middle.CompNo = day + 2;
    EXPECT_EQ(complaints.DeleteRecord(middle, u"t_qcustadvice"_s), 1);
    EXPECT_EQ(counter(u"t_qcustadvice"_s).toDouble(), day + 3);
    EXPECT_EQ(complaints.DeleteRecord(newest, u"t_qcustadvice"_s), 1);
    EXPECT_EQ(counter(u"t_qcustadvice"_s).toDouble(), day + 1);
    // Once the day's only notice is deleted, the counter row itself goes, so the lookup finds no
    // value at all.
    clsQCustAdvice only;
    only.CompNo = day + 1;
    EXPECT_EQ(notices.DeleteRecord(only, u"t_qprovideradvice"_s), 1);
    EXPECT_FALSE(counter(u"t_qprovideradvice"_s).isValid());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(QualityNumbersAndCodes, CodeTablesAddRenameAndDelete)
{
    clsDataQBadCode defects;
    core::clsQBadCode d;
    d.BadNo = u"D1"_s;
    d.BadName = u"划伤"_s;
    // The first add answers 1; repeating it with the same code answers 2.
    EXPECT_EQ(defects.AddRecord(d), QVariant(qint16(1)));
    EXPECT_EQ(defects.AddRecord(d), QVariant(qint16(2)));
    core::clsQBadCode renamed;
    // The blanks around the new code, the new name and the old code are all dropped: the row is
    // found as D1 and stored as D2.
    renamed.BadNo = u" D2 "_s;
    renamed.BadName = u" 压伤"_s;
    EXPECT_EQ(defects.UpdateRecord(renamed, u"D1 "_s), 1);
    core::clsQBadCode found;
    found.BadNo = u"D2"_s;
    defects.QueryByBadCode(found);
    EXPECT_EQ(found.BadName, u"压伤"_s);
    // D1 has no row after the rename. Deleting it answers 0 and raises no message, unlike the test
    // mode delete at the end.
    EXPECT_EQ(defects.DeleteRecord(d), 0);

    clsDataQCheck inspectors;
    // Q2 is entered before Q1 under the same name, so the lookup by name must choose the lowest
    // code and not the first row entered. The code X% holds a real percent sign for the filter
    // checks.
    for (const auto &[id, name] :
         {std::pair(u"Q2"_s, u"王"_s), std::pair(u"Q1"_s, u"王"_s), std::pair(u"X%"_s, u"李"_s)}) {
        core::clsQCheck c;
        c.QCheckerID = id;
        c.QCheckerName_1st = name;
        ASSERT_EQ(inspectors.AddRecord(c), QVariant(qint16(1)));
    }
    core::clsQCheck byName;
    byName.QCheckerName_1st = u"王"_s;
    inspectors.getCheckIDByName(byName);
    EXPECT_EQ(byName.QCheckerID, u"Q1"_s);
    QList<core::clsQCheck> list;
    // A typed % stands for any run of characters, a typed _ for exactly one.
    EXPECT_EQ(inspectors.QueryByStrSql(list, {u"%"_s, {}}), 1);
    EXPECT_EQ(list.size(), 3);
    list.clear();
    EXPECT_EQ(inspectors.QueryByStrSql(list, {u"X_"_s, {}}), 1);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].QCheckerID, u"X%"_s);
    // Both parts of the filter must hold. The codes with Q belong to the other name, so no row is
    // left and the answer is 0.
    EXPECT_EQ(inspectors.QueryByStrSql(list, {u"Q"_s, u"李"_s}), 0);

    clsDataQTestMode modes;
    core::clsQTestMode full, sample, gone;
    full.TestMode = u"全检"_s;
    sample.TestMode = u"抽检"_s;
    gone.TestMode = u"免检"_s;
    ASSERT_EQ(modes.AddRecord(full), 1);
    ASSERT_EQ(modes.AddRecord(sample), 1);
    // The first argument is the new value and the second the row to change. Renaming to a mode
    // that another row already has answers 2, while a row may be saved under its own name. The
    // third call renames the sample row away, which leaves nothing for the delete below.
    EXPECT_EQ(modes.UpdateRecord(sample, full), 2);
    EXPECT_EQ(modes.UpdateRecord(full, full), 1);
    EXPECT_EQ(modes.UpdateRecord(gone, sample), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(modes.DeleteRecord(sample), 0); // no row has it: the error's own text
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(QualityNumbersAndCodes, FailuresAnswerEachOperationsErrorCodeWithOneMessage)
{
    using qe::ui::Icon;
    const QString app = u"Quennick软件"_s, stopTitle = u"错误提示"_s;
    // Brings answers of different types to one comparable form, a 16-bit value in a variant. An
    // invalid variant and false both become 0.
    auto code = [](auto r) { return QVariant(qint16(QVariant(r).toInt())); };
    // These local stores hide the fixture's member of the same name, so this test works with fresh
    // ones.
    clsDataQItemh headers;
    clsDataQItemi lines;
    clsDataQBadCode defects;
    clsDataQCheck inspectors;
    clsDataQTestMode modes;
    clsDataQCustAdvice complaints;
    clsQItemh h;
    h.Chkitemino = 20240105001;
    // The overlong texts below are what makes the adds fail, since those cases name no table.
    h.DepartNo = QString(61, u'x');
    core::clsQItemi l;
    l.Chkitemino = 1;
    l.No = u"1"_s;
    l.ItemNo = QString(60, u'x');
    core::clsQBadCode longCode;
    longCode.BadNo = QString(61, u'x');
    core::clsQCheck c;
    core::clsQTestMode longMode;
    longMode.TestMode = QString(30, u'x');
    clsQCustAdvice a;
    a.CompNo = 20240105001;
    a.CustNo = QString(30, u'x');
    QList<core::clsQItemi> li;
    QList<core::clsQCheck> cl;
    QList<core::clsQTestMode> ml;
    QList<clsQCustAdvice> al;
    // A case holds a label, a table name or nullptr, the call, the expected code, and the title
    // and icon of the message. The failure codes are not uniform: adding a header answers 0, but
    // updating one answers 2, so a caller has to know the code of the operation it calls.
    const std::vector<qe::test::ErrorCase> cases{
        {"header add", nullptr, [&] { return code(headers.AddRecord(h)); }, code(0), app,
         Icon::Information},
        {"header update", "T_QItemh", [&] { return code(headers.UpdateRecord(h)); }, code(2), app,
         Icon::Information},
        {"header today", "T_QItemh", [&] { return code(headers.QueryTF()); }, code(0), stopTitle,
         Icon::Critical},
        {"header by id", "T_QItemh", [&] { return code(headers.QueryByID(h)); }, code(2), app,
         Icon::Information},
        // An add that fails answers no code at all.
        {"line add", nullptr, [&] { return code(lines.AddQitemiQitems(l).isValid()); }, code(0),
         app, Icon::Information},
        {"line list", "T_QItemi", [&] { return code(lines.QueryBySql(li, {})); }, code(2), app,
         Icon::Information},
        {"line locate", "T_QItemi", [&] { return code(lines.QueryLocationWaitNo({}, li)); },
         code(0), stopTitle, Icon::Critical},
        {"line item link", "T_QItemi", [&] { return code(lines.UpdateItemINo(l)); }, code(2), app,
         Icon::Information},
        {"pending sums", "T_WItemi", [&] { return code(lines.UpdateWItemiQty(l, 3)); }, code(0),
         app, Icon::Information},
        {"defect add", nullptr, [&] { return code(defects.AddRecord(longCode)); }, code(0), app,
         Icon::Information},
        {"inspector filter", "T_QCheck", [&] { return code(inspectors.QueryByStrSql(cl, {})); },
         code(2), app, Icon::Critical},
        {"inspector update", "T_QCheck", [&] { return code(inspectors.UpdateRecord(c, {})); },
         code(2), app, Icon::Information},
        {"test mode list", "T_QTestMode", [&] { return code(modes.QueryAll(ml)); }, code(2), app,
         Icon::Information},
        {"test mode add", nullptr, [&] { return code(modes.AddRecord(longMode)); }, code(0), app,
         Icon::Information},
        {"complaint add", nullptr,
         [&] { return code(complaints.AddRecord(a, u"t_qcustadvice"_s, 0, {})); }, code(2), app,
         Icon::Information},
        {"complaint partners", "t_qcustadvice", [&] { return code(complaints.QueryAllCustNo(al)); },
         code(2), app, Icon::Information},
    };
    qe::test::expectErrorCases(messages, cases);
    // The complaint add that failed must not leave a row behind.
    EXPECT_EQ(scalar(u"select count(*) from t_qcustadvice"_s).toInt(), 0);
}

} // namespace
