#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace qe::widgets {
class Grid;
}

namespace crmapp {

// What a spare-part list shows: the goods receipts or issues a service call made, by their
// header and line tables, and the window in which such a document is made.
struct SparePartDeclaration {
    QString gridName;
    QString addName;
    QString deleteName;
    QString headerTable;
    QString lineTable;
    QString documentWindow;
};

// The lines of the goods receipts (or issues) made for a service call, never stored: a document
// belongs to the call when its reference is "FWHJ" and the call's number. "添加" opens a new
// document of the kind, linked to the call and made out to its customer; the document is kept
// by its own window, and "删除" does nothing here.
class SparePartList : public QWidget {
    Q_OBJECT
public:
    using Text = std::function<QString()>;
    using Closed = std::function<bool()>;
    SparePartList(SparePartDeclaration declaration, Text callNumber, Text customer, Closed closed,
                  QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *m_grid; }
    QPushButton &addButton() const { return *m_add; }
    QPushButton &deleteButton() const { return *m_delete; }

    void load();
    // The grid takes typing (which nothing stores) or is a list of rows to select.
    void setEditing(bool editing);
    void addClick();

private:
    SparePartDeclaration m_parts;
    Text m_callNumber;
    Text m_customer;
    Closed m_closed;
    qe::widgets::Grid *m_grid;
    QPushButton *m_add;
    QPushButton *m_delete;
};

} // namespace crmapp
