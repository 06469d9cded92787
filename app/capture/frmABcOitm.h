#pragma once

#include "app/frame/CaptureWindow.h"
#include "records/suite/SuiteRecords.h"
#include "rules/suite/CaptureRules.h"

namespace captureapp {

// "产品组件清单": a production-capture document's genealogy, its product serials above and
// the component serials built into the current product below, corrected by scanning.
class frmABcOitm : public frame::CaptureWindow {
    Q_OBJECT
public:
    explicit frmABcOitm(QWidget *parent = nullptr);

    int currentProductRow() const { return m_currentProductRow; }
    qint16 referenceComponentCount() const { return m_referenceComponentCount; }

protected:
    void ProcessScanKey(const QString &code) override;
    void NodeClick(QTreeWidgetItem *node) override;
    void scanSwitched() override;
    bool addHeader(const frame::CaptureHeader &header) override;
    void updateHeader(const frame::CaptureHeader &header) override;
    QList<qint64> documentMonths() override;
    QList<qint64> documentNumbers(const QString &prefix, const QString &userId) override;

private:
    void ProcessScan(const QString &code);
    void AddProductLine(const QList<suite::clsbcprint> &serials);
    void AddComponentLine(const QList<suite::clsbcprint> &serials, int productLine);
    // Whether product row P has as many components as product line 1, into its flag, its
    // product line and its serial-master row; P becomes the current product.
    void flagProduct(int productRow, int componentCount);
    // Every serial-grid property of the serial master's record into a capture line.
    template <class Line> static void copySerial(Line &line, const suite::clsbcprint &serial);
    void LoadComponentGrid(int productRow);
    // The row whose system number is serial, made visible (and, in the product grid, the
    // current product); false when none.
    bool FindSerialRow(const QString &serial, qe::widgets::Grid &grid);
    // The number of component lines of product line 1 of the open document.
    qint16 countReferenceComponents();
    double openDocument() const;

    int m_currentProductRow = 0;
    // The documents' headers (t_BcMoBK).
    suiterules::clsBusBcMoBK m_headers;
    qint16 m_referenceComponentCount = 0;
};

} // namespace captureapp
