#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "app/navigator/WindowModes.h"
#include "records/core/PlanRecords.h"
#include "records/core/ProdRecords.h"
#include "stores/production/clsDataMMakePlanh.h"

class QCalendarWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace prodapp {

// "生管/制造-制造通知单": the manufacturing notice, which orders one product in one quantity on an
// order batch, with the materials it consumes and the inspection items of the product. The
// tree lists the notices by customer; the navigator opens the open notices or the history.
// A new notice of another kind than general makes its own order batch; saving one books its
// quantity on the batch and lays out its work order's circulation from the product's routing.
class frmMMakePlan : public frame::DocumentWindow,
                     public navigator::NoticeListing,
                     public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmMMakePlan(QWidget *parent = nullptr);

    // The notices the tree lists: the open ones, or the cleared and cancelled ones. Given
    // before the load, the first tree lists them.
    void listNotices(bool open) override;
    QString shownDocumentNumber() const override { return fieldText(QStringLiteral("txtWoNo")); }

    // Rebuilds the tree and selects the newest notice of it.
    void fillTreMMakePlan();
    // The kind of the notice: 1 general, 2 rework, 3 disassembly, 4 other; 0 none chosen.
    int prdType() const;
    void setPrdType(int type);
    bool isAdding() const { return m_mode == frame::WindowMode::Adding; }
    // Set by the notice finder once it has selected a notice of the tree: the next activation
    // shows it.
    bool blnRet = false;
    // Selects the notice's node for the notice finder, for the next activation to show; false
    // when the tree lists no such notice.
    bool selectNotice(const QString &number);

    qe::widgets::Grid &specGrid() const { return *m_specs; }
    qe::widgets::Grid &kitGrid() const { return *m_kit; }
    QLabel &tip() const { return *m_tip; }
    QLabel &closedMark() const { return *m_closed; }
    QFrame &printPanel() const { return *m_printPanel; }
    QCalendarWidget &calendar() const { return *m_calendar; }
    QAbstractButton &button(const QString &name) const;

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    // Shows the print panel, or hides it when it is shown.
    void PrintClick() override;
    void QureyClick();

protected:
    // A click on an open date box opens the calendar under it.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void Form_Load() override;
    void Form_Activate() override;
    void treeClick() override;
    // "添加物料": only with a product, and after a line whose material is filled.
    void addLine() override;

private:
    // The tree open again and its chosen node shown, read anew: how a save ends.
    void showSelectedNotice();
    void showNotice(const core::clsMMakePlanh &notice);
    void applyTypeRule();
    void setEntryState(bool editing);
    void batchEntered();
    void productEntered();
    void quantityChanged();
    void materialChanged(int col, int row);
    void fillMaterialItem(int row);
    bool checkMaterialDup(int row);
    void loadSheetMaterials(const QString &product, const QString &noneMessage);
    void loadSheetSpecs(const QString &product);
    void refreshMaterials();
    void refreshSpecs();
    void fillKit(double woNo);
    void writeStatus(int status);
    void openPrint(const QString &window);

    bool preCheckMaterials();
    bool checkOwnBatch();
    bool checkNoticeHeader(core::clsMMakePlanh &header);
    // The batch's notices with this one at quantity (in place of its stored quantity) stay
    // within the batch's order and its order line's spare; refused with its message otherwise,
    // a new notice's quantity then set to what the batch has left.
    bool batchAllows(const core::clsPOrder &batch, double quantity, double stored);
    bool collectMaterialLines(QList<core::clsMMakePlani> &lines);
    bool collectSpecLines(QList<core::clsMMakePlans> &lines);
    void putIntoTree(const core::clsMMakePlanh &header);
    // Fails the header check with its message, the focus on the field.
    bool refuse(const QString &message, const QString &field = {});
    // A lock of a notice whose batch has begun: true after its message.
    bool changeLocked(bool deleting);
    double quantity() const;

    prodstore::NoticeStatus m_listing = prodstore::NoticeStatus::Any;
    qe::widgets::Grid *m_specs;
    qe::widgets::Grid *m_kit;
    QLabel *m_tip;
    QLabel *m_closed;
    QFrame *m_printPanel;
    QList<QRadioButton *> m_types;
    QCalendarWidget *m_calendar;
    QLineEdit *m_dateTarget = nullptr;
};

} // namespace prodapp
