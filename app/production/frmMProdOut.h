#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/StockRecords.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace prodapp {

// "仓库—生产/外发退料单（生管）": material a production department (生产) or an outsourcer (外发)
// gives back to the warehouse, item by item against its order batch. The warehouse signs the
// note in its own window and books it into stock; a signed note is neither changed nor
// deleted here. Delete takes the whole note after a click in the tree, one line after a click
// in the grid.
class frmMProdOut : public frame::DocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmMProdOut(QWidget *parent = nullptr);

    QString shownDocumentNumber() const override { return fieldText(QStringLiteral("lblRetNo")); }
    bool isAdding() const { return m_mode == frame::WindowMode::Adding; }
    QComboBox &kind() const { return *m_kind; }
    QComboBox &departments() const { return *m_departments; }
    QLineEdit &provider() const { return *m_provider; }
    QPushButton &disassemblyButton() const { return *m_disassembly; }

    // Replaces the lines by the disassembly receipt's: item, batch, name, specification, unit
    // and the quantity still to receive.
    void takeDisassembly(const QList<QStringList> &lines);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    void Form_Load() override;
    void treeClick() override;
    void showAsStored() override;
    void addLine() override;

private:
    enum class DeleteTarget { None, Note, Line };

    void loadTree();
    void showSelectedNode();
    // Shows the stored note and its lines; false, the window left as it was, when the note is
    // not stored.
    bool showNote(double number);
    void kindChosen();
    void loadDepartments();
    void cellChanged(int col, int row);
    bool fillLineItem(int row);
    void checkLineBatch(int row);
    bool checkReturnNote();
    void readNote(core::clsWProdOuth &header, QList<core::clsWProdOuti> &lines) const;
    bool deleteNote(double number);
    void deleteLine();
    void disassemblyReceipt();
    bool signedByWarehouse() const;

    QComboBox *m_kind;
    QComboBox *m_departments;
    QLineEdit *m_provider;
    QPushButton *m_providerFinder;
    QPushButton *m_disassembly;
    QLabel *m_depLabel = nullptr;
    DeleteTarget m_target = DeleteTarget::None;
    // The note last chosen in the tree; a note delete needs it to be the one shown.
    QString m_chosen;
    // The stored lines as the grid showed them when the modify began (number, item, batch): a
    // save rewrites or deletes a stored line only while it is still one of these.
    QList<core::clsWProdOuti> m_storedLines;
    // A note of no kind hides the outsourcer finder until the window is opened again.
    bool m_finderGone = false;
};

} // namespace prodapp
