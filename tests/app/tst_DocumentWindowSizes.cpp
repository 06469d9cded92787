#include "app/planning/frmPMrp.h"
#include "app/production/frmMMakePlan.h"
#include "app/production/frmMRepair.h"
#include "app/production/frmMScrap.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/ledger/JournalWindows.h"
#include "app/warehouse/frmWInStock.h"
#include "app/warehouse/frmWItem.h"
#include "app/warehouse/frmWItemChkOut.h"
#include "app/warehouse/frmWOut.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/ShellFixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// The tree and the frame of a document window keep their designed margins of the window's
// outer size as it is resized, in the main window, maximised too: the frame's right edge
// 100 twips inside the outer width, the tree's bottom 500 twips above the outer bottom, the
// tab strip, its grid and its line buttons as each window's figures say (15 twips to a pixel).
namespace {

using namespace Qt::StringLiterals;

class DocumentWindowSizes : public qe::test::ShellFixture {
public:
    template <class Window> frame::DocumentWindow *opened() { return open<Window>(); }
};

// A window's figures, in twips, and where its buttons stand.
struct Figures {
    const char *window;
    const char *addButton;
    std::function<frame::DocumentWindow *(DocumentWindowSizes &)> open;
    int gridNarrower;
    int frameBelowTree;
    int tabsBottom; // the strip's bottom (the buttons' below it) above the frame's bottom
    int gridAboveButtons; // the grid's bottom above the buttons, or the strip's bottom
    bool buttonsBelowTabs;
};

constexpr int px(int twips)
{
    return twips / 15;
}

// Stands the window's holder at a size, or maximised for an empty size, and lets the layouts
// settle.
void standAt(QMdiSubWindow &holder, const QSize &size)
{
    if (size.isValid()) {
        holder.showNormal();
        holder.resize(size);
    } else {
        holder.showMaximized();
    }
    QTest::qWait(100);
}

// Where a control stands in the window.
QRect placeIn(const QWidget &window, const QWidget &control)
{
    return {control.mapTo(&window, QPoint()), control.size()};
}

TEST_F(DocumentWindowSizes, TheTreeAndTheFrameKeepTheirMarginsOfTheOuterSize)
{
    logInAsAdministrator();
    const Figures windows[] = {
        {"frmWItem", "cmdAdd", [](auto &t) { return t.template opened<stockapp::frmWItem>(); }, 0,
         50, 0, 50, false},
        {"frmWOut", "cmdAddDetaile", [](auto &t) { return t.template opened<stockapp::frmWOut>(); },
         100, 100, 100, 50, false},
        {"frmWInStock", "cmdadditem",
         [](auto &t) { return t.template opened<stockapp::frmWInStock>(); }, 100, 100, 50, 100,
         true},
    };
    const QSize sizes[] = {{1000, 650}, {1400, 900}, {}}; // the last: maximised
    for (const Figures &f : windows) {
        SCOPED_TRACE(f.window);
        frame::DocumentWindow *window = f.open(*this);
        ASSERT_NE(window, nullptr);
        auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        ASSERT_NE(holder, nullptr);
        const auto *tabs = window->findChild<QTabWidget *>(u"SSTab1"_s);
        const auto *header = window->findChild<QWidget *>(u"frmFatherMain"_s);
        ASSERT_TRUE(tabs && header);
        const QWidget &tree = window->tree();
        const QWidget &page = *window->grid().parentWidget();
        const QWidget *add = window->lineButton(QString::fromLatin1(f.addButton));
        ASSERT_NE(add, nullptr);
        for (const QSize &size : sizes) {
            SCOPED_TRACE(size.isValid() ? size.width() : 0);
            standAt(*holder, size);
            const QSize outer = holder->size();
            // The frame's right edge, the tree's bottom.
            // (never past the window's own edge: a child window's borders are wider than that)
            EXPECT_EQ(header->geometry().right() + 1,
                      std::min(outer.width() - px(100), window->width()));
            EXPECT_EQ(tree.geometry().bottom() + 1, outer.height() - px(500));
            // The tab strip, 100 twips narrower than the frame; the frame as high as the tree
            // and the figure more.
            const QRect strip = placeIn(*window, *tabs);
            EXPECT_EQ(strip.width(), header->width() - px(100));
            const int frameBottom = header->y() + tree.height() + px(f.frameBelowTree);
            const QRect grid = placeIn(*window, window->grid());
            const QRect added = placeIn(*window, *add);
            // The grid from the strip's left edge, as wide as the figure leaves it and no
            // wider than the strip's page.
            EXPECT_EQ(grid.left(), placeIn(*window, page).left());
            EXPECT_EQ(grid.width(), std::min(strip.width() - px(f.gridNarrower), page.width()));
            if (f.buttonsBelowTabs) {
                EXPECT_EQ(added.bottom() + 1, frameBottom - px(f.tabsBottom));
                EXPECT_GT(added.top(), strip.bottom());
                // (the window's own tip may stand on the page under the grid)
                EXPECT_LE(grid.bottom() + 1, strip.bottom() + 1 - px(f.gridAboveButtons));
            } else {
                EXPECT_EQ(strip.bottom() + 1, frameBottom - px(f.tabsBottom));
                EXPECT_EQ(added.bottom() + 1, strip.bottom() + 1 - px(50));
                EXPECT_EQ(grid.bottom() + 1, added.top() - px(f.gridAboveButtons));
            }
        }
        // Made very small the window skips what it cannot give, and takes its margins again
        // at its former size.
        holder->showNormal();
        holder->resize(1000, 650);
        QCoreApplication::processEvents();
        const QRect stripBefore = placeIn(*window, *tabs), treeBefore = tree.geometry();
        holder->resize(60, 40);
        QCoreApplication::processEvents();
        holder->resize(1000, 650);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(placeIn(*window, *tabs), stripBefore);
        EXPECT_EQ(tree.geometry(), treeBefore);
        holder->close();
        QCoreApplication::processEvents();
    }
}

// The manufacturing notice's frame follows the window rather than its tree: tree and frame both
// end 500 twips above the outer bottom, the frame 100 inside the outer width, the tab strip
// filling it; on each of the three pages the grid is 50 twips narrower than the strip and as
// high as the material grid, which ends where the buttons begin, 50 twips above the strip's
// bottom.
TEST_F(DocumentWindowSizes, TheNoticeWindowsFrameFollowsTheWindow)
{
    logInAsAdministrator();
    frame::DocumentWindow *window = opened<prodapp::frmMMakePlan>();
    ASSERT_NE(window, nullptr);
    auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    auto *tabs = window->findChild<QTabWidget *>(u"sstMMakePlan"_s);
    const auto *header = window->findChild<QWidget *>(u"frmFatherMain"_s);
    ASSERT_TRUE(holder && tabs && header);
    const QWidget *add = window->lineButton(u"cmdAdd"_s);
    const auto *specRefresh = window->findChild<QWidget *>(u"cmdRefresh2"_s);
    ASSERT_TRUE(add && specRefresh);
    // (sizes that hold the header with the lines and their buttons under it)
    const QSize sizes[] = {{1300, 850}, {1500, 1000}, {}}; // the last: maximised
    for (const QSize &size : sizes) {
        SCOPED_TRACE(size.isValid() ? size.width() : 0);
        standAt(*holder, size);
        const QSize outer = holder->size();
        EXPECT_EQ(window->tree().geometry().bottom() + 1, outer.height() - px(500));
        EXPECT_EQ(header->geometry().right() + 1,
                  std::min(outer.width() - px(100), window->width()));
        const QRect strip = placeIn(*window, *tabs);
        EXPECT_EQ(strip.width(), header->width());
        EXPECT_EQ(strip.bottom() + 1, outer.height() - px(500));
        tabs->setCurrentIndex(0);
        QTest::qWait(50);
        const QRect materials = placeIn(*window, window->grid());
        const QRect added = placeIn(*window, *add);
        EXPECT_EQ(added.bottom() + 1, strip.bottom() + 1 - px(50));
        EXPECT_EQ(materials.bottom() + 1, added.top());
        // (no wider than its page inside the strip's border)
        EXPECT_EQ(materials.width(),
                  std::min(strip.width() - px(50), window->grid().parentWidget()->width()));
        for (int page = 1; page < tabs->count(); ++page) {
            SCOPED_TRACE(page);
            tabs->setCurrentIndex(page);
            QTest::qWait(50);
            const auto *grid = qobject_cast<const QWidget *>(
                tabs->widget(page)->findChild<qe::widgets::Grid *>());
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(placeIn(*window, *grid), materials);
            if (page == 1)
                EXPECT_EQ(placeIn(*window, *specRefresh).top(), added.top());
        }
    }
    holder->close();
    QCoreApplication::processEvents();
}

// A window that keeps its designed size: as it grows, in the main window and maximised, its
// tree, its header, its lines and their buttons keep the size and the place they opened with.
TEST_F(DocumentWindowSizes, AWindowOfItsDesignedSizeKeepsItsControlsAsItGrows)
{
    logInAsAdministrator();
    // Room for the designed size, and for more.
    main->resize(1800, 1200);
    const struct {
        const char *window;
        const char *addButton;
        std::function<frame::DocumentWindow *(DocumentWindowSizes &)> open;
    } windows[] = {
        {"frmMScrap", "cmdAdd", [](auto &t) { return t.template opened<prodapp::frmMScrap>(); }},
        {"frmMRepair", "cmdAddDetail",
         [](auto &t) { return t.template opened<prodapp::frmMRepair>(); }},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.window);
        frame::DocumentWindow *window = w.open(*this);
        ASSERT_NE(window, nullptr);
        auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        ASSERT_NE(holder, nullptr);
        const auto *header = window->findChild<QWidget *>(u"frmFatherMain"_s);
        const QWidget *add = window->lineButton(QString::fromLatin1(w.addButton));
        ASSERT_TRUE(header && add);
        const auto places = [&] {
            return QList<QRect>{placeIn(*window, window->tree()), placeIn(*window, *header),
                                placeIn(*window, window->grid()), placeIn(*window, *add)};
        };
        QTest::qWait(100);
        const QSize opened = holder->size();
        const QList<QRect> designed = places();
        for (const QSize &size : {opened + QSize(400, 250), opened + QSize(30, 0), QSize()}) {
            SCOPED_TRACE(size.isValid() ? size.width() : 0);
            standAt(*holder, size);
            ASSERT_GT(holder->width(), opened.width());
            EXPECT_EQ(places(), designed);
        }
        holder->close();
        QCoreApplication::processEvents();
    }
}

// The product return's tree and the caption strip above it keep their designed width and the
// strip its height (2535 and 585 twips) as the window is resized.
TEST_F(DocumentWindowSizes, TheProductReturnsTreeAndCaptionStripKeepTheirDesignedSize)
{
    logInAsAdministrator();
    frame::DocumentWindow *window = opened<stockapp::frmWItemChkOut>();
    ASSERT_NE(window, nullptr);
    auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(holder, nullptr);
    const auto *heading = window->findChild<QWidget *>(u"cmdMain"_s);
    ASSERT_NE(heading, nullptr);
    for (const QSize &size : {QSize(900, 600), QSize(1300, 800)}) {
        holder->resize(size);
        QTest::qWait(50);
        EXPECT_EQ(window->tree().width(), px(2535)) << size.width();
        EXPECT_EQ(heading->size(), QSize(px(2535), px(585))) << size.width();
    }
    holder->close();
    QCoreApplication::processEvents();
}

// A voucher-shaped window (journal entries, vouchers, expense claims) keeps no frame of its
// own around the lines: they end 100 twips inside the outer width, the tree 500 twips above
// the outer bottom, and the row under the lines (the line buttons, the sign-off) ends level
// with the tree, the lines taking what the window grows by.
TEST_F(DocumentWindowSizes, AVouchersLinesAndTheRowUnderThemEndWithTheTree)
{
    logInAsAdministrator();
    ledgerapp::registerWindows(shell::WindowRegistry::instance());
    const QSize sizes[] = {{1000, 650}, {1400, 900}, {}}; // the last: maximised
    const struct {
        const char *window, *lines, *lastRow;
    } windows[] = {{"FrmAOjdt", "grdJdt1", "cmdAddDetail"},
                   {"FrmAObtd", "grdBtd1", "cmdAddDetail"},
                   {"FrmAojwo", "grdJwo1", "CmdChk"}};
    for (const auto &w : windows) {
        SCOPED_TRACE(w.window);
        auto *window =
            qobject_cast<frame::DocumentWindow *>(open<QWidget>(QString::fromLatin1(w.window)));
        ASSERT_NE(window, nullptr);
        auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        const auto *lines = window->findChild<QWidget *>(QString::fromLatin1(w.lines));
        const auto *row = window->findChild<QWidget *>(QString::fromLatin1(w.lastRow));
        ASSERT_TRUE(holder && lines && row);
        const QWidget &tree = window->tree();
        QSize before;
        int linesHeight = 0;
        for (const QSize &size : sizes) {
            SCOPED_TRACE(size.isValid() ? size.width() : 0);
            standAt(*holder, size);
            const QSize outer = holder->size();
            const QRect block = placeIn(*window, *lines);
            EXPECT_EQ(block.right() + 1, std::min(outer.width() - px(100), window->width()));
            EXPECT_EQ(tree.geometry().bottom() + 1, outer.height() - px(500));
            EXPECT_EQ(placeIn(*window, *row).bottom(), tree.geometry().bottom());
            EXPECT_LT(block.bottom(), placeIn(*window, *row).top());
            if (before.isValid()) {
                EXPECT_EQ(block.height() - linesHeight, outer.height() - before.height());
            }
            before = outer;
            linesHeight = block.height();
        }
        holder->close();
        QCoreApplication::processEvents();
    }
}

// The material plan keeps its designed margins by hand: the frame beside the tree ends 100
// twips inside the outer width and is as high as the tree, which ends 500 twips above the outer
// bottom; the lines' tab is 100 twips narrower than the frame and ends 50 twips above its
// bottom, the lines filling it from its left edge under its strip.
TEST_F(DocumentWindowSizes, TheMaterialPlanKeepsItsFrameAndTabInsideTheWindow)
{
    logInAsAdministrator();
    auto *window = open<planapp::frmPMrp>();
    ASSERT_NE(window, nullptr);
    auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    const auto *frame = window->findChild<QWidget *>(u"frmFatherMain"_s);
    const auto *tabs = window->findChild<QTabWidget *>(u"SSTab1"_s);
    ASSERT_TRUE(holder && frame && tabs);
    const QWidget &tree = window->tvwPMrp();
    const QWidget &grid = window->gridPMrp();
    const QSize sizes[] = {{1000, 650}, {1400, 900}, {}}; // the last: maximised
    for (const QSize &size : sizes) {
        SCOPED_TRACE(size.isValid() ? size.width() : 0);
        standAt(*holder, size);
        const QSize outer = holder->size();
        const QRect framed = placeIn(*window, *frame);
        const QRect strip = placeIn(*window, *tabs);
        const QRect lines = placeIn(*window, grid);
        EXPECT_EQ(framed.right() + 1, std::min(outer.width() - px(100), window->width()));
        EXPECT_EQ(tree.geometry().bottom() + 1, outer.height() - px(500));
        EXPECT_EQ(framed.height(), tree.height());
        EXPECT_EQ(strip.width(), framed.width() - px(100));
        EXPECT_EQ(strip.bottom() + 1, framed.bottom() + 1 - px(50));
        EXPECT_EQ(lines.left(), strip.left());
        EXPECT_EQ(lines.width(), framed.width() - px(100));
        EXPECT_EQ(lines.bottom(), strip.bottom());
        EXPECT_GT(lines.top(), strip.top());
    }
    holder->close();
    QCoreApplication::processEvents();
}

} // namespace
