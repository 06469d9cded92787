#include "frmABCCreate.h"

#include "SerialRows.h"
#include "app/frame/FieldBindings.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/NumericText.h"
#include "app/frame/ProgressBox.h"
#include "app/frame/SerialGrid.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Conditions.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/suite/SerialRules.h"
#include "rules/warehouse/KeeperPlaceRules.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace captureapp {

using namespace Qt::StringLiterals;
using frame::field;
using frame::FieldKind;
using suite::clsbcprint;

namespace {

const QString Caption = u"序列号(批次)创建"_s;

frame::WindowDeclaration createWindow()
{
    frame::WindowDeclaration window{u"frmABCCreate"_s, Caption, {}};
    window.centred = true;
    window.opensForEveryUser = true; // the label window opens it under its own rights
    return window;
}

} // namespace

QStringList countedSerials(const QString &first, const QString &suffix, int count)
{
    QStringList serials;
    if (first.isEmpty()) {
        for (int i = 0; i < count; ++i)
            serials << suffix;
        return serials;
    }
    int digits = 0;
    while (digits < first.size() && first[first.size() - 1 - digits].isDigit() &&
           first[first.size() - 1 - digits].unicode() < 128)
        ++digits;
    const int width = std::min(digits, 5);
    const QString prefix = first.left(first.size() - width);
    const qlonglong start = first.right(width).toLongLong();
    for (int i = 0; i < count; ++i)
        serials << prefix + QString::number(start + i).rightJustified(width, u'0') + suffix;
    return serials;
}

frmABCCreate::frmABCCreate(QWidget *parent)
    : SerialPanelWindow(createWindow(), PanelUse::Creates, u"创建"_s, {}, parent),
      m_progress(new frame::ProgressBox(*this))
{
}

void frmABCCreate::setSerial(const QString &serial, const QString &suffix)
{
    box(u"txtIntrSerial"_s).setText(serial);
    box(u"txtISBZ"_s).setText(suffix);
}

void frmABCCreate::Form_Load()
{
    SerialPanelWindow::Form_Load();
    findChild<qe::widgets::DateEdit *>(u"txtCreateDate"_s)->setValue(shell::GetServerDate());
}

// The first check of the panel that fails, told as its message with the box the clerk is
// sent back to (none for the code and digit checks); no message when all pass.
frmABCCreate::Fault frmABCCreate::check() const
{
    const double quantity = frame::numericValue(box(u"txtQuantity"_s).text());
    // The digits the run counts on: 0 to 9.
    const auto endsInDigit = [](const QString &s) {
        return !s.isEmpty() && s.back() >= u'0' && s.back() <= u'9';
    };
    if (const QString fault = codeFault(); !fault.isEmpty())
        return {fault, {}};
    if (nameLabel(u"lblitemname"_s).text().trimmed().isEmpty())
        return {u"物料编号不能为空"_s, u"txtitemcode"_s};
    if (text("txtBatchnum").isEmpty() && text("txtIntrSerial").isEmpty())
        return {u"批次编号和序列号不能同时为空"_s, u"txtIntrSerial"_s};
    if (quantity < 1 || quantity != std::floor(quantity))
        return {u"数量错误或者为空,请输入大于等于1的整数"_s, u"txtQuantity"_s};
    if (!text("txtBatchnum").isEmpty() && !text("txtIntrSerial").isEmpty())
        return {u"批次编号和序列号只能输入一项"_s, u"txtIntrSerial"_s};
    if (!text("txtIntrSerial").isEmpty() && !endsInDigit(text("txtIntrSerial")))
        return {u"序列号后面不是数字"_s, {}};
    if (!text("txtSuppSerial").isEmpty() && !endsInDigit(text("txtSuppSerial")))
        return {u"制造商序列号后面不是数字"_s, {}};
    return {};
}

void frmABCCreate::actionClicked()
{
    if (const Fault fault = check(); !fault.message.isEmpty()) {
        say(fault.message);
        if (!fault.box.isEmpty())
            box(fault.box).setFocus();
        return;
    }
    if (!m_grid)
        throw qe::ui::StepFailed("没有序列号表格");
    const auto text = [this](const QString &name) { return box(name).text().trimmed(); };
    // A quantity past the row counter ends the click before it is taken as a count.
    const double quantity = frame::numericValue(box(u"txtQuantity"_s).text());
    if (quantity > 32767)
        throw qe::ui::StepFailed("溢出");
    const int count = int(quantity);
    const QStringList serials = countedSerials(text(u"txtIntrSerial"_s), text(u"txtISBZ"_s), count);
    const QStringList supplier =
        countedSerials(text(u"txtSuppSerial"_s), text(u"txtSSBZ"_s), count);
    core::clsEItem item;
    item.ItemNo = text(u"txtitemcode"_s);
    engrules::clsBusEItem().QueryByItemNo(item);
    auto &g = *m_grid;
    // A row given up leaves the number of the row done before it in the box.
    m_progress->run(1, count, [&](int step) {
        const int i = step - 1;
        clsbcprint serial;
        serial.Batchnum = text(u"txtBatchnum"_s);
        serial.IntrSerial = serials[i].trimmed();
        serial.BatchId = text(u"txtBatchId"_s);
        serial.SuppSerial = supplier[i].trimmed();
        serial.ItemCode = text(u"txtitemcode"_s);
        serial.ItemName = nameLabel(u"lblitemname"_s).text().trimmed();
        serial.ItemType = item.ChildType.trimmed();
        serial.WhsCode = text(u"txtWhscode"_s);
        serial.WhsName = nameLabel(u"lblWhsname"_s).text().trimmed();
        serial.Quantity = 1;
        serial.CardCode = text(u"txtCardCode"_s);
        serial.CardName = nameLabel(u"lblcardname"_s).text().trimmed();
        serial.Located = located();
        serial.Remark = remark();
        serial.GrntStart = date(u"txtGrntStart"_s);
        serial.GrntExp = date(u"txtGrntExp"_s);
        serial.CreateDate = date(u"txtCreateDate"_s);
        serial.PrdDate = date(u"txtPrdDate"_s);
        serial.Indate = date(u"txtInDate"_s);
        serial.ExpDate = date(u"txtExpDate"_s);
        serial.DocDate = date(u"txtDocDate"_s);
        serial.Status = 1;
        serial.BaseType = u"序列号(批次)条码打印"_s;
        serial.BaseEntry = u"frmABarCode"_s;
        for (int k = 1; k <= 10; ++k)
            qe::putProperty(serial, u"RowFree%1"_s.arg(k), text(u"txtRowFree%1"_s.arg(k)));

        // The row it goes into: the grid's last when that holds no serial yet, else a new one.
        int row = g.maxRows();
        if (row == 0 || !g.text(row, 1).trimmed().isEmpty())
            g.setMaxRows(++row);
        // A row taken over keeps its line number, direction and source document; its item
        // type too where the item has gone from the item master.
        const QList<int> keptCols = {2, 20, 28, 29};
        QStringList kept;
        for (int col : keptCols)
            kept << g.text(row, col);
        if (item.ItemName.isEmpty())
            serial.ItemType = g.text(row, 9).trimmed();
        const auto giveUp = [&](const QString &message) {
            if (!message.isEmpty())
                qe::ui::msgBox(message, qe::ui::Buttons::Ok, qe::ui::Icon::None);
            g.setMaxRows(g.maxRows() - 1);
        };
        qe::db::Conditions sameSerial;
        sameSerial.add(u"F_IntrSerial = ?"_s, {serial.IntrSerial});
        if (!serial.IntrSerial.isEmpty() && serialStored(sameSerial)) {
            giveUp(u"序列号有重复，已经自动放弃"_s);
            return false;
        }
        qe::db::Conditions sameBatch;
        sameBatch.add(u"F_Batchnum = ?"_s, {serial.Batchnum});
        sameBatch.add(u"F_ItemCode = ?"_s, {serial.ItemCode});
        if (!serial.Batchnum.isEmpty() && serialStored(sameBatch)) {
            giveUp(u"批次编码有重复，已经自动放弃"_s);
            return false;
        }
        // Another workstation's run may store the same serial, or the item's same batch,
        // after the checks above: the add stands only when no other row of the master holds
        // it, read past the snapshot and locked until the add commits.
        QString clash;
        const auto aloneWithIt = [&] {
            clash = storedElsewhere(serial);
            return clash.isEmpty();
        };
        if (!addNumberedSerial(serial, aloneWithIt)) {
            giveUp(clash);
            return false;
        }
        // Shown as the serial master holds it (the grid's own formats).
        for (int col = 1; col <= frame::SerialColumns; ++col)
            g.setValue(row, col, qe::getProperty(serial, frame::serialProperty(col)));
        for (int col : {17, 18, 21, 22, 23, 24, 25})
            if (qe::getProperty(serial, frame::serialProperty(col)).value<qe::OleDate>().isZero())
                g.setText(row, col, QString());
        g.setText(row, 19, frame::serialStatusText(1));
        for (int k = 0; k < keptCols.size(); ++k)
            g.setText(row, keptCols[k], kept[k]);
        return true;
    });
    close();
}

} // namespace captureapp
