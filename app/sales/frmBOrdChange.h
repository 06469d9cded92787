#pragma once

#include "app/frame/FormWindow.h"
#include "app/frame/PrintParameterWindow.h"

class QPushButton;

namespace qe::widgets {
class NodeTree;
}

namespace salesapp {

// "销售—订单变更通知单": a change of one order batch (its quantity, spare quantity, delivery
// date, a cancellation or another change) with the departments' replies. The notices of the
// last twelve months in a tree; a stored notice is made effective by "生效变更", which rewrites
// the batch's order line, order review and order requirement rows and is never taken back.
class frmBOrdChange : public frame::FormWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmBOrdChange(QWidget *parent = nullptr);

    qe::widgets::NodeTree &tree() const { return *tvwBOrdChange; }
    // Shows the notice of the tree's selected node.
    void TreeviewClick();

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

    QString shownDocumentNumber() const override;
    // The notice the window shows first when it opens: the highest of the newest month's;
    // empty when there is none.
    static QString firstNoticeNumber();

protected:
    void rightsStep() override;
    void Form_Load() override;
    bool showsRecord() const override;

private:
    void LoadMonthTree();
    void ShowNotice();
    void showFirst();
    void offerOnlyAddWhenEmpty();
    void batchChanged();
    void leaveBatch();
    void leaveNewQty();
    void leaveNewDate();
    void cancelTicked();
    // Sets which boxes take typing in the current mode. While browsing, keepsQuantities leaves
    // the new quantities as the entry left them, since their boxes act only while entering.
    void lockEntries(bool keepsQuantities = false);
    void setOpen(const QString &name, bool open);
    void ClearChangeKinds();
    void forgetNumber();
    bool CheckNoticeEntry();
    // A new notice's number taken again: shown in its box, and the clerk told.
    void renumbered(const QString &next);
    void apply();
    // An applied notice is deleted no more: says so and gives the tree the focus.
    void refuseDeleteOfApplied();
    // The tree read again, the newest notice shown (none: the root), as after a delete.
    void showNewestNotice();
    bool ticked(const QString &name) const;
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);

    qe::widgets::NodeTree *tvwBOrdChange;
    QPushButton *cmdBOrdChange;
    QString m_serverNow;
    bool m_approveRight = false;
};

} // namespace salesapp
