#pragma once

#include "SerialCaptureWindow.h"

class QCheckBox;

namespace captureapp {

// "生产数据采集": production data capture. The first scan of a run numbers a scan document
// (its header in t_BcMo and its twin t_BcMoBK); a serial of the current product's item
// starts a further product line, a serial of another item is bound to the current product as
// a component and consumed. Product line 1's component count is the reference: a later
// product line with another count is flagged red. Product lines are corrected in place. With
// "子件自动添加" ticked a serial the serial master lacks is created as a component on the model of
// product line 1.
class frmABCMOimport
    : public SerialCaptureWindow<suiterules::clsBusBcMo, suite::clsBcMo, suiterules::clsBusBcMo1,
                                 suite::clsBcMo1, suiterules::clsBusBcMo2, suite::clsBcMo2> {
    Q_OBJECT
public:
    explicit frmABCMOimport(QWidget *parent = nullptr);

    QCheckBox &autoCreate() const { return *m_chk3; }
    qint16 referenceComponentCount() const { return m_referenceComponentCount; }
    // A component row corrected in the single-row update window (a double-click on its row
    // header): that component position of every product of the document takes the row's
    // attributes, each line keeping its own serial.
    void updateComponentRow(int row);

protected:
    void ProcessScanKey(const QString &code) override;
    // The component count of product line 1, when a document is shown and at every click of
    // the scanning switch.
    void documentShown() override;
    void scanSwitched() override { documentShown(); }
    // The header goes to t_BcMo and its twin t_BcMoBK together.
    qint16 addHeader(qe::Record &header) override;
    void updateHeader(qe::Record &header) override;
    // A product line's genealogy head has the line's own key.
    std::optional<suite::clsBcOitm> genealogyHead(int row, double serial) override;
    // A date cell left blank gives the genealogy and the serial master the empty date.
    BlankDate blankDate() const override { return BlankDate::Emptied; }
    // A product row shown again after a refused code keeps its line number, by which its
    // components are filed, and the base texts of a product line.
    bool reloadKeepsLineFiling() const override { return true; }

private:
    void ScanProduct(const suite::clsbcprint &serial);
    void ScanComponent(suite::clsbcprint serial);
    void AutoCreateSerial(const QString &code);
    void storeComponentPosition(int row);
    // A component row overtyped: its codes looked up (a code on no file brings the serial
    // master's row back), then the row stored into its component line, its genealogy line and
    // the component's serial master row together.
    void componentChanged(int col, int row);
    // A new component line of the current product: its row, filled from the serial; the
    // lines stored with the serial consumed; the product's flag brought up to date.
    void bindComponent(suite::clsbcprint &serial, int row);
    // The component line of row `row` (its base document the model's), its genealogy line
    // (without a base document) and the serial consumed, stored: false when one could not be.
    bool storeComponent(suite::clsbcprint &serial, int row, const suite::clsBcMo2 &model = {});
    // A component filed at `row`: product line 1 counts its components as the reference, a
    // later product's flag is stored with its row, in the component's transaction.
    void countComponent(int row);
    // The product row's flag: 0 when it has as many components as product line 1, else 1 (red),
    // stored with the row.
    void flagProduct(int productRow, int componentCount);

    QCheckBox *m_chk3;
    qint16 m_referenceComponentCount = 0;
};

} // namespace captureapp
