#include "frmMScrap.h"

#include "ProdLookups.h"
#include "app/engineering/ItemLookup.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/production/clsBusMScrap.h"

#include <QComboBox>

namespace prodapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::WindowMode;
using toolbar::Command;

namespace {

const QString NumberField = u"txtScrapNo"_s;
const QString DepartmentField = u"cboDepartmentID"_s;

// A batch's order number: its manufacturing notice number, else its outsourcing order number,
// else none (the field keeps what it shows).
std::optional<QVariantMap> batchOrder(const QString &batch)
{
    const std::optional<core::clsPOrder> order = findBatch(frame::numericValue(batch));
    if (!order)
        return std::nullopt;
    const double number = order->WoNo != 0 ? order->WoNo : order->OrderOutNo;
    if (number == 0)
        return QVariantMap();
    return QVariantMap{{u"WoNo"_s, QString::number(number, 'f', 0)}};
}

frame::DocumentDeclaration scrapWindow()
{
    // No refusal of this window moves the focus or the grid's cursor: its message alone tells
    // the clerk what to put right.
    const auto told = [](const Check &check) { return check.leavesFocus(); };
    const auto required = [&](const QString &message) {
        return told(Check::required(message).keep());
    };
    const auto onSave = [&](const Check &check) { return told(check.when(Check::OnSave).keep()); };
    const QStringList item = {u"ItemName"_s, u"ItemDesc"_s, u"Unit"_s};
    return {
        .window = {.formName = u"frmMScrap"_s,
                   .caption = u"生管/制造-报废单"_s,
                   .logCode = u"Map005"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight},
        .documentKind = u"报废单"_s,
        .treeName = u"treMScrap"_s,
        .gridName = u"vasMScrap"_s,
        .toolbarName = u"tlbMScrap"_s,
        .fields = {frame::textField(NumberField, u"报废单号"_s, 0, 0, u"ScrapNo"_s)
                       .fixed()
                       .check(required(u"报废单号不能为空！"_s)),
                   frame::textField(u"txtScrapDate"_s, u"报废日期"_s, 0, 1, u"ScrapDate"_s)
                       .fixed()
                       .check(required(u"报废日期不能为空！"_s)),
                   frame::listField(DepartmentField, u"部门"_s, 1, 0, u"DepartmentID"_s)
                       .check(required(u"部门代号不能为空！"_s)),
                   frame::textField(u"lblDepartmentName"_s, u"名称"_s, 1, 1).fixed(),
                   // A batch not on file empties the batch and its order number; the focus
                   // goes on where the clerk moved it.
                   frame::textField(u"TxtProdNo"_s, u"订单批号"_s, 2, 0, u"ProdNo"_s)
                       .check(Check::lookUp(batchOrder, u"订单批号不存在"_s)
                                  .fills({u"WoNo"_s})
                                  .leavesFocus()),
                   frame::textField(u"txtWoNo"_s, u"生产单号外发单号"_s, 2, 1, u"WoNo"_s),
                   frame::textField(u"txtRemark"_s, u"备注"_s, 3, 0, u"Remark"_s)},
        .columns = {column(u"ItemNo"_s, u"物料编号"_s, 12)
                        .check(told(Check::unique(u"物料编码重复，请重新输入"_s)))
                        // An emptied item is one not on file: its name, description and
                        // unit go with it.
                        .check(told(Check::lookUp(engapp::itemLookUp(), u"物料编号不存在！"_s)
                                        .fills(item)
                                        .looksUpEmpty()))
                        .check(required(u"物料编号不能为空！"_s))
                        .check(onSave(Check::lookUp(engapp::itemLookUp(), u"物料编号不存在！"_s))),
                    // A new line only follows a line whose item was found (its name is shown).
                    column(u"ItemName"_s, u"品名"_s, 14)
                        .locked()
                        .check(required(u"你输入物料有误，或者物料为空"_s).when(Check::OnAddLine)),
                    column(u"ItemDesc"_s, u"规格"_s, 14).locked(),
                    column(u"Unit"_s, u"单位"_s, 6).locked(),
                    // Only an empty quantity is a missing one; blanks alone are no number.
                    column(u"ScrapQty"_s, u"报废数量"_s, 10)
                        .check(required(u"报废数量不能为空！"_s).asTyped())
                        .check(onSave(Check::numeric(u"报废数量必须是合法的数字！"_s)))
                        .check(onSave(Check::above(0, u"报废数量必须大于0！"_s))),
                    column(u"Remark"_s, u"备注"_s, 16)},
        .lineButtons = {{u"cmdAdd"_s, u"增加明细"_s},
                        {u"cmdDel"_s, u"删除明细"_s, frame::LineButton::Action::Remove}},
        // The rights, read anew each time, only take buttons away.
        .commands = frame::documentCommands(frame::DocumentCommands::ShownDocument),
        .toolbarKind = frame::ToolbarKind::BandBar3,
        .enterMovesFields = false,
        .rightCode = u"Map005"_s,
        .rereadsRights = true,
        .printWindow = u"FrmQueryMScrap"_s,
        .shownLineKey = u"ItemNo"_s,
        .shownLineLookUp = engapp::itemLookUp(),
        // The window keeps its designed size: its controls stay as they open as it grows.
        .margins = frame::DocumentMargins::designed(),
    };
}

// The batch and order number as the note stores them: the text's leading number as plain
// figures, its decimals kept ("123.7" stays "123.7"), "0" for a text that begins with none.
QString storedNumber(const QString &text)
{
    return qe::numberText(frame::numericValue(text));
}

} // namespace

frmMScrap::frmMScrap(QWidget *parent) : DocumentWindow(scrapWindow(), parent)
{
    auto *departments = qobject_cast<QComboBox *>(field(DepartmentField));
    handle(departments, &QComboBox::currentIndexChanged, [this](int) {
        if (const QString name = departmentName(fieldText(DepartmentField)); !name.isEmpty())
            setFieldText(u"lblDepartmentName"_s, name);
    });
}

void frmMScrap::Form_Load()
{
    limitToTables(u"T_MScraph"_s, core::clsMScraph::staticType(), u"T_MScrapi"_s,
                  core::clsMScrapi::staticType());
    LoadMonthTree();
    fillDepartments(*qobject_cast<QComboBox *>(field(DepartmentField)), DepartmentText::Number);
    TreeviewClick();
}

void frmMScrap::LoadMonthTree()
{
    QList<double> numbers;
    prodrules::clsBusMScraph().QueryAllScrapNo(numbers);
    loadMonthTreeFromList(numbers);
}

void frmMScrap::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    const bool leaf = node && node->parent() && node->parent()->parent();
    setMode(WindowMode::Viewing, leaf);
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    if (leaf) {
        core::clsMScraph header;
        header.ScrapNo = node->text(0).toDouble();
        if (prodrules::clsBusMScraph().QueryByID(header) == 1)
            this->header().show(header);
        QList<core::clsMScrapi> lines;
        if (prodrules::clsBusMScrapi().QueryByScrapNo(lines, header) == 1)
            showLines(lines);
    }
}

void frmMScrap::AddClick()
{
    setMode(WindowMode::Adding);
    shell::ClearForm(*this);
    const qe::OleDate day = shell::GetServerDate();
    prodrules::clsBusMScraph headers;
    // The day's highest + 1, or yyyymmdd001 for the day's first; 0 when the day is not known.
    double highest = 0;
    double number = 0;
    if (const qint16 dayHasNotes = headers.QueryDate(day); dayHasNotes == 0)
        number = day.toDate().toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1;
    else if (dayHasNotes == 1 && headers.QueryMaxScrapNo(day, highest) == 1)
        number = highest + 1;
    setFieldText(NumberField, digits(number));
    setFieldText(u"txtScrapDate"_s, shell::GetServerDate().toText());
    field(DepartmentField)->setFocus();
    grid().setMaxRows(0);
    grid().setMaxRows(1);
}

void frmMScrap::UpdateClick()
{
    setMode(WindowMode::Modifying);
    field(NumberField)->setFocus();
}

bool frmMScrap::FillHeader(core::clsMScraph &record)
{
    bool filled = false;
    trapped(
        [&] {
            // A number taken meanwhile moves on before the date and department are checked.
            double highest = 0;
            const QString number = fieldText(NumberField).trimmed();
            if (!number.isEmpty() && isAdding() &&
                prodrules::clsBusMScraph().QueryMaxScrapNo(shell::GetServerDate(), highest) == 1 &&
                highest + 1 != frame::numericValue(number)) {
                setFieldText(NumberField, digits(highest + 1));
                qe::ui::msgBox(u"该报废单号已被占用，系统将自动修改，请留意！"_s,
                               qe::ui::Buttons::Ok, qe::ui::Icon::Information,
                               declaration().caption);
            }
            if (!header().check(Check::OnSave))
                return;
            header().read(record);
            record.Tabler = shell::Session::current().userId;
            record.TableTime = shell::GetServerTime();
            record.ProdNo = storedNumber(record.ProdNo);
            record.WoNo = storedNumber(record.WoNo);
            filled = true;
        },
        {.icon = qe::ui::Icon::Critical, .title = declaration().caption});
    return filled;
}

void frmMScrap::SaveClick()
{
    tree().setEnabled(true);
    core::clsMScraph header;
    if (!FillHeader(header))
        return;
    QList<core::clsMScrapi> lines;
    if (!readLines(lines))
        return;
    if (lines.isEmpty()) {
        say(u"至少要有一条明细!"_s);
        return;
    }
    if (writeNote(header, lines) != 1)
        return;
    if (isAdding())
        LoadMonthTree();
    showSelected();
}

qint16 frmMScrap::writeNote(core::clsMScraph &header, QList<core::clsMScrapi> &lines)
{
    // The header and all its lines are written together or not at all, so a refused line
    // leaves neither a note without its lines nor, when modifying, a note that lost them.
    // An item the note lists twice (the store compares without letter case, the entry check
    // with it) is refused in the entry check's words.
    bool repeated = false;
    const auto write = [&] {
        for (core::clsMScrapi &line : lines)
            line.ScrapNo = header.ScrapNo;
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            repeated = false;
            prodrules::clsBusMScraph headers;
            prodrules::clsBusMScrapi lineRules;
            if (isAdding()) {
                const qint16 added = headers.AddRecord(header);
                if (added == 2)
                    return frame::NumberTakenMeanwhile;
                if (added != 1)
                    return 0;
            } else if (headers.UpdateRecord(header) != 1 ||
                       lineRules.DeleteByScrapNo(header) == 0) {
                return 0;
            }
            for (core::clsMScrapi &line : lines)
                if (const qint16 added = lineRules.AddRecord(line); added != 1) {
                    repeated = added == 2;
                    return 0;
                }
            return 1;
        });
    };
    const auto written = [&](qint16 saved) {
        if (repeated)
            say(u"物料编码重复，请重新输入"_s);
        return saved;
    };
    if (!isAdding())
        return written(write());
    // A number another workstation stored since the check: the note takes the day's next, the
    // day's first when no note is numbered today.
    const auto next = [] { return shell::GetTodayNextNo(u"t_mscraph"_s, u"F_ScrapNo"_s); };
    const auto renumbered = [this](double number) {
        setFieldText(NumberField, digits(number));
        qe::ui::msgBox(u"该报废单号已被占用，系统将自动修改，请留意！"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information, declaration().caption);
    };
    return written(frame::saveRenumbering(header.ScrapNo, next, renumbered, write));
}

void frmMScrap::showSelected()
{
    tree().setEnabled(true);
    tree().setFocus();
    TreeviewClick();
}

void frmMScrap::NullClick()
{
    showSelected();
}

void frmMScrap::DeleteClick()
{
    if (qe::ui::msgBox(u"您确定要删除这张报废单吗？"_s, qe::ui::Buttons::YesNo,
                       qe::ui::Icon::Information) == qe::ui::Answer::Yes)
        deleteShown();
    // Whatever the answer, the tree takes the focus and shows the note it selects.
    showSelected();
}

void frmMScrap::deleteShown()
{
    core::clsMScraph header;
    header.ScrapNo = frame::numericValue(fieldText(NumberField));
    // The header and its lines go together; a failure leaves both.
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (prodrules::clsBusMScraph().DeleteRecord(header) != 1)
            return 0;
        return prodrules::clsBusMScrapi().DeleteByScrapNo(header) == 0 ? 0 : 1;
    });
    // Only the note's leaf goes; its month stays, even when empty, until the tree is built
    // again.
    if (QTreeWidgetItem *node = tree().currentItem();
        deleted == 1 && node && node->parent() && node->parent()->parent())
        tree().removeNode(node);
}

} // namespace prodapp
