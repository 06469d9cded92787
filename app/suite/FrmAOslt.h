#pragma once

#include "app/frame/CardWindow.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace suiteapp {

// "知识库解决方案": the service knowledge base, one solution at a time, found by its code.
class FrmAOslt : public frame::CardWindow {
    Q_OBJECT
public:
    explicit FrmAOslt(QWidget *parent = nullptr);

    QComboBox &statusnum() const { return *m_statusnum; }
    QComboBox &createdby() const { return *m_createdby; }
    QComboBox &owner() const { return *m_owner; }
    QLineEdit &sltcode() const { return *m_sltcode; }
    QLineEdit &itemcode() const { return *m_itemcode; }
    QLineEdit &itemname() const { return *m_itemname; }
    QLineEdit &dateupdate() const { return *m_dateupdate; }
    QLineEdit &subject() const { return *m_subject; }
    QPlainTextEdit &symptom() const { return *m_symptom; }

protected:
    void loadOwnSteps() override;
    void setAddDefaults() override;
    bool findRecord(const QString &key) override;
    bool checkBeforeSave() override;
    void insertRecord() override;
    bool updateRecord() override;
    void deleteRecord(const QString &key) override;

private:
    void FillSolutionLists();
    void itemcodeLostFocus();
    // The ten columns besides the code, in the table's order, as the fields give them.
    QVariantList columnValues() const;

    QComboBox *m_statusnum;
    QComboBox *m_createdby;
    QComboBox *m_owner;
    QLineEdit *m_sltcode;
    QLineEdit *m_itemcode;
    QLineEdit *m_itemname;
    QLineEdit *m_dateupdate;
    QLineEdit *m_subject;
    QPlainTextEdit *m_symptom;
    QPlainTextEdit *m_cause;
    QPlainTextEdit *m_descriptio;
};

} // namespace suiteapp
