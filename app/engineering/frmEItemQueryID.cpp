#include "frmEItemQueryID.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/TypedText.h"
#include "platform/widgets/Grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace engapp {

using namespace Qt::StringLiterals;

namespace {

// Each kind's table, its identifier and name columns and the finder's texts for them.
struct PartyKind {
    QString table, idColumn, nameColumn, idCaption, nameCaption;
};
const PartyKind kinds[] = {
    {u"T_WPlace"_s, u"F_PlaceID"_s, u"F_PlaceName"_s, u"储位ID"_s, u"储位名称"_s},
    {u"T_WareEmp"_s, u"F_WEmpID"_s, u"F_WEmpName_1st"_s, u"仓管员ID"_s, u"仓管员名称"_s},
    {u"T_WSendOuter"_s, u"F_WSendOuterID"_s, u"F_WSendOuter_1st"_s, u"发料员ID"_s,
     u"发料员名称"_s},
    {u"T_QCheck"_s, u"F_QCheckerID"_s, u"F_QCheckerName_1st"_s, u"验收员ID"_s, u"验收员名称"_s},
    {u"T_CBuyer"_s, u"F_BuyerID"_s, u"F_Buyer_1st"_s, u"采购员ID"_s, u"采购员名称"_s},
};

} // namespace

frmEItemQueryID::frmEItemQueryID(QWidget *parent)
    : PickerWindow(u"frmEItemQueryID"_s, u"工程-物料-ID查询"_s, u"vasQuery"_s,
                   {frame::listColumn("ID", 14), frame::listColumn("名称", 28)}, parent),
      txtID(new QLineEdit(this)), txtName(new QLineEdit(this)), lblID(new QLabel(u"ID"_s, this)),
      lblName(new QLabel(u"名称"_s, this)), cmdQuery(new QPushButton(u"查询"_s, this)),
      cmdOK(new QPushButton(u"确定"_s, this)), cmdCancel(new QPushButton(u"取消"_s, this))
{
    txtID->setObjectName(u"txtID"_s);
    txtName->setObjectName(u"txtName"_s);
    cmdQuery->setObjectName(u"cmdQuery"_s);
    cmdOK->setObjectName(u"cmdOK"_s);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    auto *layout = new QGridLayout(this);
    layout->addWidget(lblID, 0, 0);
    layout->addWidget(txtID, 0, 1);
    layout->addWidget(lblName, 0, 2);
    layout->addWidget(txtName, 0, 3);
    layout->addWidget(cmdQuery, 0, 4);
    layout->addWidget(&list(), 1, 0, 1, 5);
    layout->addWidget(cmdOK, 2, 3);
    layout->addWidget(cmdCancel, 2, 4);
    resize(520, 400);
    connect(cmdQuery, &QPushButton::clicked, this, [this] {
        trapped([this] { cmdQuery_Click(); }, {qe::ui::Icon::Critical, windowTitle()});
    });
    handle(cmdOK, &QPushButton::clicked, [this](bool) {
        if (list().activeRow() > 0)
            choose(chosenRow());
        else
            cancel();
    });
    handle(cmdCancel, &QPushButton::clicked, [this](bool) { cancel(); });
}

void frmEItemQueryID::setTxtAndIDType(QLineEdit &txtInput, qint16 intIDType)
{
    setTarget(frame::TextBoxTarget{&txtInput});
    m_kind = intIDType;
    if (m_kind >= 1 && m_kind <= 5) {
        lblID->setText(kinds[m_kind - 1].idCaption);
        lblName->setText(kinds[m_kind - 1].nameCaption);
    }
    list().setText(0, 1, lblID->text());
    list().setText(0, 2, lblName->text());
    trapped([this] { cmdQuery_Click(); }, {qe::ui::Icon::Critical, windowTitle()});
}

void frmEItemQueryID::cmdQuery_Click()
{
    list().setMaxRows(0);
    if (m_kind < 1 || m_kind > 5)
        return;
    const PartyKind &kind = kinds[m_kind - 1];
    QStringList conditions;
    qe::db::Params values;
    for (const auto &[box, column] : {std::pair{txtID, kind.idColumn}, {txtName, kind.nameColumn}})
        if (!box->text().isEmpty()) {
            conditions.append(column + u" like ?"_s);
            values.append(qe::db::likeContains(box->text()));
        }
    QString sql = u"select %1, %2 from %3"_s.arg(kind.idColumn, kind.nameColumn, kind.table);
    if (!conditions.isEmpty())
        sql += u" where "_s + conditions.join(u" and "_s);
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec({sql, values});
    QList<std::pair<QString, QString>> found;
    while (rows.next())
        found.append(std::pair{rows.value(0).toString(), rows.value(1).toString()});
    fillList(
        int(found.size()),
        [&](int row) {
            list().setText(row, 1, found[row - 1].first);
            list().setText(row, 2, found[row - 1].second);
        },
        1, false);
}

frame::Pick frmEItemQueryID::chosenRow() const
{
    const int row = list().activeRow();
    if (row < 1 || row > list().maxRows())
        return {};
    return {{{list().text(row, 1)}}};
}

} // namespace engapp
