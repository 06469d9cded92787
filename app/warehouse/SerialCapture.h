#pragma once

#include "app/frame/SerialPicking.h"

#include <functional>
#include <optional>

namespace qe::widgets {
class Grid;
}

namespace stockapp {

// Where a stock document's line grid holds what the serial capture reads (columns from 1).
struct SerialCaptureDeclaration {
    QString windowName; // the document window's class name, F_BaseEntry of its movements
    QString caption;    // its caption, F_BaseType
    int itemColumn = 1;
    int itemPresentColumn = 1; // a line whose cell here is empty has no item
    int quantityColumn = 0;
    int spareColumn = 0;     // when set, the line moves its quantity plus this (a shipping spare)
    int warehouseColumn = 0; // the storage place's name
    int remarkColumn = 0;
    // A transfer: the name of the place each line's goods arrive at; its picks leave the
    // warehouse column's place and are booked into this one. 0: goods only leave or arrive.
    int receivingColumn = 0;
    // A further condition for a line to need picks (a purchase return's kind of line).
    std::function<bool(int row)> lineNeedsPicks;
    // Only a line that needs picks must name its place, and the save's check passes over a
    // line without one (the return notes' lines sent back before stock-in). Otherwise every
    // line needs a place and the check takes every tracked line, with or without one.
    bool placeOnlyWherePicked = false;
    // Each line must move a quantity above 0 before the picker opens.
    bool checksQuantity = true;
    // The line's demand is the size of its quantity (a count's loss is negative).
    bool quantityAsMagnitude = false;
    // The saved movements shown are those of this direction (1 in, -1 out); 0: all.
    int direction = 0;
};

// A line the picks are held against: its number in the document, its item as the item master
// spells it, the name of its place and the quantity its picks must add up to.
struct SerialDemand {
    int line = 0;
    QString item;
    QString warehouse;
    double quantity = 0;
};

// The note date the pickers write into the picks they make, read from the note's date field
// (as dates are typed, or in the workstation's short form): a text that is no date stops the
// click with the type-mismatch error, and no picker opens.
qe::OleDate pickDate(const QString &text);

// Whether serial or batch movements are saved for the window's document of that number, of
// the direction (1 in, -1 out; 0 either); said ("有维护批次或序列号，不允许修改") when they are.
// A look-up that fails (its error told) refuses when unreadRefuses: the deletes ask so, which
// would otherwise take away a document whose movements stay, and so do the return notes'
// Modify, which would otherwise open a note whose movements it could not see; the other
// callers go on with the click.
bool refusedForSavedMovements(const QString &windowName, const QString &number, int direction = 0,
                              bool unreadRefuses = false);

// The serial and batch capture of a stock document: the picks of the lines whose items are
// kept by serial or batch number, made through the serial picker while the document is in its
// capture mode, checked against the lines before the save and written with it. Pick is the
// kind of movement the document makes: suite::clsIbt1 for goods leaving stock (the stock-out
// picker FrmABatchOutput; a serial line's demand is its whole number), suite::clsOibt for
// goods coming in (the stock-in picker FrmABatchInput).
template <class Pick> class SerialCapture {
public:
    SerialCapture(qe::widgets::Grid &lines, SerialCaptureDeclaration declaration);

    // The button "批次(序列号)": checks the lines, and opens the picker on those that need
    // picks (capturing) or on the saved picks of the document (viewing); nothing opens when no
    // line needs any.
    void openPicker(QWidget &caller, const frame::SerialPickDocument &document,
                    const QString &number);
    // The demand the picker gets: the lines that need picks while capturing, else the saved
    // picks per line. None after a refusal, which is told.
    std::optional<QList<frame::SerialDemandLine>> demand(const frame::SerialPickDocument &document,
                                                         const QString &number);
    // The save's check before anything is written: picks of lines that changed are dropped,
    // and each line's picks must add up to its quantity ("有序列号批次物料,选择数量与需求不符，
    // 请核对"); a transfer's picks then get their arrivals at the lines' receiving places
    // ("仓库" + name + "不存在，请检查" for a place that does not exist). False when the save
    // must stop.
    bool checkPicks(const QString &number);
    // Whether the picks are exactly those of the lines: each line's picks add up to its
    // quantity and no pick is of another line. A posting that books the lines as stored now
    // holds the picks checked against the grid against them.
    bool picksFit(const QString &number, const QList<SerialDemand> &lines) const;
    // Writes the picks as the document's movements under number (the picks carry it when the
    // save renumbered the document), a transfer's arrivals after all its picks: 0 no picks, 1
    // written, 2 refused (told). Inside the document's save transaction, a refusal ends the
    // save.
    qint16 savePicks(double number);
    // The document has saved movements ("有维护批次或序列号，不允许修改" when it has); a failed
    // look-up counts as having them when unreadRefuses (before a delete or a return's Modify).
    bool hasSavedPicks(const QString &number, bool unreadRefuses = false);
    // A capture starts without picks, and so without their arrivals.
    void clear()
    {
        m_picks.clear();
        m_arrivals.clear();
    }
    QList<Pick> &picks() { return m_picks; }

private:
    // The quantity the line moves as its cells show it, and as a number.
    QString quantityText(int row) const;
    double quantityOf(int row) const;
    // The lines checked as the picker needs them: an item, a quantity and a place on each.
    bool linesComplete() const;
    // The line needs picks beyond its item's mark.
    bool needsPicks(int row) const;
    QString cell(int row, int column) const;
    // A transfer's arrivals: each pick as the stock it makes at its line's receiving place.
    bool buildArrivals();

    qe::widgets::Grid &m_lines;
    SerialCaptureDeclaration m_declaration;
    QList<Pick> m_picks;
    QList<Pick> m_shown; // the saved movements a view of the document lists
    QList<suite::clsOibt> m_arrivals; // a transfer's picks at their receiving places
};

} // namespace stockapp
