#pragma once

#include "SerialCapture.h"
#include "app/frame/DocumentWindow.h"
#include "records/core/StockRecords.h"

namespace stockapp {

// "仓库—仓库报废记录": goods written off from their storage places. A note's save takes each
// line's quantity off the item's stock at its place and off its free stock, takes the picked
// serials and batches out of stock and stamps the lines with the stock cost, with the header
// and its counter, in one transaction; a saved note is final.
class frmWScrap : public frame::DocumentWindow {
    Q_OBJECT
public:
    explicit frmWScrap(QWidget *parent = nullptr);

    void AddClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    void Form_Load() override;
    void treeClick() override;
    void addLine() override;

private:
    static QString placeShortage(const QList<core::clsWScrapi> &lines);
    void FillMonthTree();
    // The month tree rebuilt and the newest note shown, or the empty window when none is left.
    void showNewest();
    void cellChanged(int row, int col);
    void FillPlaceList(int row);
    void pickItems(int row);
    bool FillLineRecord(int row, core::clsWScrapi &line);
    void FillHeaderRecord(core::clsWScraph &header);
    // The note's number taken again: the clerk told, the number shown in its field.
    void renumbered(double number);
    void focusCell(int row, int col);
    frame::SerialPickDocument pickDocument() const;

    bool m_counterFound = false;
    SerialCapture<suite::clsIbt1> m_capture;
};

} // namespace stockapp
