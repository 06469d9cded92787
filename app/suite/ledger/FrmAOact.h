#pragma once

#include "app/frame/FormWindow.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace ledgerapp {

// "会计科目": the chart of accounts, a tree under the six level-one accounts (one per account
// type, made when the chart has fewer). Add takes the shown account as the anchor of a new
// account at its level or one below it; Modify changes all but the code, type and level;
// Delete refuses a level-one account, one with sub-accounts and one posted to.
class FrmAOact : public frame::FormWindow {
    Q_OBJECT
public:
    explicit FrmAOact(QWidget *parent = nullptr);

    qe::widgets::NodeTree &tree() const { return *m_tree; }
    QComboBox &list(const QString &name) const;
    QRadioButton &detail() const { return *m_detail; }
    QPushButton &addButton(bool below) const { return *(below ? m_below : m_same); }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void showAccount(const QString &code);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load() override;
    bool showsRecord() const override;
    void refreshCommands() override;
    QString text(const QString &name) const;
    void loadTree();
    void clearFields();
    void lockFields(bool locked);
    // The fields open for an entry: all of them for an add, all but the code, the type and the
    // level for a modify.
    void openFields(bool modifying);
    void setParents(const QStringList &codes, bool selectFirst);
    // The accounts below code, and whether posted journal lines name it; locking: read under
    // the delete's transaction, so neither can come in before the delete ends.
    int subAccounts(const QString &code, bool locking = false) const;
    bool postedTo(const QString &code, bool locking = false) const;
    void levelChosen();
    void addSameLevel();
    void addBelow();
    void backToIdle();
    void endEntryLeavingItShown();
    // 1 deleted, 0 refused under the account's lock (told), DeleteFailed the database failed
    // it (told).
    static constexpr qint16 DeleteFailed = -1;
    qint16 deleteAccount(const QString &code);

    // The account an add starts from.
    struct Anchor {
        QString code;
        int type = -1;
        int level = 0;
        QString parent;
    };

    qe::widgets::NodeTree *m_tree;
    QRadioButton *m_header;
    QRadioButton *m_detail;
    QPushButton *m_same;
    QPushButton *m_below;
    Anchor m_anchor;
    int m_storedLevel = 0;
    // Delete ended the add or modify: Save writes nothing, and the entry's fields, its buttons
    // and Save and Cancel stay as they stood until Save or Cancel leaves it.
    bool m_entryLeftShown = false;
};

} // namespace ledgerapp
