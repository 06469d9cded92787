/*
 * Drives business classes against a test database and checks the codes they answer, the message
 * boxes they raise and the rows they leave. The fixture empties the tables and owns the recorder
 * that collects the boxes; the tests arrange rows with plain SQL, call the classes and read the
 * tables back, often as one group_concat string. Steps in a table run in order on the same rows,
 * so a step may need what an earlier one stored. expectSeen compares everything the recorder
 * holds, so it has to be cleared before an operation whose boxes are to be judged alone.
 */
#include "rules/suite/CaptureRules.h"
#include "rules/suite/InventoryRules.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/suite/SerialRules.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/suite/SuiteRules.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/ProductionReturnRules.h"
#include "rules/warehouse/PurchaseReturnRules.h"
#include "rules/warehouse/ShippingRules.h"
#include "rules/warehouse/StocktakingRules.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/warehouse/SalesArrangement.h"

#include <QDateTime>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::MessageRecorder;
using qe::test::scalar;
using qe::ui::Icon;
using namespace Qt::StringLiterals;

namespace {

// A message as the user sees it.
struct Seen {
    QString text;
    QString title = u"提示"_s;
    Icon icon = Icon::Information;
};

// The text expected wherever a 300-character value is refused by the database.
const QString tooLong = u"你输入的内容超过了允许长度，请检查"_s;

// Some warehouse classes show their boxes under the library's name and without an icon, unlike the
// defaults of Seen.
Seen plain(const QString &text)
{
    return {text, u"StockRules"_s, Icon::None};
}

// Checks the boxes shown, in order, against the expected ones.
void expectSeen(const MessageRecorder &messages, const QList<Seen> &expected, const char *what)
{
    // A wrong count leaves this helper only, so the caller's loop goes on with its next step.
    // Equal sizes also keep the index below within both lists.
    ASSERT_EQ(messages.messages().size(), expected.size()) << what << ": " << messages.texts().join(u" / ").toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(messages.messages()[i].text, expected[i].text) << what;
        // For the length message only the text is compared, which lets a case write {{tooLong}}
        // without giving a title or icon.
        if (expected[i].text != tooLong) {
            EXPECT_EQ(messages.messages()[i].title, expected[i].title) << what;
            EXPECT_EQ(messages.messages()[i].icon, expected[i].icon) << what;
        }
    }
}

class BusinessRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The checks count and concatenate whole tables, so one row left by an earlier test would
        // change their results. Emptying T_SItemNo also makes the first counted add of a test the
        // first of the day.
        qe::test::clearTables({"T_Oexd", "t_MGoodsStep", "t_oign", "t_ign1", "t_oibt", "t_Ibt1",
                               "t_wareplace", "T_WPlace", "t_wouti", "T_WOuth", "T_POrder", "T_BOrderh",
                               "T_BOrderi", "T_WStockQtyi", "T_WCheckh", "T_WPurOuth",
                               "T_WProdOuth", "T_SItemNo", "t_Bcys", "t_bcys1", "t_bcys2",
                               "t_BcMo", "t_BcMr3", "t_BcOitm"});
    }
    MessageRecorder messages;
};

// Every class passes its store's code on or maps it, and says what its Part says, no more.
TEST_F(BusinessRules, ResultsAndMessagesAcrossClasses)
{
    qe::test::arrangeShipping();
    execute(u"insert into t_oign (F_DocNo) values (20240305001)"_s);
    execute(u"insert into t_oibt (F_SysSerial, F_ItemCode, F_WhsCode) values (7, 'I1', 'W1')"_s);
    execute(u"insert into t_wareplace values ('W1', 'P1')"_s);

    suiterules::clsBusOexd freight;
    suiterules::clsBusMGoodsStep routing;
    suiterules::clsBusOign receipts;
    suiterules::clsBusIgn1 receiptLines;
    suiterules::clsBusOibt serialStock;
    stockrules::clsBusWarePlace warePlaces;
    stockrules::clsBusWPlace places;
    stockrules::clsBusWOuth shippingNotes;
    stockrules::clsBusWOuti shippingLines;
    stockrules::clsBusWCheckh stocktaking;

    auto oexd = [](const char *code, const QString &name = {}) {
        suite::clsOexd e;
        e.ExpnsCode = QString::fromLatin1(code);
        e.ExpnsName = name;
        return e;
    };
    // E2 is a free code, so only its overlong name can be the reason for the refusal, whereas
    // taken repeats the code that fresh stores first.
    suite::clsOexd fresh = oexd("E1"), taken = oexd("E1"), refused = oexd("E2", QString(300, u'x'));
    suite::clsMGoodsStep step;
    step.ItemCode = u"I1"_s;
    step.StepCode = u"S1"_s;
    suite::clsOign receipt;
    // Document numbers are held in doubles. Eleven digits do not fit into 32 bits but lie far
    // below 2^53, so they stay exact and can be compared as keys.
    receipt.DocNo = 20240305001.0;
    suite::clsOign missingReceipt;
    missingReceipt.DocNo = 20240399001.0;
    suite::clsIgn1 missingLine;
    missingLine.DocNo = 20240305001.0;
    missingLine.No = 9;
    suite::clsOibt stockRow;
    // Serial, item and warehouse repeat the row (7, I1, W1) arranged above, so adding this record
    // meets a taken key.
    stockRow.SysSerial = 7;
    stockRow.ItemCode = u"I1"_s;
    stockRow.WhsCode = u"W1"_s;
    core::clsWarePlace pair;
    pair.WareNameID = u"W1"_s;
    pair.PlaceID = u"P1"_s;
    core::clsWPlace longPlace;
    longPlace.PlaceID = u"P9"_s;
    longPlace.PlaceName = QString(300, u'x');
    core::clsWOuth note;
    note.OutNo = 20240305001.0;
    note.CustNo = u"C01"_s;
    QString counterName = u"T_WOuth"_s;
    qint16 dayRowFound = 1;
    // The last argument is the quantity. 555 leads to no customer-order line; 100 leads to one
    // that still owes 12, so 13 is refused and 12 just fits. The refused lines store nothing,
    // which leaves line number 1 free for owed and taken for sameLine.
    core::clsWOuti unpriced = qe::test::shippingLine(1, 555, 1);
    core::clsWOuti tooMuch = qe::test::shippingLine(1, 100, 13);
    core::clsWOuti owed = qe::test::shippingLine(1, 100, 12);
    core::clsWOuti sameLine = qe::test::shippingLine(1, 0, 1);
    core::clsWCheckh noNote;
    noNote.ChkNo = 20240305999.0;
    // An incoming inspection 20240315001 with serial line 1 (serial 7) and its defect 1.
    execute(u"insert into t_Bcys (F_Bco, F_Gx) values (20240315001, 'G1')"_s);
    // The line and its defect hang on the header by the same number, and serial 7 is what the
    // filter further down searches for.
    execute(u"insert into t_bcys1 (F_Bco, F_No, F_SysSerial) values (20240315001, 1, 7)"_s);
    execute(u"insert into t_bcys2 (F_Bco, F_No, F_Csxh) values (20240315001, 1, 1)"_s);
    suiterules::clsBusBcys inspections;
    suiterules::clsBusBcys1 inspectedSerials;
    suiterules::clsBusBcys2 inspectionDefects;
    suiterules::clsBusBcMr3 replacedParts;
    suiterules::clsBusBcOitm productRows;
    auto inspection = [](double bco, const QString &gx) {
        suite::clsbcys h;
        h.Bco = bco;
        h.Gx = gx;
        return h;
    };
    // The taken header carries another F_Gx than the stored G1, so an overwrite would show in the
    // final check. The rewritten one has the number of the new header and needs that step to have
    // run first.
    suite::clsbcys newInspection = inspection(20240315002.0, u"G2"_s),
                   takenInspection = inspection(20240315001.0, u"other"_s),
                   longInspection = inspection(20240315003.0, QString(300, u'x')),
                   missingInspection = inspection(20240315009.0, u"G9"_s),
                   rewritten = inspection(20240315002.0, u"G3"_s);
    suite::clsbcys1 storedSerial, missingSerial, longSerial;
    storedSerial.Bco = missingSerial.Bco = longSerial.Bco = 20240315001.0;
    storedSerial.No = 1;
    missingSerial.No = 9;
    longSerial.No = 2;
    longSerial.ItemCode = QString(300, u'x');
    suite::clsbcys2 storedDefect, missingDefect;
    storedDefect.Bco = missingDefect.Bco = 20240315001.0;
    storedDefect.No = missingDefect.No = 1;
    storedDefect.Csxh = 1;
    missingDefect.Csxh = 9;
    QList<suite::clsbcys1> serialsFound;
    QList<suite::clsbcys2> defectsFound;
    const suitestore::CaptureFilter ofSerial7{suitestore::SerialKey::number(7),
                                              suitestore::CaptureFilter::Sought::InRow};
    // No rows are arranged for replaced parts or product rows, so the updates of this record and
    // of missingProduct have nothing to hit.
    suite::clsBcMr3 missingPart;
    missingPart.Bco = 20240315001.0;
    missingPart.No = 1;
    missingPart.LineNum = 1;
    suite::clsBcOitm missingProduct;
    missingProduct.Bco = 20240315001.0;
    missingProduct.No = 1;

    struct Step {
        const char *what;
        std::function<qint16()> call;
        qint16 result;
        QList<Seen> seen;
    };
    // The order counts: the duplicate steps need the add before them, and the rewritten capture
    // header needs the added one. The lambdas capture by reference and run only in the loop below,
    // so the lists they fill can be checked after it.
    const std::vector<Step> steps = {
        {"code-table add", [&] { return freight.AddRecord(fresh).value<qint16>(); }, 1, {}},
        {"code-table duplicate", [&] { return freight.AddRecord(taken).value<qint16>(); }, 2,
         {{u"已经成在相同的运费代号！"_s}}},
        {"code-table refused by the database",
         [&] { return freight.AddRecord(refused).value<qint16>(); }, 0, {{tooLong}}},
        {"routing add", [&] { return routing.AddRecord(step).value<qint16>(); }, 1, {}},
        {"routing duplicate answers 0", [&] { return routing.AddRecord(step).value<qint16>(); },
         0, {{u"已经成在相同的代号！"_s}}},
        {"header number taken", [&] { return receipts.AddRecord(receipt, u"t_oign"_s, 0); }, 0,
         {{u"主表新增失败！"_s}}},
        {"header missing", [&] { return receipts.UpdateRecord(missingReceipt); }, 0,
         {{u"主表更新失败！"_s}}},
        {"line missing", [&] { return receiptLines.UpdateRecord(missingLine, u"9"_s); }, 0,
         {{u"子表更新失败"_s}}},
        {"serial stock key taken", [&] { return serialStock.AddRecord(stockRow); }, 0,
         {{u"子表添加失败"_s}}},
        {"warehouse place taken", [&] { return warePlaces.AddRecord(pair); }, 0,
         {{u"添加失败！"_s}}},
        {"storage place refused by the database", [&] { return places.AddRecord(longPlace); }, 2,
         {{tooLong}}},
        {"shipping note number taken",
         [&] { return shippingNotes.AddRecord(note, counterName, dayRowFound); }, 2,
         {plain(u"添加记录失败,客户代号重复，请重新输入！"_s)}},
        {"shipping line without a customer-order line",
         [&] { return shippingLines.AddRecord(unpriced, u"C01"_s, u"20240305001"_s); }, 3,
         {{u"客户订单明细表中无该订单批号存在或该订单的币别或单价为空"_s}}},
        {"shipping line over what is owed",
         [&] { return shippingLines.AddRecord(tooMuch, u"C01"_s, u"20240305001"_s); }, 4,
         {{u"出货数量大于应出货数量！"_s}}},
        {"shipping line of exactly what is owed",
         [&] { return shippingLines.AddRecord(owed, u"C01"_s, u"20240305001"_s); }, 1, {}},
        {"shipping line number taken",
         [&] { return shippingLines.AddRecord(sameLine, u"C01"_s, u"20240305001"_s); }, 0,
         {{u"添加子表失败"_s}}},
        {"stocktaking note missing", [&] { return stocktaking.DeleteRecord(noNote); }, 0, {}},
        {"capture header added", [&] { return inspections.AddRecord(newInspection); }, 1, {}},
        {"capture number taken: nothing written, no message",
         [&] { return inspections.AddRecord(takenInspection); }, 2, {}},
        {"capture header refused by the database",
         [&] { return inspections.AddRecord(longInspection); }, 2, {{tooLong}}},
        {"capture header rewritten, PrevNo unread",
         [&] { return inspections.UpdateRecord(rewritten, u"20240315009"_s); }, 1, {}},
        {"capture header missing",
         [&] { return inspections.UpdateRecord(missingInspection, u"20240315001"_s); }, 0,
         {{u"子表更新失败"_s}}},
        {"capture number without a header deleted",
         [&] { return inspections.DeleteRecord(missingInspection, 20240315001.0); }, 1, {}},
        // A line another workstation stored under the document is refused, never answered
        // as added, so nothing goes under that workstation's line.
        {"serial line taken", [&] { return inspectedSerials.AddRecord(storedSerial); }, 2,
         {{u"不能保存：20240315001-1 已被另一条记录使用，请检查。"_s, u"Quennick软件"_s}}},
        {"serial line refused by the database",
         [&] { return inspectedSerials.AddRecord(longSerial); }, 2, {{tooLong}}},
        {"serial line missing", [&] { return inspectedSerials.UpdateRecord(missingSerial, {}); },
         0, {{u"子表更新失败"_s}}},
        {"serial lines of one serial",
         [&] { return inspectedSerials.QueryForSql(serialsFound, ofSerial7); }, 1, {}},
        {"defects of a serial line",
         [&] { return inspectionDefects.QueryByNo(defectsFound, storedDefect); }, 1, {}},
        {"defect number not stored", [&] { return inspectionDefects.QueryByCsxh(missingDefect); },
         0, {}},
        {"defect under a stored serial line missing",
         [&] { return inspectionDefects.UpdateRecord(missingDefect, {}); }, 0,
         {{u"子表更新失败"_s}}},
        {"replaced-part line missing", [&] { return replacedParts.UpdateRecord(missingPart, {}); },
         0, {{u"子表更新失败"_s}}},
        {"component-list product row missing",
         [&] { return productRows.UpdateRecord(missingProduct, {}); }, 0,
         {{u"子表更新失败"_s}}},
    };
    for (const Step &s : steps) {
        // Boxes of the step before would otherwise be counted with those of this one.
        messages.clear();
        EXPECT_EQ(s.call(), s.result) << s.what;
        expectSeen(messages, s.seen, s.what);
    }
    // Only E1 is left: neither its duplicate nor the refused E2 added a row.
    EXPECT_EQ(scalar(u"select count(*) from T_Oexd"_s).toInt(), 1);
    // Of the four shipping lines tried, only the one of exactly 12 was stored; a second stored
    // line would add its quantity after a comma.
    EXPECT_EQ(scalar(u"select group_concat(F_OutQty) from t_wouti"_s).toString(), u"12"_s);
    // 20240315001 keeps G1, so the taken add did not overwrite it. It also outlives the delete
    // step, which passed this number as second argument but went by the header's own 20240315009.
    // 20240315002 shows G3 from the rewrite, and the overlong 20240315003 is absent.
    EXPECT_EQ(scalar(u"select group_concat(F_Bco, ':', F_Gx order by F_Bco) from t_Bcys"_s)
                  .toString(),
              u"20240315001:G1,20240315002:G3"_s);
    EXPECT_EQ(scalar(u"select count(*) from t_bcys1"_s).toInt(), 1);
    // The test must stop here on an empty list, since the next line reads its first element.
    ASSERT_EQ(serialsFound.size(), 1);
    EXPECT_EQ(serialsFound[0].No, 1);
    EXPECT_EQ(defectsFound.size(), 1);
}

// The months of a capture window's tree and the capture numbers of a month: each list is a new
// one in the caller's variable, and the answer is 0 whether or not it holds anything.
TEST_F(BusinessRules, CaptureMonthListsHandTheCallerANewList)
{
    // One capture lies in January and two in March, and ann owns just the last, so month and user
    // each narrow the lists differently.
    execute(u"insert into t_BcMo (F_Bco, F_UserId) values (20240115001, 'bob'), "
            "(20240301001, 'bob'), (20240302001, 'ann')"_s);
    suiterules::clsBusBcMo production;
    // Going through qint64 keeps all the digits: QString::number on the double 20240301001 would
    // give 2.02403e+10.
    auto numbers = [](const QList<suite::clsBcMo> &list) {
        QStringList bco;
        for (const suite::clsBcMo &h : list)
            bco << QString::number(qint64(h.Bco));
        return bco.join(u',');
    };
    // A marker row: if a query appended to the caller's list, its number 1 would stand in front of
    // the months.
    suite::clsBcMo earlier;
    earlier.Bco = 1;
    QList<suite::clsBcMo> list = {earlier};
    QString march = u"202403"_s, january = u"202401"_s, ann = u"ann"_s;

    EXPECT_EQ(production.QueryMonthDate(list), 0);
    // The month rows carry year and month in Bco, the newest first, and March appears once
    // although it has two captures.
    EXPECT_EQ(numbers(list), u"202403,202401"_s) << "the caller's earlier row is not kept";
    EXPECT_EQ(production.QueryAllRecordPre(list, march), 0);
    EXPECT_EQ(numbers(list), u"20240301001,20240302001"_s);
    EXPECT_EQ(production.QueryUserRecordPre(list, march, ann), 0);
    EXPECT_EQ(numbers(list), u"20240302001"_s);
    // January has only bob's capture, so the answer for ann is an empty list, and the row found
    // for March must be gone.
    EXPECT_EQ(production.QueryUserRecordPre(list, january, ann), 0);
    EXPECT_TRUE(list.isEmpty());
    // fromString gives an invalid value when the text does not match the format, so this checks
    // the shape of the server's date and not the time itself.
    EXPECT_TRUE(QDateTime::fromString(production.ServerDate(), u"yyyy-MM-dd HH:mm:ss"_s).isValid());

    suiterules::clsBusBcOitm productRows;
    // The list starts with one blank row, so it can end up empty only if the query replaces what
    // the caller passed in.
    QList<suite::clsBcOitm> products = {suite::clsBcOitm()};
    EXPECT_EQ(productRows.QueryMonthDate(products), 0);
    EXPECT_TRUE(products.isEmpty()) << "no product rows: a new, empty list";
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(BusinessRules, CaptureClassesAreMadeByTheirRegisteredNames)
{
    // Registering here keeps the lookups below from depending on which tests ran before.
    suiterules::registerClasses();
    for (const char *name :
         {"clsBusBcys",   "clsBusBcwl",   "clsBusBclw",   "clsBusBcMo",   "clsBusBcQc",
          "clsBusBcMr",   "clsBusBcQcU",  "clsBusBcMoBK", "clsBusBcOqc",  "clsBusBcOitm",
          "clsBusBcys1",  "clsBusBcys2",  "clsBusBcwl1",  "clsBusBcwl2",  "clsBusBclw1",
          "clsBusBclw2",  "clsBusBcMo1",  "clsBusBcMo2",  "clsBusBcQc1",  "clsBusBcQc2",
          "clsBusBcitm1", "clsBusBcMr1",  "clsBusBcMr2",  "clsBusBcMr3",  "clsBusBcQcU1",
          "clsBusBcQcU2", "clsBusBcOqc1", "clsBusBcOqc2"})
        EXPECT_NE(qe::rules::create(u"SuiteRules."_s + QLatin1StringView(name)), nullptr) << name;
}

// The three headers numbered through today's counter row.
struct CountedNotes {
    const char *name;
    // Used twice: as the table whose headers are counted and as the F_TableName that picks the
    // counter row.
    const char *table;
    // Adds the note numbered number and gives the result.
    std::function<qint16(double number)> add;
    qint16 taken;     // the result for a number already stored
    qint16 error;     // the result when the header or the counter fails
    QList<Seen> done; // what a stored header says
    Seen refused;     // what a failed one says after the store's own message
};

TEST_F(BusinessRules, CountedAddsStoreTheHeaderAndAdvanceTheCounterTogether)
{
    stockrules::clsBusWCheckh stocktaking;
    stockrules::clsBusWPurOuth purchaseReturns;
    stockrules::clsBusWProdOuth productionReturns;
    // The classes do not agree on their codes: stocktaking answers 2 for a taken number and 0 for
    // a failure, the two returns the other way round. Only stocktaking also reports a success.
    const std::vector<CountedNotes> kinds = {
        {"stocktaking", "T_WCheckh",
         [&](double n) {
             core::clsWCheckh h;
             h.ChkNo = n;
             return stocktaking.AddRecord(h);
         },
         2, 0, {plain(u"添加成功"_s)}, plain(u"添加记录失败,数据不符合规范，请重新输入！"_s)},
        {"purchase return", "T_WPurOuth",
         [&](double n) {
             core::clsWPurOuth h;
             h.BackNo = n;
             return purchaseReturns.AddRecord(h);
         },
         0, 2, {}, {}},
        {"production return", "T_WProdOuth",
         [&](double n) {
             core::clsWProdOuth h;
             h.RetNo = n;
             return productionReturns.AddRecord(h);
         },
         0, 2, {}, {}},
    };
    // In MySQL curdate() + 0 is the date as a number, so 20240305 becomes 20240305000 and leaves
    // three digits for the notes of the day. The server's date is used because the counter row is
    // looked up by it too.
    const qint64 today = scalar(u"select curdate() + 0"_s).toLongLong() * 1000;
    for (const CountedNotes &k : kinds) {
        const QString counter =
            u"select F_No from T_SItemNo where F_TableName = '%1' and F_FnDate = curdate()"_s.arg(
                QLatin1StringView(k.table));
        const QString stored = u"select count(*) from %1"_s.arg(QLatin1StringView(k.table));

        messages.clear();
        // No counter row exists for this table yet, so the add has to create it with the note's
        // own number; the second add below then finds it and raises it.
        EXPECT_EQ(k.add(double(today + 1)), 1) << k.name;
        EXPECT_EQ(scalar(counter).toLongLong(), today + 1) << k.name << ": first of the day";
        expectSeen(messages, k.done, k.name);

        EXPECT_EQ(k.add(double(today + 2)), 1) << k.name;
        EXPECT_EQ(scalar(counter).toLongLong(), today + 2) << k.name << ": raised by one";

        messages.clear();
        // A refused number must not use up a count: the counter stays at the second note and the
        // table keeps its two headers.
        EXPECT_EQ(k.add(double(today + 2)), k.taken) << k.name;
        EXPECT_EQ(scalar(counter).toLongLong(), today + 2) << k.name << ": a taken number";
        EXPECT_EQ(scalar(stored).toInt(), 2) << k.name;

        // The counter cannot advance (its table is away), so the header goes too.
        execute(u"rename table T_SItemNo to s_away"_s);
        messages.clear();
        // The number is free, so the header itself could be stored, and the missing counter table
        // is what makes the add fail. The result is kept until the table is back under its name,
        // because the checks below and the next kind read it.
        const qint16 failed = k.add(double(today + 5));
        execute(u"rename table s_away to T_SItemNo"_s);
        EXPECT_EQ(failed, k.error) << k.name;
        EXPECT_EQ(scalar(stored).toInt(), 2) << k.name << ": no header without its count";
        EXPECT_EQ(scalar(counter).toLongLong(), today + 2) << k.name;
        // The last message is read below, so an empty recorder has to end the test here.
        ASSERT_FALSE(messages.messages().isEmpty()) << k.name << ": the failure is told";
        // The two returns give no text of their own here, so for them it is enough that some
        // message was shown.
        if (!k.refused.text.isEmpty()) {
            EXPECT_EQ(messages.messages().last().text, k.refused.text) << k.name;
        }
    }
}

// A serial record of item I1 in a warehouse.
template <class R> R serial(double sysSerial, const char *whs, double qty)
{
    R r;
    r.SysSerial = sysSerial;
    r.ItemCode = u"I1"_s;
    r.WhsCode = QString::fromLatin1(whs);
    r.Quantity = qty;
    r.Status = 1;
    return r;
}

// One entry per stock row in the form serial/warehouse/quantity/status/line, in a fixed order so
// that it can be compared as text. With no rows group_concat gives NULL, which reads as an empty
// string.
QString stockRows()
{
    return scalar(u"select group_concat(concat_ws('/', F_SysSerial, F_WhsCode, F_Quantity, "
                  "F_Status, F_LineNum) order by F_SysSerial, F_WhsCode) from t_oibt"_s)
        .toString();
}

// Entries read serial/line/warehouse/quantity and are sorted by line number, so the numbering of a
// serial can be followed across warehouses.
QString movements()
{
    return scalar(u"select group_concat(concat_ws('/', F_SysSerial, F_LineNum, F_WhsCode, "
                  "F_Quantity) order by F_SysSerial, F_LineNum) from t_Ibt1"_s)
        .toString();
}

TEST_F(BusinessRules, SerialsGoInAndOutNumberedAfterTheSerialsLastLine)
{
    // Serial 1001 has moved three times in another warehouse already.
    execute(u"insert into t_Ibt1 (F_SysSerial, F_LineNum, F_ItemCode, F_WhsCode, F_Quantity) "
            "values (1001, 1, 'I1', 'W2', 1), (1001, 2, 'I1', 'W2', -1), (1001, 3, 'I1', 'W2', 1)"_s);

    suiterules::clsBusOibt in;
    // The same serial comes twice in one save, so the second record must see the stock row and the
    // line number left by the first.
    QList<suite::clsOibt> incoming = {serial<suite::clsOibt>(1001, "W1", 2),
                                      serial<suite::clsOibt>(1001, "W1", 3)};
    EXPECT_EQ(in.SaVaData(incoming), 1);
    EXPECT_EQ(stockRows(), u"1001/W1/5/1/0"_s);
    EXPECT_EQ(movements(), u"1001/1/W2/1,1001/2/W2/-1,1001/3/W2/1,1001/4/W1/2,1001/5/W1/3"_s);

    suiterules::clsBusIbt1 out;
    // Taking 5 empties the stock row of 1001, while 2002 has neither stock nor earlier movements.
    QList<suite::clsIbt1> outgoing = {serial<suite::clsIbt1>(1001, "W1", 5),
                                      serial<suite::clsIbt1>(2002, "W1", 1)};
    EXPECT_EQ(out.SaVaData(outgoing), 1);
    EXPECT_EQ(outgoing[0].LineNum, 6) << "the caller's records carry their line numbers";
    EXPECT_EQ(outgoing[1].LineNum, 1);
    // 1001 falls from 5 to 0 and its status turns from 1 to 2; the new row of 2002 holds 0 - 1 =
    // -1 and keeps status 1.
    EXPECT_EQ(stockRows(), u"1001/W1/0/2/0,2002/W1/-1/1/0"_s)
        << "a serial without a stock row gets one of the negative quantity, line 0";
    // Three movements arranged, two in and two out.
    EXPECT_EQ(scalar(u"select count(*) from t_Ibt1"_s).toInt(), 7);
    EXPECT_TRUE(messages.messages().isEmpty());

    suiterules::clsBusOibt empty;
    QList<suite::clsOibt> none;
    // An empty list counts as a successful save.
    EXPECT_EQ(empty.SaVaData(none), 1);
}

TEST_F(BusinessRules, AFailedSerialSaveKeepsNothingOfItself)
{
    suite::clsOibt refusedIn = serial<suite::clsOibt>(3004, "W1", 1);
    refusedIn.Remark = QString(300, u'x');
    // The good serial stands before the refused one, so it has already been handled when the save
    // fails and must be taken back as well.
    QList<suite::clsOibt> incoming = {serial<suite::clsOibt>(3003, "W1", 1), refusedIn};
    suiterules::clsBusOibt in;
    EXPECT_EQ(in.SaVaData(incoming), 2);
    expectSeen(messages, {{tooLong}}, "incoming");
    // Neither the stock row nor the movement of 3003 may remain, and both strings are empty when
    // their tables are.
    EXPECT_EQ(stockRows(), QString());
    EXPECT_EQ(movements(), QString());

    // A serial whose movements have reached the last 16-bit line number takes no further one.
    execute(u"insert into t_Ibt1 (F_SysSerial, F_LineNum, F_ItemCode, F_WhsCode) "
            "values (4004, 32767, 'I1', 'W2')"_s);
    messages.clear();
    QList<suite::clsIbt1> outgoing = {serial<suite::clsIbt1>(3003, "W1", 1),
                                      serial<suite::clsIbt1>(4004, "W1", 1)};
    suiterules::clsBusIbt1 out;
    EXPECT_EQ(out.SaVaData(outgoing), 2);
    expectSeen(messages, {{u"溢出"_s, u"Quennick软件"_s}}, "outgoing");
    EXPECT_EQ(stockRows(), QString());
    // Just the arranged movement is left, its quantity reading 0 because the insert gave none.
    EXPECT_EQ(movements(), u"4004/32767/W2/0"_s);
}

} // namespace
