#pragma once

#include "app/frame/FormWindow.h"

#include <QLineEdit>

#include <optional>

class QLabel;

namespace qe::widgets {
class NodeTree;
}

namespace finapp {

// A partner as the settlement window shows it beside its setting, for reference only.
struct PartnerView {
    QString shortName;
    QStringList details; // full name, English name, address, bank, bank accounts 1 and 2
};

// A partner listed in the tree: its number, short name and the group it stands under (empty:
// straight under the root).
struct ListedPartner {
    QString number;
    QString shortName;
    QString group;
};

// A partner's settlement setting as the window edits it.
struct Setting {
    QString number;
    qint16 settleAccDay = 0;
    qint16 payDay = 0;
    QString contact;
    QString tel;
    QString remark;
};

// The reads and writes of one kind of settlement setting, through its business class; each
// write returns the business class's answer (1 done), whose messages that class shows.
class SettlementRules {
public:
    virtual ~SettlementRules() = default;
    virtual QList<ListedPartner> listed() = 0;
    virtual std::optional<Setting> setting(const QString &number) = 0;
    virtual std::optional<PartnerView> partner(const QString &number) = 0;
    virtual qint16 add(const Setting &setting) = 0;
    virtual qint16 update(const Setting &setting, const QString &oldNumber) = 0;
    virtual qint16 remove(const QString &number) = 0;
};

struct SettlementSetDeclaration {
    frame::WindowDeclaration window;
    QString toolbarName;
    QString treeName;
    QString rootText;
    QString treeHeading; // the caption strip above the tree, without an action; empty: none
    QStringList groups;  // fixed group nodes under the root, in order
    QString numberField; // the partner-number box and its finder button
    QString keyProperty; // the setting record's partner-number property
    QString finderButton;
    QString finderWindow; // the picker that fills the number box
    QString numberLabel;
    QString nameLabel;
    QStringList detailLabels; // full name and English name captions
    QString noNumber;         // the save's message for an empty number
    QString unknownNumber;    // the save's message for a number without master data
    bool emptiesTooLatePayDay = true;
    // A day box of blanks alone is empty (the suppliers' window); false: only an emptied box
    // is, and blanks pass on to the save, which finds no number in them (the customers').
    bool blankDayIsEmpty = true;
    // Cancel and Delete leave the boxes empty (the customers' window) rather than showing the
    // last listed partner.
    bool emptiesAfterCancel = false;
    // Each activation while viewing lists the partners afresh and shows the chosen one again
    // (the customers' window), so settings stored meanwhile elsewhere appear; the list then
    // takes the focus.
    bool refreshesOnActivate = false;
    // After a save the boxes keep what was saved and no node is chosen, the saved partner
    // staying the current one, and Modify and Delete follow the user's rights alone, whether
    // or not the list shows a partner (the suppliers' window), rather than choosing its node
    // again.
    bool keepsSavedUnchosen = false;
    // The longest partner number, day, contact, phone and remark the boxes take; 0 leaves the
    // length to the table (a day then takes a fraction, which the save rounds).
    struct {
        int number = 0;
        int day = 0;
        int contact = 0;
        int tel = 0;
        int remark = 0;
    } lengths;
};

// The settlement-day window of customers and of suppliers: the partners that have a setting
// in a tree, the chosen one's closing and payment day with a finance contact beside the
// partner's master data (shown, never written), with Add, Modify, Delete, Save and Cancel on
// BandBar1. The number may be changed while modifying: the save then moves the setting.
class SettlementSetWindow : public frame::FormWindow {
    Q_OBJECT
public:
    SettlementSetWindow(SettlementSetDeclaration declaration,
                        std::unique_ptr<SettlementRules> rules, QWidget *parent = nullptr);

    QLineEdit &box(const QString &name) const { return field<QLineEdit>(name); }
    QString shownName() const;
    qe::widgets::NodeTree &tree() const { return *m_tree; }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    // What a click on the tree does.
    void TreeviewClick();
    void Form_Activate() override;

private:
    // What a click on a node shows; TreeviewClick runs it for other windows.
    void nodeChosen();
    void Form_Load() override;
    bool showsRecord() const override;
    void loadTree();
    // Selects the node of the number when listed, else the last partner listed, and shows its
    // setting; with no partner listed the root is selected and the boxes emptied.
    void showListed(const QString &number = {});
    void showSetting(const QString &number);
    void numberChanged();
    void dayChanged(QLineEdit &box, const QString &name);
    bool checkInput();
    bool dayAccepted(const QString &name, bool emptyWhenTooLate);
    void backToViewing();
    void pickPartner();

    SettlementSetDeclaration m_set;
    std::unique_ptr<SettlementRules> m_rules;
    qe::widgets::NodeTree *m_tree;
    QLabel *m_name;
    QString m_current; // the partner whose setting is shown: the row a modify rewrites
};

} // namespace finapp
