#pragma once

#include "app/frame/FormWindow.h"
#include "records/core/SalesRecords.h"

class QRadioButton;

namespace salesapp {

// "销售-样品管理": the sample and mould notices, listed by customer in a tree, one notice at a
// time in its fields. A new notice is numbered by its entry date; a notice whose samples were
// sent stays.
class frmBSample : public frame::FormWindow {
    Q_OBJECT
public:
    explicit frmBSample(QWidget *parent = nullptr);

    // Shows the notice of the tree's selected node.
    void TreeviewClick();

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    void Form_Load() override;
    bool showsRecord() const override;

private:
    void FillSampleTree();
    void showSample(const core::clsBSample &sample);
    void showNewest();
    void selectShownNode();
    bool checkFields();
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);

    QRadioButton *optmodoption1;
    QRadioButton *optmodoption2;
    qe::OleDate m_entryDate;
    qint16 m_counterFound = 0;
};

} // namespace salesapp
