/*
 * Turns up to three text fragments and an item type into a filter, lists the items the query
 * returns and passes the chosen number on to the take note. Loading restores the criteria of the
 * last confirmed choice and can start the search itself; the query button runs the same search.
 * The answer of the latest search stays in m_searchResult, which the pick tests together with the
 * active row before it touches the note. The criteria sit in one static record outside the window,
 * so they outlast the window that stored them.
 */
#include "frmMTakeQueryItemNo.h"

#include "frmMTake.h"
#include "app/frame/ItemPicker.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace prodapp {

using namespace Qt::StringLiterals;
using engstore::EItemFilter;

namespace {

// The criteria of the last choice, kept for the next opening.
struct Criteria {
    QString itemNo;
    QString itemName;
    QString itemDesc;
    int type = 0;
};
// Built on the first call; callers read and overwrite the one record through the reference.
Criteria &kept()
{
    static Criteria criteria;
    return criteria;
}

} // namespace

// The column order matters: the search lays the texts of itemFinderRow into it from column 1 on,
// and the pick reads the item number back from column 1.
frmMTakeQueryItemNo::frmMTakeQueryItemNo(QWidget *parent)
    : PickerWindow(u"frmMTakeQueryItemNo"_s, u"工程-物料-查询"_s, u"vasEItemQuery"_s,
                   {frame::listColumn("物料编号", 12), frame::listColumn("物料类型", 8),
                    frame::listColumn("材料类型", 8), frame::listColumn("品名", 12),
                    frame::listColumn("规格", 14), frame::listColumn("损耗率", 7),
                    frame::listColumn("计量单位", 7), frame::listColumn("版次", 6),
                    frame::listColumn("材质", 8), frame::listColumn("变位", 6),
                    frame::listColumn("前置时间", 7), frame::listColumn("层数", 6),
                    frame::listColumn("单重", 7), frame::listColumn("单重单位", 7),
                    frame::listColumn("客户代号", 9), frame::listColumn("客户料号", 10),
                    frame::listColumn("客户规格", 12), frame::listColumn("备注", 14)},
                   // No wheel steps and no grey rows: the list as the grid shows it.
                   parent),
      m_type(new QComboBox)
{
    auto *criteria = new QGridLayout;
    const QList<std::pair<QString, QString>> boxes = {{u"txtItemNo"_s, u"物料编号："_s},
                                                      {u"txtItemName"_s, u"品名："_s},
                                                      {u"txtItemDesc"_s, u"规格："_s}};
    for (int b = 0; b < boxes.size(); ++b) {
        auto *box = new QLineEdit;
        box->setObjectName(boxes[b].first);
        criteria->addWidget(new QLabel(boxes[b].second), 0, b * 2);
        criteria->addWidget(box, 0, b * 2 + 1);
    }
    m_type->setObjectName(u"cboType"_s);
    m_type->addItems({u"全部"_s, u"材料"_s, u"成品"_s, u"半成品"_s});
    criteria->addWidget(new QLabel(u"请选择物料类型："_s), 1, 0);
    criteria->addWidget(m_type, 1, 1);
    auto *query = new QPushButton(u"开始查找"_s);
    query->setObjectName(u"cmdQuery"_s);
    criteria->addWidget(query, 1, 5);
    auto *ok = new QPushButton(u"确定"_s);
    ok->setObjectName(u"cmdOK"_s);
    auto *cancelButton = new QPushButton(u"取消"_s);
    cancelButton->setObjectName(u"cmdCancel"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(criteria);
    layout->addWidget(&list(), 1);
    layout->addLayout(buttons);
    resize(900, 460);

    handle(query, &QPushButton::clicked, [this](bool) { cmdQuery_Click(); });
    handle(ok, &QPushButton::clicked, [this](bool) { pickActiveRow(); });
    handle(cancelButton, &QPushButton::clicked, [this](bool) { cancel(); });
}

// The name must be one of the three object names set in the constructor, because the result of
// findChild is dereferenced unchecked. The boxes are found as children of the window, which they
// become when their grid joins the window's layout.
QLineEdit &frmMTakeQueryItemNo::box(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

void frmMTakeQueryItemNo::Form_Load()
{
    list().setMaxRows(0);
    box(u"txtItemNo"_s).setText(kept().itemNo);
    box(u"txtItemName"_s).setText(kept().itemName);
    box(u"txtItemDesc"_s).setText(kept().itemDesc);
    m_type->setCurrentIndex(kept().type);
    // A kept type alone does not search: with 材料 kept and three empty texts the window opens with
    // the type set and no rows.
    if (!(kept().itemNo + kept().itemName + kept().itemDesc).isEmpty())
        cmdQuery_Click();
}

void frmMTakeQueryItemNo::cmdQuery_Click()
{
    // Emptied before the query, so a search without a hit leaves no rows of the previous one to
    // pick from.
    list().setMaxRows(0);
    EItemFilter filter;
    // Entry 0, 全部, adds no condition. For the others the displayed text is itself the value
    // compared, so rewording an entry changes what is searched for.
    if (m_type->currentIndex() > 0)
        filter.texts.append(
            {EItemFilter::Field::Type, EItemFilter::Match::Equals, m_type->currentText()});
    for (const auto &[name, field] : {std::pair{u"txtItemNo"_s, EItemFilter::Field::ItemNo},
                                      {u"txtItemName"_s, EItemFilter::Field::ItemName},
                                      {u"txtItemDesc"_s, EItemFilter::Field::ItemDesc}})
        if (!box(name).text().isEmpty())
            filter.texts.append({field, EItemFilter::Match::Contains, box(name).text()});
    QList<core::clsEItem> items;
    m_searchResult = engrules::clsBusEItem().QueryBy(filter, items);
    if (m_searchResult == 0) {
        box(u"txtItemNo"_s).setFocus();
        box(u"txtItemNo"_s).selectAll();
        return;
    }
    // Grid rows count from 1 and the list from 0: row 1 shows items[0].
    fillList(
        int(items.size()),
        [&](int row) {
            const QStringList texts = frame::itemFinderRow(items[row - 1], true);
            for (int col = 1; col <= texts.size(); ++col)
                list().setText(row, col, texts[col - 1]);
        },
        1, false);
}

void frmMTakeQueryItemNo::pickActiveRow()
{
    // The note is looked up at the moment of the pick; qobject_cast yields null for a window of
    // another class, and then nothing is written.
    if (m_searchResult != 0 && list().activeRow() >= 1)
        if (auto *note = qobject_cast<frmMTake *>(
                shell::WindowRegistry::instance().openWindow(u"frmMTake"_s)))
            note->takeFoundItem(list().text(list().activeRow(), 1));
    // Stored even when no row was handed over, while the cancel button bypasses this and leaves
    // the earlier criteria in place.
    kept() = {box(u"txtItemNo"_s).text(), box(u"txtItemName"_s).text(),
              box(u"txtItemDesc"_s).text(), m_type->currentIndex()};
    cancel();
}

} // namespace prodapp
