#pragma once

#include "app/frame/CardWindow.h"
#include "app/frame/FindsByKey.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

class QPushButton;

namespace qe::widgets {
class Grid;
class DateEdit;
} // namespace qe::widgets

namespace crmapp {

// "活动": one CRM activity at a time (a call, meeting, task or note with a business partner),
// found by its number, with the users to be told of it and its attached files. Other windows
// open activities through openActivity and newActivity, each in a window of its own.
class FrmAOclg : public frame::CardWindow, public frame::StartsPartnerActivity {
    Q_OBJECT
public:
    explicit FrmAOclg(QWidget *parent = nullptr);

    // A further activity window beside the caller, showing the stored activity of that number.
    static FrmAOclg *openActivity(QWidget &caller, const QString &number);
    // A further activity window beside the caller, adding a new activity; the caller fills in
    // the partner and the parent it is for.
    static FrmAOclg *newActivity(QWidget &caller);
    // Adding a new activity with the partner: its kind, code, name, contact and phone, the user
    // attending and owning it. Nothing is saved.
    void startActivityWith(const frame::PartnerContact &partner) override;

    template <class W = QLineEdit> W &box(const char *name) const
    {
        return field<W>(QString::fromLatin1(name));
    }
    QComboBox &cardType() const { return box<QComboBox>("CardType"); }
    QLineEdit &clgcode() const { return box("clgcode"); }
    qe::widgets::Grid &notified() const { return *m_notified; }
    QPushButton &followUpButton() const { return *m_next; }
    QPushButton &notifyAddButton() const { return *m_notifyAdd; }
    QPushButton &notifyDeleteButton() const { return *m_notifyDelete; }

    // 后续活动: a new activity that continues this one, in a window of its own.
    void followUp();
    void addNotifiedUser();
    void deleteNotifiedUser();
    void SaveClick() override;

protected:
    void loadOwnSteps() override;
    void setAddDefaults() override;
    bool findRecord(const QString &key) override;
    void loadOwnLists() override;
    bool checkOwnFields() override;
    void saveOwnLines() override;
    void deleteRecord(const QString &key) override;
    void refreshCommands() override;
    void rightsStep() override;
    void Form_Activate() override;

private:
    void buildPages();
    void partnerTypeChosen();
    void lookUpPartner();
    void timeLeft(QLineEdit &box);
    // The times left empty are the time of saving (the server's).
    void stampEmptyTimes();
    // What a follow-up takes over from this activity, into the new one's window.
    void copyInto(FrmAOclg &next) const;

    qe::widgets::Grid *m_notified;
    QPushButton *m_next;
    QPushButton *m_pickDocument;
    QPushButton *m_finder;
    QPushButton *m_notifyAdd;
    QPushButton *m_notifyDelete;
};

} // namespace crmapp
