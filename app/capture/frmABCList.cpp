/*
 * Keeps a grid of codes for one category and segment, both held in read-only header boxes that a
 * hand-over fills. A source object between the grid and the business rules reads those boxes on
 * each call: they filter the rows loaded and are written into each row added, updated or deleted.
 * Until both boxes have text, a load queries nothing.
 */
#include "frmABCList.h"

#include "platform/db/Conditions.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/SerialRules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace captureapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using suite::clsBcplist;

namespace {

using ValueLists = suiterules::clsBusBcpList;

// The codes of one segment: every row read and written carries the window's category and
// segment, the code trimmed where a row is addressed by it.
class SegmentCodes : public frame::BusinessSource<ValueLists, clsBcplist> {
public:
    // The window passes itself in while it is still being constructed, before its header boxes
    // exist. Only the reference may be bound here; the lambda asks for category and segment when a
    // load runs.
    explicit SegmentCodes(const frmABCList &window)
        : BusinessSource(u"t_Bcplist"_s, u"BcLCode"_s,
                         [&window](QList<clsBcplist> &rows) {
                             // With either box blank, the rows are left as they came in and the
                             // table is not queried.
                             if (window.category().isEmpty() || window.segment().isEmpty())
                                 return;
                             qe::db::Conditions of;
                             of.add(u"F_BcModule = ?"_s, {window.category()});
                             of.add(u"F_BcName = ?"_s, {window.segment()});
                             ValueLists().QueryForSql(rows, of);
                         }),
          m_window(window)
    {
    }
    int add(qe::Record &record) override { return BusinessSource::add(stamped(record)); }
    int update(qe::Record &record, const qe::Record &former) override
    {
        // Only the new values are stamped; the former record goes on as it was given.
        return BusinessSource::update(stamped(record), former);
    }
    int remove(qe::Record &record) override
    {
        clsBcplist &entry = stamped(record);
        // Trims the code in the caller's record itself, so " A1 " is deleted as "A1" and stays
        // "A1" afterwards.
        entry.BcLCode = entry.BcLCode.trimmed();
        return ValueLists().DeleteRecord(entry, 0);
    }

private:
    clsBcplist &stamped(qe::Record &record) const
    {
        // The cast is unchecked: a record passed in must be a clsBcplist. It is changed in place,
        // and the reference returned is to that same object.
        auto &entry = static_cast<clsBcplist &>(record);
        entry.BcModule = m_window.category();
        entry.BcName = m_window.segment();
        return entry;
    }

    // Not owned; the window must outlive each call made on this source.
    const frmABCList &m_window;
};

// The order of the columns matters: AddClick reads the code as column 1 and the name as column 2.
frame::MasterGridDeclaration valueList()
{
    frame::WindowDeclaration window{u"frmABCList"_s, u"规则列表"_s, u"Aap061"_s};
    window.loadsGridLayouts = true;
    return {
        .window = window,
        .gridName = u"SpdClist"_s,
        .toolbarName = u"tlbClist"_s,
        .columns = {column(u"BcLCode"_s, u"代码"_s, 8.62)
                        .asKey()
                        .check(Check::unique(u"此规则代码 已经存在，不能重复！"_s))
                        .check(Check::required(u"规则代码不能保存空记录，请填写完整"_s)),
                    column(u"BcLname"_s, u"名称"_s, 18.62)
                        .check(Check::required(u"名称不能保存空记录，请填写完整"_s)),
                    column(u"BcRemark"_s, u"备注"_s, 26.12)},
        .keyFirst = u"代码不能为空，请填写完整才可以输入下一行记录"_s,
        // Add over an incomplete last row only says so: no row opens, the grid stays as it was.
        .keyFirstLeavesGrid = true,
        .deleteQuestion = u"您确实需要删除第%1条的记录吗？"_s,
        .deleteNamesRowNumber = true,
        .addRefused = frame::AddRefused::NotAdded,
        .enterWritesRow = frame::EnterWritesRow{u"规则代码不能为空，请填写完整才可以输入下一行记录"_s,
                                               u"规则名称不能为空，请填写完整才可以输入下一行记录"_s,
                                               false, {1, 2, 3}},
        // Coming back to the window in the middle of an edit turns Add, Modify and Delete on
        // as the rights allow.
        .editCommandsOnActivation = true,
        // The row Enter opens has the cursor on its row header.
        .enterRowOnHeader = true,
    };
}

} // namespace

frmABCList::frmABCList(QWidget *parent)
    : MasterGridWindow(valueList(), std::make_unique<SegmentCodes>(*this), parent),
      m_category(new QLineEdit(this)), m_segment(new QLineEdit(this)), m_remark(new QLabel(this))
{
    m_category->setObjectName(u"txtBcModule"_s);
    m_segment->setObjectName(u"txtBcName"_s);
    m_remark->setObjectName(u"lblBcRemark"_s);
    // Rows are stored under whatever these two boxes hold, so typing in them would move later
    // writes to another segment.
    m_category->setReadOnly(true);
    m_segment->setReadOnly(true);
    auto *header = new QHBoxLayout;
    header->addWidget(new QLabel(u"类别"_s, this));
    header->addWidget(m_category, 1);
    header->addWidget(new QLabel(u"名称"_s, this));
    header->addWidget(m_segment, 1);
    header->addWidget(m_remark, 1);
    // Relies on the base window's layout being a QVBoxLayout; index 1 puts the header below the
    // layout's first item.
    static_cast<QVBoxLayout *>(layout())->insertLayout(1, header);
    resize(640, 420);
}

QString frmABCList::category() const
{
    return m_category->text().trimmed();
}

QString frmABCList::segment() const
{
    return m_segment->text().trimmed();
}

void frmABCList::handOver(const QString &category, const QString &segment, const QString &remark)
{
    // A hand-over with an empty category does not count as the first, so a later one can still
    // fill the boxes.
    if (!m_category->text().isEmpty())
        return;
    m_category->setText(category);
    m_segment->setText(segment);
    m_remark->setText(remark);
    // The boxes are filled before this point because the load reads them.
    if (!isOpen())
        return;
    loadList();
    refreshCommands();
}

void frmABCList::AddClick()
{
    // The last row needs its name too before another is opened.
    const int last = grid().maxRows();
    // A last row with code "A1" and no name is refused here; one without a code goes on to the
    // base class.
    if (!grid().text(last, 1).isEmpty() && grid().text(last, 2).isEmpty()) {
        refuseAdd(u"名称不能为空，请填写完整才可以输入下一行记录"_s);
        return;
    }
    MasterGridWindow::AddClick();
}

} // namespace captureapp
