#include "frmAOscn.h"

#include "PriceWindows.h"
#include "app/frame/GridBinding.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/suite/PriceRoutingRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace priceapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::WindowMode;

namespace {

constexpr int CardCol = 1;
constexpr int TypeCol = 2;
constexpr int ItemCol = 3;
constexpr int CardItemCol = 6;

std::optional<QVariantMap> findItem(const QString &itemNo)
{
    core::clsEItem item;
    item.ItemNo = itemNo.trimmed();
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1)
        return std::nullopt;
    return QVariantMap{{u"ItemName"_s, item.ItemName}, {u"ItemDesc"_s, item.ItemDesc}};
}

setupapp::SetupGridDeclaration partnerItems()
{
    const QString incomplete = u"不能为空，请填写完整才可以输入下一行记录"_s;
    frame::MasterGridDeclaration master = setupapp::setupGrid(
        u"frmAOscn"_s, u"业务伙伴对应物料"_s, u"Aap018"_s, u"SpdOscn"_s, u"tlbOscn"_s,
        {// The partner is the row's key: it is not changed while modifying.
         setupapp::required(u"CardCode"_s, u"伙伴编号"_s, 10).asKey(),
         setupapp::required(u"CardType"_s, u"伙伴类型"_s, 8),
         setupapp::required(u"ItemCode"_s, u"物料编码"_s, 16)
             .check(Check::unique(u"此业务伙伴对应物料编号编号 已经存在，不能重复！"_s))
             .check(Check::lookUp(findItem, QString()).fills({u"ItemName"_s, u"ItemDesc"_s})),
         column(u"ItemName"_s, u"品名"_s, 14).shownOnly(),
         column(u"ItemDesc"_s, u"规格"_s, 14).shownOnly(),
         setupapp::required(u"CardItem"_s, u"伙伴料号"_s, 16)});
    // Save while adding moves the cursor to the last row, not to its header.
    master.saveFromRowHeader = false;
    // A partner's items gone meanwhile leave the grid without rows; Modify then modifies none.
    master.keepsGridOnEmptyReading = false;
    return {.master = std::move(master),
            .enterChecks = {{CardCol, incomplete},
                            {TypeCol, incomplete},
                            {ItemCol, incomplete},
                            {CardItemCol, incomplete}},
            // A lone row whose partner is only blanks goes too.
            .loneKeyTrimmed = true};
}

} // namespace

frmAOscn::frmAOscn(QWidget *parent)
    : SetupGridWindow(partnerItems(),
                      setupapp::codeTable<suiterules::ClsBusOscn, suite::clsOscn>(
                          u"T_Oscn"_s, u"ItemCode"_s,
                          [this](suiterules::ClsBusOscn &rules, QList<suite::clsOscn> &rows) {
                              QString type = m_type->currentText();
                              QString item = m_item->text().trimmed();
                              rules.QueryByCardCodeOrItemCode(rows, m_code->text().trimmed(), type,
                                                              item);
                          },
                          nullptr, {u"CardCode"_s, u"CardType"_s, u"ItemCode"_s}),
                      parent),
      m_type(new QComboBox(this)), m_code(new QLineEdit(this)), m_name(new QLabel(this)),
      m_item(new QLineEdit(this))
{
    m_type->setObjectName(u"cboType"_s);
    m_type->addItems({u"C"_s, u"S"_s});
    m_type->setCurrentIndex(-1);
    m_code->setObjectName(u"txtCardCode"_s);
    m_name->setObjectName(u"lblcardname"_s);
    m_name->setMinimumWidth(160);
    m_item->setObjectName(u"txtitemcode"_s);
    auto *filters = new QWidget(this);
    auto *form = new QGridLayout(filters);
    form->addWidget(new QLabel(u"伙伴类型"_s, filters), 0, 0);
    form->addWidget(m_type, 0, 1);
    form->addWidget(new QLabel(u"伙伴编号"_s, filters), 0, 2);
    form->addWidget(m_code, 0, 3);
    form->addWidget(m_name, 0, 4);
    form->addWidget(new QLabel(u"物料编码"_s, filters), 0, 5);
    form->addWidget(m_item, 0, 6);
    form->setColumnStretch(7, 1);
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, filters);

    handle(m_type, &QComboBox::activated, [this](int) { typeChosen(); });
    handle(m_code, &QLineEdit::textChanged, [this](const QString &) { lookUpPartner(); });
    handle(m_item, &QLineEdit::textChanged, [this](const QString &) {
        loadList();
        refreshCommands();
    });
    // An item code emptied (or only blanks) finds no item: the row's item, name and
    // specification are emptied.
    handle(&columns(), &frame::GridBinding::changeAccepted, [this](int row, int col) {
        if (col != ItemCol || !grid().text(row, ItemCol).trimmed().isEmpty())
            return;
        for (int c = ItemCol; c < CardItemCol; ++c)
            grid().setText(row, c, QString());
    });
    // After Enter has written a row, the next one is the same partner's.
    handle(&grid(), &qe::widgets::Grid::keyDown,
           [this](int, Qt::KeyboardModifiers) { presetNewRow(false); });
}

void frmAOscn::typeChosen()
{
    m_code->clear();
    m_name->clear();
    m_item->clear();
    emptyGrid();
    refreshCommands();
}

void frmAOscn::lookUpPartner()
{
    const QString type = m_type->currentText();
    if (type.isEmpty()) {
        m_type->setFocus();
        QSignalBlocker quiet(m_code);
        m_code->clear();
        return;
    }
    if (type == u"C"_s || type == u"S"_s)
        m_name->setText(findPartner(type, m_code->text()).name);
    loadList();
    refreshCommands();
}

void frmAOscn::loadList()
{
    emptyGrid();
    if (m_item->text().trimmed().isEmpty() && m_name->text().isEmpty())
        return;
    SetupGridWindow::loadList();
}

void frmAOscn::lockFilters(bool locked)
{
    m_type->setEnabled(!locked);
    m_code->setReadOnly(locked);
}

void frmAOscn::AddClick()
{
    if (m_type->currentText().isEmpty() || m_name->text().isEmpty()) {
        say(u"请输入业务伙伴编号"_s);
        m_code->setFocus();
        return;
    }
    lockFilters(true);
    SetupGridWindow::AddClick();
    presetNewRow(true);
}

void frmAOscn::presetNewRow(bool trimmed)
{
    auto &g = grid();
    const int last = g.maxRows();
    if (windowMode() != WindowMode::Adding || last < 1 || !g.text(last, CardCol).isEmpty() ||
        !g.text(last, ItemCol).isEmpty())
        return;
    // Add writes the partner trimmed; the row Enter opens takes the boxes as they stand.
    const QString code = m_code->text(), type = m_type->currentText();
    g.setText(last, CardCol, trimmed ? code.trimmed() : code);
    g.setText(last, TypeCol, trimmed ? type.trimmed() : type);
}

void frmAOscn::UpdateClick()
{
    // The filters hold while the rows they chose are modified, also when the reload finds none.
    SetupGridWindow::UpdateClick();
    if (windowMode() == WindowMode::Modifying)
        lockFilters(true);
}

void frmAOscn::SaveClick()
{
    if (windowMode() != WindowMode::Adding) {
        SetupGridWindow::SaveClick();
        return;
    }
    // Only the last row; a refused one has its item typed again.
    const int row = grid().maxRows();
    if (row < 1 || !columns().checkRow(row, Check::OnSave))
        return;
    std::unique_ptr<qe::Record> record = readRow(row);
    if (source().add(*record) != 1) {
        grid().setText(row, ItemCol, QString());
        frame::returnToCell(grid(), row, ItemCol);
        return;
    }
    finishSave();
}

void frmAOscn::finishSave()
{
    SetupGridWindow::finishSave();
    lockFilters(false);
}

void frmAOscn::NullClick()
{
    SetupGridWindow::NullClick();
    lockFilters(false);
    columns().lockKeys(false);
}

void frmAOscn::DeleteClick()
{
    // A delete that an activation let into an add or a modify ends it: the filters that the
    // edit locked are open again, as after Cancel.
    SetupGridWindow::DeleteClick();
    lockFilters(false);
    columns().lockKeys(false);
}

QString frmAOscn::deleteQuestionOf(int row) const
{
    return master().deleteQuestion.arg(grid().text(row, ItemCol));
}

std::unique_ptr<qe::Record> frmAOscn::deletedRecordOf(int row) const
{
    auto number = std::make_unique<suite::clsOscn>();
    number->CardCode = grid().text(row, CardCol);
    number->CardType = grid().text(row, TypeCol);
    number->ItemCode = grid().text(row, ItemCol);
    return number;
}

} // namespace priceapp
