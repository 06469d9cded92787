#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/ledger/FinancialStatementWindow.h"
#include "app/suite/ledger/FrmAOact.h"
#include "app/suite/ledger/FrmAccpd.h"
#include "app/suite/ledger/JournalWindow.h"
#include "app/suite/ledger/JournalWindows.h"
#include "app/suite/ledger/LedgerPickers.h"
#include "app/suite/ledger/LedgerReportWindow.h"
#include "app/suite/ledger/Posting.h"
#include "app/suite/ledger/PostingListWindow.h"
#include "app/suite/ledger/StatementLayout.h"
#include "platform/db/DbError.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "platform/widgets/WheelToArrowKeys.h"
#include "tests/support/DateClearing.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridLooks.h"
#include "tests/support/GridTyping.h"
#include "tests/support/ModalBoxes.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/RunRights.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTextTable>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>
#include <tuple>

using frame::WindowMode;
using ledgerapp::JournalWindow;
using toolbar::Command;

using namespace Qt::StringLiterals;

namespace {

// Two postable accounts (cash 1001, sales 6001) and a heading that takes no postings, the
// local currency and dollars at 7, and a user with every right of both windows.
class JournalWindows : public qe::test::WindowTest<JournalWindow> {
protected:
    // A journal window's name and its header and line tables.
    struct JournalTables {
        QString form, headers, lines;
    };
    static QList<JournalTables> journalTables()
    {
        return {{u"FrmAOjdt"_s, u"t_ojdt"_s, u"t_jdt1"_s},
                {u"FrmAObtd"_s, u"t_obtd"_s, u"t_btd1"_s},
                {u"FrmAOtrt"_s, u"t_otrt"_s, u"t_trt1"_s}};
    }
    // Two stored documents, the latest without lines, and the window of their tables adding.
    void addingBesideALatestDocumentWithoutLines(const JournalTables &c)
    {
        qe::test::execute(u"insert into %1 (F_TransId, F_Number, F_TransType) values "
                          "(1, 20260101001, 'T1'), (2, 20260101002, 'T2')"_s.arg(c.headers));
        qe::test::execute(
            u"insert into %1 (F_TransId, F_No, F_Account) values (1, '1', '1001')"_s.arg(c.lines));
        open(c.form);
        click(Command::Add);
    }
    // Where the named control stands in the window, in pixels; empty (the test failed) when the
    // window has no such control.
    QRect placeOf(const QString &name) const
    {
        const QWidget *control = window->findChild<QWidget *>(name);
        EXPECT_TRUE(control) << name.toStdString();
        return control ? QRect(control->mapTo(window.data(), QPoint()), control->size()) : QRect();
    }
    void SetUp() override
    {
        WindowTest::SetUp();
        ledgerapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"t_oact", "t_ojdt", "t_jdt1", "t_obtd", "t_btd1", "t_otrt", "t_trt1",
                               "T_SCurrency", "T_SModule", "T_SRight", "T_BCustom", "T_CProvider"});
        qe::test::execute(
            u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
            "('Aap032', '日记账分录', 'FrmAOjdt'), ('Aap033', '日记账凭证', 'FrmAObtd'), "
            "('Aap034', '凭证模板', 'FrmAOtrt')"_s);
        qe::test::execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
                          "F_ModifyRight, F_DeleteRight, F_PrintRight, F_ApprovedRight) values "
                          "('U1', 'Aap032', 1, 1, 1, 1, 1, 1), ('U1', 'Aap033', 1, 1, 1, 1, 1, 1), "
                          "('U1', 'Aap034', 1, 1, 1, 1, 1, 1)"_s);
        qe::test::execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                          "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values "
                          "('RMB', '人民币', 1, 1), ('USD', '美元', 7, 0)"_s);
        qe::test::execute(
            u"insert into t_oact (F_AcctCode, F_AcctName, F_Postable) values "
            "('1001', '现金', 'Y'), ('6001', '主营业务收入', 'Y'), ('1', '资产', 'N')"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
    qe::widgets::Grid &grid() const { return window->grid(); }
    // Adds a line: account, debit and credit in the line's currency, as the user types them;
    // a template's columns begin one earlier.
    void typeLine(const QString &account, const QString &debit, const QString &credit,
                  int first = 2)
    {
        window->lineButton(u"cmdAddDetail"_s)->click();
        const int row = grid().maxRows();
        qe::test::typeIntoCell(grid(), row, first, account);
        if (!debit.isEmpty())
            qe::test::typeIntoCell(grid(), row, first + 3, debit);
        if (!credit.isEmpty())
            qe::test::typeIntoCell(grid(), row, first + 4, credit);
    }
    // A new entry in the exchange mode: 1001 with a typed local debit of 70, 6001 with a typed
    // local credit of 70.
    void enterExchangeLines()
    {
        open(u"FrmAOjdt"_s);
        click(Command::Add);
        window->exchangeBox()->click();
        typeLine(u"1001"_s, {}, {});
        qe::test::typeIntoCell(grid(), 1, 9, u"70"_s);
        typeLine(u"6001"_s, {}, {});
        qe::test::typeIntoCell(grid(), 2, 10, u"70"_s);
    }
    QString stored(const QString &sql) { return qe::test::scalar(sql).toString(); }
    // The revaluation window opened for 2026-03-31 over these t_jdt1 rows (F_TransId, F_No,
    // F_Account, F_ContraAct, F_ShortName, F_Currency, F_FCDebit, F_Debit, F_RefDate), with the
    // dollar at 7.5 and the accounts 1122 and 6603 postable.
    ledgerapp::FrmAOrtm *openRevaluation(const QString &lines)
    {
        qe::test::execute(
            u"update T_SCurrency set F_CurrencyExchangeRate = 7.5 where F_CurrencyID = 'USD'"_s);
        qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_Postable) values "
                          "('1122', '应收账款', 'Y'), ('6603', '财务费用', 'Y')"_s);
        qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_ContraAct, "
                          "F_ShortName, F_Currency, F_FCDebit, F_Debit, F_RefDate) values "_s +
                          lines);
        auto *revaluation = ShellFixture::open<ledgerapp::FrmAOrtm>(u"FrmAOrtm"_s);
        if (revaluation)
            revaluation->edate().setDate(QDate(2026, 3, 31));
        return revaluation;
    }
    // A run listing one row, then a run that finds no national currency: it says so and keeps
    // the list, and the marked row posts under the currency the first run found.
    QString postAfterARunWithoutNationalCurrency(ledgerapp::MarkedPostingWindow &posting,
                                                 const QString &memo)
    {
        posting.cmdok_Click();
        if (posting.spdsql().maxRows() != 1)
            return u"first run listed %1 rows"_s.arg(posting.spdsql().maxRows());
        qe::test::execute(u"update T_SCurrency set F_CurrencyWhetherNational = 0"_s);
        messages.clear();
        posting.cmdok_Click();
        EXPECT_EQ(messages.texts(), QStringList{u"你没有设置本位币，请设置"_s});
        EXPECT_EQ(posting.spdsql().maxRows(), 1);
        posting.spdsql().setText(1, 1, u"√"_s);
        posting.cmdGz_Click();
        return stored(u"select group_concat(concat_ws('|', F_Account, F_Currency) order by F_No) "
                      "from t_jdt1 where F_LineMemo = '%1'"_s.arg(memo));
    }
    // The stored document many tests start from: code, 月租, 1001 and 6001 at the amount.
    void saveTwoLines(const QString &code, const QString &amount, int first)
    {
        window->setFieldText(u"txtTransType"_s, code);
        window->setFieldText(u"txtBaseRef"_s, u"月租"_s);
        typeLine(u"1001"_s, amount, {}, first);
        typeLine(u"6001"_s, {}, amount, first);
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
    }
    QString balances()
    {
        return stored(u"select group_concat(concat(F_AcctCode, ':', F_CurrTotal) order by "
                      "F_AcctCode) from t_oact where F_Postable = 'Y'"_s);
    }
};

TEST_F(JournalWindows, AVoucherIsSavedWholeListedAndPostedAsAnEntry)
{
    open(u"FrmAObtd"_s);
    EXPECT_EQ(window->tree().node(1)->text(0), u"无日记账凭证存在"_s);
    click(Command::Add);
    ASSERT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
    typeLine(u"1001"_s, u"10"_s, {});
    EXPECT_EQ(grid().text(1, 3), u"现金"_s);
    EXPECT_EQ(grid().text(1, 4), u"1001"_s);
    typeLine(u"6001"_s, {}, u"10"_s);
    EXPECT_EQ(window->debitTotal(), u"10."_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(u"select concat_ws('|', F_TransId, left(F_Number, 8) = date_format(curdate(), "
                     "'%Y%m%d'), F_Tabler, ifnull(F_Approver, '')) from t_obtd"_s),
              u"1|1|U1|"_s);
    EXPECT_EQ(stored(u"select group_concat(concat_ws('|', F_No, F_Account, F_Debit, F_Credit) "
                     "order by F_No) from t_btd1"_s),
              u"1|1001|10|0,2|6001|0|10"_s);
    EXPECT_EQ(balances(), u"1001:0,6001:0"_s); // a voucher moves no balance

    auto *post = window->findChild<QPushButton *>(u"cmdApp"_s);
    ASSERT_TRUE(post && post->isEnabled());
    post->click();
    EXPECT_FALSE(post->isEnabled());
    EXPECT_EQ(stored(u"select concat_ws('|', F_TransId, F_TransType, F_BaseRef, F_Approver) "
                     "from t_ojdt"_s),
              u"1|OBTD|1|U1"_s);
    EXPECT_EQ(stored(u"select count(*) from t_jdt1"_s), u"2"_s);
    EXPECT_EQ(stored(u"select F_Approver from t_obtd"_s), u"U1"_s);
    EXPECT_EQ(balances(), u"1001:10,6001:-10"_s);
    messages.clear();
    click(Command::Update);
    EXPECT_EQ(messages.texts(), QStringList{u"已经过帐，不能修改"_s});

    // Unposting takes the entry and its balances back and frees the voucher.
    messages.clear();
    EXPECT_FALSE(ledgerapp::UnpostEntry(1, qe::OleDate::fromDate(QDate::currentDate())));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(u"select count(*) from t_ojdt"_s) + stored(u"select count(*) from t_jdt1"_s),
              u"00"_s);
    EXPECT_EQ(balances(), u"1001:0,6001:0"_s);
    EXPECT_EQ(stored(u"select concat('[', F_Approver, ']') from t_obtd"_s), u"[]"_s);
}

TEST_F(JournalWindows, ATemplateNeedsItsOwnCodeAndDescription)
{
    open(u"FrmAOtrt"_s);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(grid().column(1).header, u"总帐科目/业务伙伴"_s);
    const auto add = [this](const QString &code, const QString &description) {
        click(Command::Add);
        window->setFieldText(u"txtTransType"_s, code);
        window->setFieldText(u"txtBaseRef"_s, description);
        typeLine(u"1001"_s, u"8"_s, {}, 1);
        typeLine(u"6001"_s, {}, u"8"_s, 1);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
    };
    add(u"T1"_s, u"月租"_s);
    EXPECT_EQ(messages.texts(),
              QStringList{u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s});
    EXPECT_EQ(stored(u"select concat_ws('|', F_TransType, F_BaseRef, (select count(*) from "
                     "t_trt1)) from t_otrt"_s),
              u"T1|月租|2"_s);
    struct Case {
        QString code, description, message;
    } cases[] = {{{}, u"x"_s, u"模板代码不能为空"_s},
                 {u"T2"_s, {}, u"模板描述不能为空"_s},
                 {u"T1"_s, u"x"_s, u"模板代码已经存在,请修改"_s}};
    for (const Case &c : cases) {
        add(c.code, c.description);
        EXPECT_EQ(messages.texts().value(0), c.message);
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        click(Command::Null);
    }
    EXPECT_EQ(stored(u"select count(*) from t_otrt"_s), u"1"_s);
}

// A new document, in each journal window, starts with no series or project chosen and the
// series list in the focus.
TEST_F(JournalWindows, AddChoosesNoSeriesOrProjectAndFocusesTheSeries)
{
    for (const QString &form : {u"FrmAOjdt"_s, u"FrmAObtd"_s, u"FrmAOtrt"_s}) {
        open(form);
        auto *series = window->findChild<QComboBox *>(u"cboSeries"_s);
        auto *project = window->findChild<QComboBox *>(u"cboProject"_s);
        ASSERT_TRUE(series && project) << form.toStdString();
        series->addItem(u"记"_s);
        project->addItem(u"P1"_s);
        series->setCurrentIndex(0);
        project->setCurrentIndex(0);
        click(Command::Add);
        EXPECT_EQ(series->currentIndex(), -1) << form.toStdString();
        EXPECT_EQ(project->currentIndex(), -1) << form.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), series) << form.toStdString();
        click(Command::Null);
        close();
    }
}

// An entry's and a voucher's header stands in three rows, each label above its field: the
// type to the references, the source to the indicator, then the project, the memo and the
// flags.
TEST_F(JournalWindows, TheHeaderStandsInThreeRowsWithTheFlagsAfterTheMemo)
{
    const struct {
        const char *form;
        QStringList rows[3];
    } cases[] = {
        {"FrmAOjdt",
         {{u"cboSeries"_s, u"txtNumber"_s, u"txtRefDate"_s, u"txtDueDate"_s, u"txtTaxDate"_s,
           u"txtRef1"_s, u"txtRef2"_s},
          {u"txtTransType"_s, u"txtBaseRef"_s, u"txtTransId"_s, u"cboObjtype"_s, u"cboObjCode"_s,
           u"txtIndicator"_s},
          {u"cboProject"_s, u"txtMemo"_s, u"AdjTran"_s, u"Aotostorno"_s, u"ChkRate"_s}}},
        {"FrmAObtd",
         {{u"cboSeries"_s, u"txtNumber"_s, u"txtRefDate"_s, u"txtDueDate"_s, u"txtTaxDate"_s,
           u"txtRef1"_s, u"txtRef2"_s},
          {u"txtTransType"_s, u"txtBaseRef"_s, u"txtTransId"_s, u"cboObjtype"_s, u"cboObjCode"_s,
           u"txtIndicator"_s},
          {u"cboProject"_s, u"txtMemo"_s, u"AdjTran"_s, u"Aotostorno"_s}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        open(QString::fromUtf8(c.form));
        window->resize(900, 520);
        window->show();
        QApplication::processEvents();
        const QWidget *header = window->findChild<QWidget *>(u"frmFatherMain"_s);
        ASSERT_TRUE(header);
        int above = -1;
        for (const QStringList &row : c.rows) {
            int left = -1;
            const QWidget *first = header->findChild<QWidget *>(row.first());
            ASSERT_TRUE(first) << row.first().toStdString();
            const int middle = first->mapTo(header, first->rect().center()).y();
            for (const QString &name : row) {
                const QWidget *control = header->findChild<QWidget *>(name);
                ASSERT_TRUE(control) << name.toStdString();
                const QRect place(control->mapTo(header, QPoint()), control->size());
                // On the row's line, right of the control before it, below the row above.
                EXPECT_TRUE(place.top() <= middle && middle <= place.bottom()) << name.toStdString();
                // Neighbours as designed share their border pixel.
                EXPECT_GE(place.left(), left) << name.toStdString();
                EXPECT_GT(place.top(), above) << name.toStdString();
                left = place.right();
            }
            above = first->mapTo(header, first->rect().bottomLeft()).y();
        }
        close();
    }
}

// The header fields and flags stand at their designed places and widths (twips, 15 to a pixel,
// from the type's corner) whatever the window's width; the tree keeps its designed width, and the
// lines stand right under the header on no tab strip, from the type's left edge, widening with
// the window.
TEST_F(JournalWindows, TheHeaderAndTheTreeKeepTheirDesignedPlacesAndTheLinesHaveNoTab)
{
    const QList<std::pair<QString, QRect>> common = {
        {u"cboSeries"_s, {2760, 840, 1095, 315}},      {u"txtNumber"_s, {3960, 870, 1335, 285}},
        {u"txtRefDate"_s, {5280, 870, 1215, 285}},     {u"txtDueDate"_s, {6480, 870, 1215, 285}},
        {u"txtTaxDate"_s, {7680, 870, 1215, 285}},     {u"txtRef1"_s, {8880, 870, 1455, 285}},
        {u"txtRef2"_s, {10320, 870, 1815, 285}},       {u"txtTransType"_s, {2760, 1440, 1215, 315}},
        {u"txtBaseRef"_s, {3960, 1440, 1335, 315}},    {u"txtTransId"_s, {5280, 1440, 1215, 315}},
        {u"cboObjtype"_s, {6480, 1440, 1215, 315}},    {u"cboObjCode"_s, {7680, 1440, 1575, 315}},
        {u"txtIndicator"_s, {9240, 1440, 2895, 315}}};
    const struct {
        QString form, tree;
        QList<std::pair<QString, QRect>> own;
    } cases[] = {
        {u"FrmAOjdt"_s, u"tvwOjdt"_s,
         {{u"cboProject"_s, {2760, 1980, 1935, 315}}, {u"txtMemo"_s, {4800, 1980, 3375, 285}},
          {u"AdjTran"_s, {8280, 1980, 1935, 195}}, {u"Aotostorno"_s, {10200, 1980, 735, 255}},
          {u"ChkRate"_s, {11040, 1980, 1095, 255}}}},
        {u"FrmAObtd"_s, u"tvwObtd"_s,
         {{u"cboProject"_s, {2760, 2040, 1935, 315}}, {u"txtMemo"_s, {4800, 2070, 4095, 285}},
          {u"AdjTran"_s, {9000, 2040, 1935, 255}}, {u"Aotostorno"_s, {11160, 1980, 735, 255}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        open(c.form);
        window->show();
        int gridWidth = 0;
        for (const int width : {900, 1100}) {
            SCOPED_TRACE(width);
            window->parentWidget()->resize(width, 560);
            QApplication::processEvents();
            const QPoint corner = placeOf(u"cboSeries"_s).topLeft();
            for (const auto &[name, designed] : common + c.own) {
                const QRect at = placeOf(name);
                EXPECT_EQ(at.topLeft() - corner, (designed.topLeft() - QPoint(2760, 840)) / 15)
                    << name.toStdString();
                EXPECT_EQ(at.size(), designed.size() / 15) << name.toStdString();
            }
            EXPECT_EQ(placeOf(c.tree).width(), 2655 / 15);
            EXPECT_FALSE(window->findChild<QTabWidget *>());
            const QRect lines(grid().mapTo(window.data(), QPoint()), grid().size());
            EXPECT_EQ(lines.left(), corner.x());
            EXPECT_GT(lines.top(), placeOf(u"txtMemo"_s).bottom());
            EXPECT_GT(lines.width(), gridWidth);
            gridWidth = lines.width();
        }
        close();
    }
}

// The totals stand at their designed lefts and sizes (twips, 15 to a pixel, from the type's
// left edge) a label's height above the line buttons, right under the lines, in an entry as in a
// voucher; the line buttons and a voucher's 过帐 at theirs, one top for all. A taller window moves
// them down by as much, a wider one not sideways.
TEST_F(JournalWindows, TheTotalsStandALabelAboveTheLineButtonsAtTheirDesignedLefts)
{
    const struct {
        QString form;
        QList<std::pair<QString, QRect>> totals, buttons;
    } cases[] = {
        {u"FrmAOjdt"_s,
         {{u"TotDebit"_s, {8640, 6240, 1215, 255}}, {u"totCredit"_s, {9960, 6240, 1215, 255}}},
         {{u"cmdAddDetail"_s, {2880, 6240, 1395, 300}},
          {u"cmdDeleteItem"_s, {4620, 6240, 1335, 300}}}},
        {u"FrmAObtd"_s,
         {{u"TotDebit"_s, {8040, 6000, 1215, 255}}, {u"totCredit"_s, {9360, 6000, 1215, 255}}},
         {{u"cmdAddDetail"_s, {2880, 6240, 1395, 300}},
          {u"cmdDeleteItem"_s, {4620, 6240, 1335, 300}},
          {u"cmdApp"_s, {11280, 6240, 855, 375}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        open(c.form);
        window->show();
        int firstTop = 0;
        for (const QSize size : {QSize(900, 560), QSize(1100, 700)}) {
            SCOPED_TRACE(size.height());
            window->parentWidget()->resize(size);
            QApplication::processEvents();
            const int left = placeOf(u"cboSeries"_s).left();
            const int top = placeOf(u"cmdAddDetail"_s).top();
            const QRect lines(grid().mapTo(window.data(), QPoint()), grid().size());
            for (const auto &[name, designed] : c.totals + c.buttons) {
                const QRect at = placeOf(name);
                EXPECT_EQ(at.left() - left, (designed.left() - 2760) / 15) << name.toStdString();
                EXPECT_EQ(at.size(), designed.size() / 15) << name.toStdString();
                if (c.totals.contains({name, designed})) {
                    EXPECT_EQ(at.top(), top - 255 / 15) << name.toStdString();
                    EXPECT_EQ(at.top(), lines.bottom() + 1) << name.toStdString();
                } else {
                    EXPECT_EQ(at.top(), top) << name.toStdString();
                }
            }
            if (firstTop == 0)
                firstTop = top;
            else
                EXPECT_EQ(top - firstTop, 700 - 560);
        }
        close();
    }
}

// A template shows no totals under its lines: its balance is told by the save and by Ctrl+B.
TEST_F(JournalWindows, ATemplateShowsNoTotals)
{
    open(u"FrmAOtrt"_s);
    window->show();
    QApplication::processEvents();
    for (const QString &total : {u"TotDebit"_s, u"totCredit"_s}) {
        const QWidget *label = window->findChild<QWidget *>(total);
        ASSERT_TRUE(label) << total.toStdString();
        EXPECT_FALSE(label->isVisible()) << total.toStdString();
    }
    close();
}

// A save answered No writes nothing and goes back to browsing: the header keeps what was
// typed, the grid shows what is stored under its id (nothing for a new document, the stored
// lines of a modified voucher without its new one).
TEST_F(JournalWindows, ASaveAnsweredNoBrowsesWithTheTypedHeaderAndTheStoredLines)
{
    const struct {
        QString form, headers;
        int first;
    } cases[] = {{u"FrmAOjdt"_s, u"t_ojdt"_s, 2},
                 {u"FrmAObtd"_s, u"t_obtd"_s, 2},
                 {u"FrmAOtrt"_s, u"t_otrt"_s, 1}};
    for (const auto &c : cases) {
        open(c.form);
        click(Command::Add);
        window->setFieldText(u"txtTransType"_s, u"T1"_s);
        window->setFieldText(u"txtBaseRef"_s, u"月租"_s);
        window->setFieldText(u"txtRef1"_s, u"参考"_s);
        typeLine(u"1001"_s, u"8"_s, {}, c.first);
        typeLine(u"6001"_s, {}, u"8"_s, c.first);
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.form.toStdString();
        EXPECT_EQ(window->fieldText(u"txtRef1"_s), u"参考"_s) << c.form.toStdString();
        EXPECT_EQ(grid().maxRows(), 0) << c.form.toStdString();
        EXPECT_EQ(stored(u"select count(*) from %1"_s.arg(c.headers)), u"0"_s);
        close();
    }

    // A stored voucher given a new line and answered No shows its stored lines again.
    open(u"FrmAObtd"_s);
    click(Command::Add);
    typeLine(u"1001"_s, u"8"_s, {});
    typeLine(u"6001"_s, {}, u"8"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    ASSERT_EQ(stored(u"select count(*) from t_btd1"_s), u"2"_s);
    click(Command::Update);
    window->setFieldText(u"txtRef1"_s, u"改"_s);
    typeLine(u"1001"_s, u"1"_s, {});
    typeLine(u"6001"_s, {}, u"1"_s);
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(u"txtRef1"_s), u"改"_s);
    EXPECT_EQ(grid().maxRows(), 2);
    EXPECT_EQ(window->debitTotal(), u"8."_s);
    EXPECT_EQ(stored(u"select concat_ws('|', F_Ref1, (select count(*) from t_btd1)) from t_obtd"_s),
              u"|2"_s);
}

// The voucher and the template, whose stored documents two tests modify: tables, first column.
struct ModifiedWindow {
    QString form, headers, lines;
    int first;
};
const ModifiedWindow storedAndModified[] = {{u"FrmAObtd"_s, u"t_obtd"_s, u"t_btd1"_s, 2},
                                            {u"FrmAOtrt"_s, u"t_otrt"_s, u"t_trt1"_s, 1}};

// A stored voucher or template modified, given new lines and answered No keeps the edits of
// its stored lines; its header and the new lines are not written.
TEST_F(JournalWindows, ASaveAnsweredNoKeepsTheEditsOfTheStoredLines)
{
    for (const auto &c : storedAndModified) {
        open(c.form);
        click(Command::Add);
        saveTwoLines(u"T1"_s, u"8"_s, c.first);
        ASSERT_EQ(stored(u"select count(*) from %1"_s.arg(c.lines)), u"2"_s);
        click(Command::Update);
        window->setFieldText(u"txtRef1"_s, u"改"_s);
        qe::test::typeIntoCell(grid(), 1, c.first + 3, u"9"_s);
        qe::test::typeIntoCell(grid(), 2, c.first + 4, u"9"_s);
        typeLine(u"1001"_s, u"1"_s, {}, c.first);
        typeLine(u"6001"_s, {}, u"1"_s, c.first);
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.form.toStdString();
        EXPECT_EQ(stored(u"select group_concat(concat(F_No, ':', F_FCDebit + F_FCCredit) order "
                         "by F_No) from %1"_s.arg(c.lines)),
                  u"1:9,2:9"_s)
            << c.form.toStdString();
        EXPECT_EQ(stored(u"select concat('[', F_Ref1, ']') from %1"_s.arg(c.headers)), u"[]"_s);
        EXPECT_EQ(grid().maxRows(), 2) << c.form.toStdString();
        close();
    }
}

// Another workstation deleted the first line of a voucher or template this one modifies, the
// lines after it moving up a number. The save answered No writes the shown rows only over the
// lines that still hold each row's number and accounts: no row's values go over the line that
// moved up to its number, and every line stays as the other workstation left it.
TEST_F(JournalWindows, ASaveAnsweredNoWritesNoRowOverALineThatMovedUpToItsNumber)
{
    for (const auto &c : storedAndModified) {
        SCOPED_TRACE(c.form.toStdString());
        open(c.form);
        click(Command::Add);
        window->setFieldText(u"txtTransType"_s, u"T1"_s);
        window->setFieldText(u"txtBaseRef"_s, u"月租"_s);
        typeLine(u"1001"_s, u"5"_s, {}, c.first);
        typeLine(u"6001"_s, {}, u"5"_s, c.first);
        typeLine(u"1001"_s, u"2"_s, {}, c.first);
        typeLine(u"6001"_s, {}, u"2"_s, c.first);
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        const auto lines = [&] {
            return stored(u"select group_concat(concat(F_No, ':', F_Account, ':', "
                          "F_FCDebit + F_FCCredit) order by F_No) from %1"_s.arg(c.lines));
        };
        ASSERT_EQ(lines(), u"1:1001:5,2:6001:5,3:1001:2,4:6001:2"_s);
        click(Command::Update);
        qe::test::execute(u"delete from %1 where F_No = '1'"_s.arg(c.lines));
        for (const char *no : {"2", "3", "4"})
            qe::test::execute(u"update %1 set F_No = F_No - 1 where F_No = '%2'"_s.arg(
                c.lines, QString::fromLatin1(no)));
        typeLine(u"1001"_s, u"1"_s, {}, c.first);
        typeLine(u"6001"_s, {}, u"1"_s, c.first);
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Save);
        EXPECT_EQ(lines(), u"1:6001:5,2:1001:2,3:6001:2"_s);
        close();
        qe::test::clearTables({c.headers.toUtf8().constData(), c.lines.toUtf8().constData()});
    }
}

// Another workstation deleted the first stored line and moved the second up into its number
// while the document was modified here; given new lines and answered No, the save rewrites no
// stored line: the one under row 1's number is not the line row 1 was shown from. The rewrite
// finds none of its own to rewrite, says so and stays modifying.
TEST_F(JournalWindows, ASaveAnsweredNoRewritesNoLineThatMovedIntoARowsNumber)
{
    for (const auto &c : storedAndModified) {
        SCOPED_TRACE(c.form.toStdString());
        open(c.form);
        click(Command::Add);
        saveTwoLines(u"T1"_s, u"8"_s, c.first);
        ASSERT_EQ(stored(u"select count(*) from %1"_s.arg(c.lines)), u"2"_s);
        click(Command::Update);
        qe::test::typeIntoCell(grid(), 1, c.first + 3, u"9"_s);
        qe::test::typeIntoCell(grid(), 2, c.first + 4, u"9"_s);
        typeLine(u"1001"_s, u"1"_s, {}, c.first);
        typeLine(u"6001"_s, {}, u"1"_s, c.first);
        qe::test::execute(u"delete from %1 where F_No = '1'"_s.arg(c.lines));
        qe::test::execute(u"update %1 set F_No = '1' where F_No = '2'"_s.arg(c.lines));
        messages.clear();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Save);
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), u"子表更新失败"_s)
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(u"select group_concat(concat(F_No, ':', F_Account, '=', "
                         "F_FCDebit + F_FCCredit) order by F_No) from %1"_s.arg(c.lines)),
                  u"1:6001=8"_s);
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
        click(Command::Null);
        close();
    }
}

// The same while the save goes on to write: with new lines answered Yes, and without new lines
// (no question), the rewrite finds that the line under row 1's number is not the one row 1 was
// shown from. It says so and writes nothing, header included: the other workstation's delete
// stands, and the window stays modifying.
TEST_F(JournalWindows, AModifyWritesNothingOverALineThatMovedIntoARowsNumber)
{
    for (const auto &c : storedAndModified) {
        for (const bool newLines : {true, false}) {
            SCOPED_TRACE(c.form.toStdString() + (newLines ? " with new lines" : " rewrite only"));
            open(c.form);
            click(Command::Add);
            saveTwoLines(u"T1"_s, u"8"_s, c.first);
            ASSERT_EQ(stored(u"select count(*) from %1"_s.arg(c.lines)), u"2"_s);
            click(Command::Update);
            window->setFieldText(u"txtRef1"_s, u"改"_s);
            qe::test::typeIntoCell(grid(), 1, c.first + 3, u"9"_s);
            qe::test::typeIntoCell(grid(), 2, c.first + 4, u"9"_s);
            if (newLines) {
                typeLine(u"1001"_s, u"1"_s, {}, c.first);
                typeLine(u"6001"_s, {}, u"1"_s, c.first);
            }
            qe::test::execute(u"delete from %1 where F_No = '1'"_s.arg(c.lines));
            qe::test::execute(u"update %1 set F_No = '1' where F_No = '2'"_s.arg(c.lines));
            messages.clear();
            if (newLines)
                messages.answerNext(qe::ui::Answer::Yes);
            click(Command::Save);
            EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), u"子表更新失败"_s)
                << messages.texts().join(u'|').toStdString();
            EXPECT_EQ(stored(u"select group_concat(concat(F_No, ':', F_Account, '=', "
                             "F_FCDebit + F_FCCredit) order by F_No) from %1"_s.arg(c.lines)),
                      u"1:6001=8"_s);
            EXPECT_EQ(stored(u"select concat('[', F_Ref1, ']') from %1"_s.arg(c.headers)),
                      u"[]"_s);
            EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
            click(Command::Null);
            close();
            qe::test::clearTables({c.headers.toUtf8().constData(), c.lines.toUtf8().constData()});
        }
    }
}

// With new lines to add, the stored lines as edited are read first: one refused says so before
// the save question is asked, and nothing is written.
TEST_F(JournalWindows, ARefusedStoredLineEndsTheSaveBeforeTheQuestion)
{
    for (const auto &c : storedAndModified) {
        SCOPED_TRACE(c.form.toStdString());
        open(c.form);
        click(Command::Add);
        saveTwoLines(u"T1"_s, u"8"_s, c.first);
        click(Command::Update);
        typeLine(u"1001"_s, u"1"_s, {}, c.first);
        typeLine(u"6001"_s, {}, u"1"_s, c.first);
        grid().setText(1, c.first + 5, {});
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{u"币别不能为空，请填写！"_s});
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
        EXPECT_EQ(stored(u"select group_concat(F_Currency order by F_No) from %1"_s.arg(c.lines)),
                  u"RMB,RMB"_s);
        click(Command::Null);
        close();
    }
}

// A modify saves over the document that was shown, also when its transaction id was retyped
// as another document's.
TEST_F(JournalWindows, AModifiedDocumentIsSavedUnderTheIdItWasShownWith)
{
    for (const auto &c : storedAndModified) {
        open(c.form);
        for (const QString &amount : {u"5"_s, u"7"_s}) {
            click(Command::Add);
            saveTwoLines(u"T"_s + amount, amount, c.first);
        }
        ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"2"_s) << c.form.toStdString();
        click(Command::Update);
        window->setFieldText(u"txtTransId"_s, u"1"_s);
        window->setFieldText(u"txtRef1"_s, u"改"_s);
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.form.toStdString();
        EXPECT_EQ(stored(u"select group_concat(concat(F_TransId, ':', F_Ref1) order by F_TransId) "
                         "from %1"_s.arg(c.headers)),
                  u"1:,2:改"_s)
            << c.form.toStdString();
        EXPECT_EQ(stored(u"select group_concat(concat(F_TransId, ':', F_FCDebit + F_FCCredit) "
                         "order by F_TransId, F_No) from %1"_s.arg(c.lines)),
                  u"1:5,1:5,2:7,2:7"_s)
            << c.form.toStdString();
        close();
        qe::test::clearTables({c.headers.toUtf8().constData(), c.lines.toUtf8().constData()});
    }
}

// The header's references, memo, source and indicator are stored without the spaces around
// them, in each of the three journal windows.
TEST_F(JournalWindows, TheHeaderTextsAreStoredWithoutTheSpacesAroundThem)
{
    const struct Case {
        QString form, headers;
        int first;
    } cases[] = {{u"FrmAOjdt"_s, u"t_ojdt"_s, 2},
                 {u"FrmAObtd"_s, u"t_obtd"_s, 2},
                 {u"FrmAOtrt"_s, u"t_otrt"_s, 1}};
    for (const Case &c : cases) {
        open(c.form);
        click(Command::Add);
        window->setFieldText(u"txtRef1"_s, u"  甲 "_s);
        window->setFieldText(u"txtRef2"_s, u" 乙"_s);
        window->setFieldText(u"txtMemo"_s, u"摘 要  "_s);
        window->setFieldText(u"txtIndicator"_s, u" B1 "_s);
        saveTwoLines(u" T1 "_s, u"8"_s, c.first);
        EXPECT_EQ(stored(u"select concat('[', concat_ws('|', F_Ref1, F_Ref2, F_Memo, F_TransType, "
                         "F_Indicator), ']') from %1"_s.arg(c.headers)),
                  u"[甲|乙|摘 要|T1|B1]"_s)
            << c.form.toStdString();
        close();
    }
}

// A modified voucher or template whose number box holds no number (a voucher's emptied one
// included, its id being given) is refused whole: nothing of the document is rewritten and
// the window stays in its edit.
TEST_F(JournalWindows, AModifiedDocumentWhoseNumberIsNoNumberIsNotSaved)
{
    const struct Case {
        QString form, headers;
        int first;
        QString number;
    } cases[] = {{u"FrmAObtd"_s, u"t_obtd"_s, 2, {}},
                 {u"FrmAObtd"_s, u"t_obtd"_s, 2, u"12ab"_s},
                 {u"FrmAObtd"_s, u"t_obtd"_s, 2, u"编号"_s},
                 {u"FrmAOtrt"_s, u"t_otrt"_s, 1, u"12ab"_s}};
    for (const Case &c : cases) {
        open(c.form);
        click(Command::Add);
        saveTwoLines(u"T1"_s, u"8"_s, c.first);
        const QString before =
            stored(u"select concat_ws('|', F_Number, F_Ref1) from %1"_s.arg(c.headers));
        click(Command::Update);
        window->setFieldText(u"txtNumber"_s, c.number);
        window->setFieldText(u"txtRef1"_s, u"改"_s);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{u"类型不匹配"_s}) << c.number.toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying) << c.number.toStdString();
        EXPECT_EQ(stored(u"select concat_ws('|', F_Number, F_Ref1) from %1"_s.arg(c.headers)),
                  before)
            << c.number.toStdString();
        click(Command::Null);
        close();
        qe::test::clearTables({"t_obtd", "t_btd1", "t_otrt", "t_trt1"});
    }
}

// A modified voucher or template stores the number its box holds as a number conversion reads
// the whole text, blanks around it and digit groups included, not only its leading digits.
TEST_F(JournalWindows, AModifiedDocumentStoresTheWholeNumberItsBoxHolds)
{
    const struct Case {
        QString form, headers;
        int first;
        QString number;
    } cases[] = {{u"FrmAObtd"_s, u"t_obtd"_s, 2, u" 20261230007 "_s},
                 {u"FrmAObtd"_s, u"t_obtd"_s, 2, u"20,261,230,007"_s},
                 {u"FrmAOtrt"_s, u"t_otrt"_s, 1, u"20,261,230,007"_s}};
    for (const Case &c : cases) {
        open(c.form);
        click(Command::Add);
        saveTwoLines(u"T1"_s, u"8"_s, c.first);
        click(Command::Update);
        window->setFieldText(u"txtNumber"_s, c.number);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{}) << c.number.toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.number.toStdString();
        EXPECT_EQ(stored(u"select F_Number from %1"_s.arg(c.headers)), u"20261230007"_s)
            << c.number.toStdString();
        close();
        qe::test::clearTables({"t_obtd", "t_btd1", "t_otrt", "t_trt1"});
    }
}

// The toolbar's delete acts on the active line only until a node of the tree is clicked,
// the root and a month node included.
TEST_F(JournalWindows, ATreeClickTurnsTheDeleteBackToTheWholeDocument)
{
    open(u"FrmAOtrt"_s);
    click(Command::Add);
    saveTwoLines(u"T1"_s, u"10"_s, 1);
    const QString id = window->fieldText(u"txtTransId"_s);
    for (int node : {1, 2}) { // the root, the month
        grid().setActiveCell(2, 1);
        grid().setActiveCell(1, 1);
        window->tree().selectNode(window->tree().node(node));
        window->TreeviewClick();
        messages.clear();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Delete);
        EXPECT_EQ(messages.texts().value(0),
                  u"注意！你正在执行编号为"_s + id +
                      u"的删除操作,执行该操作将删除本编号所对应的所有明细！！！，是否真的执行该命令？"_s)
            << node;
        window->openDocument(stored(u"select cast(F_Number as char) from t_otrt"_s));
    }
}

// The lines shown anew by a click on the document's node, a save or a cancel are no move of
// the user's: the next Delete asks about the whole voucher, though the cursor had moved.
TEST_F(JournalWindows, LinesShownAnewTurnTheDeleteBackToTheWholeVoucher)
{
    const struct {
        const char *step;
        std::function<void()> run;
    } cases[] = {
        {"node click", [this] { window->openDocument(window->fieldText(u"txtNumber"_s)); }},
        {"save",
         [this] {
             click(Command::Update);
             grid().setActiveCell(2, 2);
             grid().setActiveCell(1, 2);
             click(Command::Save); // a question it asks is answered Yes
         }},
        {"cancel",
         [this] {
             click(Command::Update);
             grid().setActiveCell(2, 2);
             grid().setActiveCell(1, 2);
             click(Command::Null);
         }},
    };
    open(u"FrmAObtd"_s);
    click(Command::Add);
    saveTwoLines(u"T1"_s, u"10"_s, 2);
    const QString id = window->fieldText(u"txtTransId"_s);
    const QString number = window->fieldText(u"txtNumber"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        close();
        open(u"FrmAObtd"_s);
        window->openDocument(number);
        ASSERT_EQ(grid().maxRows(), 2);
        grid().setActiveCell(1, 2);
        grid().setActiveCell(2, 2);
        c.run();
        ASSERT_EQ(grid().maxRows(), 2);
        messages.clear();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Delete);
        EXPECT_EQ(
            messages.texts().value(0),
            u"注意！你正在执行编号为"_s + id +
                u"的删除操作,执行该操作将删除本编号所对应的所有明细！！！，是否真的执行该命令？"_s);
    }
}

// With no voucher left the delete stays on by the user's right and says there is nothing to
// delete.
TEST_F(JournalWindows, ADeleteWithNoVoucherShownSaysThereIsNoneLeft)
{
    open(u"FrmAObtd"_s);
    click(Command::Add);
    typeLine(u"1001"_s, u"10"_s, {});
    typeLine(u"6001"_s, {}, u"10"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    ASSERT_EQ(stored(u"select count(*) from t_obtd"_s), u"0"_s);
    messages.clear();
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"已无记录可删除！！！"_s});
}

// Over an empty table the window opens, and comes back from a cancelled new document, with
// nothing to modify or delete although the user has both rights; a click on the lone root
// sets the browse toolbar by the rights again.
TEST_F(JournalWindows, AnEmptyTableLeavesNothingToModifyOrDelete)
{
    const struct {
        QString form, root, browse;
    } cases[] = {{u"FrmAOjdt"_s, u"无日记账分录存在"_s, u"AP"_s},
                 {u"FrmAObtd"_s, u"无日记账凭证存在"_s, u"AMD"_s},
                 {u"FrmAOtrt"_s, u"无凭证模板存在"_s, u"AMD"_s}};
    for (const auto &c : cases) {
        open(c.form);
        EXPECT_EQ(window->tree().node(1)->text(0), c.root) << c.form.toStdString();
        EXPECT_EQ(usable(), c.form == u"FrmAOjdt"_s ? u"AP"_s : u"A"_s) << c.form.toStdString();
        click(Command::Add);
        click(Command::Null);
        EXPECT_EQ(window->tree().node(1)->text(0), c.root) << c.form.toStdString();
        EXPECT_EQ(usable(), c.form == u"FrmAOjdt"_s ? u"AP"_s : u"A"_s) << c.form.toStdString();
        window->tree().selectNode(window->tree().node(1));
        window->TreeviewClick();
        EXPECT_EQ(usable(), c.browse) << c.form.toStdString();
        close();
    }
}

// After a delete, whatever the answer, no document is shown, yet Modify and Delete follow the
// user's rights again: a Delete then says there is nothing left to delete, and a Modify
// saved over no shown template writes nothing.
TEST_F(JournalWindows, ModifyAndDeleteFollowTheRightsWhileNoDocumentIsShown)
{
    const struct {
        QString form, headers;
        qe::ui::Answer answer;
    } cases[] = {{u"FrmAObtd"_s, u"t_obtd"_s, qe::ui::Answer::No},
                 {u"FrmAObtd"_s, u"t_obtd"_s, qe::ui::Answer::Yes},
                 {u"FrmAOtrt"_s, u"t_otrt"_s, qe::ui::Answer::No},
                 {u"FrmAOtrt"_s, u"t_otrt"_s, qe::ui::Answer::Yes}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString() + (c.answer == qe::ui::Answer::Yes ? " yes" : " no"));
        qe::test::clearTables({"t_obtd", "t_btd1", "t_otrt", "t_trt1"});
        qe::test::execute(u"insert into %1 (F_TransId, F_Number, F_TransType) values "
                          "(1, 20260101001, 'T1')"_s.arg(c.headers));
        open(c.form);
        ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
        messages.answerNext(c.answer);
        click(Command::Delete);
        ASSERT_TRUE(window->fieldText(u"txtTransId"_s).isEmpty());
        EXPECT_EQ(usable(), u"AMD"_s);
        window->tree().selectNode(window->tree().node(1));
        window->TreeviewClick();
        EXPECT_EQ(usable(), u"AMD"_s);
        if (c.form == u"FrmAOtrt"_s) {
            messages.clear();
            click(Command::Delete);
            EXPECT_EQ(messages.texts(), QStringList{u"已无记录可删除！！！"_s});
            click(Command::Update);
            messages.answerNext(qe::ui::Answer::Yes);
            click(Command::Save);
            EXPECT_EQ(stored(u"select count(*) from t_otrt where F_TransId <> 1"_s), u"0"_s);
            EXPECT_EQ(stored(u"select count(*) from t_trt1"_s), u"0"_s);
        }
        close();
    }
}

// A click on the tree's empty space acts on the selected node: with a month selected the
// toolbar's delete takes the whole voucher again, not the line the cursor moved to.
TEST_F(JournalWindows, AClickOnTheTreesEmptySpaceTurnsTheDeleteBackToTheWholeDocument)
{
    qe::test::execute(u"insert into t_obtd (F_TransId, F_Number) values (7, 20260101001)"_s);
    qe::test::execute(u"insert into t_btd1 (F_TransId, F_No, F_Account, F_ContraAct) values "
                      "(7, '1', '1001', '1001'), (7, '2', '6001', '6001')"_s);
    open(u"FrmAObtd"_s);
    ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"7"_s);
    grid().setActiveCell(2, 1);
    grid().setActiveCell(1, 1);
    window->tree().selectNode(window->tree().node(2)); // the month
    QWidget *space = window->tree().viewport();
    ASSERT_EQ(window->tree().itemAt(5, space->height() - 5), nullptr);
    QTest::mouseClick(space, Qt::LeftButton, {}, QPoint(5, space->height() - 5));
    EXPECT_EQ(window->tree().currentItem(), window->tree().node(2));
    messages.clear();
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0),
              u"注意！你正在执行编号为7的删除操作,执行该操作将删除本编号所对应的所有明细！！！，是否真的执行该命令？"_s);
}

// Cancel takes away a latest document left without lines and shows the next latest; the
// document with lines stays.
TEST_F(JournalWindows, CancelRemovesALatestDocumentLeftWithoutLines)
{
    for (const JournalTables &c : journalTables()) {
        addingBesideALatestDocumentWithoutLines(c);
        click(Command::Null);
        EXPECT_EQ(stored(u"select group_concat(F_TransId) from %1"_s.arg(c.headers)), u"1"_s)
            << c.form.toStdString();
        EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s) << c.form.toStdString();
        close();
        qe::test::clearTables({c.headers.toUtf8().constData(), c.lines.toUtf8().constData()});
    }
}

// Cancel takes away the latest document it saw without lines only while it still has none:
// the lines another workstation stores under it meanwhile (its modify of that document) keep
// it, and the window shows it with them.
TEST_F(JournalWindows, CancelKeepsALatestDocumentThatGetsItsLinesMeanwhile)
{
    for (const JournalTables &c : journalTables()) {
        SCOPED_TRACE(c.form.toStdString());
        addingBesideALatestDocumentWithoutLines(c);
        qe::test::whileAnotherCommits(
            {u"update %1 set F_Memo = '改' where F_TransId = 2"_s.arg(c.headers),
             u"insert into %1 (F_TransId, F_No, F_Account) values (2, '1', '6001')"_s.arg(c.lines)},
            [&] { click(Command::Null); });
        EXPECT_EQ(
            stored(u"select group_concat(F_TransId order by F_TransId) from %1"_s.arg(c.headers)),
            u"1,2"_s);
        EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"2"_s);
        EXPECT_EQ(grid().maxRows(), 1);
        close();
        qe::test::clearTables({c.headers.toUtf8().constData(), c.lines.toUtf8().constData()});
    }
}

// Cancel leaves the latest voucher it saw without lines when another workstation posts it
// meanwhile: the posted voucher stays, and the window shows the latest one still unposted.
TEST_F(JournalWindows, CancelKeepsALatestVoucherPostedMeanwhile)
{
    addingBesideALatestDocumentWithoutLines({u"FrmAObtd"_s, u"t_obtd"_s, u"t_btd1"_s});
    qe::test::whileAnotherCommits(
        {u"update t_obtd set F_Approver = 'U2' where F_TransId = 2"_s},
        [&] { click(Command::Null); });
    EXPECT_EQ(stored(u"select group_concat(F_TransId order by F_TransId) from t_obtd"_s),
              u"1,2"_s);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
}

// A whole delete takes every line stored under the document now, read under lock: a line
// another workstation stores under it meanwhile goes with it, and no line stays without its
// document.
TEST_F(JournalWindows, AWholeDeleteTakesALineAnotherWorkstationStoresMeanwhile)
{
    const struct {
        QString form, headers, lines;
    } cases[] = {{u"FrmAObtd"_s, u"t_obtd"_s, u"t_btd1"_s},
                 {u"FrmAOtrt"_s, u"t_otrt"_s, u"t_trt1"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        qe::test::execute(u"insert into %1 (F_TransId, F_Number, F_TransType) values "
                          "(1, 20260101001, 'T1')"_s.arg(c.headers));
        qe::test::execute(
            u"insert into %1 (F_TransId, F_No, F_Account) values (1, '1', '1001')"_s.arg(c.lines));
        open(c.form);
        ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
        messages.answerNext(qe::ui::Answer::Yes);
        qe::test::whileAnotherCommits(
            {u"insert into %1 (F_TransId, F_No, F_Account) values (1, '2', '6001')"_s.arg(c.lines)},
            [&] { click(Command::Delete); });
        EXPECT_EQ(stored(u"select count(*) from %1"_s.arg(c.headers)) +
                      stored(u"select count(*) from %1"_s.arg(c.lines)),
                  u"00"_s);
        close();
        qe::test::clearTables({c.headers.toUtf8().constData(), c.lines.toUtf8().constData()});
    }
}

// Another workstation saving a template holds its header; a delete of the template, whole
// or one line, waits for the header before it takes any line, as a save takes them: the other
// workstation still finds every line while it holds the template, and meets no deadlock.
TEST_F(JournalWindows, ATemplateDeleteWaitsForTheHeaderAnotherWorkstationHolds)
{
    const struct {
        const char *what;
        int row; // the active line the delete takes; 0 for the whole template
        QString left;
    } cases[] = {{"whole", 0, QString()}, {"line", 2, u"1"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"t_otrt", "t_trt1"});
        qe::test::execute(u"insert into t_otrt (F_TransId, F_Number, F_TransType) values "
                          "(1, 20260101001, 'T1')"_s);
        qe::test::execute(u"insert into t_trt1 (F_TransId, F_No, F_ContraAct, F_Account) values "
                          "(1, '1', '1001', '1001'), (1, '2', '6001', '6001')"_s);
        open(u"FrmAOtrt"_s);
        ASSERT_EQ(grid().maxRows(), 2);
        if (c.row > 0) {
            grid().setActiveCell(1, 1);
            grid().setActiveCell(c.row, 1);
        }
        const qint64 self = qe::test::threadConnectionId();
        std::promise<void> holding;
        QString seen;
        std::thread other([&] {
            qe::test::OtherWorkstation w;
            EXPECT_TRUE(w.run(u"start transaction"_s));
            EXPECT_TRUE(w.run(u"update t_otrt set F_Memo = 'held' where F_TransId = 1"_s));
            holding.set_value();
            // Until the delete reaches the template's header, or has ended without it.
            w.waitUntilRunning(self, u"lower(info) like '%t_otrt%'"_s);
            QString error;
            EXPECT_TRUE(w.run(u"select F_No from t_trt1 where F_TransId = 1 for update"_s, &error))
                << error.toStdString();
            seen = w.value(u"select group_concat(F_No order by F_No) from t_trt1"_s).toString();
            EXPECT_TRUE(w.run(u"commit"_s));
        });
        holding.get_future().wait();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        other.join();
        EXPECT_EQ(seen, u"1,2"_s);
        EXPECT_EQ(stored(u"select coalesce(group_concat(F_No order by F_No), '') from t_trt1"_s),
                  c.left);
        close();
    }
}

// A click on the node of a document removed meanwhile leaves the window as it was.
TEST_F(JournalWindows, ANodeOfADocumentRemovedMeanwhileShowsNothing)
{
    qe::test::execute(u"insert into t_obtd (F_TransId, F_Number, F_Ref1) values "
                      "(1, 20260101001, '甲'), (2, 20260101002, '乙')"_s);
    qe::test::execute(u"insert into t_btd1 (F_TransId, F_No, F_Account) values (1, '1', '1001'), "
                      "(2, '1', '1001')"_s);
    open(u"FrmAObtd"_s);
    window->openDocument(u"20260101001"_s);
    ASSERT_EQ(window->fieldText(u"txtRef1"_s), u"甲"_s);
    qe::test::execute(u"delete from t_obtd where F_TransId = 2"_s);
    window->tree().selectNode(window->tree().findText(u"20260101002"_s));
    window->TreeviewClick();
    EXPECT_EQ(window->fieldText(u"txtRef1"_s), u"甲"_s);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
    EXPECT_EQ(grid().maxRows(), 1);
}

// An id and a number box of blanks alone are not empty: a new document takes the next free
// id and number with their messages and is saved; a modified one's number of blanks is no
// number, and nothing is rewritten.
TEST_F(JournalWindows, IdAndNumberBoxesOfBlanksAreNotEmpty)
{
    const QString question = u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s;
    const struct Case {
        QString form, headers;
    } cases[] = {{u"FrmAObtd"_s, u"t_obtd"_s}, {u"FrmAOjdt"_s, u"t_ojdt"_s}};
    for (const Case &c : cases) {
        open(c.form);
        click(Command::Add);
        window->setFieldText(u"txtTransId"_s, u"  "_s);
        window->setFieldText(u"txtNumber"_s, u" "_s);
        typeLine(u"1001"_s, u"5"_s, {});
        typeLine(u"6001"_s, {}, u"5"_s);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_EQ(messages.texts(), (QStringList{question,
                                                 u"生成的交易号已存在，系统自动处理交易号为1"_s,
                                                 u"生成的编号已存在，系统自动处理编号为1"_s}))
            << c.form.toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.form.toStdString();
        EXPECT_EQ(stored(u"select concat_ws('|', F_TransId, F_Number) from %1"_s.arg(c.headers)),
                  u"1|1"_s)
            << c.form.toStdString();
        close();
    }
    open(u"FrmAObtd"_s);
    click(Command::Update);
    window->setFieldText(u"txtTransId"_s, u" "_s);
    window->setFieldText(u"txtNumber"_s, u"  "_s);
    window->setFieldText(u"txtRef1"_s, u"改"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"类型不匹配"_s});
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    EXPECT_EQ(stored(u"select concat_ws('|', F_TransId, F_Number, F_Ref1) from t_obtd"_s),
              u"1|1|"_s);
}

// A profit-and-loss line of the exchange mode needs the local currency: with no currency
// marked local the check ends with the database's words for the missing row.
TEST_F(JournalWindows, TheExchangeModeWithoutALocalCurrencySaysTheRowIsMissing)
{
    qe::test::execute(u"update t_oact set F_AcctType = 6"_s);
    enterExchangeLines();
    qe::test::execute(u"update T_SCurrency set F_CurrencyWhetherNational = 0"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{qe::db::DbError::noCurrentRow().text()});
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(stored(u"select count(*) from t_ojdt"_s), u"0"_s);
}

// A modified template keeps its id and number: an emptied one refuses the save, with the
// message of a save with new lines or of a rewrite, and the template stays as stored.
TEST_F(JournalWindows, AModifiedTemplateNeedsItsIdAndNumber)
{
    open(u"FrmAOtrt"_s);
    click(Command::Add);
    saveTwoLines(u"T1"_s, u"8"_s, 1);
    const QString before = stored(u"select concat_ws('|', F_TransId, F_Number, (select count(*) "
                                  "from t_trt1)) from t_otrt"_s);
    ASSERT_EQ(before.count(u'|'), 2);
    struct Case {
        QString emptied;
        bool newLines;
        QStringList messages;
    } cases[] = {
        {u"txtNumber"_s, false, {u"编号、交易编号不能为空，请填写！"_s}},
        {u"txtTransId"_s, false, {u"编号、交易编号不能为空，请填写！"_s}},
        {u"txtNumber"_s, true,
         {u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s,
          u"单据编号、交易编码不能为空，请填写！"_s}},
    };
    for (const Case &c : cases) {
        click(Command::Update);
        window->setFieldText(c.emptied, {});
        if (c.newLines) {
            typeLine(u"1001"_s, u"2"_s, {}, 1);
            typeLine(u"6001"_s, {}, u"2"_s, 1);
        }
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.messages) << c.emptied.toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
        EXPECT_EQ(stored(u"select concat_ws('|', F_TransId, F_Number, (select count(*) from "
                         "t_trt1)) from t_otrt"_s),
                  before);
        click(Command::Null);
    }
}

TEST_F(JournalWindows, AChosenTemplateFillsTheNewVoucher)
{
    qe::test::execute(
        u"insert into t_otrt (F_TransId, F_Number, F_TransType, F_BaseRef, F_Memo, "
        "F_AdjTran, F_Approver) values (7, 20260101001, 'RENT', '房租', '月租', 1, '')"_s);
    qe::test::execute(u"insert into t_trt1 (F_TransId, F_No, F_ContraAct, F_ShortName, F_Account, "
                      "F_FCDebit, F_FCCredit, F_Currency, F_Rate, F_Debit, F_Credit) values "
                      "(7, '1', '6001', '主营业务收入', '6001', 300, 0, 'RMB', 1, 300, 0), "
                      "(7, '2', '1001', '现金', '1001', 0, 300, 'RMB', 1, 0, 300)"_s);
    open(u"FrmAObtd"_s);
    click(Command::Add);
    auto *types = window->findChild<QComboBox *>(u"cboObjtype"_s);
    auto *codes = window->findChild<QComboBox *>(u"cboObjCode"_s);
    ASSERT_TRUE(types && codes);
    types->setCurrentIndex(types->findText(u"凭证模板"_s));
    Q_EMIT types->activated(types->currentIndex());
    ASSERT_EQ(codes->count(), 1);
    codes->setCurrentIndex(0);
    Q_EMIT codes->activated(0);
    EXPECT_EQ(window->fieldText(u"txtMemo"_s), u"月租"_s);
    ASSERT_EQ(grid().maxRows(), 2);
    EXPECT_EQ(QStringList({grid().text(1, 2), grid().text(1, 5), grid().text(2, 6)}),
              QStringList({u"6001"_s, u"300"_s, u"300"_s}));
    EXPECT_EQ(window->debitTotal(), u"300."_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(stored(u"select concat_ws('|', F_Memo, F_AdjTran, (select count(*) from t_btd1)) "
                     "from t_obtd"_s),
              u"月租|1|2"_s);
    // The saved voucher is shown with the template it was filled from still chosen; shown
    // again from the tree, it stands under none.
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(types->currentText(), u"凭证模板"_s);
    EXPECT_EQ(codes->count(), 1);
    EXPECT_EQ(codes->currentText(), u"RENT"_s);
    window->tree().selectNode(window->tree().findText(window->fieldText(u"txtNumber"_s)));
    window->TreeviewClick();
    EXPECT_EQ(types->currentIndex(), -1);
    EXPECT_EQ(codes->count(), 0);
}

TEST_F(JournalWindows, TheDocumentCheckRefusesAndNothingIsWritten)
{
    struct Case {
        QString window, account, debit, credit, message;
    } cases[] = {
        {u"FrmAObtd"_s, u"1001"_s, u"10"_s, u"9"_s, u"借贷不平衡，请检查"_s},
        {u"FrmAOjdt"_s, u"1001"_s, u"10"_s, u"9"_s, u"借贷不平衡，请检查"_s},
        {u"FrmAObtd"_s, u"1"_s, u"10"_s, u"10"_s, u"科目代码不能为空，请输入"_s},
        {u"FrmAOjdt"_s, u"1"_s, u"10"_s, u"10"_s, u"科目代码不能为空"_s},
    };
    for (const Case &c : cases) {
        open(c.window);
        click(Command::Add);
        typeLine(u"1001"_s, c.debit, {});
        messages.clear();
        typeLine(c.account, {}, c.credit);
        if (c.account == u"1"_s) {
            EXPECT_EQ(messages.texts().value(0), u"总帐科目/业务伙伴不存在，请填写!"_s);
        }
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts().value(0), c.message) << c.window.toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        click(Command::Null);
        close();
    }
    EXPECT_EQ(stored(u"select count(*) from t_obtd"_s) + stored(u"select count(*) from t_ojdt"_s),
              u"00"_s);
}

// The account/partner cell closes the line's account cell whether it is found or not; blanks
// are a code that names no account.
TEST_F(JournalWindows, TheAccountOrPartnerClosesTheAccountCellFoundOrNot)
{
    const struct {
        QString typed;
        bool closed;
    } cases[] = {{u"1001"_s, true}, {u"9999"_s, true}, {u" "_s, true}};
    open(u"FrmAObtd"_s);
    click(Command::Add);
    for (const auto &c : cases) {
        window->lineButton(u"cmdAddDetail"_s)->click();
        const int row = grid().maxRows();
        qe::test::typeIntoCell(grid(), row, 2, c.typed);
        EXPECT_EQ(grid().isCellLocked(row, 4), c.closed) << c.typed.toStdString();
        if (row >= 1 && grid().text(row, 2).trimmed().isEmpty())
            qe::test::typeIntoCell(grid(), row, 2, u"1001"_s); // a line the next add accepts
        qe::test::typeIntoCell(grid(), row, 5, u"1"_s);
    }
}

// The account's name fills from the account; in a template it takes typing as well, and the
// typed name is what the line keeps.
TEST_F(JournalWindows, OnlyATemplatesAccountNameTakesTyping)
{
    const struct {
        QString form;
        int first; // the account or partner column
        bool typed;
    } cases[] = {{u"FrmAObtd"_s, 2, false}, {u"FrmAOjdt"_s, 2, false}, {u"FrmAOtrt"_s, 1, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        open(c.form);
        click(Command::Add);
        window->lineButton(u"cmdAddDetail"_s)->click();
        qe::test::typeIntoCell(grid(), 1, c.first, u"1001"_s);
        ASSERT_EQ(grid().text(1, c.first + 1), u"现金"_s);
        EXPECT_EQ(grid().isCellLocked(1, c.first + 1), !c.typed);
        if (c.typed) {
            qe::test::typeIntoCell(grid(), 1, c.first + 1, u"库存现金"_s);
            EXPECT_EQ(grid().text(1, c.first + 1), u"库存现金"_s);
        }
        click(Command::Null);
        close();
    }
}

// A cell of blanks is not an empty one: the account cells look its trimmed text up, find no
// account, say so and empty the cells the look-up fills; a code with blanks around it is found.
TEST_F(JournalWindows, BlanksInAnAccountCellAreACodeThatNamesNoAccount)
{
    const struct {
        int col;
        QString typed, message, account;
    } cases[] = {
        {2, u"  "_s, u"总帐科目/业务伙伴不存在，请填写!"_s, {}},
        {4, u"  "_s, u"科目代码不存在，请填写!"_s, {}},
        {2, u" 1001 "_s, {}, u"1001"_s},
        {4, u" 6001"_s, {}, u"6001"_s},
    };
    open(u"FrmAObtd"_s);
    click(Command::Add);
    for (const auto &c : cases) {
        window->lineButton(u"cmdAddDetail"_s)->click();
        const int row = grid().maxRows();
        messages.clear();
        qe::test::typeIntoCell(grid(), row, c.col, c.typed);
        EXPECT_EQ(messages.texts().value(0), c.message) << c.col << c.typed.toStdString();
        EXPECT_EQ(grid().text(row, 4), c.account) << c.col << c.typed.toStdString();
        // A refused code is emptied; a found account or partner code stays as typed.
        const QString left = c.message.isEmpty() && c.col == 2 ? c.typed
                             : c.message.isEmpty()             ? c.account
                                                               : QString();
        EXPECT_EQ(grid().text(row, c.col), left) << c.col;
        // A line the next add accepts.
        if (grid().text(row, 2).isEmpty())
            qe::test::typeIntoCell(grid(), row, 2, u"1001"_s);
        qe::test::typeIntoCell(grid(), row, 5, u"1"_s);
    }
}

TEST_F(JournalWindows, EveryLineIsReadWholeOrTheSaveWritesNothing)
{
    open(u"FrmAObtd"_s);
    click(Command::Add);
    typeLine(u"1001"_s, u"10"_s, {});
    typeLine(u"6001"_s, {}, u"10"_s);
    typeLine(u"6001"_s, {}, {});
    // Each step spoils the third line further; the first check it fails speaks. A voucher's
    // line is asked for its account or partner, then its amounts, then currency and rate.
    struct Case {
        int col;
        QString text, message;
    } cases[] = {
        {0, {}, u"借贷方不能同时为空，请填写！"_s},
        {8, u"0"_s, u"借贷方不能同时为空，请填写！"_s},
        {7, {}, u"借贷方不能同时为空，请填写！"_s},
        {2, {}, u"总帐科目/业务伙伴不能为空，请填写!"_s},
    };
    for (const Case &c : cases) {
        if (c.col)
            grid().setText(3, c.col, c.text);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), c.message);
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        EXPECT_EQ(stored(u"select count(*) from t_obtd"_s) +
                      stored(u"select count(*) from t_btd1"_s),
                  u"00"_s);
    }
    EXPECT_EQ(grid().activeRow(), 3);
    EXPECT_EQ(grid().activeCol(), 2);

    grid().setActiveCell(3, 1);
    window->lineButton(u"cmdDeleteItem"_s)->click();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(u"select count(*) from t_btd1"_s), u"2"_s);
}

// A cell holding only blanks counts as filled: a line whose currency is blanks is written, the
// currency as typed, in the voucher and the entry window alike.
TEST_F(JournalWindows, ALineWhoseCurrencyIsBlanksIsWrittenAsTyped)
{
    const struct {
        QString form, lines;
    } cases[] = {{u"FrmAObtd"_s, u"t_btd1"_s}, {u"FrmAOjdt"_s, u"t_jdt1"_s}};
    for (const auto &c : cases) {
        open(c.form);
        click(Command::Add);
        typeLine(u"1001"_s, u"10"_s, {});
        typeLine(u"6001"_s, {}, u"10"_s);
        grid().setText(1, 7, u"  "_s);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1),
                  u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s)
            << c.form.toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.form.toStdString();
        EXPECT_EQ(stored(u"select group_concat(concat(F_No, '[', F_Currency, ']') order by F_No) "
                         "from %1"_s.arg(c.lines)),
                  u"1[  ],2[RMB]"_s)
            << c.form.toStdString();
        close();
    }
}

// 添加明细 refuses while the last line is incomplete, in the order of its tests: the cell named
// is emptied and active and the grid has the focus, and no line is added.
TEST_F(JournalWindows, AddingALineRefusesWhileTheLastLineIsIncomplete)
{
    const struct {
        QList<int> emptied;
        QString message;
        QList<int> cleared;
        int active;
    } cases[] = {
        {{2, 4, 7}, u"科目不能为空，请输入完整的记录后才可以新增！"_s, {2}, 2},
        {{4, 7}, u"科目不能为空，请输入完整的记录后才可以新增！"_s, {4}, 4},
        {{9, 10, 7}, u"借贷方不能同时为空"_s, {5, 6}, 6},
        {{7, 8}, u"币别不能为空，请输入完整的记录后才可以新增！"_s, {7}, 7},
        {{8}, u"汇率不能为空，请输入完整的记录后才可以新增！"_s, {8}, 8},
    };
    for (const QString &form : {u"FrmAOjdt"_s, u"FrmAObtd"_s}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(form.toStdString() + " " + c.message.toStdString());
            open(form);
            click(Command::Add);
            typeLine(u"1001"_s, u"10"_s, {});
            for (int col : c.emptied)
                grid().setText(1, col, {});
            window->field(u"txtMemo"_s)->setFocus();
            messages.clear();
            window->lineButton(u"cmdAddDetail"_s)->click();
            EXPECT_EQ(messages.texts(), QStringList{c.message});
            EXPECT_EQ(grid().maxRows(), 1);
            for (int col : c.cleared)
                EXPECT_EQ(grid().text(1, col), QString()) << col;
            EXPECT_EQ(grid().activeCol(), c.active);
            EXPECT_EQ(QApplication::focusWidget(), &grid());
            click(Command::Null);
            close();
        }
    }
}

// The entry window's new line takes its account only from the account or partner, and a line
// whose name is missing is refused at its account or partner, which is emptied.
TEST_F(JournalWindows, AnEntrysLineWithoutItsNameIsRefusedAtItsAccountOrPartner)
{
    open(u"FrmAOjdt"_s);
    click(Command::Add);
    typeLine(u"1001"_s, u"10"_s, {});
    EXPECT_TRUE(grid().isCellLocked(1, 4));
    typeLine(u"6001"_s, {}, u"10"_s);
    grid().setText(2, 3, {});
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(messages.texts().value(messages.texts().size() - 1),
              u"总帐科目/业务伙伴不能为空，请填写!"_s);
    EXPECT_EQ(grid().activeRow(), 2);
    EXPECT_EQ(grid().activeCol(), 2);
    EXPECT_EQ(grid().text(2, 2), QString());
    EXPECT_EQ(stored(u"select count(*) from t_ojdt"_s), u"0"_s);
}

// 删除明细 on a new document takes the row out of the grid and works the totals out again,
// in both windows that type new lines.
TEST_F(JournalWindows, ALineDeleteWhileAddingWorksTheTotalsOutAgain)
{
    for (const QString &form : {u"FrmAOjdt"_s, u"FrmAObtd"_s}) {
        open(form);
        click(Command::Add);
        typeLine(u"1001"_s, u"10"_s, {});
        typeLine(u"6001"_s, {}, u"10"_s);
        typeLine(u"6001"_s, {}, u"5"_s);
        ASSERT_EQ(window->creditTotal(), u"15."_s) << form.toStdString();
        grid().setActiveCell(3, 1);
        window->lineButton(u"cmdDeleteItem"_s)->click();
        EXPECT_EQ(grid().maxRows(), 2) << form.toStdString();
        EXPECT_EQ(window->creditTotal(), u"10."_s) << form.toStdString();
        EXPECT_EQ(window->debitTotal(), u"10."_s) << form.toStdString();
        click(Command::Null);
        close();
    }
}

TEST_F(JournalWindows, CtrlBInAnAmountColumnChecksTheBalance)
{
    open(u"FrmAObtd"_s);
    click(Command::Add);
    typeLine(u"1001"_s, u"10"_s, {});
    typeLine(u"6001"_s, {}, u"9"_s);
    const struct {
        int col;
        QString credit;
        QStringList said;
    } cases[] = {
        {5, u"9"_s, {u"借贷不平衡，请检查"_s}}, {6, u"10"_s, {u"借贷平衡"_s}}, {3, u"10"_s, {}}};
    for (const auto &c : cases) {
        qe::test::typeIntoCell(grid(), 2, 6, c.credit);
        grid().setActiveCell(1, c.col);
        messages.clear();
        QTest::keyClick(&grid(), Qt::Key_B, Qt::ControlModifier);
        EXPECT_EQ(messages.texts(), c.said) << c.col;
    }
}

// A template balances the local amounts as they are written (to the cent), and asks whether
// a new template's code is taken only once its lines balance, at the save and at Ctrl+B.
TEST_F(JournalWindows, ATemplateBalancesItsWrittenAmountsBeforeItsCodeIsLookedAt)
{
    qe::test::execute(u"insert into t_otrt (F_TransId, F_Number, F_TransType, F_BaseRef, "
                      "F_Approver) values (7, 20260101001, 'T1', '旧', '')"_s);
    open(u"FrmAOtrt"_s);
    click(Command::Add);
    window->setFieldText(u"txtTransType"_s, u"T1"_s);
    window->setFieldText(u"txtBaseRef"_s, u"月租"_s);
    typeLine(u"1001"_s, u"1"_s, {}, 1);
    typeLine(u"6001"_s, {}, u"0.3"_s, 1);
    const auto ctrlB = [this] {
        grid().setActiveCell(1, 4);
        messages.clear();
        QTest::keyClick(&grid(), Qt::Key_B, Qt::ControlModifier);
        return messages.texts();
    };
    EXPECT_EQ(ctrlB(), QStringList{u"借贷不平衡，请检查"_s});
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"借贷不平衡，请检查"_s});

    // 1 at 0.333 is written 0.33, which balances a credit of 0.33.
    qe::test::typeIntoCell(grid(), 1, 7, u"0.333"_s);
    qe::test::typeIntoCell(grid(), 2, 5, u"0.33"_s);
    EXPECT_EQ(ctrlB(), QStringList{u"模板代码已经存在,请修改"_s});
    window->setFieldText(u"txtTransType"_s, u"T2"_s);
    EXPECT_EQ(ctrlB(), QStringList{u"借贷平衡"_s});
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(stored(u"select count(*) from t_trt1"_s), u"2"_s);
}

// The line columns of the three windows: a template's memo follows its amounts.
struct LineColumns {
    const char *window;
    int contra, account, debit, credit, currency, rate, localDebit, localCredit, memo, ref1;
};
const LineColumns journalColumns[] = {{"FrmAOjdt", 2, 4, 5, 6, 7, 8, 9, 10, 1, 11},
                                      {"FrmAObtd", 2, 4, 5, 6, 7, 8, 9, 10, 1, 11},
                                      {"FrmAOtrt", 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}};

TEST_F(JournalWindows, AChosenCurrencyTakesItsRateAndTheFirstGoesToEveryLine)
{
    for (const LineColumns &c : journalColumns) {
        SCOPED_TRACE(c.window);
        open(QString::fromLatin1(c.window));
        click(Command::Add);
        typeLine(u"1001"_s, u"10"_s, {}, c.contra);
        typeLine(u"6001"_s, {}, {}, c.contra);
        // The second line holds no currency, rate, memo or reference of its own yet.
        for (int col : {c.currency, c.rate, c.memo, c.ref1})
            grid().setText(2, col, {});
        grid().setText(1, c.memo, u"房租"_s);
        grid().setText(1, c.ref1, u"R1"_s);
        qe::test::typeIntoCell(grid(), 1, c.currency, u"USD"_s);
        EXPECT_EQ(grid().text(1, c.rate), u"7"_s);
        EXPECT_EQ(grid().text(1, c.localDebit), u"70."_s);
        const bool templates = c.contra == 1;
        EXPECT_EQ(QStringList({grid().text(2, c.currency), grid().text(2, c.rate),
                               grid().text(2, c.memo), grid().text(2, c.ref1)}),
                  templates ? QStringList({{}, {}, u"房租"_s, u"R1"_s})
                            : QStringList({u"USD"_s, u"7"_s, {}, {}}));
        click(Command::Null);
        window->close();
    }
}

TEST_F(JournalWindows, AnAmountOrRateOfBlanksIsNoNumber)
{
    // Blanks alone are typed text, not an emptied cell: each window refuses them as no
    // number, empties the cell and leaves the other side open.
    for (const LineColumns &c : journalColumns) {
        SCOPED_TRACE(c.window);
        open(QString::fromLatin1(c.window));
        click(Command::Add);
        typeLine(u"1001"_s, {}, {}, c.contra);
        for (const auto &[col, other] :
             {std::pair{c.debit, c.credit}, {c.credit, c.debit}, {c.rate, 0}}) {
            messages.clear();
            qe::test::typeIntoCell(grid(), 1, col, u"  "_s);
            EXPECT_EQ(messages.texts(), QStringList{u"必须是数值型"_s}) << col;
            EXPECT_EQ(grid().text(1, col), QString()) << col;
            if (other != 0) {
                EXPECT_FALSE(grid().isCellLocked(1, other)) << col;
            }
        }
        click(Command::Null);
        window->close();
    }
}

TEST_F(JournalWindows, AnAmountOnOneSideClosesTheOtherAndAnEmptiedOneOpensItAgain)
{
    // Empties a cell as the user does: the editor opened, its text removed, Enter.
    const auto empty = [this](int row, int col) {
        grid().setActiveCell(row, col);
        if (!grid().indexWidget(grid().currentIndex()))
            grid().edit(grid().currentIndex());
        auto *editor = qobject_cast<QLineEdit *>(grid().indexWidget(grid().currentIndex()));
        ASSERT_NE(editor, nullptr);
        editor->clear();
        QTest::keyClick(editor, Qt::Key_Return);
    };
    for (const LineColumns &c : journalColumns) {
        SCOPED_TRACE(c.window);
        open(QString::fromLatin1(c.window));
        click(Command::Add);
        typeLine(u"1001"_s, u"10"_s, {}, c.contra);
        EXPECT_TRUE(grid().isCellLocked(1, c.account)) << "an account line's account";
        EXPECT_TRUE(grid().isCellLocked(1, c.credit));
        empty(1, c.debit);
        EXPECT_FALSE(grid().isCellLocked(1, c.credit));
        qe::test::typeIntoCell(grid(), 1, c.credit, u"4"_s);
        EXPECT_TRUE(grid().isCellLocked(1, c.debit));
        click(Command::Null);
        window->close();
    }
    // The entry window's typed local amounts follow the same rule.
    open(u"FrmAOjdt"_s);
    click(Command::Add);
    window->exchangeBox()->click();
    typeLine(u"1001"_s, {}, {});
    qe::test::typeIntoCell(grid(), 1, 9, u"5"_s);
    EXPECT_TRUE(grid().isCellLocked(1, 10));
    empty(1, 9);
    EXPECT_FALSE(grid().isCellLocked(1, 10));
}

TEST_F(JournalWindows, AClickIntoAnEmptySideProposesTheBalancingAmount)
{
    for (const LineColumns &c : journalColumns) {
        for (const QString &rate : {u"1"_s, u"2"_s}) {
            SCOPED_TRACE(std::string(c.window) + " rate " + rate.toStdString());
            open(QString::fromLatin1(c.window));
            click(Command::Add);
            typeLine(u"1001"_s, u"100"_s, {}, c.contra);
            typeLine(u"6001"_s, {}, {}, c.contra);
            qe::test::typeIntoCell(grid(), 2, c.rate, rate);
            Q_EMIT grid().cellClicked(c.credit, 2);
            // The local difference goes in as the amount, whatever the line's rate.
            EXPECT_EQ(grid().text(2, c.credit), u"100"_s);
            EXPECT_EQ(grid().text(2, c.localCredit), rate == u"1"_s ? u"100."_s : u"200."_s);
            EXPECT_TRUE(grid().isCellLocked(2, c.debit));
            // A line that has its amount proposes nothing more.
            Q_EMIT grid().cellClicked(c.debit, 1);
            EXPECT_EQ(grid().text(1, c.debit), u"100"_s);
            click(Command::Null);
            window->close();
        }
    }
}

// In the entry window's exchange mode the local amounts are typed: a click into a line's empty
// side neither works them out again from amounts and rates nor proposes an amount.
TEST_F(JournalWindows, AClickIntoAnEmptySideInTheExchangeModeKeepsTheTypedLocalAmounts)
{
    enterExchangeLines();
    for (int col : {5, 6}) {
        SCOPED_TRACE(col);
        Q_EMIT grid().cellClicked(col, 2);
        EXPECT_EQ(grid().text(1, 9), u"70"_s);
        EXPECT_EQ(grid().text(2, 10), u"70"_s);
        EXPECT_EQ(grid().text(2, 5), QString());
        EXPECT_EQ(grid().text(2, 6), QString());
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(JournalWindows, AClickOnAShownDocumentProposesTheBalancingAmountToo)
{
    // A stored document whose second line holds no amount yet, shown while browsing; the
    // cases follow journalColumns.
    const char *const stores[][2] = {
        {"insert into t_Ojdt (F_TransId, F_Number, F_RefDate) values (1, 20260301001, "
         "'2026-03-01')",
         "t_Jdt1"},
        {"insert into t_obtd (F_TransId, F_Number, F_RefDate, F_Approver) values "
         "(1, 20260301001, '2026-03-01', '')",
         "t_btd1"},
        {"insert into t_otrt (F_TransId, F_Number, F_TransType, F_BaseRef, F_Approver) values "
         "(1, 20260101001, 'RENT', '房租', '')",
         "t_trt1"},
    };
    for (int i = 0; i < 3; ++i) {
        const LineColumns &c = journalColumns[i];
        SCOPED_TRACE(c.window);
        qe::test::execute(QString::fromUtf8(stores[i][0]));
        qe::test::execute(u"insert into %1 (F_TransId, F_No, F_ContraAct, F_Account, F_FCDebit, "
                          "F_FCCredit, F_Currency, F_Rate) values "
                          "(1, '1', '1001', '1001', 100, 0, 'RMB', 2), "
                          "(1, '2', '6001', '6001', 0, 0, 'RMB', 2)"_s.arg(
                              QString::fromLatin1(stores[i][1])));
        open(QString::fromLatin1(c.window));
        ASSERT_EQ(window->windowMode(), WindowMode::Viewing);
        ASSERT_EQ(grid().maxRows(), 2);
        Q_EMIT grid().cellClicked(c.credit, 2);
        // The local difference goes in unchanged, so the line's local side is twice it.
        EXPECT_EQ(grid().text(2, c.credit), u"200"_s);
        EXPECT_EQ(grid().text(2, c.localCredit), u"400."_s);
        window->close();
    }
}

TEST_F(JournalWindows, AShownOrFilledLineOpensOnlyItsPartnersAccountAndItsUsedSide)
{
    qe::test::execute(u"insert into t_obtd (F_TransId, F_Number, F_RefDate, F_Approver) values "
                      "(1, 20260301001, '2026-03-01', '')"_s);
    qe::test::execute(u"insert into t_btd1 (F_TransId, F_No, F_ContraAct, F_Account, F_FCDebit, "
                      "F_FCCredit, F_Currency, F_Rate) values "
                      "(1, '1', '1001', '1001', 10, 0, 'RMB', 1), "
                      "(1, '2', 'C01', '6001', 0, 10, 'RMB', 1)"_s);
    qe::test::execute(
        u"insert into t_otrt (F_TransId, F_Number, F_TransType, F_BaseRef, F_Approver) values "
        "(7, 20260101001, 'RENT', '房租', '')"_s);
    qe::test::execute(u"insert into t_trt1 (F_TransId, F_No, F_ContraAct, F_Account, F_FCDebit, "
                      "F_FCCredit, F_Currency, F_Rate) values "
                      "(7, '1', '1001', '1001', 0, 0, 'RMB', 1), "
                      "(7, '2', 'S01', '6001', 0, 300, 'RMB', 1)"_s);
    // Which of account, debit and credit of lines 1 and 2 take typing.
    const auto open = [this] {
        QString kinds;
        for (int row = 1; row <= 2; ++row)
            for (int col : {4, 5, 6})
                kinds += grid().isCellLocked(row, col) ? u'-' : u'E';
        return kinds;
    };
    WindowTest::open(u"FrmAObtd"_s);
    EXPECT_EQ(open(), u"-E-E-E"_s) << "the shown voucher";
    click(Command::Add);
    auto *types = window->findChild<QComboBox *>(u"cboObjtype"_s);
    auto *codes = window->findChild<QComboBox *>(u"cboObjCode"_s);
    types->setCurrentIndex(types->findText(u"凭证模板"_s));
    Q_EMIT types->activated(types->currentIndex());
    codes->setCurrentIndex(0);
    Q_EMIT codes->activated(0);
    EXPECT_EQ(open(), u"---E-E"_s) << "the filled template";
    click(Command::Null);
    close();

    // In the entry window's exchange mode a filled line still opens the foreign side that
    // carries an amount, and its local sides keep their column's kind.
    WindowTest::open(u"FrmAOjdt"_s);
    click(Command::Add);
    auto *exchange = window->findChild<QCheckBox *>(u"ChkRate"_s);
    ASSERT_NE(exchange, nullptr);
    exchange->click();
    ASSERT_TRUE(exchange->isChecked());
    types = window->findChild<QComboBox *>(u"cboObjtype"_s);
    codes = window->findChild<QComboBox *>(u"cboObjCode"_s);
    types->setCurrentIndex(types->findText(u"凭证模板"_s));
    Q_EMIT types->activated(types->currentIndex());
    codes->setCurrentIndex(0);
    Q_EMIT codes->activated(0);
    QString kinds;
    for (int row = 1; row <= 2; ++row)
        for (int col : {4, 5, 6, 9, 10})
            kinds += grid().isCellLocked(row, col) ? u'-' : u'E';
    EXPECT_EQ(kinds, u"-----E-E--"_s);
}

// Enter moves on only from the posting date, the id, the memo, the source and the series,
// following each window's Tab: forward through the entry's header, backward through the
// voucher's; in the other header fields it is no step of its own.
TEST_F(JournalWindows, EnterMovesOnFromItsFiveHeaderFieldsInEachWindowsTabOrder)
{
    const struct {
        QString form, field, next; // next empty: the focus stays
    } cases[] = {
        {u"FrmAOjdt"_s, u"txtMemo"_s, u"txtTransType"_s},
        {u"FrmAOjdt"_s, u"txtRefDate"_s, u"txtDueDate"_s},
        {u"FrmAOjdt"_s, u"txtTransType"_s, u"txtBaseRef"_s},
        {u"FrmAOjdt"_s, u"txtRef1"_s, {}},
        {u"FrmAOjdt"_s, u"txtIndicator"_s, {}},
        {u"FrmAObtd"_s, u"txtMemo"_s, u"txtRef2"_s},
        {u"FrmAObtd"_s, u"txtTransType"_s, u"txtMemo"_s},
        {u"FrmAObtd"_s, u"txtRef1"_s, {}},
    };
    for (const auto &c : cases) {
        open(c.form);
        click(Command::Add);
        QWidget *box = window->findChild<QWidget *>(c.field);
        ASSERT_TRUE(box) << c.field.toStdString();
        box->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box) << c.field.toStdString();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.next.isEmpty() ? c.field : c.next)
            << c.form.toStdString() << " " << c.field.toStdString();
        click(Command::Null);
        close();
    }
}

// Each window's Tab order by name, the toolbar standing for its buttons: the entry's header
// forward, then its lines, toolbar, line buttons, tree and heading; the voucher's lines,
// heading and line buttons, then its header backward (the flags beside the project), its
// toolbar, tree and 过帐.
QStringList journalTabOrder(const QString &form)
{
    QStringList header = {
        u"cboSeries"_s,    u"txtNumber"_s,  u"txtRefDate"_s,  u"txtDueDate"_s,   u"txtTaxDate"_s,
        u"txtRef1"_s,      u"txtRef2"_s,    u"txtMemo"_s,     u"txtTransType"_s, u"txtBaseRef"_s,
        u"txtTransId"_s,   u"txtIndicator"_s, u"cboObjtype"_s, u"cboObjCode"_s,  u"cboProject"_s,
        u"AdjTran"_s,      u"Aotostorno"_s};
    if (form == u"FrmAOjdt"_s)
        return header + QStringList{u"grdJdt1"_s, u"tbarOjdt"_s, u"cmdDeleteItem"_s,
                                    u"cmdAddDetail"_s, u"tvwOjdt"_s, u"cmdMain"_s, u"ChkRate"_s};
    std::reverse(header.begin(), header.end());
    return QStringList{u"grdBtd1"_s, u"cmdMain"_s, u"cmdAddDetail"_s, u"cmdDeleteItem"_s} +
           header + QStringList{u"tbarObtd"_s, u"tvwObtd"_s, u"cmdApp"_s};
}

// Tab runs through the whole window in each window's order, and from the last control back
// to the first. The tab strip over the lines is no stop. A control that is off while a
// document is added (the tree, 过帐) keeps its place in the order, and Tab passes over it.
TEST_F(JournalWindows, TabRunsThroughTheWholeWindowInEachWindowsOrder)
{
    for (const QString &form : {u"FrmAOjdt"_s, u"FrmAObtd"_s}) {
        SCOPED_TRACE(form.toStdString());
        open(form);
        click(Command::Add);
        qe::test::expectTabRound(*window, journalTabOrder(form));
        click(Command::Null);
        close();
    }
}

// The grid is one stop however many lines it holds, shown or typed into: Tab and Shift+Tab go
// round the whole window while a stored document is shown, while a new one's line is typed
// and while a voucher is modified.
TEST_F(JournalWindows, TabAndShiftTabPassAGridHoldingLinesInEveryMode)
{
    for (const QString &form : {u"FrmAOjdt"_s, u"FrmAObtd"_s}) {
        SCOPED_TRACE(form.toStdString());
        const QStringList order = journalTabOrder(form);
        open(form);
        click(Command::Add);
        saveTwoLines(u"月"_s, u"10"_s, 2);
        ASSERT_EQ(window->windowMode(), WindowMode::Viewing);
        ASSERT_EQ(grid().maxRows(), 2);
        {
            SCOPED_TRACE("browsing");
            qe::test::expectTabBothWays(*window, order);
        }
        if (form == u"FrmAObtd"_s) {
            SCOPED_TRACE("modifying");
            click(Command::Update);
            ASSERT_EQ(window->windowMode(), WindowMode::Modifying);
            qe::test::expectTabBothWays(*window, order);
            click(Command::Null);
        }
        {
            SCOPED_TRACE("adding");
            click(Command::Add);
            typeLine(u"1001"_s, u"5"_s, {});
            qe::test::expectTabBothWays(*window, order);
            EXPECT_EQ(grid().text(1, 5), u"5"_s) << "the typed line stays as it was";
            // Tab out of a cell being typed in keeps the text and goes on; a text the cell's
            // check refuses keeps the cursor in its cell.
            const struct {
                int col;
                QString typed, kept;
                bool leaves;
            } cells[] = {{11, u"r"_s, u"r"_s, true}, {8, u"x"_s, {}, false}};
            for (const auto &cell : cells) {
                SCOPED_TRACE(cell.col);
                messages.clear();
                grid().setFocus(Qt::OtherFocusReason);
                grid().setActiveCell(1, cell.col);
                qe::test::typeKeys(cell.typed);
                ASSERT_TRUE(grid().indexWidget(grid().currentIndex())) << "no editor";
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget *focus = QApplication::focusWidget();
                EXPECT_EQ(focus == &grid() || grid().isAncestorOf(focus), !cell.leaves);
                EXPECT_EQ(grid().text(1, cell.col), cell.kept);
                EXPECT_EQ(messages.texts().isEmpty(), cell.leaves)
                    << messages.texts().join(u'|').toStdString();
            }
            click(Command::Null);
        }
        close();
    }
}

TEST_F(JournalWindows, AVoucherLineDeleteRenumbersTheLinesBelowAndTheLastTakesTheVoucher)
{
    open(u"FrmAObtd"_s);
    click(Command::Add);
    typeLine(u"1001"_s, u"10"_s, {});
    typeLine(u"6001"_s, {}, u"4"_s);
    typeLine(u"6001"_s, {}, u"6"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    const auto lines = [this] {
        return stored(u"select group_concat(concat(F_No, ':', F_FCDebit + F_FCCredit) order by "
                      "F_No) from t_btd1"_s);
    };
    ASSERT_EQ(lines(), u"1:10,2:4,3:6"_s);
    const auto deleteRow = [this](int row) {
        window->openDocument(stored(u"select cast(F_Number as char) from t_obtd"_s));
        grid().setActiveCell(row == 1 ? 2 : 1, 1);
        grid().setActiveCell(row, 1);
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
    };
    deleteRow(2);
    EXPECT_EQ(lines(), u"1:10,2:6"_s);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), QString()); // picked from the tree again
    deleteRow(2);
    deleteRow(1);
    EXPECT_EQ(stored(u"select count(*) from t_btd1"_s) + stored(u"select count(*) from t_obtd"_s),
              u"00"_s);
}

// The template window's delete as the voucher window's: the active line (the last taking the
// template with it) or the whole template, and whatever the answer the window is cleared.
TEST_F(JournalWindows, ATemplateLineDeleteRenumbersAndEveryAnswerClearsTheWindow)
{
    open(u"FrmAOtrt"_s);
    click(Command::Add);
    window->setFieldText(u"txtTransType"_s, u"T1"_s);
    window->setFieldText(u"txtBaseRef"_s, u"月租"_s);
    typeLine(u"1001"_s, u"10"_s, {}, 1);
    typeLine(u"6001"_s, {}, u"4"_s, 1);
    typeLine(u"6001"_s, {}, u"6"_s, 1);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    const auto lines = [this] {
        return stored(u"select group_concat(concat(F_No, ':', F_FCDebit + F_FCCredit) order by "
                      "F_No) from t_trt1"_s);
    };
    ASSERT_EQ(lines(), u"1:10,2:4,3:6"_s);
    const QString number = stored(u"select cast(F_Number as char) from t_otrt"_s);
    const auto deleteRow = [&](int row, qe::ui::Answer answer) {
        window->openDocument(number);
        grid().setActiveCell(row == 1 ? 2 : 1, 1);
        grid().setActiveCell(row, 1);
        messages.clear();
        messages.answerNext(answer);
        click(Command::Delete);
    };
    deleteRow(2, qe::ui::Answer::Yes);
    EXPECT_EQ(messages.texts(), QStringList{u"注意！你正在执行明细中总帐科目/业务伙伴为6001的删除操作！！！"_s});
    EXPECT_EQ(lines(), u"1:10,2:6"_s);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), QString()); // picked from the tree again
    deleteRow(1, qe::ui::Answer::No);
    EXPECT_EQ(lines(), u"1:10,2:6"_s);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), QString());
    // No to the whole template's question leaves it stored and the window cleared too.
    window->openDocument(number);
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), QString());
    EXPECT_EQ(stored(u"select count(*) from t_otrt"_s), u"1"_s);
    deleteRow(2, qe::ui::Answer::Yes);
    deleteRow(1, qe::ui::Answer::Yes);
    EXPECT_EQ(stored(u"select count(*) from t_trt1"_s) + stored(u"select count(*) from t_otrt"_s),
              u"00"_s);
}

// A line delete takes the stored line its row shows. Another workstation deleted the first
// line meanwhile, the lines after it moving up a number: the line now numbered as the row was
// shown is another's, and every line stays; the clerk is told so and sees the document's
// lines as they are stored now.
TEST_F(JournalWindows, ALineDeleteTakesNoLineThatMovedUpToItsRow)
{
    const struct {
        QString form, headers, lines;
    } cases[] = {{u"FrmAObtd"_s, u"t_obtd"_s, u"t_btd1"_s},
                 {u"FrmAOtrt"_s, u"t_otrt"_s, u"t_trt1"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        qe::test::execute(u"insert into %1 (F_TransId, F_Number, F_TransType) values "
                          "(1, 20260101001, 'T1')"_s.arg(c.headers));
        qe::test::execute(
            u"insert into %1 (F_TransId, F_No, F_ContraAct, F_Account) values "
            "(1, '1', '1001', '1001'), (1, '2', 'A2', 'A2'), (1, '3', 'A3', 'A3')"_s.arg(c.lines));
        open(c.form);
        ASSERT_EQ(grid().maxRows(), 3);
        grid().setActiveCell(1, 1);
        grid().setActiveCell(2, 1);
        qe::test::execute(u"delete from %1 where F_No = '1'"_s.arg(c.lines));
        qe::test::execute(u"update %1 set F_No = '1' where F_No = '2'"_s.arg(c.lines));
        qe::test::execute(u"update %1 set F_No = '2' where F_No = '3'"_s.arg(c.lines));
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        EXPECT_EQ(stored(u"select group_concat(concat(F_No, ':', F_ContraAct) order by F_No) "
                         "from %1"_s.arg(c.lines)),
                  u"1:A2,2:A3"_s);
        EXPECT_EQ(messages.texts().value(1),
                  u"该明细已被其他用户删除或修改，本次没有删除，请查看现在的明细"_s);
        EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
        EXPECT_EQ(grid().maxRows(), 2);
        close();
        qe::test::clearTables({c.headers.toUtf8().constData(), c.lines.toUtf8().constData()});
    }
}

// The three header dates are date pickers in every journal window; a date the clerk picks goes
// into its column of every line.
TEST_F(JournalWindows, TheHeaderDatesArePickersThatFillTheirLineColumns)
{
    const struct {
        QString form;
        int firstLineCell;
    } windows[] = {{u"FrmAOtrt"_s, 1}, {u"FrmAOjdt"_s, 2}, {u"FrmAObtd"_s, 2}};
    const std::pair<QString, int> dates[] = {
        {u"txtRefDate"_s, 13}, {u"txtDueDate"_s, 14}, {u"txtTaxDate"_s, 15}};
    for (const auto &w : windows) {
        SCOPED_TRACE(w.form.toStdString());
        open(w.form);
        click(Command::Add);
        typeLine(u"1001"_s, u"10"_s, {}, w.firstLineCell);
        typeLine(u"6001"_s, {}, u"10"_s, w.firstLineCell);
        for (const auto &[name, col] : dates) {
            auto *picker = qobject_cast<qe::widgets::DateEdit *>(window->field(name));
            ASSERT_TRUE(picker) << name.toStdString();
            picker->setFocus();
            picker->selectAll();
            QTest::keyClicks(picker, u"2026-02-0"_s + QString::number(col - 12));
            QTest::keyClick(picker, Qt::Key_Return);
            for (int row = 1; row <= 2; ++row)
                EXPECT_EQ(grid().text(row, col), u"2026-02-0"_s + QString::number(col - 12))
                    << name.toStdString() << " row " << row;
        }
        click(Command::Null);
        close();
    }
}

// An entry's and a voucher's three line dates are date cells: a typed day is written out in
// full, and a day before 1990 or after 2100 or no day at all is refused, leaving the cell as
// it was.
TEST_F(JournalWindows, ALinesDateCellsTakeADayFrom1990To2100)
{
    const struct {
        int col;
        const char *typed, *shown;
    } cases[] = {{13, "2024/3/4", "2024-03-04"},   {13, "1989-12-31", "2024-03-04"},
                 {14, "2100-12-31", "2100-12-31"}, {14, "2101-01-01", "2100-12-31"},
                 {15, "2024-3-5", "2024-03-05"},   {15, "明天", "2024-03-05"}};
    for (const QString &form : {u"FrmAOjdt"_s, u"FrmAObtd"_s}) {
        SCOPED_TRACE(form.toStdString());
        open(form);
        click(Command::Add);
        typeLine(u"1001"_s, u"10"_s, {}, 2);
        for (const auto &c : cases) {
            qe::test::typeIntoCell(grid(), 1, c.col, QString::fromUtf8(c.typed));
            EXPECT_EQ(grid().text(1, c.col), QString::fromUtf8(c.shown)) << c.typed;
        }
        click(Command::Null);
        close();
    }
}

// A line's date cell of blanks alone keeps them as typed: a cell of blanks counts as filled,
// and it is no date, so the save stops on it and writes nothing.
TEST_F(JournalWindows, ALinesDateOfBlanksAloneStopsTheSave)
{
    for (const auto &c : storedAndModified) {
        SCOPED_TRACE(c.form.toStdString());
        open(c.form);
        click(Command::Add);
        window->setFieldText(u"txtTransType"_s, u"T1"_s);
        window->setFieldText(u"txtBaseRef"_s, u"月租"_s);
        typeLine(u"1001"_s, u"8"_s, {}, c.first);
        typeLine(u"6001"_s, {}, u"8"_s, c.first);
        qe::test::typeIntoCell(grid(), 2, 14, u"   "_s);
        EXPECT_EQ(grid().text(2, 14), u"   "_s);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_TRUE(messages.texts().contains(u"类型不匹配"_s))
            << messages.texts().join(u'|').toStdString();
        EXPECT_NE(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(stored(u"select count(*) from %1"_s.arg(c.lines)), u"0"_s);
        EXPECT_EQ(stored(u"select count(*) from %1"_s.arg(c.headers)), u"0"_s);
        click(Command::Null);
        close();
    }
}

// A template's line dates keep whatever is typed; at the save a line whose date cell holds no
// date, or nothing, stops it with the conversion's message and nothing is written, while any
// day, also one before 1990, is stored.
TEST_F(JournalWindows, ATemplatesLineDatesTakeAnyTextAndTheSaveRefusesOneThatIsNoDate)
{
    const struct {
        int col;
        const char *typed;
        bool saved;
    } cases[] = {{13, "明天", false},
                 {14, "2024-13-01", false},
                 {15, "", false},
                 {13, "1989-12-31", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        qe::test::clearTables({"t_otrt", "t_trt1"});
        open(u"FrmAOtrt"_s);
        click(Command::Add);
        window->setFieldText(u"txtTransType"_s, u"T1"_s);
        window->setFieldText(u"txtBaseRef"_s, u"月租"_s);
        typeLine(u"1001"_s, u"8"_s, {}, 1);
        typeLine(u"6001"_s, {}, u"8"_s, 1);
        const QString typed = QString::fromUtf8(c.typed);
        if (typed.isEmpty())
            grid().setText(2, c.col, typed);
        else
            qe::test::typeIntoCell(grid(), 2, c.col, typed);
        EXPECT_EQ(grid().text(2, c.col), typed);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        if (c.saved) {
            EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
            EXPECT_EQ(stored(u"select left(F_RefDate, 10) from t_trt1 where F_No = '2'"_s),
                      u"1989-12-31"_s);
        } else {
            EXPECT_TRUE(messages.texts().contains(u"类型不匹配"_s))
                << messages.texts().join(u'|').toStdString();
            EXPECT_NE(window->windowMode(), WindowMode::Viewing);
            EXPECT_EQ(stored(u"select count(*) from t_trt1"_s), u"0"_s);
            EXPECT_EQ(stored(u"select count(*) from t_otrt"_s), u"0"_s);
            click(Command::Null);
        }
        close();
    }
}

// The three date pickers always hold a day: stepped below their lowest day or cleared, they
// keep it, in the template, the entry and the voucher window alike.
TEST_F(JournalWindows, TheDatePickersAlwaysHoldADay)
{
    for (const QString &form : {u"FrmAOtrt"_s, u"FrmAOjdt"_s, u"FrmAObtd"_s}) {
        open(form);
        click(Command::Add);
        for (const QString &name : {u"txtRefDate"_s, u"txtDueDate"_s, u"txtTaxDate"_s}) {
            auto *picker = qobject_cast<qe::widgets::DateEdit *>(window->field(name));
            ASSERT_TRUE(picker) << name.toStdString();
            for (const qe::test::DateClearing &way : qe::test::dateClearings()) {
                SCOPED_TRACE(form.toStdString() + " " + name.toStdString() + " " + way.name);
                way.clear(*picker);
                EXPECT_FALSE(picker->isEmpty());
                EXPECT_EQ(window->fieldText(name), u"1899-12-30"_s);
            }
        }
        click(Command::Null);
        close();
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// A voucher stored without a due and a document date (day 0) shows them as that day, and a
// modify stores them as they were.
TEST_F(JournalWindows, AStoredEmptyDateShowsAsDayNoughtAndAModifyKeepsIt)
{
    qe::test::execute(u"insert into t_obtd (F_TransId, F_Number, F_RefDate) values "
                      "(1, 20260101001, '2026-01-01')"_s);
    qe::test::execute(u"insert into t_btd1 (F_TransId, F_No, F_Account, F_ContraAct, F_ShortName, "
                      "F_Currency, F_Rate, F_FCDebit, F_Debit, F_FCCredit, F_Credit) values "
                      "(1, '1', '1001', '1001', '现金', 'RMB', 1, 10, 10, 0, 0), "
                      "(1, '2', '6001', '6001', '主营业务收入', 'RMB', 1, 0, 0, 10, 10)"_s);
    open(u"FrmAObtd"_s);
    for (const QString &name : {u"txtDueDate"_s, u"txtTaxDate"_s}) {
        EXPECT_EQ(window->fieldText(name), u"1899-12-30"_s) << name.toStdString();
        auto *picker = qobject_cast<qe::widgets::DateEdit *>(window->field(name));
        ASSERT_TRUE(picker) << name.toStdString();
        EXPECT_EQ(picker->text(), u"1899-12-30"_s) << name.toStdString();
    }
    click(Command::Update);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(u"select concat_ws('|', date(F_RefDate), date(F_DueDate), date(F_TaxDate)) "
                     "from t_obtd"_s),
              u"2026-01-01|1899-12-30|1899-12-30"_s);
}

// The three date pickers are greyed out while a document is only shown and open while one is
// added or modified, in the entry and the voucher window alike.
TEST_F(JournalWindows, TheDatePickersAreOnOnlyWhileADocumentIsEdited)
{
    const QStringList pickers = {u"txtRefDate"_s, u"txtDueDate"_s, u"txtTaxDate"_s};
    const auto enabled = [&] {
        QString on;
        for (const QString &name : pickers)
            on += window->field(name)->isEnabled() ? u'1' : u'0';
        return on;
    };
    for (const QString &form : {u"FrmAOjdt"_s, u"FrmAObtd"_s}) {
        SCOPED_TRACE(form.toStdString());
        open(form);
        EXPECT_EQ(enabled(), u"000"_s);
        click(Command::Add);
        EXPECT_EQ(enabled(), u"111"_s);
        typeLine(u"1001"_s, u"10"_s, {});
        typeLine(u"6001"_s, {}, u"10"_s);
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        ASSERT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(enabled(), u"000"_s);
        if (form == u"FrmAObtd"_s) {
            click(Command::Update);
            EXPECT_EQ(enabled(), u"111"_s);
            click(Command::Null);
            EXPECT_EQ(enabled(), u"000"_s);
        }
        close();
    }
}

TEST_F(JournalWindows, ANewPostingDateNumbersTheDocumentInThatDaysSequence)
{
    qe::test::execute(u"insert into t_obtd (F_TransId, F_Number, F_RefDate) values "
                      "(5, 20260105007, '2026-01-05')"_s);
    open(u"FrmAObtd"_s);
    click(Command::Add);
    typeLine(u"1001"_s, u"10"_s, {});
    const auto typeDate = [this](const QString &text) {
        auto *box = qobject_cast<qe::widgets::DateEdit *>(window->field(u"txtRefDate"_s));
        ASSERT_TRUE(box) << "a date picker";
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    typeDate(u"2026-01-05"_s);
    EXPECT_EQ(window->fieldText(u"txtNumber"_s), u"20260105008"_s);
    EXPECT_EQ(grid().text(1, 13), u"2026-01-05"_s);
    typeDate(u"2026-01-06"_s);
    EXPECT_EQ(window->fieldText(u"txtNumber"_s), u"20260106001"_s);
    EXPECT_EQ(grid().text(1, 13), u"2026-01-06"_s);
}

// Another workstation stores a document under the number a new one shows, dated another day
// (a number typed there above that day's sequence), before the save or while it adds: the
// look at the posting date's highest lets the number pass, and the document is saved whole
// under the next number of its posting date, told as a number taken in that date's sequence,
// its id the one shown.
TEST_F(JournalWindows, ANumberTakenUnderAnotherDateGivesTheNextOfThePostingDate)
{
    struct Case {
        const char *name;
        bool meanwhile;
    };
    const Case cases[] = {{"stored before the save", false}, {"stored while the save adds", true}};
    const QString first = stored(u"select date_format(curdate(), '%Y%m%d001')"_s);
    const QString next = QString::number(first.toLongLong() + 1);
    for (const JournalTables &t : journalTables())
        for (const Case &c : cases) {
            SCOPED_TRACE(t.form.toStdString() + " " + c.name);
            qe::test::clearTables({t.headers.toUtf8().constData(), t.lines.toUtf8().constData()});
            qe::test::execute(u"insert into %1 (F_TransId, F_Number, F_RefDate, F_TransType) "
                              "values (5, 20200101001, '2020-01-01', 'T5')"_s.arg(t.headers));
            open(t.form);
            click(Command::Add);
            ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"6"_s);
            ASSERT_EQ(window->fieldText(u"txtNumber"_s), first);
            const QString other = u"insert into %1 (F_TransId, F_Number, F_RefDate, F_TransType) "
                                  "values (3, %2, '2020-01-02', 'T3')"_s.arg(t.headers, first);
            messages.clear();
            const auto save = [&] { saveTwoLines(u"T1"_s, u"8"_s, t.form == u"FrmAOtrt"_s ? 1 : 2); };
            if (c.meanwhile) {
                qe::test::whileAnotherCommits({other}, save);
            } else {
                qe::test::execute(other);
                save();
            }
            EXPECT_EQ(messages.texts(),
                      (QStringList{u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s,
                                   u"生成的编号已存在，系统自动处理编号为"_s + next}));
            EXPECT_EQ(stored(u"select group_concat(concat(F_TransId, ':', F_Number) order by "
                             "F_TransId) from %1"_s.arg(t.headers)),
                      u"3:%1,5:20200101001,6:%2"_s.arg(first, next));
            EXPECT_EQ(stored(u"select group_concat(F_TransId order by F_No) from %1"_s.arg(t.lines)),
                      u"6,6"_s);
            EXPECT_EQ(window->fieldText(u"txtNumber"_s), next);
            EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
            close();
        }
}

// Bank account 1002 was posted in dollars; 6001 is a profit-and-loss account.
TEST_F(JournalWindows, TheExchangeModeTakesTypedLocalAmountsOnTheAccountsCurrencies)
{
    qe::test::execute(u"update t_oact set F_AcctType = 6 where F_AcctCode = '6001'"_s);
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_Postable, F_AcctType) "
                      "values ('1002', '银行', 'Y', 1)"_s);
    qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_Currency) values "
                      "(99, '1', '1002', 'USD')"_s);
    open(u"FrmAOjdt"_s);
    click(Command::Add);
    typeLine(u"1001"_s, u"10"_s, {});
    window->exchangeBox()->click();
    EXPECT_EQ(grid().maxRows(), 0); // switched while adding: the lines start again
    typeLine(u"1002"_s, {}, {});
    EXPECT_TRUE(grid().isCellLocked(1, 5));
    qe::test::typeIntoCell(grid(), 1, 9, u"70"_s);
    typeLine(u"6001"_s, {}, {});
    qe::test::typeIntoCell(grid(), 2, 10, u"70"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"1002没有发生对应的外币交易"_s});
    qe::test::typeIntoCell(grid(), 1, 7, u"USD"_s);
    qe::test::typeIntoCell(grid(), 2, 7, u"USD"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"损益类科目必须为本位币"_s});
    qe::test::typeIntoCell(grid(), 2, 7, u"RMB"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(u"select group_concat(concat_ws('|', F_Account, F_FCDebit, F_Debit, "
                     "F_Credit) order by F_No) from t_jdt1 where F_TransId <> 99"_s),
              u"1002|0|70|0,6001|0|0|70"_s);
}

TEST_F(JournalWindows, AnEntryMovesTheBalancesOnlyWhenItIsStoredWhole)
{
    open(u"FrmAOjdt"_s);
    EXPECT_EQ(usable(), u"AP"_s) << "printing follows the right with no entry shown";
    click(Command::Add);
    typeLine(u"1001"_s, u"5"_s, {});
    typeLine(u"6001"_s, {}, u"5"_s);
    // A reference longer than its column fails the second line: nothing of the entry stays.
    grid().setText(2, 11, QString(300, u'x'));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(stored(u"select count(*) from t_ojdt"_s), u"0"_s);
    EXPECT_EQ(balances(), u"1001:0,6001:0"_s);

    grid().setText(2, 11, {});
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(u"select concat_ws('|', F_TransType, F_Approver) from t_ojdt"_s), u"|U1"_s);
    EXPECT_EQ(balances(), u"1001:5,6001:-5"_s);
    EXPECT_EQ(usable(), u"AP"_s);
}

TEST_F(JournalWindows, ThePostingListPostsTheTickedDocumentsAndAClosingStopsTheUnposting)
{
    // Vouchers 1 and 2 due in March, each of two balanced lines.
    for (const QString &sql :
         {u"insert into t_obtd (F_TransId, F_Number, F_RefDate, F_DueDate, F_Tabler, F_Approver) "
          "values (1, 20260301001, '2026-03-01', '2026-03-10', 'U1', ''), "
          "(2, 20260302001, '2026-03-02', '2026-03-20', 'U1', '')"_s,
          u"insert into t_btd1 (F_TransId, F_No, F_Account, F_Debit, F_Credit) values "
          "(1, '1', '1001', 4, 0), (1, '2', '6001', 0, 4), (2, '1', '1001', 6, 0), "
          "(2, '2', '6001', 0, 6)"_s})
        qe::test::execute(sql);
    auto *list = ShellFixture::open<ledgerapp::PostingListWindow>(u"FrmAotoGZ"_s);
    ASSERT_NE(list, nullptr);
    list->dateBox(false).setDate(QDate(2026, 3, 1));
    list->dateBox(true).setDate(QDate(2026, 3, 31));
    list->query();
    ASSERT_EQ(list->spdgrid().maxRows(), 4);
    list->spdgrid().setText(4, 1, u"√"_s); // one line of voucher 2 posts all of it
    list->process();
    EXPECT_EQ(list->spdgrid().maxRows(), 2);
    EXPECT_EQ(stored(u"select concat_ws('|', F_BaseRef, F_Number) from t_ojdt"_s),
              u"2|20260320001"_s);
    EXPECT_EQ(balances(), u"1001:6,6001:-6"_s);

    // A closing entry dated after the entry's due date refuses its unposting.
    qe::test::execute(u"insert into t_ojdt (F_TransId, F_Number, F_RefDate, F_DueDate, F_AdjTran, "
                      "F_Approver) values (9, 20260331001, '2026-03-31', '2026-03-31', 1, 'U1')"_s);
    auto *unposting = ShellFixture::open<ledgerapp::PostingListWindow>(u"FrmAotoFGZ"_s);
    ASSERT_NE(unposting, nullptr);
    unposting->dateBox(false).setDate(QDate(2026, 3, 1));
    unposting->dateBox(true).setDate(QDate(2026, 3, 31));
    unposting->query();
    ASSERT_GE(unposting->spdgrid().maxRows(), 1);
    unposting->spdgrid().setText(1, 1, u"√"_s);
    messages.clear();
    unposting->process();
    EXPECT_EQ(messages.texts(), QStringList{u"有后期结帐凭证，请先反结帐"_s});
    EXPECT_EQ(stored(u"select count(*) from t_ojdt where F_BaseRef = 2"_s), u"1"_s);
}

// A read that fails while one entry is unposted ends that entry only: its message, and the
// list goes on with the next ticked entry and is read again.
TEST_F(JournalWindows, AFailedReadEndsOnlyThatEntrysUnposting)
{
    for (const QString &sql :
         {u"insert into t_ojdt (F_TransId, F_Number, F_RefDate, F_DueDate, F_Approver) values "
          "(5, 20260305001, '2026-03-05', '2026-03-05', 'U1'), "
          "(6, 20260306001, '2026-03-06', '2026-03-06', 'U1')"_s,
          u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_Debit, F_Credit) values "
          "(5, '1', '1001', 4, 0), (5, '2', '6001', 0, 4), (6, '1', '1001', 6, 0), "
          "(6, '2', '6001', 0, 6)"_s})
        qe::test::execute(sql);
    auto *unposting = ShellFixture::open<ledgerapp::PostingListWindow>(u"FrmAotoFGZ"_s);
    ASSERT_NE(unposting, nullptr);
    unposting->dateBox(false).setDate(QDate(2026, 3, 1));
    unposting->dateBox(true).setDate(QDate(2026, 3, 31));
    unposting->query();
    ASSERT_EQ(unposting->spdgrid().maxRows(), 4);
    unposting->spdgrid().setText(1, 1, u"√"_s);
    unposting->spdgrid().setText(3, 1, u"√"_s);
    // The closing check cannot read its column while the run lasts.
    struct ColumnBack {
        ~ColumnBack()
        {
            qe::test::execute(u"alter table t_ojdt change F_AdjTranGone F_AdjTran smallint "
                              "not null default 0"_s);
        }
    };
    qe::test::execute(
        u"alter table t_ojdt change F_AdjTran F_AdjTranGone smallint not null default 0"_s);
    {
        ColumnBack back;
        messages.clear();
        unposting->findChild<QAbstractButton *>(u"cmdOK"_s)->click();
    }
    EXPECT_EQ(messages.texts().size(), 2) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(unposting->spdgrid().maxRows(), 4);
    for (int row = 1; row <= unposting->spdgrid().maxRows(); ++row)
        EXPECT_EQ(unposting->spdgrid().text(row, 1), QString()) << row << ": the list read again";
    EXPECT_EQ(stored(u"select count(*) from t_jdt1"_s), u"4"_s);
}

// A workstation saving or deleting the entry holds its header: the unposting waits for the
// header before it takes any of the entry's lines, so the other workstation can still take
// every line meanwhile, and the unposting then takes the entry and its balances back.
TEST_F(JournalWindows, UnpostingTakesTheEntrysHeaderBeforeAnyLine)
{
    for (const QString &sql :
         {u"insert into t_ojdt (F_TransId, F_Number, F_RefDate, F_DueDate, F_Approver) values "
          "(5, 20260305001, '2026-03-05', '2026-03-05', 'U1')"_s,
          u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_Debit, F_Credit) values "
          "(5, '1', '1001', 4, 0), (5, '2', '6001', 0, 4)"_s})
        qe::test::execute(sql);
    const qint64 self = qe::test::threadConnectionId();
    std::promise<void> holding;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(u"start transaction"_s));
        EXPECT_TRUE(w.run(u"select 1 from t_ojdt where F_TransId = 5 for update"_s));
        holding.set_value();
        EXPECT_TRUE(w.waitUntilRunning(self, u"lower(info) like '%t_ojdt%' and (lower(info) "
                                             "like '%for update%' or lower(info) like 'delete%')"_s));
        QString error;
        EXPECT_TRUE(
            w.run(u"select 1 from t_jdt1 where F_TransId = 5 for update nowait"_s, &error))
            << error.toStdString();
        EXPECT_TRUE(w.run(u"commit"_s));
    });
    holding.get_future().wait();
    messages.clear();
    const bool refused =
        ledgerapp::UnpostEntry(5, qe::OleDate::fromDate(QDate(2026, 3, 5)));
    other.join();
    EXPECT_FALSE(refused);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(u"select count(*) from t_ojdt"_s) + stored(u"select count(*) from t_jdt1"_s),
              u"00"_s);
    EXPECT_EQ(balances(), u"1001:-4,6001:4"_s);
}

// The list shows a line's amounts in all their digits.
TEST_F(JournalWindows, ThePostingListShowsAmountsInAllTheirDigits)
{
    qe::test::execute(u"insert into t_obtd (F_TransId, F_Number, F_RefDate, F_DueDate, F_Tabler, "
                      "F_Approver) values (1, 20260301001, '2026-03-01', '2026-03-10', 'U1', '')"_s);
    qe::test::execute(u"insert into t_btd1 (F_TransId, F_No, F_Account, F_Debit, F_Credit) values "
                      "(1, '1', '1001', 2000000, 0), (1, '2', '6001', 0, 1234567.25)"_s);
    auto *list = ShellFixture::open<ledgerapp::PostingListWindow>(u"FrmAotoGZ"_s);
    ASSERT_NE(list, nullptr);
    list->dateBox(false).setDate(QDate(2026, 3, 1));
    list->dateBox(true).setDate(QDate(2026, 3, 31));
    list->query();
    ASSERT_EQ(list->spdgrid().maxRows(), 2);
    QStringList amounts;
    for (int row = 1; row <= 2; ++row)
        amounts << list->spdgrid().text(row, 8) + u'/' + list->spdgrid().text(row, 9);
    EXPECT_EQ(amounts, (QStringList{u"2000000/0"_s, u"0/1234567.25"_s}));
}

TEST_F(JournalWindows, ThePostingListTakesAVoucherWithoutApproverAsUnposted)
{
    // A voucher row written by hand or by an older tool may carry no approver at all.
    qe::test::execute(u"alter table t_obtd modify F_Approver varchar(100) null"_s);
    qe::test::execute(u"insert into t_obtd (F_TransId, F_Number, F_RefDate, F_DueDate, "
                      "F_Approver) values (1, 20260301001, '2026-03-01', '2026-03-01', null), "
                      "(2, 20260302001, '2026-03-02', '2026-03-02', ''), "
                      "(3, 20260303001, '2026-03-03', '2026-03-03', 'U1')"_s);
    qe::test::execute(u"insert into t_btd1 (F_TransId, F_No, F_Account, F_Debit, F_Credit) "
                      "values (1, '1', '1001', 4, 0), (2, '1', '1001', 6, 0), "
                      "(3, '1', '1001', 7, 0)"_s);
    auto *list = ShellFixture::open<ledgerapp::PostingListWindow>(u"FrmAotoGZ"_s);
    ASSERT_NE(list, nullptr);
    list->dateBox(false).setDate(QDate(2026, 3, 1));
    list->dateBox(true).setDate(QDate(2026, 3, 31));
    list->query();
    QStringList listed;
    for (int row = 1; row <= list->spdgrid().maxRows(); ++row)
        listed << list->spdgrid().text(row, 3);
    EXPECT_EQ(listed, (QStringList{u"1"_s, u"2"_s}));
}

// Voucher 1 of 2026-03-02 due on 2026-03-10, balanced over cash and sales.
void storeVoucherOne()
{
    qe::test::execute(u"insert into t_obtd (F_TransId, F_Number, F_RefDate, F_DueDate, F_Tabler, "
                      "F_Approver) values (1, 20260302001, '2026-03-02', '2026-03-10', 'U1', '')"_s);
    qe::test::execute(u"insert into t_btd1 (F_TransId, F_No, F_Account, F_Debit, F_Credit) values "
                      "(1, '1', '1001', 4, 0), (1, '2', '6001', 0, 4)"_s);
}

TEST_F(JournalWindows, AVoucherPostedOnAnotherWorkstationMeanwhileIsNotPostedAgain)
{
    storeVoucherOne();
    // The other workstation marks the voucher posted while this posting begins.
    bool result = false;
    qe::test::whileAnotherCommits(
        {u"update t_obtd set F_Approver = 'U2' where F_TransId = 1"_s}, [&] {
            result = ledgerapp::PostVoucher(1, qe::OleDate::fromDate(QDate(2026, 3, 2)));
        });
    EXPECT_TRUE(result);
    EXPECT_EQ(stored(u"select count(*) from t_ojdt"_s), u"0"_s);
    EXPECT_EQ(balances(), u"1001:0,6001:0"_s);
    EXPECT_EQ(stored(u"select F_Approver from t_obtd"_s), u"U2"_s);
}

// A voucher posted on another workstation after this one showed it is not deleted, neither
// whole nor by a line: the delete finds it posted under its lock and refuses, and the voucher
// keeps its lines and its header.
TEST_F(JournalWindows, AVoucherPostedMeanwhileIsNeitherDeletedNorLosesALine)
{
    const struct {
        const char *what;
        int row; // the active line the delete takes; 0 for the whole voucher
    } cases[] = {{"whole", 0}, {"line", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"t_obtd", "t_btd1"});
        storeVoucherOne();
        open(u"FrmAObtd"_s);
        ASSERT_TRUE(window->findChild<QPushButton *>(u"cmdApp"_s)->isEnabled());
        if (c.row > 0) {
            grid().setActiveCell(1, 1);
            grid().setActiveCell(c.row, 1);
        }
        qe::test::execute(u"update t_obtd set F_Approver = 'U2' where F_TransId = 1"_s);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        EXPECT_TRUE(messages.texts().contains(u"已经过帐，不能删除"_s));
        EXPECT_EQ(stored(u"select group_concat(F_No order by F_No) from t_btd1"_s), u"1,2"_s);
        EXPECT_EQ(stored(u"select count(*) from t_obtd"_s), u"1"_s);
        close();
    }
}

// A voucher posted on another workstation while this one modifies it keeps its stored lines
// when the save is answered No: the posting is found under the voucher's lock and the change
// refused.
TEST_F(JournalWindows, AVoucherPostedDuringAModifyKeepsItsStoredLines)
{
    open(u"FrmAObtd"_s);
    click(Command::Add);
    typeLine(u"1001"_s, u"8"_s, {});
    typeLine(u"6001"_s, {}, u"8"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    ASSERT_EQ(stored(u"select count(*) from t_btd1"_s), u"2"_s);
    click(Command::Update);
    qe::test::typeIntoCell(grid(), 1, 1, u"改"_s);
    typeLine(u"1001"_s, u"1"_s, {});
    typeLine(u"6001"_s, {}, u"1"_s);
    qe::test::execute(u"update t_obtd set F_Approver = 'U2'"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().contains(u"已经过帐，不能修改"_s))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(u"select concat(count(*), '|', sum(F_LineMemo <> '')) from t_btd1"_s),
              u"2|0"_s);
}

// A voucher posted on another workstation while this one modifies it is not rewritten by the
// save, whether the save writes the edited lines at once or after the question for new lines:
// the save finds it posted under its lock and refuses, and nothing of the change is stored.
TEST_F(JournalWindows, AVoucherPostedDuringAModifyIsNotRewrittenBySave)
{
    const struct {
        const char *what;
        bool newLines;
    } cases[] = {{"edited lines only", false}, {"new lines answered Yes", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"t_obtd", "t_btd1"});
        open(u"FrmAObtd"_s);
        click(Command::Add);
        typeLine(u"1001"_s, u"8"_s, {});
        typeLine(u"6001"_s, {}, u"8"_s);
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        ASSERT_EQ(stored(u"select count(*) from t_btd1"_s), u"2"_s);
        click(Command::Update);
        qe::test::typeIntoCell(grid(), 1, 1, u"改"_s);
        if (c.newLines) {
            typeLine(u"1001"_s, u"1"_s, {});
            typeLine(u"6001"_s, {}, u"1"_s);
        }
        qe::test::execute(u"update t_obtd set F_Approver = 'U2'"_s);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_TRUE(messages.texts().contains(u"已经过帐，不能修改"_s))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(u"select concat(count(*), '|', sum(F_LineMemo <> ''), '|', "
                         "sum(F_Debit)) from t_btd1"_s),
                  u"2|0|8"_s);
        EXPECT_EQ(stored(u"select F_Approver from t_obtd"_s), u"U2"_s);
        close();
    }
}

// An entry already holds the number the posting's date would give next, stored by another
// workstation at the same moment or numbered earlier in another date's sequence: the posting
// follows it with the next number and the next transaction id.
TEST_F(JournalWindows, APostingTakesTheNumberAfterOneAlreadyTaken)
{
    struct Case {
        const char *name;
        bool meanwhile;
        QString entry;
    };
    const Case cases[] = {
        {"stored by another workstation meanwhile", true,
         u"insert into t_ojdt (F_TransId, F_Number, F_RefDate) "
         "values (50, 20260310001, '2026-03-10')"_s},
        {"given in another date's sequence", false,
         u"insert into t_ojdt (F_TransId, F_Number, F_RefDate) "
         "values (50, 20260310001, '2026-03-01')"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_ojdt", "t_jdt1", "t_obtd", "t_btd1"});
        qe::test::execute(u"update t_oact set F_CurrTotal = 0"_s);
        storeVoucherOne();
        const auto post = [] {
            EXPECT_TRUE(ledgerapp::PostVoucher(1, qe::OleDate::fromDate(QDate(2026, 3, 10))));
        };
        if (c.meanwhile) {
            qe::test::whileAnotherCommits({c.entry}, post);
        } else {
            qe::test::execute(c.entry);
            post();
        }
        EXPECT_EQ(stored(u"select concat_ws('|', F_TransId, F_Number) from t_ojdt "
                         "where F_BaseRef = 1"_s),
                  u"51|20260310002"_s);
        EXPECT_EQ(balances(), u"1001:4,6001:-4"_s);
        EXPECT_EQ(stored(u"select F_Approver from t_obtd"_s), u"U1"_s);
    }
}

} // namespace

namespace {

// The chart of accounts window over an empty chart.
class ChartOfAccounts : public qe::test::WindowTest<ledgerapp::FrmAOact> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ledgerapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"t_oact", "t_jdt1", "T_SModule", "T_SRight"});
        qe::test::execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                          "('Aap031', '编辑科目表', 'FrmAOact')"_s);
        qe::test::execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
                          "F_ModifyRight, F_DeleteRight) values ('U1', 'Aap031', 1, 1, 1, 1)"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
    QString accounts()
    {
        return qe::test::scalar(u"select group_concat(concat_ws('|', F_AcctCode, F_AcctType, "
                                "F_Levels, ifnull(F_FatherNum, '-'), F_Postable) order by "
                                "F_AcctType, F_Levels, F_AcctCode separator ' ') from t_oact"_s)
            .toString();
    }
};

// A chart with fewer than the six level-one accounts is seeded again whole or not at all: a
// seeding the database refuses part-way leaves the chart as it was.
TEST_F(ChartOfAccounts, TheLevelOneAccountsAreSeededWholeOrNotAtAll)
{
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                      "F_Postable) values ('资产', '资产', 1, 1, 'N')"_s);
    const QString before = accounts();
    qe::test::execute(u"create trigger refuse_chart before insert on t_oact for each row begin "
                      "if new.F_AcctCode = '损益' then signal sqlstate '45000' set message_text "
                      "= 'refused'; end if; end"_s);
    auto *chart = qobject_cast<ledgerapp::FrmAOact *>(openWindow(u"FrmAOact"_s));
    qe::test::execute(u"drop trigger refuse_chart"_s);
    EXPECT_TRUE(messages.texts().contains(u"refused"_s)) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(accounts(), before);
    // The refusal is told and the opening goes on: the chart as it stands listed, idle.
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->tree().nodeCount(), 1);
    EXPECT_EQ(chart->windowMode(), WindowMode::Viewing);
    EXPECT_FALSE(chart->addButton(false).isEnabled());
    EXPECT_FALSE(chart->addButton(true).isEnabled());
    EXPECT_FALSE(chart->detail().isEnabled());
    EXPECT_TRUE(chart->findChild<QLineEdit *>(u"txtAcctCode"_s)->isReadOnly());
}

// Another workstation writing the chart while it is seeded holds the seeding past the lock
// wait: the seeding runs again once the chart is free, and the window opens seeded, telling
// nothing.
TEST_F(ChartOfAccounts, ASeedingHeldUpByAnotherWorkstationRunsAgain)
{
    qe::test::whileAnotherHoldsPastTheLockWait(
        {u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, F_Postable) "
         "values ('X', 'X', 1, 2, 'N')"_s},
        [&] { openWindow(u"FrmAOact"_s); });
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(accounts(), u"资产|1|1|-|N 负债|2|1|-|N 共同|3|1|-|N 所有者权益|4|1|-|N "
                          "成本|5|1|-|N 损益|6|1|-|N"_s);
}

TEST_F(ChartOfAccounts, AnAccountIsAddedBelowItsAnchorAndGuardedOnDelete)
{
    open();
    EXPECT_EQ(accounts(), u"资产|1|1|-|N 负债|2|1|-|N 共同|3|1|-|N 所有者权益|4|1|-|N "
                          "成本|5|1|-|N 损益|6|1|-|N"_s);
    EXPECT_EQ(usable(), u"A"_s); // nothing but the level-one accounts to modify or delete
    window->showAccount(u"资产"_s);
    click(Command::Add);
    window->addButton(true).click();
    window->findChild<QLineEdit *>(u"txtAcctCode"_s)->setText(u"1001"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"请确认是头衔还是明细"_s});
    window->detail().setChecked(true);
    click(Command::Save);
    EXPECT_EQ(messages.texts().value(1), u"名称不能为空，请输入"_s);
    window->findChild<QLineEdit *>(u"txtAcctName"_s)->setText(u"现金"_s);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_TRUE(accounts().startsWith(u"资产|1|1|-|N 1001|1|2|资产|Y"_s))
        << accounts().toStdString();
    EXPECT_EQ(window->tree().nodeCount(), 7);

    struct Case {
        QString code, message;
    } cases[] = {
        {u"资产"_s, u"一级科目不能删除"_s},
        {u"1001"_s, u"已经引用,不能删除"_s},
    };
    qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account) values (1, '1', '1001')"_s);
    for (const Case &c : cases) {
        window->showAccount(c.code);
        messages.clear();
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{c.message});
    }
    qe::test::execute(u"delete from t_jdt1"_s);
    window->showAccount(u"1001"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"您确实需要删除1001的记录吗？"_s});
    EXPECT_EQ(messages.messages().value(0).title, u"QuennickERP"_s);
    EXPECT_EQ(window->tree().nodeCount(), 6);
}

// A chart that cannot be read again is told, and the step that reads it goes on: Cancel of an
// add and a delete answered Cancel end idle, the fields emptied and locked, the add buttons off.
TEST_F(ChartOfAccounts, AChartThatCannotBeReadAgainLeavesTheWindowIdle)
{
    open(); // seeds the level-one accounts
    close();
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                      "F_FatherNum, F_Postable) values ('1001', '现金', 1, 2, '资产', 'Y')"_s);
    const QString away = u"rename table t_oact to t_oact_away"_s;
    const struct {
        Command start, end;
    } cases[] = {{Command::Add, Command::Null}, {Command::Delete, Command::Delete}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.start));
        open();
        window->showAccount(u"1001"_s);
        if (c.start == Command::Add) {
            click(Command::Add);
            window->addButton(true).click();
            qe::test::execute(away);
        }
        QStringList told;
        const qe::ui::MessageHandler recorder =
            qe::ui::setMessageHandler([&](const qe::ui::Message &m) {
                told.append(m.text);
                if (m.text.startsWith(u"您确实需要删除"_s))
                    qe::test::execute(away);
                return qe::ui::Answer::Cancel;
            });
        click(c.end);
        qe::ui::setMessageHandler(recorder);
        qe::test::execute(u"rename table t_oact_away to t_oact"_s);
        EXPECT_EQ(told.size(), c.start == Command::Add ? 1 : 2) << qPrintable(told.join(u'|'));
        EXPECT_TRUE(told.value(told.size() - 1).contains(u"t_oact"_s, Qt::CaseInsensitive))
            << qPrintable(told.join(u'|'));
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_FALSE(window->addButton(false).isEnabled());
        EXPECT_FALSE(window->addButton(true).isEnabled());
        EXPECT_FALSE(window->detail().isEnabled());
        auto *code = window->findChild<QLineEdit *>(u"txtAcctCode"_s);
        EXPECT_TRUE(code->text().isEmpty());
        EXPECT_TRUE(code->isReadOnly());
        EXPECT_EQ(window->tree().nodeCount(), 0);
        close();
    }
}

// The delete's question waits while other workstations go on: an account posted to or given a
// sub-account before the clerk answers is refused under its lock with the checks' own message
// and kept; one left as it was is deleted.
TEST_F(ChartOfAccounts, AnAccountPostedToOrGivenASubAccountDuringTheQuestionIsKept)
{
    open(); // seeds the level-one accounts
    close();
    const struct {
        const char *meanwhile;
        QString refusal; // empty: deleted
    } cases[] = {
        {"insert into t_jdt1 (F_TransId, F_No, F_Account) values (1, '1', '1001')",
         u"已经引用,不能删除"_s},
        {"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, F_FatherNum, "
         "F_Postable) values ('100101', '零钱', 1, 3, '1001', 'Y')",
         u"有下级物料，不能删除"_s},
        {"select 1", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        qe::test::execute(u"delete from t_jdt1"_s);
        qe::test::execute(u"delete from t_oact where F_Levels > 1"_s);
        qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                          "F_FatherNum, F_Postable) values ('1001', '现金', 1, 2, '资产', 'Y')"_s);
        open();
        window->showAccount(u"1001"_s);
        QStringList told;
        const qe::ui::MessageHandler recorder =
            qe::ui::setMessageHandler([&](const qe::ui::Message &m) {
                told.append(m.text);
                if (m.text.startsWith(u"您确实需要删除"_s))
                    qe::test::execute(QString::fromUtf8(c.meanwhile));
                return qe::ui::Answer::Ok;
            });
        click(Command::Delete);
        qe::ui::setMessageHandler(recorder);
        QStringList expected{u"您确实需要删除1001的记录吗？"_s};
        if (!c.refusal.isEmpty())
            expected.append(c.refusal);
        EXPECT_EQ(told, expected);
        EXPECT_EQ(accounts().contains(u"1001|1|2|资产|Y"_s), !c.refusal.isEmpty());
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        close();
    }
}

// A delete the database fails is told and ends the handler there: the account stays shown and
// stored, the tree as it stood.
TEST_F(ChartOfAccounts, ADeleteTheDatabaseFailsLeavesTheAccountShown)
{
    open(); // seeds the level-one accounts
    close();
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                      "F_FatherNum, F_Postable) values ('1001', '现金', 1, 2, '资产', 'Y')"_s);
    qe::test::execute(u"create trigger t_oact_kept before delete on t_oact for each row "
                      "signal sqlstate '45000' set message_text = 'kept by the test'"_s);
    open();
    window->showAccount(u"1001"_s);
    const int nodes = window->tree().nodeCount();
    QStringList told;
    const qe::ui::MessageHandler recorder =
        qe::ui::setMessageHandler([&](const qe::ui::Message &m) {
            told.append(m.text);
            return qe::ui::Answer::Ok;
        });
    click(Command::Delete);
    qe::ui::setMessageHandler(recorder);
    qe::test::execute(u"drop trigger t_oact_kept"_s);
    ASSERT_EQ(told.size(), 2) << qPrintable(told.join(u'|'));
    EXPECT_TRUE(told[1].contains(u"kept by the test"_s)) << qPrintable(told[1]);
    EXPECT_EQ(window->findChild<QLineEdit *>(u"txtAcctCode"_s)->text(), u"1001"_s);
    EXPECT_EQ(window->tree().nodeCount(), nodes);
    EXPECT_TRUE(accounts().contains(u"1001|1|2|资产|Y"_s));
}

// Each activation reads the rights again: beside an add or a modify, Add, Modify and Delete come
// back next to Save and Cancel. Delete from there ends the entry for Save and deletes only after
// its question; Cancelled, nothing is deleted and Save and Cancel stay on to leave the entry.
TEST_F(ChartOfAccounts, AnActivationGivesBackAddModifyAndDeleteWhileAnAccountIsEntered)
{
    open();
    close();
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                      "F_FatherNum, F_Postable) values ('1001', '现金', 1, 2, '资产', 'Y')"_s);
    open();
    const struct {
        Command start;
        WindowMode mode;
    } cases[] = {{Command::Add, WindowMode::Adding}, {Command::Update, WindowMode::Modifying}};
    for (const auto &c : cases) {
        window->showAccount(u"1001"_s);
        click(c.start);
        EXPECT_EQ(usable(), u"SC"_s);
        window->activate();
        EXPECT_EQ(window->windowMode(), c.mode);
        EXPECT_EQ(usable(), u"AMDSC"_s);
        window->showAccount(u"1001"_s); // the fields as a modify leaves them, an add fills them
        messages.clear();
        messages.answerNext(qe::ui::Answer::Cancel);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{u"您确实需要删除1001的记录吗？"_s});
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(usable(), u"AMDSC"_s);
        EXPECT_TRUE(accounts().contains(u"1001|1|2|资产|Y"_s));
        click(Command::Null);
    }
}

// Delete begun beside an entry ends it for Save and leaves it shown: the fields emptied but
// locked or open as the entry had them, the tree off, the add buttons as they stood, Save and
// Cancel on beside Add, Modify and Delete by the rights (Modify and Delete off once only the
// level-one accounts are left). A Save from there writes nothing; Cancel leaves the entry.
TEST_F(ChartOfAccounts, DeleteBesideAnEntryEndsItForSaveAndLeavesItShown)
{
    open();
    close();
    const struct {
        const char *step;
        Command start;
        qe::ui::Answer answer;
        QString buttons;
        bool codeOpen, nameOpen, below;
    } cases[] = {
        {"add, cancelled", Command::Add, qe::ui::Answer::Cancel, u"AMDSC"_s, true, true, true},
        {"add, deleted", Command::Add, qe::ui::Answer::Ok, u"ASC"_s, true, true, true},
        {"modify, cancelled", Command::Update, qe::ui::Answer::Cancel, u"AMDSC"_s, false, true,
         false},
        {"modify, deleted", Command::Update, qe::ui::Answer::Ok, u"ASC"_s, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        qe::test::execute(u"delete from t_oact where F_Levels > 1"_s);
        qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                          "F_FatherNum, F_Postable) values ('1001', '现金', 1, 2, '资产', 'Y')"_s);
        open();
        window->showAccount(u"1001"_s);
        click(c.start);
        if (c.start == Command::Add)
            window->addButton(true).click();
        window->activate();
        window->showAccount(u"1001"_s);
        messages.clear();
        messages.answerNext(c.answer);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{u"您确实需要删除1001的记录吗？"_s});
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(usable(), c.buttons);
        EXPECT_EQ(accounts().contains(u"1001|"_s), c.answer == qe::ui::Answer::Cancel);
        auto *code = window->findChild<QLineEdit *>(u"txtAcctCode"_s);
        EXPECT_TRUE(code->text().isEmpty());
        EXPECT_EQ(code->isReadOnly(), !c.codeOpen);
        EXPECT_EQ(window->findChild<QLineEdit *>(u"txtAcctName"_s)->isReadOnly(), !c.nameOpen);
        EXPECT_TRUE(window->detail().isEnabled());
        EXPECT_FALSE(window->tree().isEnabled());
        EXPECT_FALSE(window->addButton(false).isEnabled());
        EXPECT_EQ(window->addButton(true).isEnabled(), c.below);

        // What is typed there is not stored: the save ends the entry.
        code->setText(u"1002"_s);
        window->findChild<QLineEdit *>(u"txtAcctName"_s)->setText(u"银行"_s);
        window->detail().setChecked(true);
        for (const QString &list : {u"cboType"_s, u"cboLevels"_s, u"txtFatherNum"_s})
            window->list(list).setCurrentIndex(list == u"cboLevels"_s ? 1 : 0);
        messages.clear();
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        EXPECT_FALSE(accounts().contains(u"1002|"_s));
        EXPECT_TRUE(window->tree().isEnabled());
        EXPECT_FALSE(window->detail().isEnabled());
        EXPECT_FALSE(window->addButton(true).isEnabled());
        EXPECT_EQ(usable().contains(u'S'), false);
        close();
    }
}

// A modify of an account another workstation deleted meanwhile makes no account again and
// ends as any save: nothing said, the window idle over the tree read again without it.
TEST_F(ChartOfAccounts, AModifyOfAnAccountDeletedMeanwhileStoresNothingAndEnds)
{
    open();
    close();
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                      "F_FatherNum, F_Postable) values ('1001', '现金', 1, 2, '资产', 'Y')"_s);
    open();
    window->showAccount(u"1001"_s);
    click(Command::Update);
    qe::test::execute(u"delete from t_oact where F_AcctCode = '1001'"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_FALSE(accounts().contains(u"1001"_s));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->tree().nodeCount(), 6);
}

// A function catalogue without rows, or one that does not name the window, ends the rights
// step there and the buttons keep their rights; one that names it gives the rights of its code.
TEST_F(ChartOfAccounts, ACatalogueWithoutTheWindowLeavesTheButtonsAsTheyStood)
{
    open(); // seeds the level-one accounts
    close();
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                      "F_FatherNum, F_Postable) values ('1001', '现金', 1, 2, '资产', 'Y')"_s);
    const struct {
        QString catalogue, buttons;
    } cases[] = {{u"delete from T_SModule"_s, u"AMD"_s},
                 {u"update T_SModule set F_Forms = 'FrmOther'"_s, u"AMD"_s},
                 {u"update T_SModule set F_ModuleID = 'Aap999'"_s, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.catalogue.toStdString());
        qe::test::execute(u"delete from T_SModule"_s);
        qe::test::execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                          "('Aap031', '编辑科目表', 'FrmAOact')"_s);
        open();
        ASSERT_EQ(usable(), u"AMD"_s);
        qe::test::execute(c.catalogue);
        window->activate();
        EXPECT_EQ(usable(), c.buttons);
        close();
    }
}

// A rights step that cannot read the catalogue or the user's rights tells the error's own text
// in the information box under the program's title, once, and the activation ends there.
TEST_F(ChartOfAccounts, AnActivationThatCannotReadTheRightsTellsWhy)
{
    open(); // seeds the level-one accounts
    for (const QString table : {u"T_SModule"_s, u"T_SRight"_s}) {
        SCOPED_TRACE(table.toStdString());
        qe::test::execute(u"rename table %1 to gone"_s.arg(table));
        messages.clear();
        window->activate();
        qe::test::execute(u"rename table gone to %1"_s.arg(table));
        ASSERT_EQ(messages.messages().size(), 1) << qPrintable(messages.texts().join(u'|'));
        EXPECT_TRUE(messages.texts().value(0).contains(table, Qt::CaseInsensitive))
            << qPrintable(messages.texts().value(0));
        EXPECT_EQ(messages.messages().value(0).icon, qe::ui::Icon::Information);
        EXPECT_EQ(messages.messages().value(0).title, u"Quennick软件"_s);
    }
}

// The tree and the two buttons follow the window (15 twips to a pixel): the tree as wide as the
// window less its left and 100 twips, as high as the window less the buttons' height, its top
// and 600 twips; the buttons side by side, their top the window's height less theirs and 500
// twips. The fields stay where they stand, left of the tree; a window too small for the tree
// leaves its size as it was.
TEST_F(ChartOfAccounts, TheTreeAndTheButtonsFollowTheWindowsSize)
{
    open();
    QWidget &tree = window->tree();
    QWidget &same = window->addButton(false);
    QWidget &below = window->addButton(true);
    QWidget &code = window->field(u"txtAcctCode"_s);
    const QPoint codeAt = code.mapTo(window, QPoint());
    const struct {
        int width, height;
        bool applies;
    } cases[] = {{780, 520, true}, {1000, 700, true}, {200, 60, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        const QSize treeBefore = tree.size();
        QWidget *holder = window->parentWidget();
        ASSERT_NE(holder, nullptr);
        holder->resize(c.width, c.height);
        QCoreApplication::processEvents();
        const QSize outline = holder->size();
        const QPoint treeAt = tree.mapTo(window, QPoint());
        const int buttonTop = outline.height() - same.height() - 500 / 15;
        EXPECT_EQ(same.mapTo(window, QPoint()).y(), buttonTop);
        EXPECT_EQ(below.mapTo(window, QPoint()).y(), buttonTop);
        EXPECT_GT(below.x(), same.x() + same.width() - 1);
        EXPECT_EQ(same.x(), tree.x());
        EXPECT_EQ(code.mapTo(window, QPoint()), codeAt);
        EXPECT_GT(treeAt.x(), code.mapTo(window, QPoint(code.width(), 0)).x());
        if (c.applies) {
            // Within the window's own edge, which a child window's borders move inside.
            EXPECT_EQ(tree.width(),
                      std::min(outline.width() - 100 / 15, window->width()) - treeAt.x());
            EXPECT_LE(treeAt.x() + tree.width(), window->width());
            EXPECT_EQ(tree.height(), outline.height() - same.height() - treeAt.y() - 600 / 15);
        } else {
            EXPECT_EQ(tree.size(), treeBefore);
        }
    }
}

// A catalogue emptied while an account is added or modified leaves the buttons' rights as the
// opening read them: back from the entry, Add, Modify and Delete are on again.
TEST_F(ChartOfAccounts, AnEntryEndedOverAnEmptiedCatalogueGivesTheButtonsTheirRightsBack)
{
    open(); // seeds the level-one accounts
    close();
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                      "F_FatherNum, F_Postable) values ('1001', '现金', 1, 2, '资产', 'Y')"_s);
    for (Command start : {Command::Add, Command::Update}) {
        SCOPED_TRACE(int(start));
        qe::test::execute(u"delete from T_SModule"_s);
        qe::test::execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                          "('Aap031', '编辑科目表', 'FrmAOact')"_s);
        open();
        window->showAccount(u"1001"_s);
        ASSERT_EQ(usable(), u"AMD"_s);
        click(start);
        ASSERT_EQ(usable(), u"SC"_s);
        qe::test::execute(u"delete from T_SModule"_s);
        click(Command::Null);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(usable(), u"AMD"_s);
        close();
    }
}

// An account whose parent is not in the tree stops the listing at that row with the message:
// the accounts before it stay listed, and the tree is left unexpanded.
TEST_F(ChartOfAccounts, AnAccountWithoutItsParentStopsTheListingThere)
{
    open(); // seeds the level-one accounts
    close();
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                      "F_FatherNum, F_Postable) values ('1001', '现金', 1, 2, '资产', 'Y'), "
                      "('1002', '银行', 1, 3, '9999', 'Y'), ('1003', '其他', 1, 4, '1001', 'Y')"_s);
    messages.clear();
    open();
    EXPECT_EQ(messages.texts(), QStringList{u"未找到节点: Key9999"_s});
    // The accounts sort by type and level: 资产 and 1001 stand, 1002 and every account after it
    // (1003, the other types' level-one accounts) are left out.
    EXPECT_EQ(window->tree().nodeCount(), 2);
    EXPECT_FALSE(window->tree().node(1)->isExpanded());
}

// Below a level-10 account the level list has no entry to choose: the add ends in the
// program's error box and stays where it is, its fields locked. Locked lists are not greyed.
TEST_F(ChartOfAccounts, NoSubAccountBelowLevelTenAndLockedListsStayUngreyed)
{
    open(); // seeds the level-one accounts
    close();
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                      "F_FatherNum, F_Postable) values ('1009', '深', 2, 9, '负债', 'N'), "
                      "('1010', '底', 2, 10, '1009', 'Y')"_s);
    messages.clear();
    open();
    ASSERT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    const struct {
        QString anchor;
        QString said; // empty: the sub-account's level is chosen
        bool locked;
    } cases[] = {{u"1010"_s, u"无效的属性值"_s, true}, {u"1009"_s, {}, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.anchor.toStdString());
        window->showAccount(c.anchor);
        click(Command::Add);
        messages.clear();
        window->addButton(true).click();
        EXPECT_EQ(messages.texts(), c.said.isEmpty() ? QStringList() : QStringList{c.said});
        if (!c.said.isEmpty()) {
            EXPECT_EQ(messages.messages().value(0).icon, qe::ui::Icon::Information);
            EXPECT_EQ(messages.messages().value(0).title, u"Quennick软件"_s);
        }
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        EXPECT_EQ(window->list(u"cboType"_s).currentText(), u"负债类"_s);
        EXPECT_EQ(window->list(u"cboLevels"_s).currentText(), c.said.isEmpty() ? u"10"_s : QString());
        EXPECT_EQ(window->findChild<QLineEdit *>(u"txtAcctCode"_s)->isReadOnly(), c.locked);
        for (const QString &name : {u"cboType"_s, u"cboLevels"_s, u"txtFatherNum"_s})
            EXPECT_TRUE(window->list(name).isEnabled()) << qPrintable(name);
        click(Command::Null);
    }
}

// The tree shows text only: beside an account of any level that has sub-accounts, the place of
// the lines and the expand button stays blank, every sub-account listed under it. Header and
// detail stand in a frame without caption.
TEST_F(ChartOfAccounts, TheTreeShowsTextOnlyAndTheOptionsStandInAFrame)
{
    open(); // seeds the level-one accounts
    close();
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                      "F_FatherNum, F_Postable) values ('1001', '现金', 1, 2, '资产', 'N'), "
                      "('100101', '零钱', 1, 3, '1001', 'Y')"_s);
    open();
    qe::widgets::NodeTree &tree = window->tree();
    ASSERT_EQ(tree.nodeCount(), 8);
    const QImage shown = tree.viewport()->grab().toImage();
    for (const QString &key : {u"Key资产"_s, u"Key1001"_s, u"Key100101"_s}) {
        SCOPED_TRACE(key.toStdString());
        QTreeWidgetItem *node = tree.nodeByKey(key);
        ASSERT_NE(node, nullptr);
        const QRect text = tree.visualItemRect(node);
        ASSERT_FALSE(text.isEmpty()) << "listed, its parent expanded";
        const QRect branch(text.left() - tree.indentation(), text.top(), tree.indentation(),
                           text.height());
        const QRgb blank = shown.pixel(0, text.center().y());
        for (int x = std::max(0, branch.left()); x < branch.right(); ++x)
            for (int y = branch.top(); y <= branch.bottom(); ++y)
                ASSERT_EQ(shown.pixel(x, y), blank) << x << "," << y;
    }
    auto *postable = window->findChild<QGroupBox *>(u"Postable"_s);
    ASSERT_NE(postable, nullptr);
    EXPECT_TRUE(postable->title().isEmpty());
    EXPECT_TRUE(postable->isAncestorOf(&window->detail()));
    EXPECT_TRUE(postable->isAncestorOf(window->findChild<QRadioButton *>(u"Option1"_s)));
}

TEST_F(ChartOfAccounts, AnAccountsBalanceShowsToTheCentWithoutAnExponent)
{
    open();
    const struct {
        const char *stored;
        QString shown;
    } cases[] = {{"1234567.891", u"1234567.89"_s},
                 {"12345.67", u"12345.67"_s},
                 {"-0.004", u"0"_s},
                 {"98765432109.5", u"98765432109.5"_s}};
    for (const auto &c : cases) {
        qe::test::execute(u"update t_oact set F_CurrTotal = %1 where F_AcctCode = '资产'"_s.arg(
            QString::fromLatin1(c.stored)));
        window->showAccount(u"资产"_s);
        EXPECT_EQ(window->findChild<QLineEdit *>(u"txtCurrTotal"_s)->text(), c.shown) << c.stored;
    }
}

} // namespace

namespace {

// The account picker shows a balance in all its digits, to the cent.
TEST_F(JournalWindows, TheAccountPickerShowsBalancesInAllTheirDigits)
{
    qe::test::execute(u"update t_oact set F_CurrTotal = 2000000 where F_AcctCode = '1001'"_s);
    qe::test::execute(u"update t_oact set F_CurrTotal = -1234567.5 where F_AcctCode = '6001'"_s);
    auto *accounts = qobject_cast<ledgerapp::LedgerPicker *>(
        shell::WindowRegistry::instance().window(u"FrmAGetAcct"_s));
    ASSERT_NE(accounts, nullptr);
    const std::pair<QString, QString> cases[] = {{u"1001"_s, u"2000000"_s},
                                                 {u"6001"_s, u"-1234567.5"_s}};
    for (const auto &[code, balance] : cases) {
        accounts->txtFind().setText(code);
        ASSERT_EQ(accounts->list().maxRows(), 1) << code.toStdString();
        EXPECT_EQ(accounts->list().text(1, 3), balance) << code.toStdString();
    }
}

// The account picker's list keeps the grid's own colour on every row: no row is shaded.
TEST_F(JournalWindows, TheAccountPickerShadesNoRow)
{
    auto *accounts = qobject_cast<ledgerapp::LedgerPicker *>(
        shell::WindowRegistry::instance().window(u"FrmAGetAcct"_s));
    ASSERT_NE(accounts, nullptr);
    accounts->txtFind().setText(QString());
    ASSERT_GE(accounts->list().maxRows(), 2);
    EXPECT_EQ(qe::test::greyRows(accounts->list()), QString());
}

TEST_F(JournalWindows, ThePickersListByTheCodesBeginningAndWriteTheLine)
{
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_Postable, F_CurrTotal) "
                      "values ('1002', '银行存款', 'Y', 12.345)"_s);
    qe::test::execute(u"insert into T_BCustom (F_CustNo, F_CustName, F_YinsAcct) values "
                      "('C01', '丙', '1122')"_s);
    auto *accounts = qobject_cast<ledgerapp::LedgerPicker *>(
        shell::WindowRegistry::instance().window(u"FrmAGetAcct"_s));
    ASSERT_NE(accounts, nullptr);
    struct Case {
        QString filter;
        int rows;
    } cases[] = {{{}, 3}, {u" 10 "_s, 2}, {u"1_"_s, 2}, {u"1___2"_s, 0}, {u"60"_s, 1}};
    for (const Case &c : cases) {
        accounts->txtFind().setText(c.filter);
        EXPECT_EQ(accounts->list().maxRows(), c.rows) << c.filter.toStdString();
    }
    qe::widgets::Grid lines;
    lines.setMaxCols(4);
    lines.setMaxRows(1);
    accounts->txtFind().setText(u"1002"_s);
    accounts->pickInto({&lines, 1, 2, 2});
    accounts->list().setActiveCell(1, 1);
    Q_EMIT accounts->list().cellDoubleClicked(1, 1);
    EXPECT_EQ(QStringList({lines.text(1, 2), lines.text(1, 3), lines.text(1, 4)}),
              QStringList({u"1002"_s, u"银行存款"_s, u"1002"_s}));
    EXPECT_TRUE(lines.isCellLocked(1, 4));

    auto *partners = qobject_cast<ledgerapp::LedgerPicker *>(
        shell::WindowRegistry::instance().window(u"FrmAGetGrp"_s));
    ASSERT_NE(partners, nullptr);
    partners->txtFind().setText(u"C"_s);
    ASSERT_EQ(partners->list().maxRows(), 1);
    // Each activation lists afresh: a partner stored meanwhile appears.
    qe::test::execute(u"insert into T_BCustom (F_CustNo, F_CustName, F_YinsAcct) values "
                      "('C02', '丁', '1122')"_s);
    partners->Form_Activate();
    EXPECT_EQ(partners->list().maxRows(), 2);
    qe::test::execute(u"delete from T_BCustom where F_CustNo = 'C02'"_s);
    partners->refresh();
    ASSERT_EQ(partners->list().maxRows(), 1);
    // A partner picked into a journal entry's line opens its account cell; into another
    // window's line the cell stays as it was.
    for (const bool opensAccount : {true, false}) {
        lines.setCellLocked(1, 4, true);
        partners->pickInto(
            {.grid = &lines, .row = 1, .activeColumn = 2, .partnerOpensAccount = opensAccount});
        partners->list().setActiveCell(1, 1);
        Q_EMIT partners->list().cellDoubleClicked(1, 1);
        EXPECT_EQ(QStringList({lines.text(1, 2), lines.text(1, 3), lines.text(1, 4)}),
                  QStringList({u"C01"_s, u"C_丙"_s, u"1122"_s}));
        EXPECT_EQ(lines.isCellLocked(1, 4), !opensAccount);
    }
}

// A partner list that cannot be read at an activation says so once and the picker goes on: the
// box's closing gives the activation back, which reads nothing again.
TEST_F(JournalWindows, APartnerListThatCannotBeReadAtActivationSaysSoOnce)
{
    auto *partners = qobject_cast<ledgerapp::LedgerPicker *>(
        shell::WindowRegistry::instance().window(u"FrmAGetGrp"_s));
    ASSERT_NE(partners, nullptr);
    partners->show();
    qe::test::execute(u"rename table T_BCustom to T_BCustomAway"_s);
    const int boxes = qe::test::boxesOnActivating(*partners, [] {
        qe::test::execute(u"rename table T_BCustomAway to T_BCustom"_s);
    });
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(partners->isVisible());
    partners->close();
}

} // namespace

namespace {

// Cash 1001 with an opening line of 100 before March 2026 and two lines in March (debit 50,
// credit 30); sales 6001 with the contra lines.
class Ledgers : public JournalWindows {
protected:
    void SetUp() override
    {
        JournalWindows::SetUp();
        qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_Debit, F_Credit, "
                          "F_RefDate, F_LineMemo) values "
                          "(1, '1', '1001', 100, 0, '2026-02-10', '开'), "
                          "(1, '2', '6001', 0, 100, '2026-02-10', '开'), "
                          "(2, '1', '1001', 50, 0, '2026-03-05', '收'), "
                          "(2, '2', '6001', 0, 50, '2026-03-05', '收'), "
                          "(3, '1', '1001', 0, 30, '2026-03-09', '付'), "
                          "(3, '2', '6001', 30, 0, '2026-03-09', '付')"_s);
    }
    // Runs the ledger for March 2026 and the account filter; its rows, cells joined by '|'.
    QStringList run(const QString &name, const QString &account, const QString &partner = {})
    {
        auto *ledger = ShellFixture::open<ledgerapp::LedgerReportWindow>(name);
        if (!ledger)
            return {};
        QSignalSpy filled(ledger, &ledgerapp::LedgerReportWindow::filled);
        ledger->runFor({QDate(2026, 3, 1), QDate(2026, 3, 31), account, partner});
        EXPECT_TRUE(filled.wait(30000));
        // Each run keeps the query it built in the hidden box txtSql.
        const auto *sql = ledger->findChild<QLineEdit *>(u"txtSql"_s);
        EXPECT_TRUE(sql && sql->isHidden() && !sql->text().isEmpty()) << name.toStdString();
        return shown(*ledger);
    }
    // The rows a ledger shows, cells joined by '|'.
    static QStringList shown(const ledgerapp::LedgerReportWindow &ledger)
    {
        QStringList rows;
        for (int row = 1; row <= ledger.spdsql().maxRows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= ledger.spdsql().maxCols(); ++col)
                cells << ledger.spdsql().text(row, col);
            rows << cells.join(u'|');
        }
        return rows;
    }
};

TEST_F(Ledgers, TheBalanceListTheGeneralAndTheDetailLedgerAddUpAnAccount)
{
    EXPECT_EQ(run(u"FrmActYE"_s, u"100"_s),
              QStringList({u"1001|现金|100|0|50|30|150|30|150|30|120"_s,
                           u"|合计|100.|.|50.|30.|150.|30.|150.|30.|120."_s}));
    EXPECT_EQ(run(u"FrmActZFLZ"_s, u"1001"_s),
              QStringList({u"1001|现金|期初余额|100|0|100"_s, u"1001|现金|本期合计|50|30|120."_s,
                           u"1001|现金|本年累计|50|30|120."_s, u"|||||"_s}));
    EXPECT_EQ(run(u"FrmActMxFLZ"_s, u"1001"_s),
              QStringList({u"2026-03-01||1001|现金|期初余额|100|0|100"_s,
                           u"2026-03-05|2|1001|现金|收|50|0|150."_s,
                           u"2026-03-09|3|1001|现金|付|0|30|120."_s,
                           u"2026-03-31||1001|现金|本期合计|50|30|120."_s,
                           u"2026-03-31||1001|现金|本年累计|50|30|120."_s, u"|||||||"_s}));
}

TEST_F(Ledgers, ThePartnerLedgersSumAPartnersLinesPerAccount)
{
    qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_ContraAct, F_ShortName, "
                      "F_Debit, F_Credit, F_RefDate, F_LineMemo) values "
                      "(4, '1', '1122', 'C01', 'C_丙', 20, 0, '2026-02-20', '欠'), "
                      "(5, '1', '1122', 'C01', 'C_丙', 70, 0, '2026-03-12', '售'), "
                      "(6, '1', '1122', 'C02', 'C_丁', 5, 0, '2026-03-12', '售')"_s);
    EXPECT_EQ(
        run(u"FrmActHBZFLZ"_s, {}, u"C01"_s),
        QStringList({u"C01|C_丙|1122|期初余额|20|0|20"_s, u"C01|C_丙|1122|本期合计|70|0|90."_s,
                     u"C01|C_丙|1122|本年累计|70|0|90."_s, u"||||||"_s}));
    EXPECT_EQ(run(u"FrmActHBMXFLZ"_s, u"1122"_s, u"C01"_s),
              QStringList({u"2026-03-01||C01|C_丙|1122|期初余额|20|0|20"_s,
                           u"2026-03-12|5|C01|C_丙|1122|售|70|0|90."_s,
                           u"2026-03-31||C01|C_丙|1122|本期合计|70|0|90."_s,
                           u"2026-03-31||C01|C_丙|1122|本年累计|70|0|90."_s, u"||||||||"_s}));
}

// A saved layout with a ninth column takes the balance there: each row's own movement (column 8)
// moves it, and the opening row leaves it as the statement left it, empty.
TEST_F(Ledgers, ABalanceMovedOnByASavedLayoutFollowsEachRowsMovement)
{
    QTemporaryDir reports;
    shell::Session::current().reportsPath = reports.path();
    const QString path = qe::widgets::Grid::layoutPath(reports.path(), u"FrmActMxFLZ"_s,
                                                       u"spdsql"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    qe::widgets::Grid wider;
    wider.setMaxCols(9);
    ASSERT_TRUE(wider.SaveToFile(path));
    EXPECT_EQ(run(u"FrmActMxFLZ"_s, u"1001"_s),
              QStringList({u"2026-03-01||1001|现金|期初余额|100|0|100|"_s,
                           u"2026-03-05|2|1001|现金|收|50|0|50|150."_s,
                           u"2026-03-09|3|1001|现金|付|0|30|-30|120."_s,
                           u"2026-03-31||1001|现金|本期合计|50|30|20|120."_s,
                           u"2026-03-31||1001|现金|本年累计|50|30|20|120."_s, u"||||||||"_s}));
}

// The year row that closes an account's block is coloured and bordered below and at its
// sides; the last block is neither.
TEST_F(Ledgers, TheYearRowThatClosesABlockIsColouredAndBordered)
{
    ASSERT_EQ(run(u"FrmActZFLZ"_s, {}).size(), 7);
    auto *ledger = qobject_cast<ledgerapp::LedgerReportWindow *>(subWindows().last()->widget());
    ASSERT_NE(ledger, nullptr);
    const qe::widgets::Grid &grid = ledger->spdsql();
    const Qt::Edges closing = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    for (int col = 1; col <= grid.maxCols(); ++col) {
        EXPECT_EQ(grid.borders(3, col), closing) << col;
        EXPECT_EQ(grid.borders(6, col), Qt::Edges()) << col;
    }
    EXPECT_EQ(grid.borders(2, 1), Qt::Edges());
}

// A statement the server refuses ends the fill in silence: no box, and the rows of the run
// before stand as they were shown, their balances not completed a second time.
// The detail ledger's panel holds its inputs and buttons where the window places them, each
// label at the left level with its input (twips, 15 to a pixel).
TEST_F(Ledgers, TheDetailLedgersPanelStandsAsDesigned)
{
    auto *ledger = ShellFixture::open<ledgerapp::LedgerReportWindow>(u"FrmActMxFLZ"_s);
    ASSERT_NE(ledger, nullptr);
    auto *panel = ledger->findChild<QWidget *>(u"Picture1"_s);
    ASSERT_NE(panel, nullptr);
    const auto pixels = [](int x, int y, int w, int h) { return QRect(x, y, w, h); };
    for (const auto &[name, label, at] :
         {std::tuple{"sdate", "过帐日期从", pixels(96, 16, 97, 17)},
          std::tuple{"edate", "过帐日期到", pixels(96, 40, 97, 17)},
          std::tuple{"account", "科目代码", pixels(96, 64, 97, 19)},
          std::tuple{"cmdok", "", pixels(24, 104, 81, 21)},
          std::tuple{"cmdexit", "", pixels(152, 104, 81, 21)}}) {
        SCOPED_TRACE(name);
        auto *control = panel->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), at);
        if (*label == 0)
            continue;
        const QLabel *caption = nullptr;
        for (const QLabel *l : panel->findChildren<QLabel *>())
            if (l->text() == QString::fromUtf8(label))
                caption = l;
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->geometry(), QRect(24, at.top(), 65, 17));
    }
    EXPECT_TRUE(panel->rect().contains(panel->childrenRect()));
}

// 查询 stands at the window's bottom left at its designed size (855 x 375 twips at left 120,
// 15 to a pixel), right under the grid, however the window is sized.
TEST_F(Ledgers, TheDetailLedgersQueryButtonKeepsItsDesignedSizeAtTheBottomLeft)
{
    auto *ledger = ShellFixture::open<ledgerapp::LedgerReportWindow>(u"FrmActMxFLZ"_s);
    ASSERT_NE(ledger, nullptr);
    ledger->show();
    for (const QSize size : {QSize(700, 400), QSize(1000, 600)}) {
        SCOPED_TRACE(size.width());
        ledger->resize(size);
        QApplication::processEvents();
        const auto *query = ledger->findChild<QPushButton *>(u"cmdquery"_s);
        ASSERT_NE(query, nullptr);
        const QRect at(query->mapTo(ledger, QPoint()), query->size());
        EXPECT_EQ(at.size(), QSize(855, 375) / 15);
        EXPECT_EQ(at.left(), 120 / 15);
        const QRect grid(ledger->spdsql().mapTo(ledger, QPoint()), ledger->spdsql().size());
        EXPECT_GT(at.top(), grid.bottom());
        EXPECT_LT(at.top() - grid.bottom(), 15);
        EXPECT_LT(ledger->height() - at.bottom(), 15);
    }
}

// A typed account filter, the detail ledger's and the account picker's alike, loses the spaces
// around it and nothing else: a tab or a full-width blank stays and then matches no account.
TEST_F(Ledgers, AnAccountFilterLosesOnlyTheSpacesAroundIt)
{
    auto *accounts = qobject_cast<ledgerapp::LedgerPicker *>(
        shell::WindowRegistry::instance().window(u"FrmAGetAcct"_s));
    ASSERT_NE(accounts, nullptr);
    const std::pair<QString, bool> cases[] = {{u" 1001 "_s, true},
                                              {u"1001\t"_s, false},
                                              {u"\t1001"_s, false},
                                              {u"\u30001001"_s, false},
                                              {u"1001\u3000"_s, false}};
    for (const auto &[filter, found] : cases) {
        SCOPED_TRACE((u"["_s + filter + u"]"_s).toStdString());
        const QStringList rows = run(u"FrmActMxFLZ"_s, filter);
        EXPECT_EQ(!rows.isEmpty() && rows.first().contains(u"|1001|现金|期初余额|"_s), found);
        accounts->txtFind().setText(filter);
        EXPECT_EQ(accounts->list().maxRows() >= 1 && accounts->list().text(1, 1) == u"1001"_s,
                  found);
    }
}

TEST_F(Ledgers, ARefusedRunSaysNothingAndKeepsTheBalancesOfTheRunBefore)
{
    for (const QString &name : {u"FrmActZFLZ"_s, u"FrmActMxFLZ"_s, u"FrmActYE"_s}) {
        const QStringList before = run(name, u"1001"_s);
        ASSERT_FALSE(before.isEmpty()) << name.toStdString();
        auto *ledger =
            qobject_cast<ledgerapp::LedgerReportWindow *>(subWindows().last()->widget());
        ASSERT_NE(ledger, nullptr);
        qe::test::execute(u"rename table t_jdt1 to t_jdt1_away"_s);
        QSignalSpy filled(ledger, &ledgerapp::LedgerReportWindow::filled);
        messages.clear();
        ledger->cmdOk_Click();
        ASSERT_TRUE(filled.wait(30000)) << name.toStdString();
        qe::test::execute(u"rename table t_jdt1_away to t_jdt1"_s);
        EXPECT_EQ(messages.texts(), QStringList()) << name.toStdString();
        EXPECT_EQ(shown(*ledger), before) << name.toStdString();
    }
}

// "执行" again while a run is still going stops that run; the grid shows the new one, its
// balances completed.
TEST_F(Ledgers, ARunAskedForWhileAnotherGoesShowsItsOwnBalances)
{
    auto *ledger = ShellFixture::open<ledgerapp::LedgerReportWindow>(u"FrmActZFLZ"_s);
    ASSERT_NE(ledger, nullptr);
    QSignalSpy filled(ledger, &ledgerapp::LedgerReportWindow::filled);
    ledger->runFor({QDate(2026, 3, 1), QDate(2026, 3, 31), u"6001"_s, {}});
    ledger->runFor({QDate(2026, 3, 1), QDate(2026, 3, 31), u"1001"_s, {}});
    ASSERT_TRUE(filled.wait(30000));
    EXPECT_EQ(shown(*ledger),
              QStringList({u"1001|现金|期初余额|100|0|100"_s, u"1001|现金|本期合计|50|30|120."_s,
                           u"1001|现金|本年累计|50|30|120."_s, u"|||||"_s}));
}

// A journal line whose memo reads like a total is still a line: it moves the running balance
// of the account's block, in the detail and the partner detail ledger alike.
TEST_F(Ledgers, AJournalLineWhoseMemoReadsLikeATotalMovesTheRunningBalance)
{
    qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_ContraAct, F_ShortName, "
                      "F_Debit, F_Credit, F_RefDate, F_LineMemo) values "
                      "(7, '1', '1001', 'C01', 'C_丙', 5, 0, '2026-03-20', '本期合计'), "
                      "(8, '1', '1001', 'C01', 'C_丙', 0, 2, '2026-03-21', '期初余额')"_s);
    const QStringList detail = run(u"FrmActMxFLZ"_s, u"1001"_s);
    ASSERT_EQ(detail.size(), 8);
    EXPECT_EQ(detail.mid(3, 3), QStringList({u"2026-03-20|7|1001|现金|本期合计|5|0|125."_s,
                                             u"2026-03-21|8|1001|现金|期初余额|0|2|123."_s,
                                             u"2026-03-31||1001|现金|本期合计|55|32|123."_s}));
    const QStringList partner = run(u"FrmActHBMXFLZ"_s, u"1001"_s, u"C01"_s);
    EXPECT_EQ(partner.mid(0, 4), QStringList({u"2026-03-01||C01|C_丙|1001|期初余额|0|0|0"_s,
                                              u"2026-03-20|7|C01|C_丙|1001|本期合计|5|0|5."_s,
                                              u"2026-03-21|8|C01|C_丙|1001|期初余额|0|2|3."_s,
                                              u"2026-03-31||C01|C_丙|1001|本期合计|5|2|3."_s}));
}

// A double-click on a journal line of the detail ledger shows its entry in a journal window
// beside it, the entry's node marked and the journal's tree in the focus.
TEST_F(Ledgers, TheDetailLedgerShowsALinesEntryWithItsNodeInTheFocus)
{
    qe::test::execute(u"insert into t_ojdt (F_TransId, F_Number, F_RefDate, F_DueDate, "
                      "F_TaxDate) values (2, 20260305001, '2026-03-05', '2026-03-05', "
                      "'2026-03-05')"_s);
    ASSERT_EQ(run(u"FrmActMxFLZ"_s, u"1001"_s).value(1).section(u'|', 1, 1), u"2"_s);
    auto *ledger = qobject_cast<ledgerapp::LedgerReportWindow *>(subWindows().last()->widget());
    ASSERT_NE(ledger, nullptr);
    Q_EMIT ledger->spdsql().cellDoubleClicked(2, 2);
    auto *journal = qobject_cast<JournalWindow *>(subWindows().last()->widget());
    ASSERT_NE(journal, nullptr);
    ASSERT_NE(journal->tree().currentItem(), nullptr);
    EXPECT_EQ(journal->tree().currentItem()->text(0), u"20260305001"_s);
    EXPECT_EQ(journal->tree().currentItem()->background(0).color(),
              journal->palette().base().color());
    EXPECT_EQ(QApplication::focusWidget(), &journal->tree());
}

// A double-click on a row of the partner ledger opens the partner detail ledger for that row's
// partner and account, over the same dates.
TEST_F(Ledgers, ThePartnerLedgerDrillsDownIntoItsRowsPartnerAndAccount)
{
    qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_ContraAct, F_ShortName, "
                      "F_Debit, F_Credit, F_RefDate, F_LineMemo) values "
                      "(5, '1', '1122', 'C01', 'C_丙', 70, 0, '2026-03-12', '售')"_s);
    ASSERT_EQ(run(u"FrmActHBZFLZ"_s, {}, u"C01"_s).value(0), u"C01|C_丙|1122|期初余额|0|0|0"_s);
    auto *ledger = qobject_cast<ledgerapp::LedgerReportWindow *>(subWindows().last()->widget());
    ASSERT_NE(ledger, nullptr);
    // The partner detail ledger it drills into stands in the catalogue under the same code.
    qe::test::catalogue(u"FrmActHBMXFLZ"_s);
    const qsizetype before = subWindows().size();
    Q_EMIT ledger->spdsql().cellDoubleClicked(1, 1);
    ASSERT_EQ(subWindows().size(), before + 1);
    auto *detail = qobject_cast<ledgerapp::LedgerReportWindow *>(subWindows().last()->widget());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->period().account, u"1122"_s);
    EXPECT_EQ(detail->period().partner, u"C01"_s);
    EXPECT_EQ(detail->period().start, QDate(2026, 3, 1));
    QSignalSpy filled(detail, &ledgerapp::LedgerReportWindow::filled);
    ASSERT_TRUE(filled.wait(30000));
    EXPECT_EQ(detail->spdsql().text(2, 6), u"售"_s);
}

TEST_F(JournalWindows, ThePeriodEndClosingPostsTheMarkedBalancesOntoTheClosingAccount)
{
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Postable) values "
                      "('6601', '销售费用', 6, 'Y'), ('4103', '本年利润', 4, 'Y')"_s);
    qe::test::execute(u"update t_oact set F_AcctType = 6 where F_AcctCode = '6001'"_s);
    qe::test::execute(
        u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_Debit, F_Credit, "
        "F_RefDate) values (100, '1', '6001', 0, 1000, '2026-01-10'), "
        "(100, '2', '6601', 300, 0, '2026-01-20'), (100, '3', '6601', 5, 0, '2026-02-01')"_s);
    auto *closing = ShellFixture::open<ledgerapp::FrmAccpd>(u"FrmAccpd"_s);
    ASSERT_NE(closing, nullptr);
    messages.clear();
    closing->cmdok_Click();
    EXPECT_EQ(messages.texts(), QStringList{u"请选则类型"_s});
    closing->cboType().setCurrentIndex(1);
    closing->dateBox(false).setDate(QDate(2026, 1, 1));
    closing->dateBox(true).setDate(QDate(2026, 1, 31));
    const auto *sql = closing->findChild<QLineEdit *>(u"txtSql"_s);
    ASSERT_TRUE(sql && sql->isHidden());
    EXPECT_TRUE(sql->text().isEmpty());
    closing->cmdok_Click();
    ASSERT_EQ(closing->spdsql().maxRows(), 2);
    EXPECT_EQ(closing->spdsql().text(1, 4), u"-1000"_s);
    EXPECT_TRUE(sql->text().contains(u"t_jdt1"_s)); // the run keeps the query it built
    messages.clear();
    closing->cmdGz_Click();
    EXPECT_EQ(messages.texts(), QStringList{u"你没有输入调节科目，请输入"_s});
    closing->TxtAcct().setText(u"4103"_s);
    EXPECT_EQ(closing->AcctName().text(), u"本年利润"_s);
    closing->spdsql().setText(1, 1, u"√"_s);
    closing->spdsql().setText(2, 1, u"√"_s);
    closing->cmdGz_Click();
    EXPECT_EQ(stored(u"select concat_ws('|', F_Number, F_TransType, F_AdjTran, F_Memo) "
                     "from t_ojdt"_s),
              u"20260131001|ACPD|1|期末结转"_s);
    EXPECT_EQ(stored(u"select group_concat(concat_ws('|', F_No, F_Account, F_Debit, F_Credit) "
                     "order by F_No) from t_jdt1 where F_LineMemo = '期末结转'"_s),
              u"1|6001|1000|0,2|6601|0|300,3|4103|0|700"_s);
    EXPECT_EQ(closing->spdsql().maxRows(), 0); // the range nets to nothing now
}

TEST_F(JournalWindows, ThePeriodEndClosingShowsAndPostsEachBalanceToTheCent)
{
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Postable) values "
                      "('6601', '销售费用', 6, 'Y'), ('4103', '本年利润', 4, 'Y')"_s);
    auto *closing = ShellFixture::open<ledgerapp::FrmAccpd>(u"FrmAccpd"_s);
    ASSERT_NE(closing, nullptr);
    closing->cboType().setCurrentIndex(1);
    closing->dateBox(false).setDate(QDate(2026, 1, 1));
    closing->dateBox(true).setDate(QDate(2026, 1, 31));
    closing->TxtAcct().setText(u"4103"_s);
    const struct {
        const char *debit;
        QString shown;
    } cases[] = {{"1234567.89", u"1234567.89"_s},
                 {"12345.67", u"12345.67"_s},
                 {"0.05", u"0.05"_s},
                 {"98765432.1", u"98765432.1"_s}};
    for (const auto &c : cases) {
        qe::test::execute(u"delete from t_jdt1"_s);
        qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_Debit, F_Credit, "
                          "F_RefDate) values (100, '1', '6601', %1, 0, '2026-01-20')"_s.arg(
                              QString::fromLatin1(c.debit)));
        closing->cmdok_Click();
        ASSERT_EQ(closing->spdsql().maxRows(), 1) << c.debit;
        EXPECT_EQ(closing->spdsql().text(1, 4), c.shown);
        closing->spdsql().setText(1, 1, u"√"_s);
        closing->cmdGz_Click();
        EXPECT_EQ(stored(u"select group_concat(concat_ws('|', F_Account, F_Debit, F_Credit) "
                         "order by F_No) from t_jdt1 where F_LineMemo = '期末结转'"_s),
                  u"6601|0|%1,4103|%1|0"_s.arg(c.shown));
        EXPECT_EQ(closing->spdsql().maxRows(), 0) << "the account is brought to nought";
    }
}

TEST_F(JournalWindows, AClosingRunWithoutNationalCurrencyKeepsTheLastRunsListAndCurrency)
{
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Postable) values "
                      "('6601', '销售费用', 6, 'Y'), ('4103', '本年利润', 4, 'Y')"_s);
    qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_Debit, F_Credit, "
                      "F_RefDate) values (100, '1', '6601', 300, 0, '2026-01-20')"_s);
    auto *closing = ShellFixture::open<ledgerapp::FrmAccpd>(u"FrmAccpd"_s);
    ASSERT_NE(closing, nullptr);
    closing->cboType().setCurrentIndex(1);
    closing->dateBox(false).setDate(QDate(2026, 1, 1));
    closing->dateBox(true).setDate(QDate(2026, 1, 31));
    closing->TxtAcct().setText(u"4103"_s);
    EXPECT_EQ(postAfterARunWithoutNationalCurrency(*closing, u"期末结转"_s), u"6601|RMB,4103|RMB"_s);
}

TEST_F(JournalWindows, TheRevaluationPostsEachMarkedDifferenceOntoTheGainAndLossAccount)
{
    qe::test::execute(
        u"update T_SCurrency set F_CurrencyExchangeRate = 7.5 where F_CurrencyID = 'USD'"_s);
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_Postable) values "
                      "('1122', '应收账款', 'Y'), ('6603', '财务费用', 'Y')"_s);
    qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_ContraAct, F_ShortName, "
                      "F_Currency, F_FCDebit, F_Debit, F_RefDate) values "
                      "(100, '1', '1122', 'C01', 'C_丙', 'USD', 1000000, 7499950, '2026-03-01'), "
                      "(100, '2', '1122', 'C01', 'C_丙', 'USD', 10, 70, '2026-05-01'), "
                      "(100, '3', '1001', '1001', '现金', 'RMB', 0, 50, '2026-03-01')"_s);
    auto *revaluation = ShellFixture::open<ledgerapp::FrmAOrtm>(u"FrmAOrtm"_s);
    ASSERT_NE(revaluation, nullptr);
    revaluation->edate().setDate(QDate(2026, 3, 31));
    const auto *sql = revaluation->findChild<QLineEdit *>(u"txtSql"_s);
    ASSERT_TRUE(sql && sql->isHidden());
    revaluation->cmdok_Click();
    ASSERT_EQ(revaluation->spdsql().maxRows(), 1); // the later line and the local one left out
    EXPECT_TRUE(sql->text().contains(u"t_jdt1"_s)); // the run keeps the query it built
    // The balances and the rate as their plain figures, the difference in its own format.
    QStringList shown;
    for (int column = 6; column <= 9; ++column)
        shown.append(revaluation->spdsql().text(1, column));
    EXPECT_EQ(shown, (QStringList{u"7499950"_s, u"1000000"_s, u"7.5"_s, u"-50."_s}));
    revaluation->TxtAcct().setText(u"6603"_s);
    revaluation->spdsql().setText(1, 1, u"√"_s);
    revaluation->cmdGz_Click();
    EXPECT_EQ(stored(u"select concat_ws('|', F_TransType, F_Memo, F_Approver) from t_ojdt"_s),
              u"ORTM|汇兑损益|U1"_s);
    EXPECT_EQ(
        stored(u"select group_concat(concat_ws('|', F_No, F_Account, F_ContraAct, F_Currency, "
               "F_Debit, F_Credit) order by F_No) from t_jdt1 where F_TransId = 1"_s),
        u"1|1122|C01|USD|50|0,2|6603|6603|RMB|0|50"_s);
    EXPECT_EQ(revaluation->spdsql().maxRows(), 0);
}

// Without a postable gain and loss account nothing is posted and the list stays as it is;
// each marked difference then becomes an entry of its own, numbered one after another on the
// date, and an unmarked one stays listed.
TEST_F(JournalWindows, TheRevaluationNumbersEachMarkedRowsEntryInTurn)
{
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_Postable) values "
                      "('66', '费用', 'N')"_s);
    auto *revaluation = openRevaluation(
        u"(100, '1', '1122', 'C01', 'C_甲', 'USD', 10, 70, '2026-03-01'), "
        "(100, '2', '1122', 'C02', 'C_乙', 'USD', 10, 80, '2026-03-01'), "
        "(100, '3', '1122', 'C03', 'C_丙', 'USD', 10, 71, '2026-03-01'), "
        "(100, '4', '1122', 'C04', 'C_丁', 'USD', 10, 72, '2026-03-01')"_s);
    ASSERT_NE(revaluation, nullptr);
    revaluation->cmdok_Click();
    ASSERT_EQ(revaluation->spdsql().maxRows(), 4);
    for (int row = 1; row <= 3; ++row)
        revaluation->spdsql().setText(row, 1, u"√"_s);
    for (const QString &account : {QString(), u"66"_s, u"6609"_s}) {
        revaluation->TxtAcct().setText(account);
        messages.clear();
        revaluation->cmdGz_Click();
        EXPECT_EQ(messages.texts(), QStringList{u"你没有输入调节科目，请输入"_s})
            << account.toStdString();
    }
    EXPECT_EQ(stored(u"select count(*) from t_ojdt"_s), u"0"_s);
    EXPECT_EQ(revaluation->spdsql().maxRows(), 4);
    revaluation->TxtAcct().setText(u" 6603 "_s);
    EXPECT_EQ(revaluation->AcctName().text(), u"财务费用"_s);
    revaluation->cmdGz_Click();
    EXPECT_EQ(stored(u"select group_concat(concat(F_TransId, ':', F_Number) order by F_TransId) "
                     "from t_ojdt"_s),
              u"1:20260331001,2:20260331002,3:20260331003"_s);
    EXPECT_EQ(stored(u"select group_concat(concat(F_TransId, ':', F_ContraAct, '/', F_Credit + 0) "
                     "order by F_TransId) from t_jdt1 where F_No = '1' and F_TransId < 100"_s),
              u"1:C01/0,2:C02/5,3:C03/0"_s);
    EXPECT_EQ(stored(u"select group_concat(distinct F_Account) from t_jdt1 "
                     "where F_No = '2' and F_TransId < 100"_s),
              u"6603"_s);
    ASSERT_EQ(revaluation->spdsql().maxRows(), 1);
    EXPECT_EQ(revaluation->spdsql().text(1, 2), u"C04"_s);
}

TEST_F(JournalWindows, ARevaluationRunWithoutNationalCurrencyKeepsTheLastRunsListAndCurrency)
{
    auto *revaluation =
        openRevaluation(u"(100, '1', '1122', 'C01', 'C_丙', 'USD', 10, 70, '2026-03-01')"_s);
    ASSERT_NE(revaluation, nullptr);
    revaluation->TxtAcct().setText(u"6603"_s);
    EXPECT_EQ(postAfterARunWithoutNationalCurrency(*revaluation, u"汇兑损益"_s),
              u"1122|USD,6603|RMB"_s);
}

// A balance list that cannot be read says nothing: the panel goes all the same and the rows
// of the run before stay.
TEST_F(JournalWindows, APeriodEndClosingListThatCannotBeReadSaysNothing)
{
    qe::test::execute(u"update t_oact set F_AcctType = 6 where F_AcctCode = '6001'"_s);
    qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_Debit, F_Credit, "
                      "F_RefDate) values (100, '1', '6001', 0, 1000, '2026-01-10')"_s);
    auto *closing = ShellFixture::open<ledgerapp::FrmAccpd>(u"FrmAccpd"_s);
    ASSERT_NE(closing, nullptr);
    closing->cboType().setCurrentIndex(1);
    closing->dateBox(false).setDate(QDate(2026, 1, 1));
    closing->dateBox(true).setDate(QDate(2026, 1, 31));
    auto *run = closing->findChild<QPushButton *>(u"cmdok"_s);
    const auto *panel = closing->findChild<QWidget *>(u"Picture1"_s);
    ASSERT_TRUE(run && panel && !panel->isHidden());
    const auto runWithoutLines = [&] {
        qe::test::execute(u"rename table t_jdt1 to t_jdt1_away"_s);
        messages.clear();
        run->click();
        qe::test::execute(u"rename table t_jdt1_away to t_jdt1"_s);
    };
    runWithoutLines();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(closing->spdsql().maxRows(), 0);
    run->click();
    ASSERT_EQ(closing->spdsql().maxRows(), 1);
    runWithoutLines();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(closing->spdsql().maxRows(), 1);
}

// A difference list that cannot be read says nothing: the panel goes all the same and the
// rows of the run before stay.
TEST_F(JournalWindows, ARevaluationListThatCannotBeReadSaysNothing)
{
    qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_ContraAct, F_ShortName, "
                      "F_Currency, F_FCDebit, F_Debit, F_RefDate) values "
                      "(100, '1', '1001', 'C01', 'C_丙', 'USD', 10, 60, '2026-03-01')"_s);
    auto *revaluation = ShellFixture::open<ledgerapp::FrmAOrtm>(u"FrmAOrtm"_s);
    ASSERT_NE(revaluation, nullptr);
    revaluation->edate().setDate(QDate(2026, 3, 31));
    auto *run = revaluation->findChild<QPushButton *>(u"cmdok"_s);
    const auto *panel = revaluation->findChild<QWidget *>(u"Picture1"_s);
    ASSERT_TRUE(run && panel && !panel->isHidden());
    const auto runWithoutLines = [&] {
        qe::test::execute(u"rename table t_jdt1 to t_jdt1_away"_s);
        messages.clear();
        run->click();
        qe::test::execute(u"rename table t_jdt1_away to t_jdt1"_s);
    };
    runWithoutLines();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(revaluation->spdsql().maxRows(), 0);
    run->click();
    ASSERT_EQ(revaluation->spdsql().maxRows(), 1);
    runWithoutLines();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(revaluation->spdsql().maxRows(), 1);
}

} // namespace

namespace {

TEST(StatementFormulas, AFormulaAddsAndSubtractsTheBalancesItsTermsName)
{
    const QHash<QString, double> balances = {
        {u"1001"_s, 10}, {u"100201"_s, 3}, {u"2221"_s, -7}, {u"2241"_s, 2}, {u"1002"_s, 5}};
    const struct {
        QString formula;
        double value;
    } cases[] = {
        {u"=1001+100201"_s, 13},
        {u"=-2221"_s, 7},
        {u"=-2221+2241"_s, 9},
        {u"=+1002-1001"_s, -5},
        {u"="_s, 0},
        {u"=1001-"_s, 10},
        {u"= 1001"_s, 0},
        {u"=1001 + 1002"_s, 0},
        {u"=100"_s, 0},
        {u"=9999+1001"_s, 10},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ledgerapp::sumTerms(ledgerapp::parseFormula(c.formula), balances), c.value)
            << c.formula.toStdString();
    EXPECT_EQ(ledgerapp::sumTerms(ledgerapp::parseFormula(u"=1001"_s), {}), 0);
    EXPECT_EQ(ledgerapp::cellKind(u" =SUM(B5:B9) "_s), ledgerapp::CellKind::Total);
    EXPECT_EQ(ledgerapp::cellKind(u"=sum(B5:B9)"_s), ledgerapp::CellKind::AccountFormula);
    EXPECT_EQ(ledgerapp::cellKind(u"100"_s), ledgerapp::CellKind::Label);
}

// A company, a layout per statement and the posted lines around March 2026.
class Statements : public JournalWindows {
protected:
    void SetUp() override
    {
        JournalWindows::SetUp();
        qe::test::clearTables({"t_orpt", "T_SCompany"});
        qe::test::execute(u"insert into T_SCompany (F_CompanyName) values ('甲公司')"_s);
        qe::test::execute(
            u"insert into t_oact (F_AcctCode, F_AcctName, F_Postable, F_AcctType) values "
            "('5001', '生产成本', 'Y', 5)"_s);
        qe::test::execute(u"update t_oact set F_AcctType = 6 where F_AcctCode = '6001'"_s);
    }
    // Lays a statement out: row, column and text of each cell.
    void layout(const QString &title, const QList<std::tuple<int, int, QString>> &cells)
    {
        for (const auto &[row, col, text] : cells)
            qe::test::execute(u"insert into t_orpt (F_title, F_row, F_col, F_text) values "
                              "('%1', %2, %3, '%4')"_s.arg(title)
                                  .arg(row)
                                  .arg(col)
                                  .arg(text));
    }
    // Posts one line under its own entry header (none for a negative id).
    void post(int id, const QString &account, double debit, double credit, const QString &day,
              int adjustment = 0)
    {
        if (id > 0)
            qe::test::execute(u"insert into t_ojdt (F_TransId, F_Number, F_RefDate, F_AdjTran) "
                              "values (%1, %1, '%2', %3)"_s.arg(id)
                                  .arg(day)
                                  .arg(adjustment));
        qe::test::execute(u"insert into t_jdt1 (F_TransId, F_No, F_Account, F_Debit, F_Credit, "
                          "F_RefDate) values (%1, '1', '%2', %3, %4, '%5')"_s.arg(std::abs(id))
                              .arg(account)
                              .arg(debit)
                              .arg(credit)
                              .arg(day));
    }
    // Computes the statement for the dates; its rows, cells joined by '|'.
    QStringList compute(ledgerapp::FinancialStatementWindow &statement, QDate start, QDate end)
    {
        statement.sdate().setDate(start);
        statement.edate().setDate(end);
        statement.findChild<QPushButton *>(u"cmdok"_s)->click();
        QStringList rows;
        for (int row = 1; row <= statement.spdsql().maxRows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= statement.spdsql().maxCols(); ++col)
                cells << statement.spdsql().text(row, col);
            rows << cells.join(u'|');
        }
        return rows;
    }
    // The statement's printout laid into the document; the table it holds, null without one.
    static QTextTable *printedTable(ledgerapp::FinancialStatementWindow &statement,
                                    QTextDocument &printed)
    {
        printed.setHtml(statement.printedTable());
        QTextTable *table = nullptr;
        for (QTextFrame *outer : printed.rootFrame()->childFrames())
            for (QTextFrame *inner : outer->childFrames())
                table = qobject_cast<QTextTable *>(inner);
        return table;
    }
};

// The balance sheet steps through its rows with the wheel and edits no headers; the profit
// statement edits its headers (by the header editor's right) and has no wheel step.
// The parameter panel lies over the middle of its window, in front of the grid; hiding it
// leaves the grid where it was.
TEST_F(Statements, TheParameterPanelLiesOverTheMiddleOfItsWindow)
{
    for (const QString &form : {u"FrmABalance"_s, u"FrmActYE"_s, u"FrmAccpd"_s, u"FrmAotoGZ"_s}) {
        auto *window = ShellFixture::open<frame::FunctionWindow>(form);
        ASSERT_TRUE(window) << form.toStdString();
        auto *panel = window->findChild<QWidget *>(u"Picture1"_s);
        ASSERT_TRUE(panel) << form.toStdString();
        panel->show();
        window->resize(800, 500);
        EXPECT_LE((panel->geometry().center() - window->rect().center()).manhattanLength(), 2)
            << form.toStdString();
        auto *grid = window->findChild<qe::widgets::Grid *>();
        ASSERT_TRUE(grid) << form.toStdString();
        const QRect before = grid->geometry();
        panel->hide();
        EXPECT_EQ(grid->geometry(), before) << form.toStdString();
        window->close();
    }
}

TEST_F(Statements, TheBalanceSheetTakesTheWheelAndTheProfitStatementEditsItsHeaders)
{
    const struct {
        QString form;
        bool wheel, headers;
    } cases[] = {{u"FrmABalance"_s, true, false}, {u"FrmAProfit"_s, false, true}};
    for (const auto &c : cases) {
        auto *statement = ShellFixture::open<ledgerapp::FinancialStatementWindow>(c.form);
        ASSERT_TRUE(statement) << c.form.toStdString();
        EXPECT_EQ(statement->findChildren<qe::widgets::WheelToArrowKeys *>().size(), c.wheel ? 1 : 0)
            << c.form.toStdString();
        statement->spdsql().setMaxRows(0);
        messages.clear();
        Q_EMIT statement->spdsql().cellDoubleClicked(1, 0);
        EXPECT_EQ(messages.texts().size(), c.headers ? 1 : 0) << c.form.toStdString();
        statement->close();
    }
}

TEST_F(Statements, TheBalanceSheetComputesItsLayoutAtTheDateAndTheYearStart)
{
    layout(u"资产负债表"_s, {{1, 1, u"现金"_s},
                             {1, 2, u"=1001"_s},
                             {1, 3, u"=1001"_s},
                             {1, 4, u"收入"_s},
                             {1, 5, u"=6001"_s},
                             {1, 6, u"=6001"_s},
                             {2, 2, u"=-1001+6001"_s},
                             {3, 1, u"=SUM(B1:B2)"_s},
                             {3, 2, u"=SUM(B1:B2)"_s},
                             {3, 5, u"=sum(E1:E1)"_s}});
    post(1, u"1001"_s, 100, 0, u"2026-01-01"_s);
    post(2, u"6001"_s, 0, 100, u"2026-01-01"_s);
    post(3, u"1001"_s, 50, 0, u"2026-03-15"_s);
    post(4, u"6001"_s, 0, 50, u"2026-03-15"_s);
    post(5, u"1001"_s, 9, 0, u"2026-03-16"_s);
    post(6, u"9999"_s, 0, 9, u"2026-03-01"_s);
    auto *sheet = ShellFixture::open<ledgerapp::FinancialStatementWindow>(u"FrmABalance"_s);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->spdsql().text(1, 2), u"=1001"_s) << "the layout shows uncomputed";
    const QStringList expected = {u"||资产|负债表||"_s,
                                  u"||||会企01表|"_s,
                                  u"编制单位:甲公司||2026-03||单位:人民币|"_s,
                                  u"现金|150.00|100.00|收入|150.00|100.00"_s,
                                  u"|-300.00||||"_s,
                                  u"=SUM(B1:B2)|-150.00|||0.00|"_s,
                                  u"编制人：|||主管：||"_s};
    EXPECT_EQ(compute(*sheet, {}, QDate(2026, 3, 15)), expected);
    EXPECT_EQ(compute(*sheet, {}, QDate(2026, 3, 15)), expected) << "a second run, same rows";
    EXPECT_EQ(sheet->jobName(), u"资产负债表2026-03"_s);
    // The title in 24-point type; each layout row outlined cell by cell over the six columns,
    // the frame rows and the footer not.
    const qe::widgets::Grid &grid = sheet->spdsql();
    EXPECT_EQ(grid.model()->index(0, 2).data(Qt::FontRole).value<QFont>().pointSize(), 24);
    const Qt::Edges all = Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge;
    EXPECT_EQ(QList<bool>({grid.borders(4, 1) == all, grid.borders(6, 6) == all,
                           grid.borders(3, 1) == all, grid.borders(7, 1) == all}),
              QList<bool>({true, true, false, false}));
}

// The printout lets a text run on into the empty cells to its right, up to the next cell that
// holds a text; amounts keep their own cells. Each printed row as the spans of its cells.
TEST_F(Statements, APrintedTextRunsOnIntoTheEmptyCellsBesideIt)
{
    layout(u"资产负债表"_s, {{1, 1, u"现金及银行存款"_s}, {1, 2, u"=1001"_s}, {1, 4, u"收入"_s}});
    post(1, u"1001"_s, 100, 0, u"2026-01-01"_s);
    auto *sheet = ShellFixture::open<ledgerapp::FinancialStatementWindow>(u"FrmABalance"_s);
    ASSERT_TRUE(sheet);
    compute(*sheet, {}, QDate(2026, 3, 15));
    QTextDocument printed;
    QTextTable *table = printedTable(*sheet, printed);
    ASSERT_TRUE(table);
    QStringList rows;
    for (int r = 0; r < table->rows(); ++r) {
        QStringList spans;
        for (int c = 0; c < table->columns(); c += table->cellAt(r, c).columnSpan())
            spans << QString::number(table->cellAt(r, c).columnSpan());
        rows << spans.join(u',');
    }
    // Over the five columns the texts fill: the title's second half, the company before its
    // period, a name before an empty cell, the signatures of the footer.
    EXPECT_EQ(rows, QStringList({u"1,1,1,2"_s, u"1,1,1,1,1"_s, u"2,2,1"_s, u"1,1,1,2"_s,
                                 u"3,2"_s}));
}

// The printout keeps the statement's looks: the layout rows outlined, the frame rows not, and
// the title in its large type.
TEST_F(Statements, ThePrintoutKeepsTheOutlinesAndTheLargeTitle)
{
    layout(u"资产负债表"_s, {{1, 1, u"现金及银行存款"_s}, {1, 2, u"=1001"_s}, {1, 4, u"收入"_s}});
    auto *sheet = ShellFixture::open<ledgerapp::FinancialStatementWindow>(u"FrmABalance"_s);
    ASSERT_TRUE(sheet);
    compute(*sheet, {}, QDate(2026, 3, 15));
    QTextDocument printed;
    QTextTable *table = printedTable(*sheet, printed);
    ASSERT_TRUE(table);
    const auto outlined = [table](int row, int col) {
        const QTextTableCellFormat f = table->cellAt(row, col).format().toTableCellFormat();
        return f.leftBorder() > 0 && f.rightBorder() > 0 && f.topBorder() > 0 &&
               f.bottomBorder() > 0;
    };
    // Grid row 4 is the layout's first row; rows 1 to 3 are the frame's.
    EXPECT_TRUE(outlined(3, 0));
    EXPECT_TRUE(outlined(3, 1));
    EXPECT_FALSE(outlined(2, 0));
    const QTextCharFormat title = table->cellAt(0, 2).firstCursorPosition().charFormat();
    EXPECT_EQ(table->cellAt(0, 2).firstCursorPosition().block().text(), u"资产"_s);
    EXPECT_EQ(title.fontPointSize(), 24);
}

TEST_F(Statements, TheProfitStatementLeavesOutOtherAccountsTheClosingAndOtherPeriods)
{
    layout(u"利润表"_s, {{1, 1, u"营业收入"_s},
                         {1, 2, u"=-6001"_s},
                         {1, 3, u"=-6001"_s},
                         {2, 1, u"成本"_s},
                         {2, 2, u"=5001"_s},
                         {2, 3, u"=5001"_s},
                         {3, 2, u"=6001"_s},
                         {3, 3, u"=SUM(C1:C2)"_s}});
    post(10, u"6001"_s, 0, 1000, u"2026-03-10"_s);
    post(11, u"6001"_s, 0, 200, u"2026-01-15"_s);
    post(12, u"6001"_s, 0, 7, u"2025-12-31"_s);
    post(13, u"6001"_s, 1200, 0, u"2026-03-31"_s, 1);
    post(14, u"6001"_s, 0, 5, u"2026-04-01"_s);
    post(15, u"5001"_s, 40, 0, u"2026-03-10"_s);
    post(-99, u"6001"_s, 0, 3, u"2026-03-10"_s);
    auto *profit = ShellFixture::open<ledgerapp::FinancialStatementWindow>(u"FrmAProfit"_s);
    ASSERT_TRUE(profit);
    EXPECT_FALSE(profit->findChild<QWidget *>(u"Picture1"_s)->isVisible());
    EXPECT_EQ(compute(*profit, QDate(2026, 3, 1), QDate(2026, 3, 31)),
              QStringList({u"利润表||"_s, u"||会企02表"_s, u"编制单位:甲公司|2026-03|单位:人民币"_s,
                           u"营业收入|1000.00|1200.00"_s, u"成本|0.00|0.00"_s,
                           u"|-1000.00|1200.00"_s, u"编制人：|主管：|"_s}));
    EXPECT_EQ(profit->jobName(), u"利润表2026-03"_s);
    // A first date after the last: the period is empty, the year to date is not.
    EXPECT_EQ(compute(*profit, QDate(2026, 4, 1), QDate(2026, 3, 31)).at(3),
              u"营业收入|0.00|1200.00"_s);
}

// The entry's and the voucher's line grids open with the widths of their design; the columns
// without one keep the grid's default.
TEST_F(JournalWindows, TheLineGridsOpenWithTheirDesignedWidths)
{
    const double grid = qe::widgets::GridColumn{}.width;
    for (const auto &[form, memo] : {std::pair{u"FrmAOjdt"_s, 13.75}, {u"FrmAObtd"_s, 13.37}}) {
        open(form);
        const QList<double> designed = {memo, 15.75, 16.25, grid, 9.62, 9.87, 6,    5.37,
                                        grid, grid,  grid,  grid, 8.87, 8.75, 8.87, grid};
        QList<double> widths;
        for (int col = 1; col <= designed.size(); ++col)
            widths.append(window->grid().colWidth(col));
        EXPECT_EQ(widths, designed) << form.toStdString();
        close();
    }
}

// The 过帐 button and its click follow the approve right as the window read it when it opened:
// a right given or taken back on another workstation meanwhile changes neither.
TEST_F(JournalWindows, PostingFollowsTheApproveRightReadAtOpening)
{
    const struct Case {
        const char *name;
        int atOpening, meanwhile;
    } cases[] = {{"taken back meanwhile", 1, 0}, {"given meanwhile", 0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_obtd", "t_btd1", "t_ojdt", "t_jdt1"});
        qe::test::execute(u"insert into t_obtd (F_TransId, F_Number, F_RefDate) values "
                          "(1, 20260101001, '2026-01-01')"_s);
        qe::test::execute(u"insert into t_btd1 (F_TransId, F_No, F_Account, F_ContraAct, "
                          "F_Currency, F_Rate, F_FCDebit, F_Debit, F_FCCredit, F_Credit) values "
                          "(1, '1', '1001', '1001', 'RMB', 1, 10, 10, 0, 0), "
                          "(1, '2', '6001', '6001', 'RMB', 1, 0, 0, 10, 10)"_s);
        const auto approve = [](int right) {
            qe::test::execute(u"update T_SRight set F_ApprovedRight = %1 where F_ModuleID = "
                              "'Aap033'"_s.arg(right));
        };
        approve(c.atOpening);
        open(u"FrmAObtd"_s);
        approve(c.meanwhile);
        window->tree().selectNode(window->tree().findText(u"20260101001"_s));
        window->TreeviewClick();
        auto *post = window->findChild<QPushButton *>(u"cmdApp"_s);
        ASSERT_NE(post, nullptr);
        EXPECT_EQ(post->isEnabled(), c.atOpening == 1);
        messages.clear();
        post->click();
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(u"select count(*) from t_ojdt"_s), c.atOpening == 1 ? u"1"_s : u"0"_s);
        close();
    }
}

// Another workstation stores a document under the id Add proposed while this save looks at the
// posting date's numbers (held there by a third): the save has taken its id under the lock of
// its own transaction, so it stores the document under that id, and the other one's insert
// waits for it and is refused. When the server undoes the save's first run (the retried test
// run), the other's insert gets through meanwhile, and the run made again takes the next id
// with its message.
TEST_F(JournalWindows, AnIdIsTakenUnderTheLockOfTheSave)
{
    // In the retried run the first run of the save is undone, and the other workstation's id
    // gets in before the second run or after it, as the server schedules the two; either way
    // the save stores one document under a free id, and names it when it moved on.
    const bool firstRunUndone = !qEnvironmentVariableIsEmpty("QE_TEST_FAIL_FIRST_RUNS");
    for (const JournalTables &c : journalTables().mid(0, 2)) {
        SCOPED_TRACE(c.form.toStdString());
        qe::test::clearTables({"t_obtd", "t_btd1", "t_ojdt", "t_jdt1"});
        qe::test::execute(u"insert into %1 (F_TransId, F_Number, F_RefDate) values "
                          "(1, 1, curdate()), (3, 99999999999, '2020-01-01')"_s.arg(c.headers));
        open(c.form);
        click(Command::Add);
        ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"4"_s);
        typeLine(u"1001"_s, u"5"_s, {});
        typeLine(u"6001"_s, {}, u"5"_s);
        const qint64 self = qe::test::threadConnectionId();
        bool otherStored = true;
        std::thread other([&] {
            qe::test::OtherWorkstation w;
            EXPECT_TRUE(w.waitUntilRunning(self, u"lower(info) like '%max(f_number)%'"_s));
            otherStored = w.run(u"insert into %1 (F_TransId, F_Number, F_RefDate) values "
                                "(4, 20200101001, '2020-01-01')"_s.arg(c.headers));
        });
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        qe::test::whileAnotherCommits(
            {u"select 1 from %1 where F_TransId = 1 for update"_s.arg(c.headers)},
            [&] { click(Command::Save); });
        other.join();
        if (!firstRunUndone)
            EXPECT_FALSE(otherStored);
        const QString id = otherStored ? u"5"_s : u"4"_s;
        QStringList told = {u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s};
        if (otherStored)
            told.append(u"生成的交易号已存在，系统自动处理交易号为5"_s);
        EXPECT_EQ(messages.texts(), told);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(window->fieldText(u"txtTransId"_s), id);
        EXPECT_EQ(stored(u"select group_concat(F_TransId) from %1 where F_Tabler = 'U1'"_s.arg(
                      c.headers)),
                  id);
        EXPECT_EQ(stored(u"select group_concat(distinct F_TransId) from %1"_s.arg(c.lines)), id);
        close();
    }
}

} // namespace
