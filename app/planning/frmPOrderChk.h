#pragma once

#include "app/frame/FunctionWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/PlanRecords.h"

#include <QHash>
#include <QLineEdit>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidgetItem;

namespace qe::widgets {
class NodeTree;
}
namespace toolbar {
class BandBar1;
}

namespace planapp {

struct ReviewSection;

// "公用模块—订单审核表": the order review sheet of an order batch. Six departments sign their
// sections off (and withdraw their own sign-off) in any order; the final reviewer then decides
// how the batch is met, which creates the batch's order requirement and its material plan.
class frmPOrderChk : public frame::FunctionWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmPOrderChk(QWidget *parent = nullptr);

    // The customer of the batch shown, where the review print starts.
    QString shownDocumentNumber() const override;

    toolbar::BandBar1 &bar() const { return *m_bar; }
    qe::widgets::NodeTree &tvwPOrderChk() const { return *m_tree; }
    QTabWidget &SSTSellType() const { return *m_tabs; }
    template <class W> W &control(const QString &name) const { return *findChild<W *>(name); }
    QLineEdit &box(const QString &name) const { return control<QLineEdit>(name); }
    QString currentSection() const;

    // Shows the batch of the node selected now, as a click on it does.
    void TreeviewClick();
    void PrintClick();
    // The section's sign-off and withdrawal, by the section's name.
    void signOff(const QString &section);
    void withdraw(const QString &section);
    // The final reviewer's decision.
    void cmdCSChecker_Click();

protected:
    void Form_Load() override;

private:
    void buildSections();
    QWidget *sectionPage(const ReviewSection &section);
    void BuildMonthTree();
    // The newest batch of the tree chosen and shown (the root where there is none).
    void showNewestBatch();
    void ShowReview();
    void showSection(const ReviewSection &section, const core::clsPOrderChk &review);
    // A section's signer as its name label shows them: the user's name, or the stored
    // identifier of a signer who is no user any more.
    static QString signerShown(const QString &signerId);
    qint16 storeJudged(
        const ReviewSection &section, core::clsPOrderChk &review,
        const std::function<std::optional<QString>(const core::clsPOrderChk &stored)> &refusalOf);
    void ShowSpareAndStock();
    void closeEveryTab();
    void ApplySectionRights();
    void ApplyToolbarRights();
    void applyButtonRules();
    void clearReview();
    void tabChanged();
    void setAnswer(const QString &okName, const QString &noName, qint16 value);

    toolbar::BandBar1 *m_bar;
    qe::widgets::NodeTree *m_tree;
    QTabWidget *m_tabs;
    QLabel *m_busy;
    // The review row as last shown, whose stored dates a warehouse withdrawal keeps.
    core::clsPOrderChk m_shown;
    // The server's time when the tree was built: the date an unset warehouse date shows.
    qe::OleDate m_serverNow;
    // Each section's signer label as the button rules last saw it, by section name.
    QHash<QString, QString> m_signersSeen;
};

} // namespace planapp
