#pragma once

#include "CustomerNoteWindow.h"
#include "records/core/SalesRecords.h"

class QButtonGroup;
class QLabel;

namespace salesapp {

// "销售—客户满意度调查计划": a customer rated on delivery quality, delivery dates and after-sales
// service with fixed scores, the overall result proposed from them, with the responsible
// person, the remarks and the customer's suggestions. Surveys are listed by customer.
class frmBCStudy : public CustomerNoteWindow {
    Q_OBJECT
public:
    explicit frmBCStudy(QWidget *parent = nullptr);

    // The result the three ratings give: 1 for 100, 2 for 80 or more, else 3.
    void ComputeResult();

protected:
    void Form_Load() override;
    QStringList customersWithNotes() override;
    QList<double> notesOf(const QString &customer) override;
    bool showNote(double number) override;
    // The newest survey left, its customer's name following the customer number's change.
    void showNewestLeft() override;
    std::optional<double> counterOf(const qe::OleDate &date) override;
    double highestOf(const qe::OleDate &date) override;
    qint16 addNote(bool counterFound, const qe::OleDate &date) override;
    qint16 updateNote() override;
    qint16 deleteNote(bool lastOfDay) override;
    bool checkFields() override;
    void presetNew() override;
    void setEditing(bool editing) override;
    // A key in a score option proposes the result before the key does its work.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    core::clsBCStudy shownSurvey() const;
    // Shows a survey (the newest for 0); looksUpName: the customer's name as the look-up finds
    // it, whatever it finds.
    bool showSurvey(double number, bool looksUpName);
    void customerChanged();
    void leaveCustomer();

    QLabel *lblCustName;
    // Delivery quality, delivery dates, service, result: the option of each group is its code.
    QList<QButtonGroup *> m_groups;
};

} // namespace salesapp
