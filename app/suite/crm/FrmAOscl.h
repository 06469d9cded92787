#pragma once

#include "app/frame/CardWindow.h"
#include "app/suite/TakesSolutions.h"

#include <QComboBox>
#include <QLineEdit>

class QCheckBox;
class QPushButton;

namespace qe::widgets {
class Grid;
}

namespace crmapp {

class ActivityList;
class CallLog;
class ExpenseClaim;
class LineList;
class SparePartList;

// "服务呼叫": one service call at a time, found by its number, with its activities, its
// linked-document and equipment lines, its process records and return visits and its
// attachments. The call with its lines and attachments is saved, and deleted, as one; a
// closed call ("已清") is neither modified nor deleted.
class FrmAOscl : public frame::CardWindow, public suiteapp::TakesSolutions {
    Q_OBJECT
public:
    explicit FrmAOscl(QWidget *parent = nullptr);

    template <class W = QLineEdit> W &box(const char *name) const
    {
        return field<W>(QString::fromLatin1(name));
    }
    QLineEdit &callid() const { return box("callid"); }
    ActivityList &activities() const { return *m_activities; }
    LineList &solutions() const { return *m_solutions; }
    LineList &equipment() const { return *m_equipment; }
    CallLog &processRecords() const { return *m_process; }
    SparePartList &receipts() const { return *m_receipts; }
    SparePartList &issues() const { return *m_issues; }
    ExpenseClaim &expenses() const { return *m_expenses; }
    CallLog &returnVisits() const { return *m_visits; }

    void UpdateClick() override;
    void DeleteClick() override;
    // 新增活动: an activity of this call in an activity window of its own; the call's actual
    // response time is now.
    void addActivity();
    // A solution the knowledge-base finder hands over, appended even when already listed.
    void appendSolution(const QStringList &columns) override;

protected:
    void loadOwnSteps() override;
    void setAddDefaults() override;
    bool checkOwnFields() override;
    void loadOwnLists() override;
    void saveOwnLines() override;
    void ownLinesSaved() override;
    void deleteRecord(const QString &key) override;
    QString deleteRefusal(const QString &key) override;
    void refreshCommands() override;
    void Form_Activate() override;

private:
    void buildPages();
    bool closed() const;
    void lookUpCustomer();
    void lookUpItem();
    // A serial typed (the internal one, or the maker's): the unit from its equipment card or
    // the serial master, with warnings for another customer's unit and an expired product.
    void lookUpSerial(bool maker);
    void itemGroupChanged();
    // The contract that covers the call, its end and the due times, or the warning that none
    // does.
    void checkCoverage();
    void chooseCustomer();
    void equipmentChanged(int col, int row);
    frame::CardWindow *solutionWindow();
    void newSolution();
    void openSolution(const QString &code);
    void suggestSolutions();
    // The serial-creation window makes the unit's serial for this customer, one at a time;
    // the serial it made is then looked up as a typed one.
    void createSerial();

    ActivityList *m_activities;
    LineList *m_solutions;
    QPushButton *m_suggest;
    QPushButton *m_newSolution;
    LineList *m_equipment;
    SparePartList *m_receipts;
    SparePartList *m_issues;
    ExpenseClaim *m_expenses;
    CallLog *m_process;
    CallLog *m_visits;
    QPushButton *m_finder;
    QPushButton *m_createSerial;
    // The serials the creation window made (never shown).
    qe::widgets::Grid *m_serialRows;
    QCheckBox *m_partnerDocuments;
    // The save stored the call's first process record, which the grid shows once it commits.
    bool m_firstEntryStored = false;
    QPushButton *m_itemFinder;
};

} // namespace crmapp
