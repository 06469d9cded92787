#pragma once

#include "app/frame/FormWindow.h"

class QPushButton;
class QLineEdit;
class QPlainTextEdit;

namespace qe::widgets {
class Grid;
}

namespace setupapp {

// "消息警报设置": the message alerts, each a name with the title query and the detail query that
// the alert window runs for the user. The list shows every alert; the one clicked is shown in
// the boxes below it, where it is added or changed. "执行" opens the SQL report of the alert's
// name.
class FrmAOalr : public frame::FormWindow {
    Q_OBJECT
public:
    explicit FrmAOalr(QWidget *parent = nullptr);

    qe::widgets::Grid &list() const { return *m_list; }
    QLineEdit &nameBox() const;
    QPlainTextEdit &titleBox() const;
    QPlainTextEdit &detailBox() const;
    QPushButton &runButton() const { return *m_run; }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    // 执行: the SQL report that bears the alert's name, in a viewer of its own.
    void runReport();

protected:
    void Form_Load() override;
    bool showsRecord() const override;

private:
    void fillAlerts();
    void showAlert(int row);
    void endEditing();

    qe::widgets::Grid *m_list;
    QPushButton *m_run;
};

} // namespace setupapp
