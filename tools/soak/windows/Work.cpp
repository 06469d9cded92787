#include "Desk.h"

#include "app/Program.h"
#include "app/frame/DocumentWindow.h"
#include "app/shell/MDIMain.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/warehouse/StockInLines.h"
#include "app/warehouse/frmWOut.h"
#include "controls/toolbar/BandBar.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/CellTyping.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <QThread>
#include <QTreeWidgetItem>

#include <map>
#include <set>
#include <vector>

namespace soak::desk {

namespace {

using A = Arrangement;
using frame::DocumentWindow;
using frame::WindowMode;
using toolbar::Command;

// Columns the clerk types into, as each window numbers them (the sales order's item, ordered
// quantity, price and delivery date are its first, seventh, ninth and eighteenth).
namespace cols {
constexpr int orderItem = 1, orderQty = 7, orderPrice = 9, orderDue = 18;
constexpr int inSource = stockapp::inCol::Source, inItem = stockapp::inCol::Item,
              inQty = stockapp::inCol::Qty;
constexpr int outBatch = stockapp::frmWOut::ProdNo, outQty = stockapp::frmWOut::OutQty;
} // namespace cols

struct Figures {
    std::map<QString, int> saved, refused, deleted, edited, checked;
    std::map<MessageKind, int> messages;
    // The number the sales order window said it took instead of the one it proposed, since
    // the save began.
    QString renumberedTo;
};

// The sales order window's word that another workstation stored its proposed number first.
const QString orderRenumbered = QStringLiteral("系统生成的订单号码已经存在，系统重新生成为");

// One clerk at the three windows, each opened once through the window registry in the main
// window, as the navigator opens them.
class Clerk {
public:
    Clerk(shell::MDIMain &main, Journal &journal, Figures &figures, quint32 seed)
        : m_main(main), m_journal(journal), m_figures(figures), m_rng(seed)
    {
    }

    // Sales orders are the quickest to save: each workstation process adds a few dozen at
    // most; as often it changes an order already stored. The rest of its documents are
    // stock-in and shipping notes. A day has 999 numbers of each kind: once this workstation
    // saved one late in the day's range, it adds no more of that kind and changes orders
    // instead, so that a run of minutes stays within the day.
    void oneDocument()
    {
        const quint32 pick = m_rng.bounded(20);
        const auto room = [this](const char *kind) {
            return !m_dayNearlyUsed.count(QString::fromLatin1(kind));
        };
        if (pick == 0 && m_ordersAdded < 30 && room("order"))
            return salesOrder();
        if (pick >= 2 && pick <= 8 && room("stockin"))
            return stockIn();
        if (pick >= 9 && room("ship"))
            return shippingNote();
        // A document it may not add any more: the clerk takes a moment before going on.
        if (pick != 1)
            QThread::msleep(100);
        return changeOrder();
    }

private:
    DocumentWindow *window(const QString &name)
    {
        DocumentWindow *&w = m_windows[name];
        if (!w)
            w = qobject_cast<DocumentWindow *>(m_main.openBesideNavigator(name));
        return w;
    }
    static bool click(DocumentWindow &w, Command c)
    {
        QAbstractButton *b = w.bar().button(c);
        if (!b || !b->isEnabled())
            return false;
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }
    // A window left in an edit (a refused or failed save) goes back to browsing.
    static void leaveEdit(DocumentWindow &w)
    {
        if (w.windowMode() != WindowMode::Viewing)
            click(w, Command::Null);
    }
    void type(DocumentWindow &w, int row, int col, const QString &text)
    {
        qe::widgets::keyIntoCell(w.grid(), row, col, text);
    }
    // Saves what the window holds, journalled with the lines as they stand at Save: begun
    // before the click, acknowledged when the window is back to browsing with no refusal.
    // Gives the number stored under, empty when the save was refused.
    QString save(DocumentWindow &w, const QString &kind, const QString &numberField,
                 const QList<int> &lineCols)
    {
        QStringList held;
        for (int row = 1; row <= w.grid().maxRows(); ++row) {
            QStringList cells;
            for (int col : lineCols) {
                const QString text = w.grid().text(row, col).trimmed();
                bool number = false;
                const double value = text.toDouble(&number);
                cells << (text.isEmpty() ? QStringLiteral("0")
                          : number       ? QString::number(value, 'g', 15)
                                         : text);
            }
            held << cells.join(QLatin1Char(':'));
        }
        const QString before = w.fieldText(numberField);
        const QStringList listedBefore = treeTexts(w);
        const QStringList begun{kind, before, held.join(QLatin1Char(','))};
        m_journal.begun(begun);
        const int lostBefore = m_figures.messages[MessageKind::Connection];
        m_figures.renumberedTo.clear();
        if (!click(w, Command::Save)) {
            m_journal.result(begun, 0);
            leaveEdit(w);
            return {};
        }
        // The number the window stored under. The shipping note window shows the note it
        // stored (it may have taken the next number when another workstation stored the
        // shown one first). The stock-in window keeps the node chosen before Add and lists
        // the new note's node beside it: its note is stored under that node's number. The
        // sales order window shows the newest order, perhaps another workstation's: its
        // order is stored under the number it held, or the one its message named instead.
        QString after;
        if (kind == QStringLiteral("order"))
            after = m_figures.renumberedTo.isEmpty() ? before : m_figures.renumberedTo;
        else if (kind == QStringLiteral("stockin"))
            after = newlyListed(w, listedBefore);
        else
            after = w.fieldText(numberField);
        if (w.windowMode() == WindowMode::Viewing && after.isEmpty() &&
            kind == QStringLiteral("stockin")) {
            // Stored under a number the tree listed already (another workstation's note,
            // deleted meanwhile, whose number this one took again): which number it took is
            // not to be seen, so its end is unknown.
            m_journal.result(begun, 2);
            return {};
        }
        if (w.windowMode() == WindowMode::Viewing && !after.isEmpty()) {
            m_journal.acknowledged({kind, after, held.join(QLatin1Char(','))});
            ++m_figures.saved[kind];
            if (after.toLongLong() % 1000 >= 900)
                m_dayNearlyUsed.insert(kind);
            return after;
        }
        // A save that failed as the server went away may have been stored or not (2); any
        // other was refused with nothing stored (0).
        const bool lost = m_figures.messages[MessageKind::Connection] != lostBefore;
        m_journal.result(begun, lost ? 2 : 0);
        ++m_figures.refused[kind];
        leaveEdit(w);
        return {};
    }
    // Every text the window's tree lists.
    static QStringList treeTexts(DocumentWindow &w)
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(&w.tree()); *it; ++it)
            texts << (*it)->text(0);
        return texts;
    }
    // The note node the last save added to the tree, empty when it added none.
    static QString newlyListed(DocumentWindow &w, const QStringList &listedBefore)
    {
        for (const QString &text : treeTexts(w))
            if (!listedBefore.contains(text) && !text.endsWith(QStringLiteral("入库单")))
                return text;
        return {};
    }
    // Types a cell; a value the window refused (the cell emptied again) makes the clerk
    // cancel the document, as one who starts over.
    bool typed(DocumentWindow &w, int row, int col, const QString &text)
    {
        type(w, row, col, text);
        if (!w.grid().text(row, col).trimmed().isEmpty())
            return true;
        leaveEdit(w);
        return false;
    }
    // Now and then the clerk deletes the document just saved, while the window still shows
    // it: a change given up (a refused cell, a cancel) leaves the window on the newest
    // document, which may be another workstation's.
    void maybeDelete(DocumentWindow &w, const QString &kind, const QString &numberField,
                     const QString &saved)
    {
        if (w.windowMode() != WindowMode::Viewing || m_rng.bounded(4) != 0)
            return;
        if (saved.isEmpty() || w.fieldText(numberField) != saved)
            return;
        deleteShown(w, kind, numberField);
    }
    // Deletes the document the window shows, confirming the question: acknowledged when the
    // window no longer shows or lists it and no lost server came between. True when
    // acknowledged.
    bool deleteShown(DocumentWindow &w, const QString &kind, const QString &numberField)
    {
        const QString number = w.fieldText(numberField);
        const QStringList step{kind + QStringLiteral("-delete"), number};
        m_journal.begun(step);
        const int lostBefore = m_figures.messages[MessageKind::Connection];
        if (!click(w, Command::Delete)) {
            m_journal.result(step, 0);
            return false;
        }
        // Gone from the window's tree, rebuilt after the delete, or no longer shown. (A
        // window whose newest note went meanwhile, deleted at another workstation, keeps the
        // deleted one's fields, as a click on a note no longer stored does.)
        const bool lost = m_figures.messages[MessageKind::Connection] != lostBefore;
        const bool gone = w.fieldText(numberField) != number || !w.tree().findText(number);
        if (gone && !lost) {
            m_journal.acknowledged(step);
            ++m_figures.deleted[kind];
            return true;
        }
        m_journal.result(step, lost ? 2 : 0);
        if (!lost)
            ++m_figures.refused[step[0]];
        return false;
    }

    void salesOrder()
    {
        DocumentWindow *w = window(QStringLiteral("frmBOrder"));
        if (!w || !click(*w, Command::Add))
            return;
        const int c = 1 + int(m_rng.bounded(A::customers));
        w->setFieldText(QStringLiteral("txtCustNo"), A::customer(c));
        w->setFieldText(QStringLiteral("txtDueDate"),
                        QDate::currentDate().addDays(10).toString(Qt::ISODate));
        const int lines = 1 + int(m_rng.bounded(3));
        for (int row = 1; row <= lines; ++row) {
            QTest::mouseClick(w->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
            type(*w, row, cols::orderItem,
                 QStringLiteral("SK%1").arg((c + row) % A::items, 2, 10, QLatin1Char('0')));
            type(*w, row, cols::orderQty, QString::number(1 + m_rng.bounded(50)));
        }
        const QString number = saveOrder(*w);
        if (number.isEmpty())
            return;
        ++m_ordersAdded;
        m_orders.push_back(number);
        // Now and then the clerk picks the order just saved and checks it; the window then
        // refuses to change or delete it.
        if (m_rng.bounded(5) == 0 && showOrder(*w, number))
            checkShown(*w);
    }
    QString saveOrder(DocumentWindow &w)
    {
        return save(w, QStringLiteral("order"), QStringLiteral("txtOrderNo"),
                    {cols::orderItem, cols::orderQty, cols::orderPrice});
    }
    // Clicks 审核 on the shown order and confirms; acknowledged when the window shows the
    // checker and no lost server came between.
    void checkShown(DocumentWindow &w)
    {
        const QStringList step{QStringLiteral("order-check"),
                               w.fieldText(QStringLiteral("txtOrderNo"))};
        m_journal.begun(step);
        const int lostBefore = m_figures.messages[MessageKind::Connection];
        auto *checker = w.findChild<QAbstractButton *>(QStringLiteral("cmdChecker"));
        if (!checker || !checker->isEnabled())
            return m_journal.result(step, 0);
        QTest::mouseClick(checker, Qt::LeftButton);
        if (!w.checkerName().isEmpty() &&
            m_figures.messages[MessageKind::Connection] == lostBefore) {
            m_journal.acknowledged(step);
            ++m_figures.checked[QStringLiteral("order")];
            m_checked.insert(step[1]);
        } else {
            m_journal.result(step, 2);
        }
    }
    // Shows an order as a clerk picks it in the window's tree. False when the tree doesn't list
    // it (deleted meanwhile) or the window doesn't show it.
    bool showOrder(DocumentWindow &w, const QString &number)
    {
        leaveEdit(w);
        QTreeWidgetItem *node = w.tree().findText(number);
        if (!node)
            return false;
        w.tree().selectNode(node);
        const QRect at = w.tree().visualItemRect(node);
        QTest::mouseClick(w.tree().viewport(), Qt::LeftButton, {}, at.center());
        return w.fieldText(QStringLiteral("txtOrderNo")) == number &&
               w.windowMode() == WindowMode::Viewing;
    }
    // The lines of the shown order as the journal holds them, row by row.
    QStringList orderLines(DocumentWindow &w)
    {
        QStringList held;
        for (int row = 1; row <= w.grid().maxRows(); ++row) {
            QStringList cells;
            for (int col : {cols::orderItem, cols::orderQty, cols::orderPrice}) {
                const QString text = w.grid().text(row, col).trimmed();
                bool number = false;
                const double value = text.toDouble(&number);
                cells << (number ? QString::number(value, 'g', 15) : text);
            }
            held << cells.join(QLatin1Char(':'));
        }
        return held;
    }

    // The clerk takes up one of the orders this workstation saved (now and then one of the
    // orders sent to review, which the window refuses to change) and modifies it (a line's
    // quantity or price, or a line more), removes one of its lines, deletes it, or checks it.
    void changeOrder()
    {
        DocumentWindow *w = window(QStringLiteral("frmBOrder"));
        if (!w)
            return;
        const bool reviewed = m_orders.empty() || m_rng.bounded(6) == 0;
        std::size_t mine = reviewed ? 0 : m_rng.bounded(quint32(m_orders.size()));
        // The clerk knows the orders it checked; it tries one of them now and then only.
        for (std::size_t n = 0; !reviewed && n < m_orders.size() &&
                                m_checked.count(m_orders[mine]) && m_rng.bounded(10) != 0;
             ++n)
            mine = (mine + 1) % m_orders.size();
        const QString number =
            reviewed ? QString::number(A::salesOrder(1 + int(m_rng.bounded(A::customers))))
                     : m_orders[mine];
        if (!showOrder(*w, number)) {
            if (!reviewed && !w->tree().findText(number))
                m_orders.erase(m_orders.begin() + std::ptrdiff_t(mine));
            return;
        }
        switch (m_rng.bounded(8)) {
        case 0:
            if (w->checkerName().isEmpty())
                checkShown(*w);
            return;
        case 1:
            if (deleteShown(*w, QStringLiteral("order"), QStringLiteral("txtOrderNo")) && !reviewed)
                m_orders.erase(m_orders.begin() + std::ptrdiff_t(mine));
            return;
        case 2:
            return removeOrderLine(*w, number);
        default:
            return modifyOrder(*w, number);
        }
    }

    void modifyOrder(DocumentWindow &w, const QString &number)
    {
        const QStringList step{QStringLiteral("order-modify"), number};
        if (!click(w, Command::Update) || w.windowMode() != WindowMode::Modifying) {
            m_journal.result(step, 0);
            ++m_figures.refused[step[0]];
            return;
        }
        qe::widgets::Grid &g = w.grid();
        const int rows = g.maxRows();
        const int row = 1 + int(m_rng.bounded(quint32(std::max(rows, 1))));
        switch (rows == 0 ? 2 : m_rng.bounded(3)) {
        case 0:
            if (!typed(w, row, cols::orderQty, QString::number(1 + m_rng.bounded(50))))
                return;
            break;
        case 1:
            if (!typed(w, row, cols::orderPrice, QString::number(50 + m_rng.bounded(100))))
                return;
            break;
        default: {
            // A line more: of an item the order doesn't hold yet, or now and then of one it
            // holds, for a later delivery.
            QStringList held;
            for (int r = 1; r <= rows; ++r)
                held << g.text(r, cols::orderItem).trimmed();
            const bool again = rows > 0 && m_rng.bounded(3) == 0;
            QString item = again ? held[int(m_rng.bounded(quint32(rows)))] : QString();
            for (quint32 k = m_rng.bounded(A::items), n = 0; !again && n < A::items;
                 ++n, k = (k + 1) % A::items)
                if (const QString i = QStringLiteral("SK%1").arg(k, 2, 10, QLatin1Char('0'));
                    !held.contains(i)) {
                    item = i;
                    break;
                }
            const QDate due = QDate::currentDate().addDays(11 + m_rng.bounded(300));
            for (int r = 1; r <= rows; ++r)
                if (held[r - 1] == item &&
                    QDate::fromString(g.text(r, cols::orderDue).trimmed(), Qt::ISODate) == due)
                    item.clear(); // that item is due that day already
            if (item.isEmpty())
                return leaveEdit(w);
            QTest::mouseClick(w.lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
            if (g.maxRows() != rows + 1 || !typed(w, rows + 1, cols::orderItem, item) ||
                (again && !typed(w, rows + 1, cols::orderDue, due.toString(Qt::ISODate))) ||
                !typed(w, rows + 1, cols::orderQty, QString::number(1 + m_rng.bounded(50))))
                return leaveEdit(w);
        }
        }
        if (!saveOrder(w).isEmpty())
            ++m_figures.edited[QStringLiteral("order")];
    }

    // While the order is browsed, the clerk clicks one of its lines and deletes it on the
    // toolbar; the rest of the order stays. An order of one line is deleted whole instead.
    void removeOrderLine(DocumentWindow &w, const QString &number)
    {
        qe::widgets::Grid &g = w.grid();
        const int rows = g.maxRows();
        if (rows < 2)
            return;
        const int row = 1 + int(m_rng.bounded(quint32(rows)));
        QStringList left = orderLines(w);
        left.removeAt(row - 1);
        const QModelIndex cell = g.model()->index(row - 1, cols::orderItem - 1);
        g.scrollTo(cell);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(cell).center());
        if (g.activeRow() != row)
            return;
        const QStringList step{QStringLiteral("order"), number, left.join(QLatin1Char(','))};
        m_journal.begun(step);
        const int lostBefore = m_figures.messages[MessageKind::Connection];
        if (!click(w, Command::Delete))
            return m_journal.result(step, 0);
        const bool lost = m_figures.messages[MessageKind::Connection] != lostBefore;
        if (!lost && w.fieldText(QStringLiteral("txtOrderNo")) == number && orderLines(w) == left) {
            m_journal.acknowledged(step);
            ++m_figures.edited[QStringLiteral("order")];
            return;
        }
        m_journal.result(step, lost ? 2 : 0);
        if (!lost)
            ++m_figures.refused[QStringLiteral("order-line")];
    }

    void stockIn()
    {
        DocumentWindow *w = window(QStringLiteral("frmWInStock"));
        if (!w || !click(*w, Command::Add))
            return;
        if (auto *kind = qobject_cast<QComboBox *>(w->field(QStringLiteral("cboInIType"))))
            kind->setCurrentIndex(2);
        w->setFieldText(QStringLiteral("txtDepartNo"), QStringLiteral("S1"));
        const int k = 1 + int(m_rng.bounded(Desk::purchaseOrders));
        QTest::mouseClick(w->lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
        if (!typed(*w, 1, cols::inSource, QString::number(Desk::purchaseOrder(k))) ||
            !typed(*w, 1, cols::inItem, Desk::purchasedItem(k)) ||
            !typed(*w, 1, cols::inQty, QString::number(1 + m_rng.bounded(40))))
            return;
        if (const QString saved = save(*w, QStringLiteral("stockin"), QStringLiteral("txtItemINo"),
                                       {cols::inSource, cols::inItem, cols::inQty});
            !saved.isEmpty()) {
            // The clerk opens the note just saved from its node.
            w->openDocument(saved);
            maybeDelete(*w, QStringLiteral("stockin"), QStringLiteral("txtItemINo"), saved);
        }
    }

    void shippingNote()
    {
        DocumentWindow *w = window(QStringLiteral("frmWOut"));
        if (!w || !click(*w, Command::Add))
            return;
        const int c = 1 + int(m_rng.bounded(A::customers));
        w->setFieldText(QStringLiteral("txtCustNo"), A::customer(c));
        const int lines = 1 + int(m_rng.bounded(2));
        for (int row = 1; row <= lines; ++row) {
            QTest::mouseClick(w->lineButton(QStringLiteral("cmdAddDetaile")), Qt::LeftButton);
            // Any batch line; line 1 orders little and runs out first.
            const int line = 1 + int(m_rng.bounded(Desk::shippedLines));
            if (!typed(*w, row, cols::outBatch, QString::number(A::batch(c, line))) ||
                !typed(*w, row, cols::outQty,
                       QString::number(1 + m_rng.bounded(line == 1 ? 12 : 30))))
                return;
        }
        const QString saved = save(*w, QStringLiteral("ship"), QStringLiteral("txtOutNo"),
                                   {cols::outBatch, cols::outQty});
        if (saved.isEmpty())
            return;
        // Now and then the clerk changes the first line's quantity and saves again.
        if (m_rng.bounded(4) == 0 && click(*w, Command::Update) && w->grid().maxRows() > 0) {
            if (typed(*w, 1, cols::outQty, QString::number(1 + m_rng.bounded(6))) &&
                !save(*w, QStringLiteral("ship"), QStringLiteral("txtOutNo"),
                      {cols::outBatch, cols::outQty})
                     .isEmpty())
                ++m_figures.edited[QStringLiteral("ship")];
        }
        maybeDelete(*w, QStringLiteral("ship"), QStringLiteral("txtOutNo"), saved);
    }

    shell::MDIMain &m_main;
    Journal &m_journal;
    Figures &m_figures;
    QRandomGenerator m_rng;
    std::map<QString, DocumentWindow *> m_windows;
    // The orders this workstation saved and has not deleted, and how many it added.
    std::vector<QString> m_orders;
    int m_ordersAdded = 0;
    // The orders it checked.
    std::set<QString> m_checked;
    // The kinds whose day numbers run out soon.
    std::set<QString> m_dayNearlyUsed;
};

QString counts(const std::map<QString, int> &m)
{
    QStringList out;
    for (const auto &[kind, n] : m)
        out << QStringLiteral("%1 %2").arg(n).arg(kind);
    return out.join(QStringLiteral(", "));
}

} // namespace

int work(const Options &o)
{
    o.folder.use();
    Journal journal(o.folder.journal(o.seed));
    Figures figures;
    // Once a document has met a lost server, what its window says next (a field the failed
    // look-up left empty, a number it could not propose) follows from that loss.
    bool outage = false;
    qe::ui::setMessageHandler([&](const qe::ui::Message &m) {
        MessageKind kind =
            m.buttons == qe::ui::Buttons::Ok ? classify(m.text) : MessageKind::Question;
        if (kind == MessageKind::Connection)
            outage = true;
        else if (outage && kind == MessageKind::Other)
            kind = MessageKind::Connection;
        journal.message(kind, m.text);
        ++figures.messages[kind];
        if (m.text.startsWith(orderRenumbered))
            figures.renumberedTo = m.text.mid(orderRenumbered.size()).trimmed();
        return qe::ui::firstAnswer(m.buttons);
    });
    program::registerClassesAndWindows(shell::WindowRegistry::instance());
    shell::Session &session = shell::Session::current();
    session.userId = QStringLiteral("U1");
    session.loginName = QStringLiteral("soak");
    session.userName = QStringLiteral("浸泡");
    shell::MDIMain main;
    main.show();
    Clerk clerk(main, journal, figures, quint32(o.seed));
    const QDeadlineTimer deadline(std::chrono::seconds(o.seconds));
    while (!deadline.hasExpired()) {
        const int lostBefore = figures.messages[MessageKind::Connection];
        outage = false;
        clerk.oneDocument();
        QApplication::processEvents();
        // After a lost server a clerk waits a moment before the next document.
        if (figures.messages[MessageKind::Connection] != lostBefore)
            QThread::msleep(200);
    }
    journal.end(o.seconds);
    QStringList shownKinds;
    for (const auto &[kind, n] : figures.messages)
        shownKinds << QStringLiteral("%1 %2").arg(n).arg(nameOf(kind));
    std::printf("window workstation %d: saved [%s], refused [%s], edited [%s], deleted [%s], "
                "checked [%s], messages [%s]\n",
                o.seed, qPrintable(counts(figures.saved)), qPrintable(counts(figures.refused)),
                qPrintable(counts(figures.edited)), qPrintable(counts(figures.deleted)),
                qPrintable(counts(figures.checked)),
                qPrintable(shownKinds.join(QStringLiteral(", "))));
    std::fflush(stdout);
    std::_Exit(0); // the windows' teardown would only cost the run time
}

} // namespace soak::desk
