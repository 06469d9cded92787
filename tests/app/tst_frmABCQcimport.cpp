#include "app/capture/frmABCQcimport.h"
#include "app/shell/Session.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using captureapp::frmABCQcimport;

namespace {

// The QC capture window over two products whose component lists were captured, and two
// defect codes.
class QcCapture : public qe::test::WindowTest<frmABCQcimport> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables(
            {"t_BcQc", "t_BcQc1", "t_BcQc2", "t_BcOitm", "t_bcprint", "T_QBadCode", "T_SRight"});
        for (const char *sql :
             {"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, "
              "F_Quantity) values (501, 0, 'P-001', 'FG1', 1), (502, 0, 'P-002', 'FG1', 1)",
              "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_IntrSerial, "
              "F_ItemCode, F_Quantity, F_Direction) values (20240301001, 1, 501, 1, 'P-001', "
              "'FG1', 1, 0), (20240301001, 2, 502, 2, 'P-002', 'FG1', 1, 1)",
              "insert into T_QBadCode (F_BadNo, F_BadName) values ('B01', '划伤'), "
              "('B02', '缺件')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_ApprovedRight) "
              "values ('U1', 'Aap066', 1, 1)"})
            qe::test::execute(QString::fromUtf8(sql));
        shell::Session::current().userId = QStringLiteral("U1");
        open();
    }
    QString scan(const QString &code)
    {
        window->messagePanel().hide();
        window->scanBox().setFocus();
        window->scanBox().setText(code);
        QTest::keyClick(&window->scanBox(), Qt::Key_Return);
        return window->messagePanel().isVisible() ? window->messageText().text() : QString();
    }
    static QString rows(const char *sql)
    {
        return qe::test::scalar(QString::fromUtf8(sql)).toString();
    }
};

TEST_F(QcCapture, ScannedSerialsAndDefectsFailTheirSerialEverywhere)
{
    struct Step {
        const char *code;
        const char *panel;
    };
    const Step steps[] = {
        {"B01", "产品组件\r\n没有生产"}, // a defect before any serial
        {"P-001", ""},
        {"B01", "NG"},
        {"B02", "NG"},
        {"P-001", "记录重复\r\n自动放弃"},
        {"P-002", "NG"}, // failed already in its component list
        {"XX", "产品组件\r\n没有生产"},
    };
    for (const Step &s : steps)
        EXPECT_EQ(scan(QString::fromUtf8(s.code)), QString::fromUtf8(s.panel)) << s.code;
    EXPECT_EQ(window->documentNumber().text().size(), 11);
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_SysSerial, F_Direction, "
                   "F_BaseEntry, F_BaseLinNum) order by F_No) from t_BcQc1"),
              QStringLiteral("1|501|1|frmABCQcimport|1,2|502|1|frmABCQcimport|2"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_Csxh, F_Bldm, F_Blxx, F_Sjsl, "
                   "F_Pjlx, F_Pjpd, F_Ysy) order by F_Csxh) from t_BcQc2"),
              QStringLiteral("1|1|B01|划伤|1|全检|NG|U1,1|2|B02|缺件|1|全检|NG|U1"));
    EXPECT_EQ(rows("select group_concat(F_Direction order by F_SysSerial) from t_bcprint"),
              QStringLiteral("1,0"));
    EXPECT_EQ(rows("select group_concat(F_Direction order by F_No) from t_BcOitm"),
              QStringLiteral("1,1"));
}

TEST_F(QcCapture, ADefectTypedIntoTheEmptyRowIsAddedAndAStoredOneCorrected)
{
    scan(QStringLiteral("P-001"));
    window->chkBC_Click(); // scanning ends, the grids take typing again
    auto &g = window->lowerGrid();
    ASSERT_EQ(g.maxRows(), 1) << "one empty row for a new defect";
    qe::test::typeIntoCell(g, 1, 2, QStringLiteral("B09"));
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("不良代码错误，请重新输入"),
                           QStringLiteral("你没有输入正确，请确认不良代码已经维护")}));
    messages.clear();
    qe::test::typeIntoCell(g, 1, 2, QStringLiteral("B02"));
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 1) + g.text(1, 3), QStringLiteral("1缺件"));
    qe::test::typeIntoCell(g, 1, 4, QStringLiteral("来料不良"));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(rows("select concat_ws('|', F_Bldm, F_Blyy, F_Pjpd) from t_BcQc2"),
              QStringLiteral("B02|来料不良|NG"));
    EXPECT_EQ(rows("select F_Direction from t_BcQc1"), QStringLiteral("1"));
}

} // namespace
