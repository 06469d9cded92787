#pragma once

#include "app/frame/MasterGridWindow.h"

#include <optional>

namespace priceapp {

class frmAOspp1;

// "特殊价格": one row per partner and group that has special prices. A double-click opens the
// partner's special price list (for a user who holds its group), Add opens it for a new
// partner; Modify recomputes a partner's prices from its own or another listed partner's by a
// factor, or moves them to another group; Delete removes all of a partner's special prices.
class frmAOspp : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmAOspp(QWidget *parent = nullptr);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    void Form_Load() override;
    void gridClick(int col, int row, bool twice) override;
    void finishSave() override;

private:
    // Opens the one special price list window afresh, for the partner (none: a new one) given
    // before it loads: offset from this window's corner, or without one at its left edge.
    void openPriceList(std::optional<QPoint> offset, const QString &code, const QString &type,
                       const QString &group);
    void openPartner(int row);

    int m_row = 0;
};

} // namespace priceapp
