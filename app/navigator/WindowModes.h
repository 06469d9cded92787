#pragma once

// What the navigator's entries tell the windows they open, beyond opening them. A window that
// serves two entries implements the interface of its modes; the navigator sets the mode at
// the entry's set-up point.
namespace navigator {

// The currency window: 汇率 chooses exchange-rate editing (its option "汇率").
class ExchangeRateEditing {
public:
    virtual void chooseExchangeRates() = 0;

protected:
    ~ExchangeRateEditing() = default;
};

// The manufacturing-notice window: 制造通知单 lists the open notices, 制造通知单历史列表 the
// closed ones; the window refills its tree and shows the notice it selects.
class NoticeListing {
public:
    virtual void listNotices(bool open) = 0;

protected:
    ~NoticeListing() = default;
};

// The repair-capture window opened for production repairs: without its goods-issue, old-part
// receipt and add-part buttons.
class ProductionRepairCapture {
public:
    virtual void hideStockButtons() = 0;

protected:
    ~ProductionRepairCapture() = default;
};

} // namespace navigator
