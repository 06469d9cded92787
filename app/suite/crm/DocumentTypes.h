#pragma once

#include "platform/db/Statement.h"

#include <QStringList>

#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace qe::widgets {
class Grid;
}

namespace crmapp {

// The kinds of business document an activity, an opportunity or a service call may point
// to, in the order the lists offer them; the hyphen lines only part the groups.
QStringList documentTypes();

// The partner a document list may be narrowed to: its type ("C" or "S") and code, when the
// window's "业务伙伴相关凭证" is ticked.
struct PartnerFilter {
    bool ticked = false;
    QString type;
    QString code;
    // The service call narrows every kind that has a partner column to its customer's code,
    // supplier-side kinds included; the activities and opportunities only the kinds of their
    // partner's side.
    bool everySide = false;
};

// The statement that lists the documents of a kind (number, date, name, remark), the
// partner's only where the kind belongs to the partner's side (every kind with a partner
// column, for everySide); none for a kind not listed.
std::optional<qe::db::Statement> documentListQuery(const QString &kind,
                                                   const PartnerFilter &partner = {});

// The window that shows documents of a kind, as the function catalogue names it; empty when
// the catalogue names none.
QString documentWindow(const QString &kind);

// Opens the window of a kind in a new instance beside the navigator and brings it to the
// document of that number, when the window can be brought to one.
void openDocument(const QString &kind, const QString &number);

// A double-click on the number box opens its document, of the kind the window names then.
void openOnDoubleClick(QLineEdit &number, std::function<QString()> kind);

// The double-click on a line grid whose lines name a document by its kind (kindColumn) and
// number (the column after it): on the kind while the card is edited the number is picked
// from the kind's list, and on the number the document opens.
void documentLineDoubleClick(QWidget &caller, qe::widgets::Grid &grid, int col, int row,
                             int kindColumn, bool editing, const PartnerFilter &partner);

// As the caller's window becomes active again: the document-number picker, while open and
// once shown for it (another caller's picking since included), stands at the caller's left,
// half the difference of their heights down, in front again. An activation ignores its
// errors, so this step's are dropped.
void showPickerAgainFor(QWidget &caller);

} // namespace crmapp
