#pragma once

#include "SerialCaptureWindow.h"

namespace captureapp {

// "产品组件清单": a production-capture document's genealogy, its product serials above and
// the component serials built into the current product below, corrected by scanning and by
// overtyping either grid (each row stored into its line and the serial master at once).
class frmABcOitm : public SerialCaptureWindow<suiterules::clsBusBcMoBK, suite::clsBcMoBK,
                                              suiterules::clsBusBcOitm, suite::clsBcOitm,
                                              suiterules::clsBusBcitm1, suite::clsBcitm1> {
    Q_OBJECT
public:
    explicit frmABcOitm(QWidget *parent = nullptr);

    qint16 referenceComponentCount() const { return m_referenceComponentCount; }

protected:
    void ProcessScanKey(const QString &code) override;
    // The component count of product line 1 is counted again when a document is shown and at
    // every click of the scanning switch.
    void documentShown() override;
    void scanSwitched() override { documentShown(); }
    // A product line is its own genealogy head.
    std::optional<suite::clsBcOitm> genealogyHead(int, double) override { return std::nullopt; }
    bool reloadTakesFirstColumn() const override { return true; }
    // A product row shown again after a refused code keeps its line number, by which its
    // components are found, and the base texts of a product line.
    bool reloadKeepsLineFiling() const override { return true; }
    // A code is looked up exactly as it stands in its cell.
    CodeText codeText() const override { return CodeText::AsTyped; }

private:
    void AddProductLine(const suite::clsbcprint &serial);
    void AddComponentLine(suite::clsbcprint serial, int productLine);
    // Whether product row P has as many components as product line 1, into its flag, its
    // product line and its serial-master row; P becomes the current product.
    void flagProduct(int productRow, int componentCount);
    // A line of the document made from a serial as its row shows it, filed under this window.
    template <class Line> Line lineOf(const suite::clsbcprint &serial, int no, int lineNum);

    // An overtyped component row: its codes looked up, then stored in its component line and
    // the serial master.
    void componentChanged(int col, int row);

    qint16 m_referenceComponentCount = 0;
};

} // namespace captureapp
