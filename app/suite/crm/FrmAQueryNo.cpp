#include "FrmAQueryNo.h"

#include "DocumentTypes.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"

#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlRecord>

#include <optional>

namespace crmapp {

using namespace Qt::StringLiterals;
using frame::listColumn;

namespace {

// A value of a list row as the list shows it.
QString shown(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().toString(u"yyyy-MM-dd"_s);
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().toString(u"yyyy-MM-dd hh:mm:ss"_s);
    return value.toString();
}

// The window is drawn in twips, 15 to a pixel.
constexpr int px(int twips)
{
    return twips / 15;
}
constexpr int buttonWidth = 855;
constexpr int buttonHeight = 375;
constexpr int searchHeight = 345;
constexpr int listTop = 360;
// The room the window's caption and borders take beyond its client area, as drawn: the
// buttons and the list keep their distances to the window's outer edges.
constexpr QSize chrome{120, 405};

} // namespace

FrmAQueryNo::FrmAQueryNo(QWidget *parent)
    : PickerWindow(u"FrmAQueryNo"_s, u"清单"_s, u"spdQueryNo"_s,
                   {listColumn("作业编号", 14), listColumn("单据日期", 11),
                    listColumn("伙伴名称", 20), listColumn("备注", 24)},
                   {.wheelSteps = true, .modeless = true, .besideCaller = true}, parent),
      m_search(new QLineEdit(this))
{
    m_search->setObjectName(u"txtNo"_s);
    auto *find = new QPushButton(u"查找"_s, this);
    find->setObjectName(u"cmdquery"_s);
    auto *choose = new QPushButton(u"选择"_s, this);
    choose->setObjectName(u"cmdXz"_s);
    auto *cancel = new QPushButton(u"取消"_s, this);
    cancel->setObjectName(u"CmdQX"_s);
    auto *open = new QPushButton(u"新建"_s, this);
    open->setObjectName(u"CmdXj"_s);

    // The search line stands where it was drawn; the list and the buttons follow the window's
    // size (resizeEvent).
    m_search->setGeometry(px(840), 0, px(2535), px(searchHeight));
    find->setGeometry(px(3480), 0, px(buttonWidth), px(searchHeight));
    int left = 120;
    for (QPushButton *b : {choose, cancel, open}) {
        b->resize(px(buttonWidth), px(buttonHeight));
        b->move(px(left), 0);
        left += 960;
    }
    m_buttons = {choose, cancel, open};
    list().move(0, px(listTop));
    resize(px(9405), px(3195));

    handle(find, &QPushButton::clicked, [this](bool) { search(); });
    handle(choose, &QPushButton::clicked, [this](bool) { PickerWindow::choose(chosenRow()); });
    handle(cancel, &QPushButton::clicked, [this](bool) { PickerWindow::cancel(); });
    handle(open, &QPushButton::clicked, [this](bool) { openChosen(); });
}

void FrmAQueryNo::showDocuments(const QString &kind, const qe::db::Statement &query)
{
    m_kind = kind.trimmed();
    m_query = query;
    // Each picking adds its kind, as the caller's list spells it (blanks and all), to the
    // caption the picker stands with: one re-targeted while open names every kind it served.
    setWindowTitle(windowTitle() + u' ' + kind);
    listDocuments();
}

void FrmAQueryNo::Form_Activate()
{
    // The list is read again each time the picker becomes the active window, once a caller
    // has given it one.
    if (!m_query.sql.isEmpty())
        listDocuments();
}

void FrmAQueryNo::resizeEvent(QResizeEvent *event)
{
    PickerWindow::resizeEvent(event);
    const int outerWidth = width() * 15 + chrome.width();
    const int outerHeight = height() * 15 + chrome.height();
    const int buttonsTop = outerHeight - buttonHeight - 500;
    for (QPushButton *b : m_buttons)
        b->move(b->x(), px(buttonsTop));
    list().resize(px(outerWidth - 100), px(outerHeight - listTop - buttonHeight - 500));
}

void FrmAQueryNo::listDocuments()
{
    // A list that cannot be read says nothing and keeps what it showed; one that fails on the
    // way keeps the rows read so far.
    std::optional<qe::db::Cursor> cursor;
    try {
        cursor = qe::db::Connection::ofThread().exec(m_query);
    } catch (const qe::db::DbError &) {
        return;
    }
    list().setMaxRows(0);
    try {
        for (int row = 1; cursor->next(); ++row) {
            list().setMaxRows(row);
            // Each field into its column: a list of fewer fields leaves the other columns
            // empty.
            const QSqlRecord fields = cursor->record();
            for (int col = 1; col <= fields.count(); ++col)
                list().setText(row, col,
                               cursor->isNull(col - 1) ? QString() : shown(cursor->value(col - 1)));
        }
    } catch (const qe::db::DbError &) {
    }
}

void FrmAQueryNo::search()
{
    const QString sought = m_search->text().trimmed();
    const int col = std::max(1, list().activeCol());
    for (int row = 1; row <= list().maxRows(); ++row) {
        if (list().text(row, col).contains(sought)) {
            // The row found comes to the top, its cell to the left edge.
            list().scrollTo(list().model()->index(row - 1, col - 1),
                            QAbstractItemView::PositionAtTop);
            QScrollBar *across = list().horizontalScrollBar();
            across->setValue(list().horizontalScrollMode() == QAbstractItemView::ScrollPerItem
                                 ? col - 1
                                 : across->value() + list().columnViewportPosition(col - 1));
            return;
        }
    }
}

void FrmAQueryNo::openChosen()
{
    // An empty list has no chosen number (its header row holds the captions): the document
    // window opens without one.
    const int row = list().activeRow();
    const QString number =
        row >= 1 && row <= list().maxRows() ? list().text(row, 1) : QString();
    openDocument(m_kind, number);
    // The picker keeps its list and target, and comes back with the list read again once its
    // caller is the active window again.
    standAsideUntilCallerActive([this] { listDocuments(); });
}

frame::Pick FrmAQueryNo::chosenRow() const
{
    const int row = list().activeRow();
    if (row < 1 || row > list().maxRows())
        return {};
    return {{{list().text(row, 1)}}};
}

void pickDocument(QWidget &caller, const QString &kind, const PartnerFilter &partner,
                  frame::PickTarget target, std::function<void()> closed)
{
    const QString trimmed = kind.trimmed();
    const std::optional<qe::db::Statement> query = documentListQuery(trimmed, partner);
    // A kind the catalogue names no window for opens no picker.
    if (!query || trimmed.isEmpty() || documentWindow(trimmed).isEmpty())
        return;
    frame::openPicker<FrmAQueryNo>(
        caller, u"FrmAQueryNo"_s,
        [&](FrmAQueryNo &picker) {
            picker.showDocuments(kind, *query);
            picker.setTarget(std::move(target));
        },
        std::move(closed));
}

} // namespace crmapp
