#pragma once

#include "app/shell/RunRight.h"

#include <QList>
#include <QString>

#include <span>

namespace qe::db {
class Connection;
}

// The fixed catalogue of the functions the navigator offers: the fifteen sections of the
// module tree with their groups and function leaves in the order they are shown, and one
// entry per leaf text with its right code and window. Program data: it changes only with the
// program.
namespace navigator {

// What an entry does on its window besides opening it.
enum class SetUp {
    None,
    ChangeCompany,    // no window: back to the login
    ExchangeRates,    // the currency window in exchange-rate editing, after it is placed
    OpenNotices,      // the manufacturing notices still open, before it is shown
    ClosedNotices,    // the closed manufacturing notices, before it is shown
    ProductionRepair, // the repair capture without its stock buttons, before it is shown
    AfterSalesRepair, // the repair capture captioned for after-sales, after it is shown
};

struct Section {
    const char *code; // the section block's code, "Mod01" to "Mod15"
    const char *key;
    const char *title;
    int image;
};

struct Group {
    const char *section;
    const char *under; // the key of the section root or group it hangs under
    const char *key;
    const char *title;
};

struct Leaf {
    const char *parent; // the key of its section root or group
    const char *text;
};

struct Entry {
    const char *text;
    const char *rightCode; // "" when the function opens for every user
    const char *window;    // the window class; "" for the change of company
    SetUp setUp;
    // The wording of a refusal: the window's, or the report's for a report function.
    shell::RightKind refusal = shell::WindowKind;

    QString textString() const { return QString::fromUtf8(text); }
    QString rightCodeString() const { return QString::fromLatin1(rightCode); }
    QString windowString() const { return QString::fromLatin1(window); }
    qint16 kind() const { return refusal; }
};

std::span<const Section> sections();
std::span<const Group> groups();   // in the order of adding
std::span<const Leaf> leaves();    // in the order of adding under each parent
std::span<const Entry> entries();  // one per distinct leaf text

// A row of T_SModule: a right code with the function and window it stands for.
struct ModuleRow {
    QString rightCode;
    QString name;
    QString window;
};
// The rows T_SModule holds: one per window of the entries with its right code (named after the
// window's first entry; the goods receipt window after the linked-document kind it shows,
// 采购收货/成品入库), so a window finds its right code by its name and a linked document its
// window by its kind; a right code guards every window filed under it. Then the codes the main window checks itself: "Aap079" for the grid headers
// and layouts, "Sap012" for the data repairs and upgrades; and the codes of the print windows
// that document windows open: "Wrp015" the scrap notes, "Wrp017" the purchase-return notes,
// "Mrp001" the manufacturing notices and "Mrp002" their instruction sheets, "Mrp003" the take
// notes, "Mrp004" the production scrap notes, "Mrp005" the repair notes, "Mrp006" the
// requisitions, "Mrp007" the production and outsourcing return notes,
// "Srp001" the usage-log report that the usage-log viewer's Print opens, "Qrp001" to "Qrp004"
// the inspection reports of the inspection note, "Qrp005" the complaint report; and the windows
// other windows open: the value lists of the label categories ("Aap061"), the provinces and
// cities of the territories ("Aap001") and a partner's special prices ("Aap017").
QList<ModuleRow> moduleRows();
// Writes the rows into T_SModule; a window already filed under its code takes the catalogue's
// name.
void seedModuleTable(qe::db::Connection &db);
// Every right of every code of the catalogue for the account; rights it holds already stay as
// they are.
void grantEveryRight(qe::db::Connection &db, const QString &userId);

// A print template the program ships under its reports folder, as the print tree lists it.
struct PrintTemplate {
    const char *name;
    const char *file; // below the reports folder
};
// The templates of the program's print windows, filed in the print tree under one report
// group of their own.
std::span<const PrintTemplate> printTemplates();
// The report group of the program's own templates and SQL reports: its identifier and title in
// t_sspecmodule (module 'Report'), filed with the special rights.
inline constexpr const char *programFormsGroup = "QE01";
inline constexpr const char *programFormsTitle = "系统单据格式";
// Files the program's templates in the print tree and its SQL reports in the report tree, under
// the program's report group: a T_PrintReport row per template naming its file in reportsFolder
// (rows already there take the current file) and a t_sqlreport row per report not stored yet.
void seedPrintTree(qe::db::Connection &db, const QString &reportsFolder);

// The entry of a leaf text, compared exactly; nullptr when the text has none.
const Entry *entryOf(const QString &text);
// Whether the module tree shows a leaf only to users holding its run right. Six leaves stand
// untested: 修改密码 and the five ledger reports of 财务报表 (whose click still checks).
bool gatedInTree(const QString &text);

} // namespace navigator
