#pragma once

#include "DocumentTypes.h"
#include "app/frame/PickerWindow.h"

class QLineEdit;
class QPushButton;

namespace crmapp {

// "清单": the documents of one kind, for a CRM window to pick a number from: its number, date,
// partner and remark. "查找" finds a text in the column of the cursor, "选择" (or a double-click)
// writes the row's number into the caller's box or cell, "新建" opens the document in its own
// window.
class FrmAQueryNo : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit FrmAQueryNo(QWidget *parent = nullptr);

    // Lists the documents of a kind by its statement.
    void showDocuments(const QString &kind, const qe::db::Statement &query);

    QLineEdit &searchBox() const { return *m_search; }
    // 查找: the first row whose text in the cursor's column holds the search text comes into
    // view.
    void search();
    // 新建: the chosen document in the window that shows its kind; the picker stands aside,
    // nothing written, until its caller is activated again.
    void openChosen();

protected:
    frame::Pick chosenRow() const override;
    void Form_Activate() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void listDocuments();

    QLineEdit *m_search;
    QList<QPushButton *> m_buttons;
    QString m_kind;
    qe::db::Statement m_query;
};

// Lets the user pick a number of a kind for the caller's box or cell: the picker over the
// kind's list, modeless in front of the caller; closed runs once it has gone. Nothing opens for a
// kind the catalogue names no window for.
void pickDocument(QWidget &caller, const QString &kind, const PartnerFilter &partner,
                  frame::PickTarget target, std::function<void()> closed = {});

} // namespace crmapp
