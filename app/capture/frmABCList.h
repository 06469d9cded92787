#pragma once

#include "app/frame/MasterGridWindow.h"

class QLabel;
class QLineEdit;

namespace captureapp {

// "规则列表": the codes one segment of a label print category offers, each with its name
// and a remark; the code is the text the composed barcode takes. The label window hands the
// segment over; its codes are added (Enter on the last cell stores a row at once), renamed in
// place and deleted here.
class frmABCList : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmABCList(QWidget *parent = nullptr);

    // The segment whose codes the window keeps: the first hand-over decides it, a later one
    // only brings the window to the front. Handed over before the load, the first list is the
    // segment's.
    void handOver(const QString &category, const QString &segment, const QString &remark);
    QString category() const;
    QString segment() const;

    void AddClick() override;

private:
    QLineEdit *m_category;
    QLineEdit *m_segment;
    QLabel *m_remark;
};

} // namespace captureapp
