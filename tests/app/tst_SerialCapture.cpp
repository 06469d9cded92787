#include "app/warehouse/SerialCapture.h"
#include "platform/widgets/Grid.h"
#include "records/suite/SuiteSerialRecords.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using namespace Qt::StringLiterals;

namespace {

enum Col : int { Item = 1, Qty, Spare, Place };

// The serial capture of a document whose lines hold an item, a quantity, a spare and the name
// of a place, as the clerk types them; item B1 is kept by batch.
class SerialCaptureLines : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        qe::test::clearTables({"T_EItem", "T_WPlace"});
        execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_ItemBtch) values ('B1', '胶水', 2)"_s);
        execute(u"insert into T_WPlace values ('P1', 'Bay-A')"_s);
        lines.setMaxCols(Place);
        lines.setMaxRows(1);
        lines.setText(1, Item, u"B1"_s);
    }
    static suite::clsIbt1 pick(double quantity, const QString &place)
    {
        suite::clsIbt1 p;
        p.BaseNum = u"7"_s;
        p.BaseLinNum = 1;
        p.ItemCode = u"B1"_s;
        p.WhsCode = u"P1"_s;
        p.WhsName = place;
        p.Quantity = quantity;
        return p;
    }
    qe::widgets::Grid lines;
    stockapp::SerialCapture<suite::clsIbt1> capture{lines, {.windowName = u"frmTest"_s,
                                                            .itemColumn = Item,
                                                            .itemPresentColumn = Item,
                                                            .quantityColumn = Qty,
                                                            .spareColumn = Spare,
                                                            .warehouseColumn = Place}};
};

// A line needs picks adding up to its quantity plus its spare, summed as numbers; its place is
// the one the place master names, whatever letters the clerk typed it in, in the picker's
// demand and in the picks checked against the line; the pickers store the name trimmed, so a
// master's name with blanks around still matches its picks.
TEST_F(SerialCaptureLines, PicksAddUpToTheLinesQuantityAtThePlaceAsTheMasterNamesIt)
{
    const struct {
        const char *what;
        const char16_t *qty, *spare, *typedPlace, *masterName;
        QList<double> picked;
        bool fits;
    } cases[] = {
        {"tenths summed as numbers", u"0.1", u"0.2", u"Bay-A", u"Bay-A", {0.1, 0.2}, true},
        {"less than quantity and spare", u"0.1", u"0.2", u"Bay-A", u"Bay-A", {0.1, 0.1}, false},
        {"place typed in other letters", u"2", u"", u"bay-a", u"Bay-A", {2}, true},
        {"master's name with blanks around", u"2", u"", u"Bay-A", u"Bay-A  ", {2}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        execute(u"update T_WPlace set F_PlaceName = '%1'"_s.arg(QString::fromUtf16(c.masterName)));
        lines.setText(1, Qty, QString::fromUtf16(c.qty));
        lines.setText(1, Spare, QString::fromUtf16(c.spare));
        lines.setText(1, Place, QString::fromUtf16(c.typedPlace));
        const auto demand = capture.demand({.status = 1}, u"7"_s);
        ASSERT_TRUE(demand && demand->size() == 1);
        EXPECT_EQ(demand->first().whsName.trimmed(), u"Bay-A"_s);
        capture.clear();
        for (double quantity : c.picked)
            capture.picks().append(pick(quantity, demand->first().whsName.trimmed()));
        messages.clear();
        EXPECT_EQ(capture.checkPicks(u"7"_s), c.fits);
        EXPECT_EQ(capture.picks().size(), c.picked.size());
    }
}

} // namespace
