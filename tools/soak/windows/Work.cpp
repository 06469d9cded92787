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

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <map>

namespace soak::desk {

namespace {

using A = Arrangement;
using frame::DocumentWindow;
using frame::WindowMode;
using toolbar::Command;

// Columns the clerk types into, as each window numbers them (the sales order's item and
// ordered quantity are its first and seventh).
namespace cols {
constexpr int orderItem = 1, orderQty = 7;
constexpr int inSource = stockapp::inCol::Source, inItem = stockapp::inCol::Item,
              inQty = stockapp::inCol::Qty;
constexpr int outBatch = stockapp::frmWOut::ProdNo, outQty = stockapp::frmWOut::OutQty;
} // namespace cols

struct Figures {
    std::map<QString, int> saved, refused, deleted, edited;
    std::map<MessageKind, int> messages;
};

// One clerk at the three windows, each opened once through the window registry in the main
// window, as the navigator opens them.
class Clerk {
public:
    Clerk(shell::MDIMain &main, Journal &journal, Figures &figures, quint32 seed)
        : m_main(main), m_journal(journal), m_figures(figures), m_rng(seed)
    {
    }

    // Sales orders are the quickest to save: each workstation process saves a few dozen at
    // most, so a run of minutes stays within the 999 numbers a day has; the rest of its
    // documents are stock-in and shipping notes.
    void oneDocument()
    {
        const quint32 pick = m_rng.bounded(20);
        if (pick == 0 && m_figures.saved[QStringLiteral("order")] < 30)
            return salesOrder();
        if (pick <= 7)
            return stockIn();
        return shippingNote();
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
    // before the click, acknowledged when the window shows the document stored.
    bool save(DocumentWindow &w, const QString &kind, const QString &numberField,
              const QList<int> &lineCols)
    {
        QStringList held;
        for (int row = 1; row <= w.grid().maxRows(); ++row) {
            QStringList cells;
            for (int col : lineCols) {
                const QString text = w.grid().text(row, col).trimmed();
                cells << (text.isEmpty() ? QStringLiteral("0") : text);
            }
            held << cells.join(QLatin1Char(':'));
        }
        const QString before = w.fieldText(numberField);
        const QStringList begun{kind, before, held.join(QLatin1Char(','))};
        m_journal.begun(begun);
        const int lostBefore = m_figures.messages[MessageKind::Connection];
        if (!click(w, Command::Save)) {
            m_journal.result(begun, 0);
            leaveEdit(w);
            return false;
        }
        // The number the window stored under: the one it shows once saved (it may have taken
        // the next one when another workstation stored the shown one first).
        const QString after = w.fieldText(numberField);
        if (w.windowMode() == WindowMode::Viewing && !after.isEmpty()) {
            m_journal.acknowledged({kind, after, held.join(QLatin1Char(','))});
            ++m_figures.saved[kind];
            return true;
        }
        // A save that failed as the server went away may have been stored or not (2); any
        // other was refused with nothing stored (0).
        const bool lost = m_figures.messages[MessageKind::Connection] != lostBefore;
        m_journal.result(begun, lost ? 2 : 0);
        ++m_figures.refused[kind];
        leaveEdit(w);
        return false;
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
    // Now and then the clerk deletes the document just saved.
    void maybeDelete(DocumentWindow &w, const QString &kind, const QString &numberField)
    {
        if (w.windowMode() != WindowMode::Viewing || m_rng.bounded(4) != 0)
            return;
        const QString number = w.fieldText(numberField);
        if (number.isEmpty())
            return;
        m_journal.begun({kind + QStringLiteral("-delete"), number});
        if (!click(w, Command::Delete))
            return;
        if (w.fieldText(numberField) != number) {
            m_journal.acknowledged({kind + QStringLiteral("-delete"), number});
            ++m_figures.deleted[kind];
        }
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
        save(*w, QStringLiteral("order"), QStringLiteral("txtOrderNo"),
             {cols::orderItem, cols::orderQty});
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
        if (save(*w, QStringLiteral("stockin"), QStringLiteral("txtItemINo"),
                 {cols::inSource, cols::inItem, cols::inQty}))
            maybeDelete(*w, QStringLiteral("stockin"), QStringLiteral("txtItemINo"));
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
        if (!save(*w, QStringLiteral("ship"), QStringLiteral("txtOutNo"),
                  {cols::outBatch, cols::outQty}))
            return;
        // Now and then the clerk changes the first line's quantity and saves again.
        if (m_rng.bounded(4) == 0 && click(*w, Command::Update) && w->grid().maxRows() > 0) {
            if (typed(*w, 1, cols::outQty, QString::number(1 + m_rng.bounded(6))) &&
                save(*w, QStringLiteral("ship"), QStringLiteral("txtOutNo"),
                     {cols::outBatch, cols::outQty}))
                ++m_figures.edited[QStringLiteral("ship")];
        }
        maybeDelete(*w, QStringLiteral("ship"), QStringLiteral("txtOutNo"));
    }

    shell::MDIMain &m_main;
    Journal &m_journal;
    Figures &m_figures;
    QRandomGenerator m_rng;
    std::map<QString, DocumentWindow *> m_windows;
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
                "messages [%s]\n",
                o.seed, qPrintable(counts(figures.saved)), qPrintable(counts(figures.refused)),
                qPrintable(counts(figures.edited)), qPrintable(counts(figures.deleted)),
                qPrintable(shownKinds.join(QStringLiteral(", "))));
    std::fflush(stdout);
    std::_Exit(0); // the windows' teardown would only cost the run time
}

} // namespace soak::desk
