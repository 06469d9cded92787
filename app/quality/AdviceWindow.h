#pragma once

#include "app/sales/CustomerNoteWindow.h"
#include "records/core/QualityRecords.h"

class QCalendarWidget;
class QLineEdit;

namespace qualityapp {

// What tells a customer complaint from a supplier problem notice on the screen: names,
// captions, its table (which is also its day counter's name) and the messages that name the
// document or the partner.
struct AdviceDeclaration {
    QString formName;
    QString caption;
    QString logCode;
    QString headingButton;    // the title button above the tree
    QString table;            // "t_qcustadvice": the table and its day counter's name
    QString rootText;         // "所有客诉单列表"
    QString partnerSuffix;    // "号客诉单列表"
    QString emptyRootText;    // "无客诉单记录存在"
    QString numberLabel;      // "客诉单号"
    QString partnerLabel;     // "客户代号"
    QString partnerNameLabel; // "客户名称"
    QString partnerNameHint;  // "客户全称"
    QString dateLabel;        // "客诉日期"
    QString deleteQuestion;   // %1 the number
    QString deleteTitle;
    QString renumbered;
    QString partnerMissing;
    QString partnerUnknown;
    QString dateMissing;
    QString dateNotDate;
    QString dateTooLate;
    bool supplier = false; // the partner is a supplier (else a customer)
    // The rights row the toolbar reads, the function catalogue not asked; empty: the code the
    // catalogue gives the window's name.
    QString rightCode;
};

// A register of quality cases with a partner, one case at a time beside the tree of cases by
// partner: the customer complaints and the supplier problem notices, whose windows differ only
// in their partner and their texts. The department answers are plain fields of the case.
// Print opens the complaint report after the report right "Qrp005".
class AdviceWindow : public salesapp::CustomerNoteWindow {
    Q_OBJECT
public:
    // Opens the complaint report window, when the user may.
    void PrintClick();
    // The save, then the stored case read back, as it now stands in the table.
    void SaveClick() override;

protected:
    AdviceWindow(const AdviceDeclaration &advice, QWidget *parent);

    const AdviceDeclaration &advice() const { return m_advice; }
    // The case in the fields.
    core::clsQCustAdvice shownAdvice() const;
    void showAdvice(const core::clsQCustAdvice &advice);
    // The partner's name for a number; none when there is no such partner.
    std::optional<QString> partnerName(const QString &number) const;

    void Form_Load() override;
    bool checkFields() override;
    void presetNew() override;
    void setEditing(bool editing) override;
    void rightsStep() override;

private:
    // The finders and the date button, on only while a case is edited, beside their boxes as
    // stops of the tab order, and the month view the date button opens.
    void addButtons();
    void partnerLeft();
    void itemChanged(bool left);
    void pickItem();
    // The time the case is recorded at: the server's time Add read for a new case (its box shows
    // it in the workstation's general date and time form), else the stored time its box shows.
    std::optional<qe::OleDate> recordTime() const;

    AdviceDeclaration m_advice;
    core::clsSRight m_rights; // read at opening and after each save
    QCalendarWidget *m_calendar;
};

// The steps on the case's own business class (clsBusQCustAdvice, clsBusQproviderAdvice).
template <class Rules> class AdviceWindowOf : public AdviceWindow {
protected:
    using AdviceWindow::AdviceWindow;

    QStringList customersWithNotes() override
    {
        QList<core::clsQCustAdvice> partners;
        Rules().QueryAllCustNo(partners);
        QStringList numbers;
        for (const core::clsQCustAdvice &p : std::as_const(partners))
            numbers.append(p.CustNo);
        return numbers;
    }
    QList<double> notesOf(const QString &partner) override
    {
        QList<core::clsQCustAdvice> cases;
        Rules().QueryAlldetaile(cases, partner);
        QList<double> numbers;
        for (const core::clsQCustAdvice &c : std::as_const(cases))
            numbers.append(c.CompNo);
        return numbers;
    }
    bool showNote(double number) override
    {
        core::clsQCustAdvice found;
        Rules rules;
        if ((number == 0 ? rules.QueryMaxItem(found) : rules.GetItemByCompNo(found, number)) != 1)
            return false;
        showAdvice(found);
        return true;
    }
    std::optional<double> counterOf(const qe::OleDate &date) override
    {
        core::clsSItemNo counter;
        if (Rules().QueryCondition(date, advice().table, counter) != 1)
            return std::nullopt;
        return counter.No;
    }
    qint16 addNote(bool counterFound, const qe::OleDate &date) override
    {
        core::clsQCustAdvice entry = shownAdvice();
        return Rules().AddRecord(entry, advice().table, counterFound ? 1 : 0, date);
    }
    qint16 updateNote() override
    {
        core::clsQCustAdvice entry = shownAdvice();
        return Rules().UpdateRecord(entry, entry.CompNo);
    }
    // The store gives a deleted day's highest number back itself.
    qint16 deleteNote(bool) override
    {
        core::clsQCustAdvice entry = shownAdvice();
        return Rules().DeleteRecord(entry, advice().table);
    }
    // A case is recorded at the server's time; its day numbers it.
    qe::OleDate entryClock() override { return Rules().QueryDateTime(); }
};

} // namespace qualityapp
