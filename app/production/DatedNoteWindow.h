#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/shell/StoredLines.h"

#include <functional>

namespace prodapp {

// What a dated note window names for the steps its family shares: its header fields, its
// header and line tables (the header table also names the day row of T_SItemNo that numbers
// the notes), its messages and its print window.
struct DatedNoteDeclaration {
    frame::DocumentDeclaration document;
    QString counterTable; // "t_mreqbuyh"
    QString lineTable;    // "t_mreqbuyi"
    QString numberColumn; // "F_ReqNo"
    QString numberField;
    QString dateField;
    QString departmentField; // shows the department's name
    QString personField;     // the login name the note is written under
    QString personRefusal;   // the message for a login name that no user has
    QString questionTitle;
    QString numberTaken;      // the message before the number a save took instead of the shown one
    QString noLines;          // a new note saved without lines
    QString headerIncomplete; // number, person or department empty at save
    QString numberName;       // "返修单号": the note's number in the delete question
    int lineKeyColumn = 1;    // the column naming a line in the line delete question
    QString lineKeyName;      // "订单批号"
    bool treeRestoresToolbar = false;  // a tree click returns the toolbar to browsing
    bool emptyRootAfterCancel = false; // Cancel that finds no note says so in the root
};

// The requisition and the repair note: notes numbered from the day counter, the months of the
// last twelve in the tree, the rights read at load kept for browsing, the newest note shown
// after a load, a cancel or a delete, and a save that writes the header with its lines in one
// transaction: a refused check or write leaves nothing of it and the window editing as it
// was. Delete removes the whole note with every line stored under it, or the grid's line once
// the user has moved in the grid (the last one with its note), also in one transaction each. A
// department name and a login name that nobody has are refused when their field is left.
class DatedNoteWindow : public frame::DocumentWindow {
    Q_OBJECT
public:
    // 0 browsing, 1 adding, 2 modifying.
    int editMode() const { return int(m_mode); }

    void AddClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    explicit DatedNoteWindow(DatedNoteDeclaration declaration, QWidget *parent = nullptr);

    const DatedNoteDeclaration &note() const { return m_note; }

    // The load after the frame's: rights, tree, empty browsing form, departments by name, the
    // newest note.
    void Form_Load() override;
    // The tree click on a note's node shows the note.
    void treeClick() override;
    void showLatest();
    // The number the header field shows.
    double shownNumber() const;
    // The note's header number as a save writes it: the shown one, or for a new note the next
    // free one of today when another workstation took it (the user is told).
    double headerNumber(bool retakeNumber);
    // A new note's number taken again: the clerk told, the number shown in its field.
    void renumbered(double number);
    // Shows the bound header fields and the department's name; fills the bound properties,
    // the number as a save writes it and the department of the shown name.
    void showNoteHeader(const qe::Record &header, const QString &departmentId);
    void fillNoteHeader(qe::Record &header, bool retakeNumber);
    // Writes the header after checking its fields: added while adding, else updated.
    bool writeHeader();
    // Reads a row into its line after the row's save checks, under the shown number.
    bool fillLine(int row, qe::Record &line);
    // After a save: browsing, the tree again with the note selected, its stored lines.
    void endSave();
    // Writes the rows from `first` to the last as new lines, the header just before row
    // `first`; false at the first refused check or write.
    bool writeNewRows(int first);
    // Runs a save's or a delete's writes in one transaction, kept only when they answer true;
    // the messages raised meanwhile are shown once it has ended.
    static bool wholly(const std::function<bool()> &writes);
    // A save's writes, whole or not at all, and after them endSave; a stopped save leaves the
    // window editing, nothing written.
    void saveWhole(const std::function<bool()> &writes);
    // After the shown header was deleted: the tree again, and the newest note.
    void headerDeleted();
    // The rows shown from the stored note: none written or changed yet.
    void linesLoaded(int count);

    // The window's typed steps on its header and line classes.
    virtual void LoadMonthTree() = 0;
    virtual bool showLatestHeader() = 0;
    virtual bool showHeader(double number) = 0;
    virtual void ShowLines() = 0;
    virtual qint16 storeHeader(bool adding) = 0; // fills the header and adds or updates it
    virtual qint16 removeHeader() = 0;
    // Locks the shown note's header inside the caller's transaction, before its lines, in the
    // order a save takes them: a save storing a line under it meanwhile is waited for, not
    // deadlocked.
    void lockHeader() const;
    // Whether the shown note holds any line as stored now, read locking inside the caller's
    // transaction.
    bool linesStoredNow() const;
    virtual void deleteLine(int row) = 0;
    // Deletes every line stored under the shown note now, read under lock inside the caller's
    // transaction, those another workstation stored since the note was shown included; false
    // when a delete failed.
    virtual bool deleteStoredLines() = 0;
    // The note may not go, decided again inside the delete's transaction on what stands then
    // (another workstation may have stored something since): true after its message, and
    // nothing is deleted.
    virtual bool deleteRefused() { return false; }
    // Writes a row as a new line; false when its checks or the write stopped it.
    virtual bool writeLine(int row) = 0;

    // 1: Delete removes the whole note; 2: the grid's active line.
    int m_deleteTarget = 1;
    bool m_numberFromCounter = false;
    // Rows shown from the stored note, and per loaded row whether it changed since loading.
    int m_loadedRows = 0;
    QList<bool> m_rowState;

private:
    bool headerComplete();

    DatedNoteDeclaration m_note;
    QString m_numberProperty;
};

// The header and line steps of a dated note window on its rules and records: the window gives
// the header's number, the rules' reading of one header by its number and of a note's lines.
template <class Rules, class Header, class LineRules, class Line>
class DatedNoteWindowOf : public DatedNoteWindow {
protected:
    using ReadByNumber = qint16 (Rules::*)(Header &);
    using ReadLines = qint16 (LineRules::*)(double, QList<Line> &);
    DatedNoteWindowOf(DatedNoteDeclaration declaration, double Header::*number,
                      ReadByNumber readByNumber, ReadLines readLines, QWidget *parent)
        : DatedNoteWindow(std::move(declaration), parent), m_number(number),
          m_readByNumber(readByNumber), m_readLines(readLines)
    {
    }

    void Form_Load() override
    {
        limitToTables(note().counterTable, Header::staticType(), note().lineTable,
                      Line::staticType());
        DatedNoteWindow::Form_Load();
    }
    virtual void ShowHeader(const Header &header) { showNoteHeader(header, header.DepartmentID); }
    virtual void FillHeader(Header &header, bool retakeNumber)
    {
        fillNoteHeader(header, retakeNumber);
    }
    bool writeLine(int row) override
    {
        Line line;
        return fillLine(row, line) && LineRules().AddRecord(line) == 1;
    }

    void LoadMonthTree() override { loadMonthTreeOf<Rules, Header>(m_number); }
    bool showLatestHeader() override
    {
        Header header;
        if (Rules().GetLastestItem(header) != 1)
            return false;
        ShowHeader(header);
        return true;
    }
    bool showHeader(double number) override
    {
        Header header;
        header.*m_number = number;
        Rules headers;
        if ((headers.*m_readByNumber)(header) != 1)
            return false;
        ShowHeader(header);
        return true;
    }
    void ShowLines() override
    {
        QList<Line> stored;
        LineRules rules;
        (rules.*m_readLines)(shownNumber(), stored);
        showLines(stored);
        linesLoaded(int(stored.size()));
    }
    qint16 storeHeader(bool adding) override
    {
        Header header;
        FillHeader(header, adding);
        Rules headers;
        return adding ? headers.AddRecord(header, note().counterTable, m_numberFromCounter ? 1 : 0)
                      : headers.UpdateRecord(header);
    }
    qint16 removeHeader() override
    {
        Header header;
        FillHeader(header, false);
        return Rules().DeleteRecord(header, note().counterTable);
    }
    void deleteLine(int row) override
    {
        Line line;
        lines().readRow(row, line);
        LineRules().DeleteRecord(line, shownNumber());
    }
    // The family's lines are keyed by their item under the note.
    bool deleteStoredLines() override
    {
        LineRules rules;
        for (Line &line :
             shell::StoredLinesNow<Line>(note().lineTable, note().numberColumn, shownNumber(), {},
                                         QStringLiteral("F_ItemNo")))
            if (rules.DeleteRecord(line, shownNumber()) != 1)
                return false;
        return true;
    }

private:
    double Header::*m_number;
    ReadByNumber m_readByNumber;
    ReadLines m_readLines;
};

} // namespace prodapp
