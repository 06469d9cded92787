#pragma once

#include "records/core/EngRecords.h"
#include "records/suite/SuiteRecords.h"

#include <QObject>

#include <functional>
#include <optional>

namespace frame {
class GridBinding;
}
namespace qe::widgets {
class Grid;
}

namespace captureapp {

// The source every record the repair capture writes carries (its base type and entry).
inline const QString RepairBaseType = QStringLiteral("生产维修采集");
inline const QString RepairBaseEntry = QStringLiteral("frmABCMrimport");

// The part replacements of a repair's serial line (t_BcMr3): its grid of replacement lines,
// row n the line numbered n, each an old part of the product (columns 1 to 7) and the new part
// fitted in its place (8 to 14), with cause and remark. A part fitted by scanning or typed into
// the grid is consumed in the serial master and named in the product's component list
// (t_Bcitm1), the line that the replacement line stands for.
class RepairParts : public QObject {
    Q_OBJECT
public:
    // What the repair window tells of itself.
    struct Context {
        std::function<double()> document;           // the open scan document's number; 0 for none
        std::function<int()> line;                  // the serial line whose parts are shown
        std::function<double()> product;            // that line's product, by its system number
        std::function<void(const QString &)> flash; // a short refusal in the message panel
    };

    RepairParts(qe::widgets::Grid &grid, Context context);

    // The replacement lines of a serial line, in line order; a failure to read them is told
    // and leaves the rows written so far.
    void show(int line);
    // The components of a new serial line's product as its replacement lines 1 to n, each
    // with its old part only.
    void copyComponents(const suite::clsBcMr1 &line);
    // A scanned part fills the first open line of its item (no new part yet); none open, it is
    // added as a part of the product where `addUnmatched` says so, else refused.
    void fitScanned(suite::clsbcprint part, bool addUnmatched);
    // A part made by hand in the grid's row `row` becomes that replacement line, consumed.
    void addMadePart(suite::clsbcprint part, int row);

private:
    // An edited row: stored as typed when it names its new part, else taking over the serial
    // the typed value finds or a serial made new from the product's component.
    void edited(int col, int row);
    void storeTypedPart(suite::clsBcMr3 line, int col, const core::clsEItem &item);
    void takeOverPart(suite::clsBcMr3 line, suite::clsbcprint part, int row, int col,
                      const core::clsEItem &item);
    void createPart(suite::clsBcMr3 line, int col, const QString &typed,
                    const core::clsEItem &item);
    std::optional<suite::clsbcprint> partFor(int col, const QString &value) const;
    suite::clsBcMr3 replacementLine(int row) const;
    std::optional<suite::clsBcOitm> productHead() const;
    // How the product's component list meets a replacement line: the component line of its
    // number read into `component`; no list at all (a product recorded by hand has none); or a
    // list without a line of that number.
    enum class ComponentFound { Line, NoList, NoLine };
    ComponentFound componentLine(qint16 lineNum, suite::clsBcitm1 &component) const;
    // What a replacement that meets no component line flashes: noList where the product has
    // none, else "替换失败".
    static QString refusal(ComponentFound found, const QString &noList);
    // Runs the writes of one replacement in one transaction, each run of it begun from its
    // inputs: they stay when the work answers 1, and none of them stays when a step refuses
    // (0, its refusal told by its operation or left in `told`) or fails. What the work leaves
    // in `told` is flashed once the transaction has ended. True when every step stored its row
    // and none left a refusal.
    bool replaceTogether(const std::function<qint16(QString &told)> &work);
    // Inside a replacement's transaction: the replacement line rewritten, its new part
    // consumed and the product's component line of the line's number rewritten as `fill`
    // makes it. 1 stored; 0 refused, by a row gone meanwhile (told by its update) or by a list
    // without that line ("替换失败" left in `told`); a product without a list keeps the first
    // two, with noList left in `told`.
    qint16 replaceInLine(suite::clsBcMr3 &line, const suite::clsbcprint &part,
                         const QString &noList, QString &told,
                         const std::function<void(suite::clsBcitm1 &)> &fill);
    // Inside a scanned part's transaction: the part added as a part of the product, to its
    // replacement lines and to its component list, as replaceInLine answers.
    qint16 addAsComponent(const suite::clsbcprint &part, QString &told);
    // The part's serial master row rewritten as taken into this repair (status 2); false when
    // no row was rewritten.
    static bool consume(suite::clsbcprint part);
    // A record that takes a part in this repair: consumed, stamped with this serial line.
    template <class R> void stamp(R &record) const;
    // A component line takes a part's serial data (with its place, or keeping its own).
    void fitPart(const suite::clsbcprint &part, suite::clsBcitm1 &component, bool warehouse) const;
    QString keyText() const;

    qe::widgets::Grid &m_grid;
    frame::GridBinding *m_binding;
    Context m_context;
};

} // namespace captureapp
