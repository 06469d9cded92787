#pragma once

#include "CustomerNoteWindow.h"
#include "records/core/SalesRecords.h"

#include <optional>

class QAction;
class QLabel;
class QRadioButton;

namespace salesapp {

// "销售-样品管理": the sample and mould notices, listed by customer, one notice at a time in
// its fields; a notice whose samples were sent stays.
class frmBSample : public CustomerNoteWindow {
    Q_OBJECT
public:
    explicit frmBSample(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
    QStringList customersWithNotes() override;
    QList<double> notesOf(const QString &customer) override;
    bool showNote(double number) override;
    std::optional<double> counterOf(const qe::OleDate &date) override;
    double highestOf(const qe::OleDate &date) override;
    qint16 addNote(bool counterFound, const qe::OleDate &date) override;
    qint16 updateNote() override;
    qint16 deleteNote(bool lastOfDay) override;
    bool checkFields() override;
    void presetNew() override;
    bool refusesDelete() override;
    void setEditing(bool editing) override;

private:
    core::clsBSample shownSample() const;
    // The short name of the customer whose number the box holds, or nothing when there is none.
    QString customerName() const;

    QRadioButton *optmodoption1;
    QRadioButton *optmodoption2;
    QLabel *lblCustName;
    QList<QAction *> m_dateButtons;
    // The notice whose showing stopped part-way: the window keeps it until a notice is shown
    // whole, and a save takes from it what the fields do not give (the mould option that was
    // never shown).
    std::optional<core::clsBSample> m_heldSample;
};

} // namespace salesapp
