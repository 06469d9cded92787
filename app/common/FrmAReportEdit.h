#pragma once

#include "app/frame/FormWindow.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace commonapp {

// "查询编辑器": the user's own SQL reports (t_sqlreport), each a name, a report group and its
// SQL text; a name is kept once and never changed. "执行" runs the stored report of the
// shown name in a report runner beside this window.
class FrmAReportEdit : public frame::FormWindow {
    Q_OBJECT
public:
    explicit FrmAReportEdit(QWidget *parent = nullptr);

    qe::widgets::Grid &SpdReport() const { return *m_list; }
    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void cmdexe_Click();

private:
    void Form_Load() override;
    bool showsRecord() const override;
    void LoadReportList();
    // The shown fields emptied and the list usable again, or not while editing.
    void clearFields();
    bool IsDuplicateName() const;

    qe::widgets::Grid *m_list;
    QLineEdit *txtname;
    QComboBox *cboType;
    QPlainTextEdit *txtSqlText;
};

} // namespace commonapp
