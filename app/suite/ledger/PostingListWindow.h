#pragma once

#include "app/frame/FunctionWindow.h"

class QCheckBox;
class QLineEdit;

namespace qe::widgets {
class DateEdit;
}

namespace ledgerapp {

// The list of the journal lines of a due-date range (and a range of transaction numbers) whose
// ticked documents are posted ("凭证过帐", the unposted vouchers) or unposted ("凭证反过帐(反结
// 帐)", the posted entries) in one run, each document in a transaction of its own; the
// unposting stops at the first entry a later closing refuses. Only a user who may approve
// vouchers runs it.
class PostingListWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    enum class Operation { Post, Unpost };
    struct PostingListDeclaration {
        QString formName;
        QString caption;
        QString startCaption;
        Operation operation;
    };
    explicit PostingListWindow(PostingListDeclaration declaration, QWidget *parent = nullptr);

    qe::widgets::Grid &spdgrid() const { return *m_grid; }
    qe::widgets::DateEdit &dateBox(bool end) const { return *(end ? m_to : m_from); }
    // The lines of the range as the panel's fields stand.
    void query();
    // Posts or unposts the documents of the ticked lines, then lists again.
    void process();

private:
    void Form_Load() override;

    PostingListDeclaration m_list;
    qe::widgets::Grid *m_grid;
    QCheckBox *m_all;
    QWidget *m_panel;
    qe::widgets::DateEdit *m_from;
    qe::widgets::DateEdit *m_to;
    QLineEdit *m_codeFrom;
    QLineEdit *m_codeTo;
    bool m_approves = false;
};

QWidget *makePostingList();
QWidget *makeUnpostingList();

} // namespace ledgerapp
