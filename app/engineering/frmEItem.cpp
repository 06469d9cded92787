/*
 * Shows the items of the company database as a tree of numbers under three types, with the chosen
 * item on a tabbed form, and adds, changes and deletes them. Display runs through nodeSelected,
 * which reads the item and hands it to objToForm; save, cancel and delete end there too, and it
 * puts the window back to viewing. A save goes through CheckInput, formToObj and writeItem, and
 * after that come the engineering picture and the photo, which lie outside the item's transaction.
 * blnAdd, strPhotoPath and the Attach box carry the state of an edit between these steps, so
 * nodeSelected must run last, once they have been used.
 */
#include "frmEItem.h"

#include "EngSheets.h"
#include "StoredPicture.h"
#include "app/frame/AttachmentList.h"
#include "app/frame/BesideTree.h"
#include "app/frame/CardWindow.h"
#include "app/frame/HoverTip.h"
#include "app/frame/SupplierFinder.h"
#include "frmEItemQueryID.h"
#include "platform/ui/FileDialogs.h"

#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/MDIMain.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/ListOpening.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "platform/widgets/PictureBox.h"
#include "rules/engineering/BillOfMaterials.h"
#include "rules/engineering/ItemTypes.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/sales/Customers.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSUnit.h"
#include "rules/warehouse/clsBusWStockQtyi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QVBoxLayout>
#include <QTabWidget>

#include <cmath>

namespace engapp {

using namespace Qt::StringLiterals;
using frame::CommandState;
using frame::FieldKind;
using frame::ReadAs;
using frame::WindowMode;
using toolbar::Command;

namespace {

const QString caption = u"工程-物料"_s;
// The order counts: a position here is the entry of cboType, the case number in LoadChildTypes and
// the order of the type nodes in the tree. isItemNode also tells type nodes from item nodes by
// these texts.
const QStringList itemTypes = {u"材料"_s, u"成品"_s, u"半成品"_s};
const QString duplicateNo = u"物料编号重复，请重新输入！"_s;
const QString noCustomer = u"无此客户"_s;

// The largest number a column holds. The numbers are kept as text: the largest is the largest
// number, not the last text.
double largestNumber(const QString &table, const QString &column)
{
    // Table and column names cannot be bound as parameters, so they are put into the statement as
    // they stand; callers pass fixed names or check them first as GetAttachNo does. Without the
    // cast the text "9" would rank above "10". An empty table still gives one row, holding null,
    // which reads as 0, so the first number handed out is 1.
    qe::db::Cursor row = qe::db::Connection::ofThread().exec(
        {u"select max(cast(%1 as decimal(20, 0))) as StreamNo from %2"_s.arg(column, table)});
    return row.next() ? row.value(0).toDouble() : 0;
}

// Attachment numbers go out one save at a time over every workstation of the company
// database: a save that takes one holds the server's named lock from then until its
// transaction has ended, so the next save reads a largest number that counts the item just
// stored. The lock is taken once, also when a deadlock runs the transaction again.
class AttachNumbers {
public:
    AttachNumbers() = default;
    // A copy would hold the same lock flag and release the lock a second time, perhaps while the
    // first object still counts on it.
    AttachNumbers(const AttachNumbers &) = delete;
    AttachNumbers &operator=(const AttachNumbers &) = delete;
    ~AttachNumbers()
    {
        // A save that kept its item's number never asked for the lock and has nothing to release.
        if (!m_held)
            return;
        // An exception must not leave a destructor: it would end the program.
        try {
            qe::db::Connection::ofThread().exec(
                {u"do release_lock(concat(database(), '.eitem.attach'))"_s});
        } catch (const qe::db::DbError &) {
            // a connection gone took its lock with it
        }
    }
    // The next number, the lock waited for as long as a row lock is: a wait that runs out is a
    // lock wait that timed out, which the save's trap runs again and then tells.
    QString next()
    {
        // The flag keeps a rerun of the transaction from asking again. MySQL counts repeated
        // get_lock calls of one session, so a second one would need a second release.
        if (!m_held) {
            // Named locks are shared by the whole server, so the database name is part of the
            // lock's name and two company databases do not wait for each other.
            qe::db::Cursor taken = qe::db::Connection::ofThread().exec(
                {u"select get_lock(concat(database(), '.eitem.attach'), "
                 "@@innodb_lock_wait_timeout)"_s});
            // get_lock answers 1 when the lock is taken, 0 when the wait ran out and null on an
            // error; everything but 1 is raised as the timeout described above.
            if (!taken.next() || taken.value(0).toInt() != 1)
                throw qe::db::DbError::fromSql(
                    QSqlError({}, {}, QSqlError::StatementError, u"1205"_s));
            m_held = true;
        }
        // The largest number is read afresh on each call, after the lock is held. The whole-number
        // type keeps a long number from being written with an exponent: 41 as the largest gives
        // "42".
        return QString::number(qlonglong(largestNumber(u"t_eitem"_s, u"F_Attach"_s)) + 1);
    }

private:
    bool m_held = false;
};

// Declares a text field whose content is read without outer blanks; list builds on it and changes
// the kind. An empty page puts the field on the header above the tabs.
frame::FieldBinding text(const QString &name, const QString &property, const QString &label,
                         int row, int column, const QString &page = {})
{
    return frame::field(name, property, label).read(ReadAs::Trimmed).at(row, column).on(page);
}

frame::FieldBinding list(const QString &name, const QString &property, const QString &label,
                         int row, int column, const QString &page = {})
{
    // A stored value its list lacks shows no entry, so a save refuses a required list and
    // stores the others empty.
    return text(name, property, label, row, column, page)
        .as(FieldKind::List)
        .whenUnlisted(frame::Unlisted::Cleared);
}

// The tick boxes share row 2 of the header, so only the column is given.
frame::FieldBinding tick(const QString &name, const QString &property, const QString &label,
                         int column)
{
    return frame::field(name, property, label).as(FieldKind::Tick).at(2, column);
}

// Declares the window's fields, pages and commands for the base class. A field with an empty
// property (cboType, cboPrcrmntMtd, cboItemBtch) is not tied to the item by name: objToForm and
// formToObj carry its value by hand, so a new field of that sort needs a line in both. In each
// command row the first state is for viewing and the other two are for editing.
frame::FormDeclaration item()
{
    // buildLayout finds pages again by these titles, so a title changed here has to change there
    // too.
    const QString general = u"常规"_s, purchase = u"采购"_s, sales = u"销售"_s, stock = u"仓库"_s,
                  remark = u"备注"_s, asset = u"资产"_s, files = u"附件"_s;
    using S = CommandState;
    return {
        .window = {.formName = u"frmEItem"_s,
                   .caption = caption,
                   .logCode = u"Eap002"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .designSize = {15000, 9000},
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsCode = u"Eap002"_s},
        .toolbarName = u"tlbToolBar"_s,
        .fields =
            {text(u"txtItemNo"_s, u"ItemNo"_s, u"物料编号"_s, 0, 0),
             list(u"cboType"_s, {}, u"物料类型"_s, 0, 1),
             // The sub-type and the two units are found by their exact text; the tax codes,
             // the department and the counting cycle by their entries without blanks.
             list(u"cboChildType"_s, u"ChildType"_s, u"子类型"_s, 0, 2).entriesExact(),
             text(u"txtItemName"_s, u"ItemName"_s, u"品名"_s, 1, 0),
             text(u"txtItemdesc"_s, u"ItemDesc"_s, u"规格"_s, 1, 1).at(1, 1, 2),
             tick(u"chkInvItem"_s, u"InvItem"_s, u"仓库物料"_s, 0),
             tick(u"chkSellItem"_s, u"SellItem"_s, u"销售物料"_s, 1),
             tick(u"chkPurItem"_s, u"PurItem"_s, u"采购物料"_s, 2),
             tick(u"chkAsseItem"_s, u"AsseItem"_s, u"固定资产"_s, 3),
             list(u"cboUnit"_s, u"Unit"_s, u"计量单位"_s, 0, 0, general).entriesExact(),
             text(u"txtWaste"_s, u"Waste"_s, u"损耗率"_s, 0, 1, general),
             text(u"txtVerNo"_s, u"VerNo"_s, u"版次"_s, 1, 0, general),
             text(u"txtLayers"_s, u"Layers"_s, u"层数"_s, 1, 1, general),
             text(u"txtTimber"_s, u"Timber"_s, u"材质"_s, 2, 0, general),
             text(u"txtDeForm"_s, u"Deform"_s, u"变位"_s, 2, 1, general),
             text(u"txtLeadDay"_s, u"LeadDay"_s, u"前置时间"_s, 3, 0, general),
             list(u"check"_s, u"Check"_s, u"盘点"_s, 4, 0, general).read(ReadAs::Typed),
             text(u"txtBuyerID"_s, u"BuYerID"_s, u"采购员ID"_s, 0, 0, purchase),
             text(u"txtCardCode"_s, u"CardCode"_s, u"默认厂商"_s, 1, 0, purchase),
             text(u"txtsuppCardNum"_s, u"SuppCardNum"_s, u"厂商料号"_s, 2, 0, purchase),
             text(u"txtPurLong"_s, u"PurLong"_s, u"长度"_s, 3, 0, purchase),
             text(u"txtPurWidth"_s, u"PurWidth"_s, u"宽度"_s, 3, 2, purchase),
             text(u"txtPurheight"_s, u"PurHeight"_s, u"高度"_s, 4, 0, purchase),
             text(u"txtPurweight"_s, u"PurWeight"_s, u"重量"_s, 4, 2, purchase),
             list(u"cboPurVat"_s, u"PurVat"_s, u"采购税项"_s, 5, 0, purchase).read(ReadAs::Typed),
             text(u"txtCustNo"_s, u"CustNo"_s, u"客户代号"_s, 0, 0, sales),
             text(u"txtCItemNo"_s, u"CItemNo"_s, u"客户料号"_s, 1, 0, sales),
             text(u"txtCItemDesc"_s, u"CItemDesc"_s, u"客户规格"_s, 2, 0, sales),
             text(u"txtsellLong"_s, u"SellLong"_s, u"长度"_s, 3, 0, sales),
             text(u"txtSellWidth"_s, u"SellWidth"_s, u"宽度"_s, 3, 2, sales),
             text(u"txtSellHeight"_s, u"SellHeight"_s, u"高度"_s, 4, 0, sales),
             text(u"txtSellWeight"_s, u"SellWeight"_s, u"重量"_s, 4, 2, sales),
             list(u"cboSellVat"_s, u"SellVat"_s, u"销售税项"_s, 5, 0, sales).read(ReadAs::Typed),
             list(u"cboPrcrmntMtd"_s, {}, u"采购方法"_s, 0, 0, stock),
             list(u"cboItemBtch"_s, {}, u"批次管理"_s, 0, 2, stock),
             text(u"txtQCheckerID"_s, u"QCheckerID"_s, u"验收员ID"_s, 1, 0, stock),
             text(u"txtWSendOuterID"_s, u"WSendOuterID"_s, u"发料员ID"_s, 2, 0, stock),
             text(u"txtWEmpID"_s, u"WempID"_s, u"仓管员ID"_s, 3, 0, stock),
             text(u"txtPlaceID"_s, u"PlaceID"_s, u"储位ID"_s, 4, 0, stock),
             list(u"cboUWUnit"_s, u"UWUnit"_s, u"单重单位"_s, 5, 0, stock).entriesExact(),
             text(u"txtUntWeight"_s, u"UntWeight"_s, u"单重"_s, 5, 2, stock),
             text(u"txtRemark"_s, u"Remark"_s, u"备注"_s, 0, 0, remark),
             frame::field(u"txtAsseDate"_s, u"AsseDate"_s, u"购入日期"_s)
                 .as(FieldKind::Date)
                 .at(0, 0)
                 .on(asset),
             list(u"cboAsseDepart"_s, u"AsseDepart"_s, u"使用部门"_s, 0, 1, asset),
             text(u"txtAsseDiscount"_s, u"AsseDisCount"_s, u"残值率％"_s, 1, 0, asset),
             text(u"txtAsseUMonth"_s, u"AsseUMonth"_s, u"已使用月"_s, 1, 1, asset),
             text(u"txtAsseValue"_s, u"AsseValue"_s, u"原值"_s, 2, 0, asset),
             text(u"txtAsseDValue"_s, u"AsseDValue"_s, u"残值"_s, 2, 1, asset),
             text(u"txtAsseYear"_s, u"AsseYear"_s, u"年限"_s, 3, 0, asset),
             text(u"txtAsseDsum"_s, u"AsseDsum"_s, u"累计折旧"_s, 3, 1, asset),
             text(u"txtAsseYValue"_s, u"AsseYValue"_s, u"月折旧额"_s, 4, 0, asset),
             text(u"txtAsseTValue"_s, u"AsseTValue"_s, u"净值"_s, 4, 1, asset),
             text(u"Attach"_s, u"Attach"_s, {}, 0, 0, files)},
        // Add and Query by the user's rights, Modify and Delete only over an item; Query stays
        // usable while an item is edited.
        .commands = {{Command::Add, S::Right, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Right, S::Right, S::Right},
                     {Command::Print, S::Off, S::Off, S::Off},
                     {Command::Refresh, S::Off, S::Off, S::Off}},
    };
}

// One field check of the save, in the order the save runs them.
struct InputCheck {
    // The object name of the field, by which CheckInput finds the widget to read and to focus.
    const char *field;
    // Gets the field's text and answers true when the save must be refused.
    std::function<bool(const QString &)> fails;
    QString message;
};

// The limit itself is allowed: with 49, a text of 49 passes and one of 50 fails. QString counts
// UTF-16 units, so a character outside the basic plane counts as two.
bool longer(const QString &text, int most)
{
    return text.size() > most;
}

// Blank text passes, since an empty number field is allowed; only text that is there and is no
// number fails.
bool notNumber(const QString &text)
{
    return !text.trimmed().isEmpty() && !frame::isNumeric(text);
}

// A whole-number field as it is stored: the number rounded to the even neighbour at a half.
double whole(const QString &text)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range checks use the same
    // value: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768 and is refused, and -0.5
    // becomes zero and is not negative.
    return std::nearbyint(frame::numericValue(text));
}

// The folder part of a photo's path; a path without one has none to take.
QString folderOf(const QString &path)
{
    // Only the forward slash counts as a separator. "//host/photos/a.jpg" gives "//host/photos",
    // without the slash at the end; photoTarget puts it back.
    const int slash = path.lastIndexOf(u'/');
    if (slash < 0)
        throw qe::ui::StepFailed(u"照片路径 %1 中没有文件夹"_s.arg(path));
    return path.left(slash);
}

} // namespace

frmEItem::frmEItem(QWidget *parent)
    : FormWindow(item(), nullptr, parent), treEItem(new qe::widgets::NodeTree(this)),
      lblItemNo(new QLabel(this)), lblItemNameTip(new QLabel(this)), lblCustName(new QLabel(this)),
      txtTip(new QLineEdit(this)), TemstrPic(new QLabel(this)), pic3(new qe::widgets::PictureBox),
      pic4(new qe::widgets::PictureBox), cmdAdd1(new QPushButton(u"添加/修改图片"_s)),
      cmdDel1(new QPushButton(u"删除图片"_s)), cmdAdd2(new QPushButton(u"添加/修改图片"_s)),
      cmdDel2(new QPushButton(u"删除图片"_s)), cmdTemstrPic(new QPushButton(u"照片路径"_s)),
      cmdID(new QPushButton(u"ID维护"_s)), m_picture(std::make_unique<StoredPicture>(*pic3, 3))
{
    // The layout comes first: connectHandlers goes through m_pickers and m_ticks, which
    // buildLayout fills.
    buildLayout();
    connectHandlers();
}

// Defined here, where StoredPicture is a complete type, because deleting m_picture needs its full
// definition.
frmEItem::~frmEItem() = default;

// Finds a text field by the object name given in item(), so the names used in this class must
// match that declaration exactly.
QLineEdit &frmEItem::box(const char *name) const
{
    return field<QLineEdit>(QString::fromLatin1(name));
}

// Finds a list by its object name. Inside the members this name hides the free function list,
// which declares a field.
QComboBox &frmEItem::list(const char *name) const
{
    return field<QComboBox>(QString::fromLatin1(name));
}

void frmEItem::buildLayout()
{
    treEItem->setObjectName(u"treEItem"_s);
    treEItem->setHeaderHidden(true);
    treEItem->setFocusColours(true);
    lblItemNo->setObjectName(u"lblItemNo"_s);
    lblItemNameTip->setObjectName(u"lblItemNameTip"_s);
    lblCustName->setObjectName(u"lblCustName"_s);
    lblCustName->setText(u"名称"_s);
    txtTip->setObjectName(u"txtTip"_s);
    TemstrPic->setObjectName(u"TemstrPic"_s);
    for (QLabel *label : {lblItemNo, lblItemNameTip})
        label->setStyleSheet(u"color: red"_s);

    // The two message lines stand between the header and the tabs.
    auto *header = static_cast<QGridLayout *>(form().layout());
    auto *tabs = form().findChild<QTabWidget *>(u"SSTab1"_s);
    const int columns = header->columnCount();
    // The tabs give up their cell so that row 3 is free for the two messages, then return in row 4
    // across the full width. The number message takes three columns and the name message the rest.
    header->removeWidget(tabs);
    header->addWidget(lblItemNo, 3, 0, 1, 3);
    header->addWidget(lblItemNameTip, 3, 3, 1, columns - 3);
    header->addWidget(tabs, 4, 0, 1, columns);
    // Gives the grid of the tab with this title, or null when no tab has it. The calls below use
    // the result at once, so they may name declared pages only.
    const auto pageLayout = [&](const QString &caption) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == caption)
                return static_cast<QGridLayout *>(tabs->widget(i)->layout());
        return static_cast<QGridLayout *>(nullptr);
    };
    // Builds a tab with the picture on top and its buttons in a row below. The picture spans one
    // column more than there are buttons and its row takes the spare height; a folder label, when
    // given, stands in a row of its own.
    const auto picturePage = [&](int at, const QString &caption, qe::widgets::PictureBox *picture,
                                 QList<QPushButton *> buttons, QLabel *folder) {
        auto *page = new QWidget;
        auto *layout = new QGridLayout(page);
        layout->addWidget(picture, 0, 0, 1, int(buttons.size()) + 1);
        layout->setRowStretch(0, 1);
        for (int i = 0; i < buttons.size(); ++i)
            layout->addWidget(buttons[i], 1, i);
        if (folder)
            layout->addWidget(folder, 2, 0, 1, int(buttons.size()) + 1);
        tabs->insertTab(at, page, caption);
    };
    pic3->setObjectName(u"pic3"_s);
    pic4->setObjectName(u"pic4"_s);
    cmdAdd1->setObjectName(u"cmdAdd1"_s);
    cmdDel1->setObjectName(u"cmdDel1"_s);
    cmdAdd2->setObjectName(u"cmdAdd2"_s);
    cmdDel2->setObjectName(u"cmdDel2"_s);
    cmdTemstrPic->setObjectName(u"cmdTemstrPic"_s);
    // The order of these two calls matters: position 7 already counts the tab put in at 4. The
    // photo tab then lands just before the files page, which has to stay last because it is
    // fetched below as the last tab.
    picturePage(4, u"图片"_s, pic3, {cmdAdd1, cmdDel1}, nullptr);
    picturePage(7, u"照片"_s, pic4, {cmdAdd2, cmdDel2, cmdTemstrPic}, TemstrPic);
    // The picture box's mouse events reach eventFilter, which opens the photo file.
    pic4->installEventFilter(this);

    pageLayout(u"常规"_s)->addWidget(new QLabel(u"（天）"_s), 3, 2);
    cmdID->setObjectName(u"cmdID"_s);
    pageLayout(u"常规"_s)->addWidget(cmdID, 5, 0, 1, 2);
    pageLayout(u"销售"_s)->addWidget(lblCustName, 0, 2, 1, 2);
    // connectHandlers matches these buttons by position with its own list of fields, so both lists
    // must keep the same order.
    m_pickers = {addPicker(u"txtBuyerID"_s, u"cmdBuyerID"_s),
                 addPicker(u"txtCardCode"_s, u"cmdQueryProvider"_s),
                 addPicker(u"txtQCheckerID"_s, u"cmdQCheckerID"_s),
                 addPicker(u"txtWSendOuterID"_s, u"cmdWSendOuterID"_s),
                 addPicker(u"txtWEmpID"_s, u"cmdWEmpID"_s),
                 addPicker(u"txtPlaceID"_s, u"cmdPlaceID"_s)};
    // Gathered once for the code that treats the four boxes alike: setPickers, AddClick and the
    // click handlers.
    for (const char *name : {"chkInvItem", "chkSellItem", "chkPurItem", "chkAsseItem"})
        m_ticks.append(&field<QCheckBox>(QString::fromLatin1(name)));

    // Fields stand at the top of their page; the lists are wide enough for their entries.
    for (int i = 0; i < tabs->count(); ++i)
        if (!QStringList{u"图片"_s, u"照片"_s, u"附件"_s}.contains(tabs->tabText(i))) {
            // rowCount() is the index just past the last used row, so an empty row takes the spare
            // height and pushes the fields up. The two picture pages stretch their picture and the
            // files page its list instead.
            auto *grid = static_cast<QGridLayout *>(tabs->widget(i)->layout());
            grid->setRowStretch(grid->rowCount(), 1);
        }
    for (QComboBox *list : form().findChildren<QComboBox *>())
        list->setMinimumWidth(140);
    // The two functions given to the attachment list read the Attach box when they are called, not
    // now. The box must therefore hold the right number before the list is loaded or saved.
    QWidget *filesPage = tabs->widget(tabs->count() - 1);
    // The item's files are filed under its attachment number in Attach.
    m_attachments =
        new frame::AttachmentList({.docType = u"eitem"_s,
                                   .number = [this] { return box("Attach").text(); },
                                   .storedName = [this] { return box("Attach").text(); }},
                                  filesPage);
    auto *filesLayout = static_cast<QGridLayout *>(filesPage->layout());
    filesLayout->addWidget(m_attachments, filesLayout->rowCount(), 0, 1, 6);

    // An entry's position in these two lists is the number stored with the item: 0 for 无, 1 and 2
    // for the others. objToForm selects by that number, so an entry put in between would change
    // the meaning of stored items.
    list("cboPrcrmntMtd").addItems({u"无"_s, u"生产计划"_s, u"采购计划"_s});
    list("cboItemBtch").addItems({u"无"_s, u"序列号"_s, u"批次号"_s});
    // Filled in the order of itemTypes, so the current index can serve as the number of the type.
    list("cboType").addItems(itemTypes);
    list("cboType").setCurrentIndex(-1);
    // Emptying the window leaves every list but the two units at its entry (a node selection
    // empties the units first).
    for (const char *name : {"cboType", "cboChildType", "check", "cboPurVat", "cboSellVat",
                             "cboPrcrmntMtd", "cboItemBtch", "cboAsseDepart"})
        shell::KeepChoiceThroughClear(list(name));

    // The caption strip above the tree has no action of its own.
    auto *left = new QWidget(this);
    auto *leftRows = new QVBoxLayout(left);
    leftRows->setContentsMargins(0, 0, 0, 0);
    auto *Command1 = new QPushButton(caption.leftJustified(24) + u'X', left);
    Command1->setObjectName(u"Command1"_s);
    leftRows->addWidget(Command1);
    leftRows->addWidget(treEItem, 1);
    addBody(frame::besideTree(*left, form(), 220, this));

    qe::widgets::EnterMovesFocus::install(
        {&box("txtItemNo"), &box("txtItemName"), &box("txtItemdesc"), &list("cboType"),
         &list("cboChildType"), &list("cboUnit"), &box("txtWaste"), &box("txtVerNo"),
         &box("txtLayers"), &box("txtTimber"), &box("txtDeForm"), &box("txtLeadDay"),
         &box("txtCustNo"), &box("txtCItemNo"), &box("txtCItemDesc"), &box("txtUntWeight")});
    // The full name or specification under the mouse, below the box and indented.
    auto *tip = new frame::HoverTip(*txtTip);
    // Only the name's tip comes in front of the controls it covers.
    for (const auto &[name, order] : {std::pair{"txtItemName", frame::HoverTip::Order::Raised},
                                      {"txtItemdesc", frame::HoverTip::Order::Kept}})
        tip->watch(
            box(name),
            [this](const QLineEdit &tipped) {
                // The tip is a child of the window and not of the page, so the point has to be in
                // window coordinates. The indent is given in twips and turned into pixels.
                return tipped.mapTo(this, QPoint(1200 / shell::TwipsPerPixel, tipped.height()));
            },
            order);
}

// Puts a small button right behind a field in the same grid. It looks up the cell and the span of
// the field: a box in column 1 that spans one column gets its button in column 2. The field's
// parent must have a grid layout, as the cast is not checked.
QPushButton *frmEItem::addPicker(const QString &fieldName, const QString &buttonName)
{
    QWidget &target = field(fieldName);
    auto *layout = static_cast<QGridLayout *>(target.parentWidget()->layout());
    int row = 0, col = 0, rows = 0, cols = 0;
    layout->getItemPosition(layout->indexOf(&target), &row, &col, &rows, &cols);
    auto *button = new QPushButton(u"…"_s, target.parentWidget());
    button->setObjectName(buttonName);
    button->setMaximumWidth(28);
    layout->addWidget(button, row, col + cols);
    return button;
}

void frmEItem::connectHandlers()
{
    commands().on(Command::Query, [this] { QureyClick(); });
    // A click on the tree, on a node or beside the nodes, shows the node chosen.
    handle(treEItem, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *) { nodeSelected(); });
    handle(treEItem, &qe::widgets::NodeTree::spaceClick, [this] { nodeSelected(); });
    // textChanged also fires when the program fills the box, so the duplicate check runs while an
    // item is being displayed as well. nodeSelected clears the message afterwards for that reason.
    handle(&box("txtItemNo"), &QLineEdit::textChanged, [this] { itemNoChanged(); },
           {qe::ui::Icon::Critical, caption});
    handle(&box("txtItemName"), &QLineEdit::textChanged, [this] { itemNameChanged(); },
           {qe::ui::Icon::Critical, caption});
    // Filling the box from an item fires this too, and that is how the customer's name appears
    // beside the number when an item is shown.
    handle(&box("txtCustNo"), &QLineEdit::textChanged,
           [this](const QString &) { custNoChanged(); });
    // activated comes from a choice of the user and not from setCurrentIndex. Code that sets the
    // type itself, such as objToForm, therefore calls LoadChildTypes on its own.
    handle(&list("cboType"), &QComboBox::activated, [this](int) { LoadChildTypes(); });
    // Opening the type list takes the sub-type's choice away; opening the sub-type list reads
    // the chosen type's sub-types afresh (those added meanwhile in the type tables too), the
    // one chosen staying chosen while its type still has it.
    qe::widgets::onListOpening(list("cboType"), [this] {
        trapped([this] { list("cboChildType").setCurrentIndex(-1); });
    });
    qe::widgets::onListOpening(list("cboChildType"), [this] {
        trapped([this] {
            QComboBox &childTypes = list("cboChildType");
            // Index 0 is the blank entry and -1 is no choice; neither is worth restoring.
            // LoadChildTypes ends with nothing chosen, and a text no longer in the list gives -1
            // from findText, which leaves it that way.
            const QString chosen = childTypes.currentIndex() > 0 ? childTypes.currentText() : QString();
            LoadChildTypes();
            if (!chosen.isEmpty())
                childTypes.setCurrentIndex(childTypes.findText(chosen));
        });
    });
    // clicked is not raised by setChecked, so the boxes that tickClicked and AddClick change do
    // not set off the handler again.
    for (QCheckBox *tick : std::as_const(m_ticks))
        handle(tick, &QCheckBox::clicked, [this, tick](bool) { tickClicked(tick); });
    handle(cmdAdd1, &QPushButton::clicked, [this](bool) { cmdAdd1_Click(); });
    handle(cmdDel1, &QPushButton::clicked, [this](bool) { cmdDel1_Click(); });
    handle(cmdAdd2, &QPushButton::clicked, [this](bool) { cmdAdd2_Click(); });
    handle(cmdDel2, &QPushButton::clicked, [this](bool) { cmdDel2_Click(); });
    handle(cmdTemstrPic, &QPushButton::clicked, [this](bool) { cmdTemstrPic_Click(); });
    // One entry for each button of m_pickers, in the same order. The number is the kind handed to
    // openIdFinder; 0 stands for the supplier finder.
    const QList<std::pair<const char *, int>> finders = {
        {"txtBuyerID", 5},      {"txtCardCode", 0}, {"txtQCheckerID", 4},
        {"txtWSendOuterID", 3}, {"txtWEmpID", 2},   {"txtPlaceID", 1}};
    for (int i = 0; i < finders.size(); ++i) {
        // The field and the kind are copied into the handler, which runs long after the loop and
        // its variables are gone.
        QLineEdit *target = &box(finders[i].first);
        const int kind = finders[i].second;
        handle(m_pickers[i], &QPushButton::clicked, [this, target, kind](bool) {
            if (kind == 0)
                openSupplierFinder();
            else
                openIdFinder(target, kind);
        });
    }
    // The identifiers of many items are kept in a child window of the main window, in front.
    handle(cmdID, &QPushButton::clicked, [](bool) {
        // Without a main window the button does nothing.
        if (shell::MDIMain *main = shell::MDIMain::current())
            main->openBesideNavigator(u"frmEItemID"_s, {.besideNavigator = false});
    });
}

// Load --------------------------------------------------------------------------------------

void frmEItem::Form_Load()
{
    // The lists are filled before nodeSelected shows the first item: objToForm looks stored values
    // up among the entries, and an empty list would show none of them.
    bar().setRightQuery(u"1"_s);
    LoadTaxCodes();
    LoadDepartments();
    InitLists();
    LoadCountCycles();
    nodeSelected();
    setMediaButtons(false);
}

void frmEItem::InitLists()
{
    shell::ClearForm(form());
    LoadItemTree();
    LoadUnits();
    LoadPhotoFolder();
}

void frmEItem::LoadTaxCodes()
{
    // A group goes to the sales list under category O and to the purchase list under I; other
    // categories are passed over. Entries are added to what is there, so a second call would
    // repeat them.
    QList<suite::clsOvtg> groups;
    suiterules::clsBusOvtg().QueryAll(groups);
    for (const suite::clsOvtg &g : std::as_const(groups)) {
        if (g.Category == u"O")
            list("cboSellVat").addItem(g.Code);
        else if (g.Category == u"I")
            list("cboPurVat").addItem(g.Code);
    }
}

void frmEItem::LoadDepartments()
{
    QList<core::clsSDepartment> departments;
    sysrules::clsBusSDepartment().QueryALL(departments);
    for (const core::clsSDepartment &d : std::as_const(departments))
        list("cboAsseDepart").addItem(d.DepartmentID);
}

// Fills both unit lists from one query and does not empty them first, so a second call would list
// the units twice. An answer other than 1 leaves them as they are.
void frmEItem::LoadUnits()
{
    QList<core::clsSUnit> units;
    if (sysrules::clsBusSUnit().QueryName(units) != 1)
        return;
    for (const core::clsSUnit &u : std::as_const(units)) {
        list("cboUnit").addItem(u.UnitName);
        list("cboUWUnit").addItem(u.UnitName);
    }
}

void frmEItem::LoadCountCycles()
{
    // A failure is told here and goes no further, so Form_Load still gets to show the chosen node.
    trapped([this] {
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec({u"select f_code from t_ocyc"_s});
        while (rows.next())
            list("check").addItem(rows.value(0).toString());
    });
}

// Takes the photo folder from the paths already stored with items: each usable path overwrites the
// label, so the last one read stays. With no photo stored the label keeps its text, and the user
// sets the folder with cmdTemstrPic.
void frmEItem::LoadPhotoFolder()
{
    trapped([this] {
        qe::db::Cursor rows =
            qe::db::Connection::ofThread().exec({u"select distinct f_Picture from t_eitem"_s});
        while (rows.next()) {
            const QString path = rows.value(0).toString();
            // Empty and one-character paths name no file in a folder; folderOf would stop the loop
            // with an error on a path without a slash.
            if (path.size() > 1)
                TemstrPic->setText(folderOf(path));
        }
    });
}

// Refills the sub-type list from the table that belongs to the chosen type. Callers set the type
// before this and the sub-type after it, because the call drops the choice.
void frmEItem::LoadChildTypes()
{
    QComboBox &childTypes = list("cboChildType");
    childTypes.clear();
    // The blank entry lets the user take a sub-type away again. It is also all the list holds when
    // no type is chosen or the query does not answer 1.
    childTypes.addItem(QString());
    QStringList names;
    switch (list("cboType").currentIndex()) {
    case 0: {
        QList<core::clsEPartType> types;
        if (engrules::clsBusPartType().QueryAll(types) == 1)
            for (const auto &t : types)
                names.append(t.PartType);
        break;
    }
    case 1: {
        QList<core::clsEGoodsType> types;
        if (engrules::clsBusGoodsType().QueryAll(types) == 1)
            for (const auto &t : types)
                names.append(t.GoodsType);
        break;
    }
    case 2: {
        QList<core::clsEHalfGType> types;
        if (engrules::clsBusEHalfGType().QueryAll(types) == 1)
            for (const auto &t : types)
                names.append(t.HalfGtype);
        break;
    }
    default:
        break;
    }
    childTypes.addItems(names);
    // Qt chooses the first entry by itself when an empty list is filled; this takes that choice
    // back.
    childTypes.setCurrentIndex(-1);
}

void frmEItem::LoadItemTree()
{
    treEItem->removeAll();
    QTreeWidgetItem *root = treEItem->addNode(nullptr, u"所有物料编号"_s);
    root->setExpanded(true);
    // The root is chosen first, so the tree has a current node even when there are no items.
    treEItem->selectNode(root);
    nodMaterial = treEItem->addNode(root, itemTypes[0]);
    nodProduct = treEItem->addNode(root, itemTypes[1]);
    nodHalfProduct = treEItem->addNode(root, itemTypes[2]);
    // Counts the item numbers of all three types. The root and the type nodes are nodes 1 to 4, so
    // node 5 is the first item. Four numbers give 4 - 3 = 1 and choose it; three give 0 and leave
    // the root chosen.
    int delivered = 0;
    engrules::clsBusEItem items;
    for (QTreeWidgetItem *typeNode : {nodMaterial, nodProduct, nodHalfProduct}) {
        // The list starts with one empty entry and is read from index 1, so its size less one is
        // the number of items: four entries mean three items.
        QStringList numbers{QString()};
        // A type whose query does not answer 1 keeps its node without children, and the next type
        // is still read.
        if (items.QueryAllItemNo(numbers, typeNode->text(0)) != 1)
            continue;
        delivered += int(numbers.size()) - 1;
        for (int i = 1; i < numbers.size(); ++i)
            treEItem->addNode(typeNode, numbers[i]);
    }
    // The first item node is chosen only from the fourth item number on, as the window
    // always has done.
    if (delivered - 3 > 0)
        treEItem->selectNode(treEItem->node(5));
}

void frmEItem::Form_Activate()
{
    // Only the return from a finder, marked by blnRet, shows the node anew. On any other
    // activation a redisplay would throw away an edit in progress.
    if (!blnRet)
        return;
    treEItem->setEnabled(true);
    treEItem->setFocus();
    // The finder's item is shown as far as it goes; a failure here says nothing, also one of
    // the display itself.
    trapped([this] { nodeSelected(true); }, ErrorBox::ignoring());
    // Reached even when the display failed, since the error is caught above; otherwise the next
    // activation would display again.
    blnRet = false;
}

void frmEItem::closeEvent(QCloseEvent *event)
{
    // The identifier window stands on its own in the main window, so closing this one would not
    // take it along.
    if (QWidget *ids = shell::WindowRegistry::instance().openWindow(u"frmEItemID"_s))
        ids->close();
    FormWindow::closeEvent(event);
}

// The tree and the display ---------------------------------------------------------------

bool frmEItem::isItemNode(const QTreeWidgetItem *node) const
{
    // No node at all, the root (node 1) and the three type nodes are not items.
    return node && node != treEItem->node(1) && !itemTypes.contains(node->text(0));
}

// Decided by the tree's current node and not by what the fields hold.
bool frmEItem::showsRecord() const
{
    return isItemNode(treEItem->currentItem());
}

void frmEItem::TreeviewClick()
{
    trapped([this] { nodeSelected(); }, {qe::ui::Icon::Critical, caption});
}

// Moves only the selection and answers whether a node has this text; without one the selection
// stays. The form follows when nodeSelected runs.
bool frmEItem::selectItemNode(const QString &itemNo)
{
    QTreeWidgetItem *node = treEItem->findText(itemNo);
    if (node)
        treEItem->selectNode(node);
    return node != nullptr;
}

void frmEItem::setTypeFromText(const QString &type)
{
    // A text that is none of the three types leaves the current choice as it is.
    const int position = int(itemTypes.indexOf(type));
    if (position >= 0)
        list("cboType").setCurrentIndex(position);
}

// Brings the form in line with the tree's current node and ends an edit. An item node is read from
// the database and displayed; a type node empties the form and presets the type; the root only
// empties it. Unsaved input is lost, which is how NullClick cancels. With quiet set, errors of the
// display are swallowed.
void frmEItem::nodeSelected(bool quiet)
{
    // A root or type node leaves the pictures of the item shown before; only a pending
    // change of the engineering picture goes.
    m_picture->dropChange();
    list("cboUnit").setCurrentIndex(-1);
    list("cboUWUnit").setCurrentIndex(-1);
    setMediaButtons(false);
    QTreeWidgetItem *node = treEItem->currentItem();
    if (isItemNode(node)) {
        core::clsEItem item;
        item.ItemNo = node->text(0);
        engrules::clsBusEItem().QueryByItemNo(item);
        shell::ClearForm(form());
        // Both pictures go before the display starts. objToForm can stop before it reaches them,
        // and the previous item's pictures would then stand beside the new item's fields.
        m_picture->reset();
        pic4->clearPicture();
        // A display that fails part-way says so and leaves the rest of the selection to run.
        const ErrorBox box = quiet ? ErrorBox::ignoring() : ErrorBox{};
        trapped([&] { objToForm(item, box); }, quiet ? box : errorBox());
    } else {
        shell::ClearForm(form());
        field<qe::widgets::DateEdit>(u"txtAsseDate"_s).setValue({});
        // With the path gone a click on the photo still on view opens nothing, as eventFilter
        // needs a path.
        strPhotoPath.clear();
        // cboType keeps its entry when the form is emptied, so Add under a type node starts with
        // that type already chosen.
        if (node && node != treEItem->node(1)) {
            setTypeFromText(node->text(0));
            LoadChildTypes();
        }
    }
    setMode(WindowMode::Viewing);
    setPickers(false, false);
    // Reset only here, so the steps of SaveClick can still tell a new item from a changed one.
    blnAdd = false;
    // Must come after the fields are filled: filling txtItemNo ran itemNoChanged, which may have
    // found the very item being shown and called its number a duplicate.
    lblItemNo->clear();
}

// Fills the form in an order that matters: the type, then the sub-types of that type, then the
// bound fields, because the stored sub-type can be chosen only from a filled list. Later steps may
// throw StepFailed and end the display there.
void frmEItem::objToForm(const core::clsEItem &item, const ErrorBox &attachmentErrors)
{
    setTypeFromText(item.F_Type);
    LoadChildTypes();
    fields().show(item);
    // The attachment number and its lines are shown together before anything that can stop
    // the display, so a later save never files another item's lines under this number. An
    // item without an attachment number has no lines: none are read. A list that cannot be
    // read says so and ends only the list (the rows read so far stay); the rest of the item is
    // still shown, so the lists below never keep the previous item's choice.
    if (item.Attach.isEmpty())
        m_attachments->clear();
    else
        trapped([this] { m_attachments->load(); }, attachmentErrors);
    // So is the photo path, which the save files as the item's photo.
    strPhotoPath = item.Picture;
    // These lists keep their old entry when the form is emptied, so each one is set here, also
    // when the stored value matches no entry.
    for (const auto &[name, value] : {std::pair{"cboPurVat", item.PurVat},
                                      {"cboSellVat", item.SellVat},
                                      {"cboAsseDepart", item.AsseDepart},
                                      {"check", item.Check}})
        list(name).setCurrentIndex(frame::FindListIndex(list(name), value));
    for (const auto &[name, value] :
         {std::pair{"cboItemBtch", item.ItemBtch}, {"cboPrcrmntMtd", item.PrcrmntMtd}}) {
        // The value is used directly as a list position and only 0 to 2 exist. Anything else stops
        // the display before the pictures.
        if (value < 0 || value > 2)
            throw qe::ui::StepFailed(QStringLiteral("无效的列表值 %1").arg(value));
        list(name).setCurrentIndex(value);
    }
    // An engineering picture that is no picture stops the display before the photo.
    if (!m_picture->show(item.ItemNo))
        throw qe::ui::StepFailed("无效的图片");
    pic4->clearPicture();
    if (!strPhotoPath.isEmpty()) {
        // A photo that cannot be opened ends the display with the reason of the file system. The
        // path was taken over above, so a later save still keeps it.
        QFile photo(strPhotoPath);
        if (!photo.open(QIODevice::ReadOnly))
            throw qe::ui::StepFailed(photo.errorString());
        showPicture(*pic4, photo.readAll());
    }
}

void frmEItem::showPicture(qe::widgets::PictureBox &box, const QByteArray &bytes)
{
    if (!box.setPicture(bytes))
        throw qe::ui::StepFailed("无效的图片");
}

// The attachment list follows the picture buttons, so one call opens or closes everything that
// holds files.
void frmEItem::setMediaButtons(bool enabled)
{
    for (QPushButton *b : {cmdAdd1, cmdDel1, cmdAdd2, cmdDel2, cmdTemstrPic})
        b->setEnabled(enabled);
    m_attachments->setEditing(enabled);
}

void frmEItem::setPickers(bool enabled, bool withIdButton)
{
    for (QPushButton *b : std::as_const(m_pickers))
        b->setEnabled(enabled);
    for (QCheckBox *t : std::as_const(m_ticks))
        t->setEnabled(enabled);
    // The identifier button needs both flags: AddClick passes false for it, as a new item is not
    // stored yet.
    cmdID->setEnabled(enabled && withIdButton);
}

// Edit cycle -------------------------------------------------------------------------------

void frmEItem::AddClick()
{
    shell::ClearForm(form());
    setMode(WindowMode::Adding);
    // Set before the number is typed, because itemNoChanged excuses an item's own number only
    // while blnAdd is false.
    blnAdd = true;
    // A proposal only, one above the largest stored number; writeItem takes the final number under
    // the lock and replaces this one.
    box("Attach").setText(QString::number(qlonglong(GetAttachNo(u"t_eitem"_s, u"F_Attach"_s)) + 1));
    m_attachments->clear();
    setMediaButtons(true);
    box("txtItemNo").setFocus();
    treEItem->setEnabled(false);
    setPickers(true, false);
    // Starts with all boxes ticked but the fixed asset, which tickClicked does not allow together
    // with stock or sales.
    for (QCheckBox *t : std::as_const(m_ticks))
        t->setChecked(t->objectName() != u"chkAsseItem");
    // These lists keep their entry when the form is emptied, or would show the last item's.
    // cboType is left out so that the type preset by the tree stays.
    for (const char *name : {"cboChildType", "cboUnit", "cboUWUnit", "cboPurVat", "cboSellVat",
                             "cboAsseDepart", "check"})
        list(name).setCurrentIndex(-1);
    list("cboItemBtch").setCurrentIndex(0);
    list("cboPrcrmntMtd").setCurrentIndex(0);
    field<qe::widgets::DateEdit>(u"txtAsseDate"_s).setValue({});
    m_picture->reset();
    pic4->clearPicture();
    // Otherwise the new item would be filed with the photo of the item shown before.
    strPhotoPath.clear();
}

void frmEItem::UpdateClick()
{
    setMode(WindowMode::Modifying);
    setMediaButtons(true);
    strOldType = list("cboType").currentText();
    blnAdd = false;
    // The number as stored: writeItem finds the row by it even when the user types a new one.
    strOldItemNo = box("txtItemNo").text();
    box("txtItemNo").setFocus();
    // Bills of materials refer to the item by its number, so a number in use there may not change.
    if (checkUseItemNo(strOldItemNo) == 1) {
        lblItemNo->setText(u"正在使用的物料编号禁止修改！"_s);
        box("txtItemNo").setReadOnly(true);
    }
    treEItem->setEnabled(false);
    setPickers(true, true);
    // Lets itemNoChanged accept the item's own number while it is being modified.
    strModItemNo = box("txtItemNo").text();
    // The type is fixed once an item exists. SaveClick relies on it: after a change it renames the
    // tree node but does not move it under another type.
    shell::SetFieldLocked(list("cboType"), true);
    core::clsWStockQtyi stock;
    stock.ItemNo = box("txtItemNo").text().trimmed();
    stockrules::clsBusWStockQtyi().QueryItemNoRecord(stock);
    // While the stock quantity is not zero, the way batches are managed may not be switched.
    if (stock.StockQty != 0)
        shell::SetFieldLocked(list("cboItemBtch"), true);
}

void frmEItem::SaveClick()
{
    setMediaButtons(false);
    // The field check runs first and shows its own message, but its result is used only after the
    // attachment and photo checks, so a second message can follow the first.
    const int failed = CheckInput();
    if (m_attachments->waitsForPlace()) {
        say(u"你没有保存附件,请保存"_s);
        return;
    }
    // Without a folder photoTarget would give a path at the root, and that path would be stored
    // with the item.
    if (!strPhotoPath.isEmpty() && TemstrPic->text().isEmpty()) {
        say(u"你没有选择照片保存的服务器路径"_s);
        return;
    }
    if (failed == 1)
        return;
    core::clsEItem item;
    formToObj(item);
    // On a failed write the window stays in its edit with the input kept.
    if (!writeItem(item)) {
        box("txtItemNo").setFocus();
        return;
    }
    if (blnAdd) {
        // CheckInput has refused an empty type, so the last branch means the third type. The new
        // node is selected so that nodeSelected at the end shows the item just stored.
        QTreeWidgetItem *typeNode = list("cboType").currentIndex() == 0   ? nodMaterial
                                    : list("cboType").currentIndex() == 1 ? nodProduct
                                                                          : nodHalfProduct;
        treEItem->selectNode(treEItem->addNode(typeNode, item.ItemNo));
    } else if (QTreeWidgetItem *node = treEItem->currentItem()) {
        node->setText(0, item.ItemNo);
    }
    // The item is stored by now. Each of these two steps has its own trap, so a picture that fails
    // stops neither the photo nor the return to viewing.
    trapped([&] { m_picture->store(item.ItemNo, blnAdd); });
    trapped([this] { UploadPhoto(); });
    treEItem->setEnabled(true);
    treEItem->setFocus();
    // Reads the item back from the database and leaves the edit.
    nodeSelected();
}

// The item row and its attachment lines are written whole or not at all; the pictures live
// in the picture database and the photo in a shared folder, which no transaction reaches. A
// new item, or one without an attachment number, takes the next number in the transaction
// (read at the save, it replaces the one Add proposed); a save that fails shows the number
// as it was.
bool frmEItem::writeItem(core::clsEItem &item)
{
    const QString shown = box("Attach").text();
    // Blank and "0" both count as having no number, so an item stored without one gets it at its
    // next save.
    const bool numbering = blnAdd || frame::numericValue(shown) == 0;
    // Declared outside the transaction, so that the lock is released when this method returns,
    // after the commit. Released inside, it would let another save read the largest number before
    // this item counts.
    AttachNumbers numbers;
    const qint16 written = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (numbering) {
            item.Attach = numbers.next();
            // The attachment list takes its number from this box, so the box has to change before
            // save() below files the lines.
            box("Attach").setText(item.Attach);
        }
        engrules::clsBusEItem items;
        const qint16 r = blnAdd ? items.AddRecord(item) : items.UpdateRecord(strOldItemNo, item);
        if (r == 1)
            m_attachments->save();
        return r;
    });
    // saved() waits until the transaction is through: the body above may run more than once, and
    // save() needs the lines unsettled on each run.
    if (written == 1)
        m_attachments->saved();
    else if (numbering)
        box("Attach").setText(shown);
    return written == 1;
}

// Reads the bound fields in one step and adds what no binding carries: the type, the two lists
// stored as numbers, who saves and when, and the place of the photo.
void frmEItem::formToObj(core::clsEItem &item)
{
    fields().read(item);
    item.F_Type = list("cboType").currentText().trimmed();
    item.UserID = shell::Session::current().userId;
    item.ModifyTime = shell::GetServerTime();
    // The position plus one is the stored number: 序列号 gives 0 + 1 = 1 and 批次号 gives 2. 无 is not in
    // this short list, so -1 + 1 makes it 0. PrcrmntMtd below works the same way.
    item.ItemBtch = qint16(std::max<qsizetype>(
        0, QStringList{u"序列号"_s, u"批次号"_s}.indexOf(list("cboItemBtch").currentText()) + 1));
    item.PrcrmntMtd = qint16(std::max<qsizetype>(
        0, QStringList{u"生产计划"_s, u"采购计划"_s}.indexOf(list("cboPrcrmntMtd").currentText()) +
               1));
    // What is stored is the place the photo will have in the shared folder, not the file the user
    // chose. UploadPhoto copies to the same path.
    item.Picture = strPhotoPath.isEmpty() ? QString() : photoTarget();
    // A new number is taken by the save itself (writeItem).
    item.Attach = QString::number(qlonglong(frame::numericValue(box("Attach").text())));
}

void frmEItem::NullClick()
{
    treEItem->setEnabled(true);
    setMediaButtons(false);
    treEItem->setFocus();
    nodeSelected();
}

void frmEItem::QureyClick()
{
    if (QWidget *query = hideBehind(*this, u"frmEItemQuery"_s))
        query->activateWindow();
}

// Checks and deletion ----------------------------------------------------------------------

int frmEItem::CheckInput()
{
    // custNoChanged leaves this very text in the label when it finds no customer, so the check
    // needs no query of its own. An empty customer number is let through below, although the label
    // says the same then.
    const bool noCustomerShown = lblCustName->text() == noCustomer;
    const QList<InputCheck> checks = {
        {"txtItemNo", [](const QString &t) { return t.trimmed().isEmpty(); },
         u"物料编号不能为空，请填写完整"_s},
        {"txtItemNo", [](const QString &t) { return longer(t, 49); },
         u"物料编号最长不能超过49个字符"_s},
        {"cboType", [](const QString &t) { return t.trimmed().isEmpty(); },
         u"物料类型不能为空，青填写完整"_s},
        {"txtItemName", [](const QString &t) { return t.trimmed().isEmpty(); },
         u"品名不能为空，请填写完整"_s},
        {"txtItemName", [](const QString &t) { return longer(t, 99); },
         u"品名最长不能超过99个字符"_s},
        {"txtItemdesc", [](const QString &t) { return longer(t, 254); },
         u"规格最长不能超过254个字符"_s},
        {"txtWaste", notNumber, u"损耗率必须是0-1之间的数字"_s},
        {"cboUnit", [](const QString &t) { return t.isEmpty(); }, u"计量单位不允许为空"_s},
        {"txtVerNo", [](const QString &t) { return longer(t, 49); }, u"版次最长不能超过49个字符"_s},
        {"txtTimber", [](const QString &t) { return longer(t, 49); },
         u"材质最长不能超过49个字符"_s},
        {"txtDeForm", [](const QString &t) { return longer(t, 49); },
         u"变位最长不能超过49个字符"_s},
        {"txtLeadDay", notNumber, u"前置时间必须是数字"_s},
        {"txtLeadDay", [](const QString &t) { return whole(t) < 0; }, u"前置时间不允许为负"_s},
        {"txtLeadDay", [](const QString &t) { return whole(t) > 32767; }, u"前置时间最大为32767"_s},
        {"txtLayers", notNumber, u"层数必须是数字"_s},
        {"txtLayers", [](const QString &t) { return whole(t) < 0; }, u"层数不允许为负"_s},
        {"txtLayers", [](const QString &t) { return whole(t) > 32767; }, u"层数最大为32767"_s},
        {"txtUntWeight", notNumber, u"单重必须是数字"_s},
        {"txtUntWeight", [](const QString &t) { return frame::numericValue(t) < 0; },
         u"单重不允许为负"_s},
        {"txtCustNo", [&](const QString &t) { return noCustomerShown && !t.isEmpty(); },
         u"客户代号不存在，请重新输入！"_s},
        {"txtCustNo", [](const QString &t) { return longer(t, 19); },
         u"客户代号最长不能超过19个字符"_s},
        {"txtCItemNo", [](const QString &t) { return longer(t, 49); },
         u"客户料号最长不能超过49个字符"_s},
        {"txtCItemDesc", [](const QString &t) { return longer(t, 49); },
         u"客户规格最长不能超过49个字符"_s},
        {"txtRemark", [](const QString &t) { return longer(t, 199); },
         u"备注最长不能超过199个字符"_s},
    };
    // The first failing check ends the run, so the order of the list decides which message
    // appears. For a number field the test for a number comes before the range: "40000" as lead
    // time is a number, is not negative, and then fails the limit of 32767.
    for (const InputCheck &check : checks) {
        QWidget &w = field(QString::fromLatin1(check.field));
        if (!check.fails(frame::fieldText(w)))
            continue;
        say(check.message);
        w.setFocus();
        return 1;
    }
    return 0;
}

void frmEItem::itemNoChanged()
{
    // A correction has set the text and thereby run this method again for the corrected text, so
    // the outer run has nothing left to do.
    if (correctTypedKey(box("txtItemNo")))
        return;
    core::clsEItem item;
    item.ItemNo = box("txtItemNo").text().trimmed();
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1) {
        lblItemNo->clear();
        return;
    }
    // While an item is modified its own number is naturally found. Letter case is ignored, so
    // "ab1" for "AB1" is not called a duplicate.
    const bool own = !blnAdd && item.ItemNo.compare(strModItemNo, Qt::CaseInsensitive) == 0;
    lblItemNo->setText(own ? QString() : duplicateNo);
}

void frmEItem::itemNameChanged()
{
    if (correctTypedKey(box("txtItemName")))
        return;
    core::clsEItem item;
    item.ItemName = box("txtItemName").text().trimmed();
    item.ItemNo = box("txtItemNo").text();
    // A found name is only pointed out and does not stop a save. The query puts the number of the
    // item that has the name into item.ItemNo, which the message shows.
    lblItemNameTip->setText(engrules::clsBusEItem().QueryItemName(item) == 1
                                ? u"该品名已经在物料编号："_s + item.ItemNo + u"中存在！"_s
                                : QString());
}

void frmEItem::custNoChanged()
{
    core::clsBCustom customer;
    customer.CustNo = box("txtCustNo").text();
    // The label is also read by CheckInput, so the text for an unknown customer must stay the
    // shared constant.
    lblCustName->setText(salesrules::clsBusBCustom().queryBCuctom(customer) == 1 ? customer.CustName
                                                                                 : noCustomer);
}

// Makes at most one correction in each call and answers true when it did. setText fires
// textChanged, whose handler calls this again until nothing is left to correct: 'AB' becomes 'AB,
// then AB, and only the third run goes on to its query. Quotes and backslashes inside the text
// stay.
bool frmEItem::correctTypedKey(QLineEdit &box)
{
    QString text = box.text().trimmed();
    const auto quoteOrSlash = [](QChar c) { return c == u'\\' || c == u'\''; };
    if (!text.isEmpty() && quoteOrSlash(text.back())) {
        box.setText(text.chopped(1));
        return true;
    }
    if (!text.isEmpty() && quoteOrSlash(text.front())) {
        box.setText(text.mid(1));
        return true;
    }
    if (box.text().contains(u"\r\n"_s)) {
        box.setText(box.text().remove(u"\r\n"_s));
        return true;
    }
    return false;
}

// Answers 1 when the item has a bill of materials of its own or is a part in some other one.
// UpdateClick locks the number on it and DeleteClick refuses.
int frmEItem::checkUseItemNo(const QString &itemNo)
{
    engrules::clsBusEBOM boms;
    QList<core::clsEBom> lines;
    core::clsEItem item;
    item.ItemNo = itemNo;
    const bool ownBom = boms.QueryByGoodsNo(lines, item) == 1;
    const bool part = boms.QueryByPartNo(itemNo) == 1;
    return ownBom || part ? 1 : 0;
}

bool frmEItem::CheckStockUse()
{
    bool used = false;
    trapped([&] {
        // Any stock row counts, whatever its quantity, whereas UpdateClick looks at the quantity.
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
            {u"select distinct F_ItemNo from t_wstockqtyi where F_ItemNo = ?"_s,
             {box("txtItemNo").text()}});
        if (rows.next()) {
            say(u"已经引用，不能删除"_s);
            used = true;
        }
    });
    return used;
}

void frmEItem::DeleteClick()
{
    if (CheckStockUse())
        return;
    const QString itemNo = box("txtItemNo").text();
    const auto answer = qe::ui::msgBox(
        u"您确定要删除物料"_s + itemNo +
            u"吗？（请注意：如果当前记录是成品或半成品，则BOM表的相应记录将同时被删除！）"_s,
        qe::ui::Buttons::YesNo, qe::ui::Icon::Exclamation, caption);
    if (answer == qe::ui::Answer::Yes) {
        if (checkUseItemNo(itemNo) == 1) {
            qe::ui::msgBox(u"该产品编号在产品BOM中正在使用，不允许删除！"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::Exclamation, caption);
            return;
        }
        // The item and the bill of materials another workstation may have given it meanwhile
        // go together or not at all.
        const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            core::clsEItem item;
            item.ItemNo = itemNo;
            const qint16 r = engrules::clsBusEItem().DeleteRecord(item);
            // The bill goes only when the item's row was deleted, and in the same transaction, so
            // no bill is left without its item.
            if (r == 1)
                engrules::clsBusEBOM().DeleteByGoodsNo(itemNo);
            return r;
        });
        // The tree changes only after the deletion is committed. nodeSelected below then shows
        // whichever node is current; after a No that is the same item again.
        if (deleted == 1)
            treEItem->removeNode(treEItem->currentItem());
    }
    treEItem->setFocus();
    nodeSelected();
}

double frmEItem::GetAttachNo(const QString &table, const QString &column)
{
    // The names end up inside the statement itself, so only letters, digits and underscores pass,
    // with no digit in front.
    static const QRegularExpression identifier(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    if (!identifier.match(table).hasMatch() || !identifier.match(column).hasMatch())
        return 0;
    try {
        return largestNumber(table, column);
    } catch (const qe::db::DbError &) {
        // Both refusals and a failed query give 0, so Add proposes 1. That does no harm, as the
        // save reads the number anew.
        return 0;
    }
}

// Pictures and photo -------------------------------------------------------------------

QString frmEItem::chooseFile(Asked asked, const QString &folder, const QString &name)
{
    using qe::ui::FileDialog;
    switch (asked) {
    case Asked::Picture:
        // From the first picture choice on, the save dialog shows the picture filter as well;
        // nothing in these methods sets the flag back.
        m_dialogFiltered = true;
        return qe::ui::chooseFile(this, {.kind = FileDialog::Open,
                                         .directory = folder,
                                         .filter = pictureFilter(),
                                         .hideFilterDetails = true});
    case Asked::SaveAs:
        return qe::ui::chooseFile(this, {.kind = FileDialog::Save,
                                         .directory = folder,
                                         .fileName = name,
                                         .filter = m_dialogFiltered ? pictureFilter() : QString(),
                                         .hideFilterDetails = m_dialogFiltered});
    }
    return {};
}

void frmEItem::cmdAdd1_Click()
{
    const QString path = chooseFile(Asked::Picture, {}, {});
    // An empty path means the dialog was cancelled. The choice is only pending: SaveClick stores
    // it and nodeSelected drops it.
    if (!path.isEmpty())
        m_picture->choose(path, caption);
}

void frmEItem::cmdDel1_Click()
{
    m_picture->clear();
}

void frmEItem::cmdAdd2_Click()
{
    const QString path = chooseFile(Asked::Picture, {}, {});
    if (path.isEmpty())
        return;
    if (!QFileInfo(path).isFile()) {
        qe::ui::msgBox(u"文件不存在！"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information, caption);
        return;
    }
    QFile photo(path);
    photo.open(QIODevice::ReadOnly);
    // A file that is no picture stops the choice: the photo shown and chosen before stays.
    showPicture(*pic4, photo.readAll());
    // Taken over last, when the file has proved to be a picture. The file itself is copied only by
    // UploadPhoto after the save.
    strPhotoPath = path;
}

void frmEItem::cmdDel2_Click()
{
    pic4->clearPicture();
    // The next save then stores an empty path; the file in the shared folder is not deleted.
    strPhotoPath.clear();
}

void frmEItem::cmdTemstrPic_Click()
{
    // A save dialog serves to choose a folder: the user names some file in it, only the folder is
    // taken and nothing is written.
    const QString path = chooseFile(Asked::SaveAs, TemstrPic->text(), {});
    if (!path.isEmpty())
        TemstrPic->setText(folderOf(path));
}

QString frmEItem::photoTarget() const
{
    // Joins the folder with the bare file name: "D:/new/a.jpg" and the folder "//host/photos" give
    // "//host/photos/a.jpg". Two files of the same name from different places therefore share one
    // target.
    return TemstrPic->text() + u'/' + QFileInfo(strPhotoPath).fileName();
}

void frmEItem::UploadPhoto()
{
    if (strPhotoPath.isEmpty())
        return;
    if (TemstrPic->text().isEmpty()) {
        say(u"你没有选择服务器保存照片的路径，请选择"_s);
        return;
    }
    const QString target = photoTarget();
    // A file already there is kept and not overwritten. An item saved again with its photo
    // unchanged comes here too, when the target is the stored file itself.
    if (QFileInfo::exists(target)) {
        say(u"图片重复，图片没有上传到服务器，将使用服务器的图片"_s);
        return;
    }
    // A copy that fails says what the file system gives as the reason; the item stays saved.
    QFile photo(strPhotoPath);
    if (!photo.copy(target))
        say(photo.errorString());
}

// Pickers, tick boxes and the tip --------------------------------------------------------

void frmEItem::tickClicked(QCheckBox *clicked)
{
    // Fixed asset excludes stock and sales in both directions: clicking it clears those two, and
    // clicking either of them clears it. The purchase box goes with anything and changes nothing.
    if (clicked->objectName() == u"chkAsseItem") {
        field<QCheckBox>(u"chkInvItem"_s).setChecked(false);
        field<QCheckBox>(u"chkSellItem"_s).setChecked(false);
    } else if (clicked->objectName() != u"chkPurItem") {
        field<QCheckBox>(u"chkAsseItem"_s).setChecked(false);
    }
}

void frmEItem::openIdFinder(QLineEdit *target, int kind)
{
    frmEItemQueryID::pickInto(*this, *target, qint16(kind));
}

void frmEItem::openSupplierFinder()
{
    frame::pickSupplier(*this, box("txtCardCode"), u"3"_s);
}

bool frmEItem::eventFilter(QObject *watched, QEvent *event)
{
    // A photo path whose folder is not there, or that no file may be named by, is told; a
    // file merely missing from its folder is not.
    if (watched == pic4 && event->type() == QEvent::MouseButtonRelease &&
        !strPhotoPath.isEmpty()) {
        // The check for a null character comes first, as such a path can name no file and need not
        // be looked up.
        if (strPhotoPath.contains(QChar(0)) || !QFileInfo(strPhotoPath).absoluteDir().exists())
            qe::ui::msgBox(u"文件夹不存在或错误"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
        else if (QFileInfo(strPhotoPath).isFile())
            qe::ui::openWithAssociatedProgram(strPhotoPath);
    }
    // The click is passed on in every case, so the picture box still handles it itself.
    return FormWindow::eventFilter(watched, event);
}

} // namespace engapp
