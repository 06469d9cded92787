#pragma once

#include "app/frame/DocumentWindow.h"

namespace prodapp {

// What a dated note window names for the steps its family shares: its header fields, its
// header table (which also names the day row of T_SItemNo that numbers the notes), its
// messages and its print window.
struct DatedNoteDeclaration {
    frame::DocumentDeclaration document;
    QString counterTable; // "t_mreqbuyh"
    QString numberColumn; // "F_ReqNo"
    QString numberField;
    QString dateField;
    QString departmentField;
    QString personField;   // the login name the note is written under
    QString personRefusal; // the message for a login name that no user has
    QString questionTitle;
    QString numberTaken;      // the message before the number a save took instead of the shown one
    QString noLines;          // a new note saved without lines
    QString headerIncomplete; // number, person or department empty at save
    QString numberName;       // "返修单号": the note's number in the delete question
    int lineKeyColumn = 1;    // the column naming a line in the line delete question
    QString lineKeyName;      // "订单批号"
    QString printRight;       // the report right the print window opens with
    QString printWindow;
};

// The requisition and the repair note: notes numbered from the day counter, the months of the
// last twelve in the tree, the rights read at load kept for browsing, the newest note shown
// after a load, a cancel or a delete, and a save that writes the header with its first line
// and, when it stops, resumes with the header in place and the rows not yet written; Cancel
// takes back a header that this window's stopped save left without lines. Delete removes the
// whole note, or the grid's line once the user has moved in the grid.
class DatedNoteWindow : public frame::DocumentWindow {
    Q_OBJECT
public:
    // 0 browsing, 1 adding, 2 modifying (also a save that stopped after writing the header).
    int editMode() const { return m_editMode; }

    void AddClick() override;
    void DeleteClick() override;
    void PrintClick() override;

protected:
    explicit DatedNoteWindow(DatedNoteDeclaration declaration, QWidget *parent = nullptr);

    const DatedNoteDeclaration &note() const { return m_note; }

    // The tree click on a note's node shows the note.
    void treeClick() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The load after the run right: rights, tree, empty browsing form, departments by name,
    // the newest note.
    void showNotes();
    void showLatest();
    // The note's header number as a save writes it: the shown one, or for a new note the next
    // free one of today when another workstation took it (the user is told).
    double headerNumber(bool retakeNumber);
    // Writes the header after checking its fields: added while adding, else updated. A new
    // header leaves adding for modifying, so a stopped save resumes with it in place.
    bool writeHeader();
    // After a save: browsing, the tree again with the note selected, its stored lines.
    void endSave();
    // Cancel's reload: browsing, the tree again and the newest note, whose header is taken
    // back when this window's stopped save left it without lines.
    void reloadAfterCancel();
    // Deletes the shown header and shows the newest note.
    void DeleteHeader();

    // The window's typed steps on its header and line classes.
    virtual void LoadMonthTree() = 0;
    virtual bool showLatestHeader() = 0;
    virtual bool showHeader(double number) = 0;
    virtual void ShowLines() = 0;
    virtual qint16 storeHeader(bool adding) = 0; // fills the header and adds or updates it
    virtual qint16 removeHeader() = 0;
    virtual void deleteLine(int row) = 0;

    int m_editMode = 0;
    // 1: Delete removes the whole note; 2: the grid's active line.
    int m_deleteTarget = 1;
    bool m_numberFromCounter = false;
    // The header a stopped save of this window wrote, which Cancel may take back.
    double m_strandedHeader = 0;

private:
    bool headerComplete();
    // A department name that no department has: the message, and the field is emptied.
    void checkDepartmentName();
    // A login name that no user has (the empty name included): the window's refusal, and the
    // field is emptied.
    void checkPerson();

    DatedNoteDeclaration m_note;
};

// The header steps of a dated note window on its header rules and header record: the window
// gives how a header is shown and filled, the record's number and the rules' reading of one
// header by its number.
template <class Rules, class Header> class DatedNoteWindowOf : public DatedNoteWindow {
protected:
    using ReadByNumber = qint16 (Rules::*)(Header &);
    DatedNoteWindowOf(DatedNoteDeclaration declaration, double Header::*number,
                      ReadByNumber readByNumber, QWidget *parent)
        : DatedNoteWindow(std::move(declaration), parent), m_number(number),
          m_readByNumber(readByNumber)
    {
    }

    virtual void ShowHeader(const Header &header) = 0;
    virtual void FillHeader(Header &header, bool retakeNumber) = 0;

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

private:
    double Header::*m_number;
    ReadByNumber m_readByNumber;
};

} // namespace prodapp
