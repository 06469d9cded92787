#pragma once

namespace qe::widgets {
class DateEdit;
}

#include "FunctionWindow.h"

#include "platform/db/Statement.h"

#include <QHash>
#include <QMap>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace frame {

// A further field of a print-parameter window below its range, with the condition it adds
// when it holds something: a text box or an editable list (its text not empty, tested trimmed
// or as it stands: the condition with the text as typed bound to its "?"), a fixed list (the
// condition of the chosen entry, none while nothing is chosen), or a second from/to range of
// texts on the column its condition names (as the window's own range compares them).
struct PrintCriterion {
    enum class Kind { Text, EditableList, FixedList, Range };
    QString name;    // the field's object name ("txtItemNo"), a range's first box
    QString label;   // the label before it
    QString labelName; // the label's object name; empty: the field's name and "Label"
    QString endName; // a range's last box
    Kind kind = Kind::Text;
    QString condition;          // a text's or editable list's ("E.F_ItemNo = ?")
    QString listStatement;      // an editable list's entries: the first column of every row
    QStringList items;          // a fixed list's entries
    QStringList itemConditions; // a fixed list's condition per entry
    // A text or editable list holds something when its trimmed text is not empty; false: when
    // its text is not empty, so a list's single-space entry counts.
    bool trimmedTest = true;
};

// What a print-parameter window declares: its name and caption, the run right it opens
// with, the label of its number range, the template it prints and the statement whose rows
// fill it.
struct PrintDeclaration {
    QString formName;
    QString caption;
    // The right code the window checks when it opens, with the report wording of a refusal;
    // empty: the window's own name through T_SModule, with the window wording.
    QString runRight;
    QString rangeLabel;                     // the label before the first number ("退料单号")
    QString toLabel = QStringLiteral("至"); // the label between the two numbers
    QString templatePath; // below the reports folder ("\Warehouse\WPurOut\RptWPurOut.dnr")
    // The report's statement up to its conditions, or with "{where}" where they go (a
    // statement that totals the rows the ranges choose).
    QString query;
    // The note-number column the range filters ("WH.F_BackNo"); empty: the window has no range.
    QString numberColumn;
    QString order; // the order of the rows, so each note's lines print together; empty: none
    // Whoever opens the window has checked a right; the window checks its own only where the
    // function catalogue names it, as every catalogued window does.
    bool checkedByOpener = false;
    // How the preview shows the pages: 1 fitted to the width, 2 a whole page at a time.
    int previewMode = 1;
    // A second range, of dates (pickers, preset from the first of the server's month to its
    // today), filtering dateColumn by whole days; empty dateLabel: none. The pickers' names,
    // the lower first.
    QString dateLabel;
    QString dateColumn;
    QStringList datePickers;
    // The date range stands above the number range, and is the first in tab order.
    bool datesFirst = false;
    // The number range stands below the further fields (criteria), after them in tab order,
    // and its condition follows theirs.
    bool rangeLast = false;
    // The document window whose shown document both fields start at when the print window
    // opens while that window is open ("frmWPurOut"), or its opener's shown document when that
    // opener shows one; once, at load: opened again while open, the window keeps its fields.
    // Empty: the fields start empty, whoever opens the window.
    QString shownDocumentWindow;
    // Opened again by a document window while it is open, both fields take the document that
    // window shows now (its Print overwrites them each time), rather than keeping what they hold.
    bool retakesShownDocument = false;
    // The number that document window shows first when it opens, for the fields of a print
    // window opened while that window is not open; none: the fields then start empty.
    std::function<QString()> firstShownNumber;
    // The names of the range's two boxes, when not txtProdStat and txtProdEnd.
    QString firstName = QStringLiteral("txtProdStat");
    QString lastName = QStringLiteral("txtProdEnd");
    // Further fields below the range, their conditions after the range's in their order.
    QList<PrintCriterion> criteria;
    // The caption of the tab the fields stand on; empty: the window's caption.
    QString tabCaption;
    // The captions of the two buttons, and their object names.
    QString printCaption = QStringLiteral("预览报表");
    QString quitCaption = QStringLiteral("关闭(&C)");
    QString printName = QStringLiteral("cmdPrint");
    QString quitName = QStringLiteral("cmdQuit");
    // One note number only: the second field and its label are not shown.
    bool singleNumber = false;
    // The refusal of a print without a number (exclamation icon, the caption as title);
    // empty: an empty field prints every note.
    QString numberRequired;
};

// Lays a print-parameter window out: its page of fields on the tab strip "SSTab1" under the
// caption, the print and quit buttons at the bottom right.
void layOutParameterPage(QWidget &window, QWidget *page, const QString &caption, QPushButton *print,
                         QPushButton *quit);

// Adds the condition of a from/to pair on a column to a statement, as its WHERE or after the
// WHERE written already: both given, the column between them, both included; one, equal to
// it; none, nothing. The values travel bound.
void addRangeCondition(qe::db::Statement &statement, const QString &column,
                       const std::optional<QVariant> &first, const std::optional<QVariant> &last,
                       bool &whereWritten);
// A from or to field's value as typed; none for a field of blanks.
std::optional<QVariant> rangeText(const QLineEdit &field);

// Implemented by a document window whose print-parameter window starts at the document the
// window shows.
class ShownDocument {
public:
    // The number of the document on show; empty when none is.
    virtual QString shownDocumentNumber() const = 0;

protected:
    ~ShownDocument() = default;
};

// A print-parameter window: a range of note numbers and a button that previews the notes in
// it through the report engine, each preview in a new preview window; the window stays open
// for the next one. It writes no usage log and changes no data.
class PrintParameterWindow : public FunctionWindow {
    Q_OBJECT
public:
    QLineEdit &txtProdStat() const { return *m_first; }
    QLineEdit &txtProdEnd() const { return *m_last; }
    QPushButton &cmdPrint() const { return *m_print; }
    QPushButton &cmdQuit() const { return *m_quit; }
    // The pickers of the declared date range, the lower first.
    qe::widgets::DateEdit &datePicker(int i) const { return *m_dates[i]; }
    // A declared further field by its name (a QLineEdit or a QComboBox; either box of a range).
    QWidget *criterion(const QString &name) const;
    const PrintDeclaration &printDeclaration() const { return m_printDeclaration; }

    // The report statement with the range condition of the two fields: both filled, the
    // values between them (both included); one filled, that value; none, every row. A field
    // of blanks counts as empty; the texts travel as typed, bound, and the column compares
    // them as its kind does: a note number as a number (so "102.0" is note 102, and "102.5" or
    // letters name no note and give an empty report), an item or customer number as a text.
    // A statement that names "{where}" several times (totals in derived tables) gets the
    // conditions, with their values, in each place.
    qe::db::Statement reportStatement() const;
    // The conditions of the range, the dates and the further fields alone (" WHERE ..." or
    // empty), their values bound.
    qe::db::Statement conditions() const;
    // Builds the report of the range and shows it in a new preview window; any failure ends
    // in the one message of a failed report. A window whose button does something else with
    // the conditions overrides it.
    virtual void cmdPrint_Click();
    // A window already open that a document window opens again starts at the document it
    // shows where it declares so (retakesShownDocument).
    void openedBy(QWidget &opener) override;

protected:
    explicit PrintParameterWindow(PrintDeclaration declaration, QWidget *parent = nullptr);

    // The load after the run right (a refused window shows the refusal and is never shown)
    // and the centring: both fields at the document its opener or else the declared document
    // window shows, where the window declares one.
    void Form_Load() override;

    // A print that names no right of its own runs under its window's catalogue entry, and is
    // refused when the catalogue has none.
    bool runRightGranted() override;
    // The named text fields a print sets beyond its statement's rows, read before the
    // report is built (a failure is the failed report's one message).
    virtual QMap<QString, QString> textFields() const { return {}; }

private:
    void startAtShownDocument();

    PrintDeclaration m_printDeclaration;
    QLineEdit *m_first = nullptr;
    QLineEdit *m_last = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_quit = nullptr;
    QList<qe::widgets::DateEdit *> m_dates;
    QList<QWidget *> m_criteria;
    QHash<QString, QLineEdit *> m_rangeEnds; // a range criterion's last box by its first's name
};

} // namespace frame
