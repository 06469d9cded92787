#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/StockRecords.h"

class QLabel;
class QRadioButton;

namespace prodapp {

// "生管/制造-领料单": production's request to the warehouse for the material of an order batch,
// for an own department (自制) or an outsourcer (外发). Typing the batch fills the source, its
// manufacturing notice or outsourcing order and the department or outsourcer, and opens the
// batch-take proposal for the lines. Saving stores the request only; the warehouse issues the
// material in its own window, after which the note is neither changed nor deleted here.
class frmMTake : public frame::DocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmMTake(QWidget *parent = nullptr);

    QString shownDocumentNumber() const override { return fieldText(QStringLiteral("txtTakeNo")); }
    bool isAdding() const { return m_mode == frame::WindowMode::Adding; }
    // 1 own department, 2 outsourcer, 0 none chosen.
    int source() const;
    void setSource(int source);
    void setEditingControls(bool editing);
    QLabel &tip() const { return *m_tip; }

    // A line the batch-take proposal hands over: an item already on the note only takes the
    // new need; another becomes a new line asking for ask (the need when ask is empty).
    void takeProposedLine(const QString &item, const QStringList &nameDescUnit, const QString &need,
                          const QString &ask);

    // The item the item lookup chose, into the active line: its number, name, specification
    // and unit.
    void takeFoundItem(const QString &itemNo);
    // The department or outsourcer the finder chose: its code, then the finder's name.
    void departmentChosen(const QString &code, const QString &name);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void QureyClick();

protected:
    void Form_Load() override;
    void treeClick() override;

private:
    void loadTakeTree();
    void showHeader(const core::clsWTakeh &header);
    void showLines(const QList<core::clsWTakei> &lines);
    void sourceChosen(int source);
    void departmentChanged();
    void departmentLeft();
    void receiverChanged();
    void batchEntered();
    void lineItemChanged(int row);
    void pickItems(int row);
    void openProposal(const QString &opt);
    bool checkTakeHeader(core::clsWTakeh &header);
    bool collectTakeLines(QList<core::clsWTakei> &lines);
    qint16 writeNote(core::clsWTakeh &header, QList<core::clsWTakei> &lines);
    double batch() const;
    bool processed() const;

    QList<QRadioButton *> m_sources;
    QLabel *m_tip;
    QLabel *m_departLabel = nullptr;
    QAbstractButton *m_finder = nullptr;
};

} // namespace prodapp
