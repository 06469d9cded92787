#include "app/frame/PickerWindow.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using frame::Pick;
using frame::PickTarget;
using qe::widgets::Grid;

namespace {

// What a caller holds of each kind of target, so that every case can show all of them.
struct Caller {
    Caller()
    {
        cells.setMaxCols(1);
        cells.setMaxRows(3);
        cells.setText(1, 1, QStringLiteral("A"));
        lines.setMaxCols(3);
        lines.setMaxRows(1);
        lines.setText(1, 1, QStringLiteral("B1"));
        lines.setText(1, 2, QStringLiteral("X"));
        QObject::connect(&box, &QLineEdit::textChanged, [this] { ++boxChanges; });
    }
    // The targets' contents: cell column, box (with its change count), tag, line grid rows,
    // shared values and the lines the caller was asked to set up.
    QString state() const
    {
        auto column = [](const Grid &g, int col) {
            QStringList texts;
            for (int row = 1; row <= g.maxRows(); ++row)
                texts << g.text(row, col);
            return texts.join(QLatin1Char('|'));
        };
        QStringList lineRows;
        for (int row = 1; row <= lines.maxRows(); ++row)
            lineRows << lines.text(row, 1) + QLatin1Char(':') + lines.text(row, 2);
        QStringList shared;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            shared << it.key() + QLatin1Char('=') + it.value().toString();
        return QStringLiteral("cells=%1 box=%2/%3 tag=%4 lines=%5 set-up=%6 values=%7")
            .arg(column(cells, 1), box.text())
            .arg(boxChanges)
            .arg(tag, lineRows.join(QLatin1Char(',')), setUp.join(QLatin1Char(',')),
                 shared.join(QLatin1Char(',')));
    }

    Grid cells;
    QLineEdit box;
    int boxChanges = 0;
    QString tag;
    Grid lines;
    QStringList setUp;
    QVariantMap values;
};

const QString untouched =
    QStringLiteral("cells=A|| box=/0 tag= lines=B1:X set-up= values=");

frame::PickedRow row(const char *key)
{
    return {QString::fromUtf8(key), {}, {}};
}

enum class Kind { Cell, CellRepeating, CellAtRow3, Box, Tag, Lines, Values };

PickTarget targetOf(Kind kind, Caller &c)
{
    switch (kind) {
    case Kind::Cell:
        return frame::GridCellTarget{&c.cells, 2, 1};
    case Kind::CellRepeating:
        return frame::GridCellTarget{&c.cells, 2, 1, true};
    case Kind::CellAtRow3:
        return frame::GridCellTarget{&c.cells, 3, 1};
    case Kind::Box:
        return frame::TextBoxTarget{&c.box};
    case Kind::Tag:
        return frame::TagTarget{&c.tag};
    case Kind::Lines:
        return frame::LineGridTarget{&c.lines, {1, 2}, [&c](int r) {
                                         c.setUp << QString::number(r);
                                     }};
    case Kind::Values:
        return frame::SharedValuesTarget{&c.values};
    }
    return {};
}

TEST(PickerWriteBack, EachTargetGetsWhatItsRulesSay)
{
    const frame::PickedRow line1{QStringLiteral("B1"), {{1, QStringLiteral("B1")},
                                                        {2, QStringLiteral("X")}}, {}};
    const frame::PickedRow line2{QStringLiteral("B2"), {{1, QStringLiteral("B2")},
                                                        {2, QStringLiteral("Y")}}, {}};
    const frame::PickedRow price{QStringLiteral("Q1"), {},
                                 {{QStringLiteral("PriceValue"), 12.5},
                                  {QStringLiteral("PriceCurrency"), QStringLiteral("USD")}}};
    struct Case {
        const char *name;
        Kind kind;
        Pick pick;
        QString expected;
    };
    const QList<Case> cases = {
        {"a new key goes to the target cell", Kind::Cell, {{row("C")}},
         QStringLiteral("cells=A|C| box=/0 tag= lines=B1:X set-up= values=")},
        {"a key the column holds is not written again", Kind::Cell, {{row("A")}}, untouched},
        {"a caller that allows repeats gets it again", Kind::CellRepeating, {{row("A")}},
         QStringLiteral("cells=A|A| box=/0 tag= lines=B1:X set-up= values=")},
        {"ticked keys fill down, skipping held ones", Kind::Cell,
         {{row("C"), row("A"), row("D")}, true},
         QStringLiteral("cells=A|C|D box=/0 tag= lines=B1:X set-up= values=")},
        {"ticked keys past the grid's end grow it by one row each", Kind::CellAtRow3,
         {{row("C"), row("A"), row("D")}, true},
         QStringLiteral("cells=A||C|D box=/0 tag= lines=B1:X set-up= values=")},
        {"a ticked key the column holds is skipped even where repeats are allowed",
         Kind::CellRepeating, {{row("A")}, true}, untouched},
        {"the text box takes the key and its change handling runs", Kind::Box, {{row("C001")}},
         QStringLiteral("cells=A|| box=C001/1 tag= lines=B1:X set-up= values=")},
        {"the caller's tag takes the key", Kind::Tag, {{row("K1")}},
         QStringLiteral("cells=A|| box=/0 tag=K1 lines=B1:X set-up= values=")},
        {"new lines are appended and set up; a line already there is skipped", Kind::Lines,
         {{line1, line2}},
         QStringLiteral("cells=A|| box=/0 tag= lines=B1:X,B2:Y set-up=2 values=")},
        {"shared values are written by name", Kind::Values, {{price}},
         QStringLiteral("cells=A|| box=/0 tag= lines=B1:X set-up= "
                        "values=PriceCurrency=USD,PriceValue=12.5")},
    };
    for (const Case &c : cases) {
        Caller caller;
        frame::writeBack(targetOf(c.kind, caller), c.pick);
        EXPECT_EQ(caller.state(), c.expected) << c.name;
    }
    // An empty pick writes into no kind of target.
    for (Kind kind : {Kind::Cell, Kind::Box, Kind::Tag, Kind::Lines, Kind::Values}) {
        Caller caller;
        frame::writeBack(targetOf(kind, caller), Pick{});
        EXPECT_EQ(caller.state(), untouched) << int(kind);
    }
}

// A picker listing one row, whose choice carries a key, a line and a shared value.
class OneRowPicker : public frame::PickerWindow {
public:
    OneRowPicker()
        : PickerWindow(QStringLiteral("frmTestPicker"), QStringLiteral("picker"),
                       QStringLiteral("gridTest"), {{QStringLiteral("key")}})
    {
    }
    void cancelNow() { cancel(); }

protected:
    void Form_Load() override
    {
        fillList(1, [this](int r) { list().setText(r, 1, QStringLiteral("C")); });
    }
    Pick chosenRow() const override
    {
        return {{{list().text(list().activeRow(), 1),
                  {{1, QStringLiteral("B9")}, {2, QStringLiteral("Z")}},
                  {{QStringLiteral("PriceRate"), 7}}}}};
    }
};

TEST(PickerWriteBack, CancelWritesNothingAndADoubleClickedRowIsWrittenBack)
{
    qe::test::MessageRecorder messages;
    for (Kind kind : {Kind::Cell, Kind::Box, Kind::Tag, Kind::Lines, Kind::Values}) {
        Caller caller;
        QPointer<OneRowPicker> picker = new OneRowPicker;
        ASSERT_TRUE(picker->open()) << "a picker outside the catalogue has no run right";
        picker->setTarget(targetOf(kind, caller));
        picker->show();
        picker->cancelNow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(picker.isNull()) << int(kind);
        EXPECT_EQ(caller.state(), untouched) << int(kind);
    }
    Caller caller;
    QPointer<OneRowPicker> picker = new OneRowPicker;
    ASSERT_TRUE(picker->open());
    picker->setTarget(targetOf(Kind::Lines, caller));
    // The modal showing returns once the double-click has written the row and closed it.
    QTimer::singleShot(0, picker, [picker] {
        Grid &list = picker->list();
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                           list.visualRect(list.model()->index(0, 0)).center());
    });
    picker->showModal();
    EXPECT_TRUE(picker.isNull());
    EXPECT_EQ(caller.state(),
              QStringLiteral("cells=A|| box=/0 tag= lines=B1:X,B9:Z set-up=2 values="));
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
