/*
 * Previews the work sheet of one product as a report with pictures. Loading the window and
 * starting a print both blank the picture files; the print then fills them from the picture
 * database, and closing the window removes them. cmdPrint_Click reads the specification items and
 * revision lines first, so too many of them end the print before a picture is written or the
 * template loaded. These texts reach the report through named fields, the material lines through a
 * statement handed to it. The form layout and the settings reader are free functions, usable by
 * other windows.
 */
#include "FrmQueryEProject.h"

#include "app/shell/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportSteps.h"
#include "platform/settings/MyIni.h"
#include "platform/ui/StepFailed.h"

#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace engapp {

using namespace Qt::StringLiterals;

namespace {

// The template's named fields of the 51 specification slots (label, description) and of the
// seven revision lines (number, description, date).
QStringList slotNames(QChar first, QChar second, const QList<std::pair<int, const char *>> &odd)
{
    QStringList names;
    // The second letter runs from A to Z and starts over at slot 27, where the first letter
    // changes. For the labels, slot 1 gives CA, slot 26 CZ, slot 27 EA and slot 51 EY, before the
    // exceptions are put in.
    for (int k = 1; k <= 51; ++k)
        names.append(QString(k <= 26 ? first : second) + QChar(u'A' + (k - 1) % 26));
    // The exceptions are numbered from 1 like the slots, and each number must lie between 1 and 51
    // to hit an entry of the list.
    for (const auto &[k, name] : odd)
        names[k - 1] = QString::fromLatin1(name);
    return names;
}

const QStringList &labelFields()
{
    // Built on the first call and kept, so the returned reference stays valid. Slot 23 would be CW
    // by the rule and is CWT here; the names must match the template's fields.
    static const QStringList names = slotNames(
        u'C', u'E', {{1, "CAA"}, {2, "CBB"}, {23, "CWT"}, {49, "EWT"}, {50, "EXT"}, {51, "EYT"}});
    return names;
}

const QStringList &descriptionFields()
{
    static const QStringList names = slotNames(u'D', u'F',
                                               {{2, "DBB"},
                                                {5, "DEH"},
                                                {15, "DOO"},
                                                {31, "FET"},
                                                {44, "FRT"},
                                                {47, "FUT"},
                                                {48, "FVT"},
                                                {49, "FWT"},
                                                {50, "FXT"},
                                                {51, "FYT"}});
    return names;
}

// A text the template prints for a missing value: one blank.
QString orBlank(const QVariant &value)
{
    // Only a database null becomes a blank; an empty text stays empty.
    return value.isNull() ? u" "_s : value.toString();
}

// The material lines of the sheet, with the product's heading texts and the company's names.
const char *const materialRows = R"(SELECT DISTINCT GI.F_ItemNo AS F_ItemNo1, EH.F_Remark,
    concat(GI.F_ItemName, '/', GI.F_ItemDesc) AS F_ItemNameDesc, GI.F_CustNo AS F_CustNo1,
    GI.F_CItemNo AS F_CItemNo1, GI.F_CItemDesc, Ltd.CA, Ltd.CB, EI.F_PartNo AS F_ItemNo2,
    PI.F_ItemName, PI.F_ItemDesc, PI.F_Unit, EI.F_Dosage, EI.F_Waste
  FROM T_EProjecth EH
  JOIN T_EItem GI ON EH.F_ItemNo = GI.F_ItemNo
  JOIN T_EProjecti EI ON EI.F_GoodsNo = EH.F_ItemNo
  JOIN T_EItem PI ON EI.F_PartNo = PI.F_ItemNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE
  WHERE EH.F_ItemNo = ?)";

} // namespace

// Fills an empty window with one tab holding the number field and with two buttons below it. The
// layouts give the field and the buttons their parents, so the window deletes them. Nothing is
// connected here: the caller gets both buttons back and attaches its own handlers.
NumberPrintButtons layOutNumberPrintForm(QWidget &window, QLineEdit &number, const QString &label,
                                         const QString &page)
{
    auto *tabs = new QTabWidget(&window);
    tabs->setObjectName(u"SSTab1"_s);
    auto *sheet = new QWidget;
    auto *form = new QGridLayout(sheet);
    form->addWidget(new QLabel(label), 0, 0);
    form->addWidget(&number, 0, 1);
    form->setRowStretch(1, 1);
    tabs->addTab(sheet, page);
    auto *cmdPrint = new QPushButton(u"预览报表"_s, &window);
    auto *cmdQuit = new QPushButton(u"关闭(&C)"_s, &window);
    cmdPrint->setObjectName(u"cmdPrint"_s);
    cmdQuit->setObjectName(u"cmdQuit"_s);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(tabs, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdQuit);
    layout->addLayout(buttons);
    window.resize(420, 200);
    return {cmdPrint, cmdQuit};
}

FrmQueryEProject::FrmQueryEProject(QWidget *parent)
    : FunctionWindow({.formName = u"FrmQueryEProject"_s, .caption = u"BOM工单"_s, .centred = true},
                     parent),
      m_product(new QLineEdit)
{
    m_product->setObjectName(u"txtProdStat"_s);
    const auto [cmdPrint, cmdQuit] =
        layOutNumberPrintForm(*this, *m_product, u"产品编号"_s, u"BOM工单"_s);
    handle(cmdPrint, &QPushButton::clicked, [this](bool) { cmdPrint_Click(); });
    handle(cmdQuit, &QPushButton::clicked, [this](bool) { close(); });
}

QString PictureFiles::path(qint16 number) const
{
    // The map goes from a picture's number to its file name; the number also selects the picture
    // in the database, and the name also serves as the image's name in the report.
    return m_folder.filePath(m_names.value(number));
}

void PictureFiles::blank() const
{
    // Opening for writing creates a missing file and truncates an existing one, so afterwards
    // every listed file exists and holds two zero bytes. That clears the previous product's
    // pictures and gives remove a file to find.
    for (auto name = m_names.cbegin(); name != m_names.cend(); ++name) {
        QFile file(path(name.key()));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(QByteArray(2, '\0')) < 0)
            throw qe::ui::StepFailed(file.errorString());
    }
}

void PictureFiles::write(const QString &product) const
{
    // The print reads the pictures itself: a picture database out of reach ends the print in
    // its own box, nothing previewed. Exactly one row is a picture; none or several, none.
    qe::db::Connection &pictures =
        qe::db::Connection::ofThread(qe::db::Connection::Database::Pictures);
    // Runs after blank: a number passed over below keeps its two zero bytes, so the sheet cannot
    // show another product's picture.
    for (auto name = m_names.cbegin(); name != m_names.cend(); ++name) {
        qe::db::Cursor rows = pictures.exec(
            {u"select F_Picture from T_EPicture where F_ItemNo = ? and F_No = ?"_s,
             {product, int(name.key())}});
        if (!rows.next())
            continue;
        // The bytes are taken before the cursor moves on, because the next step only tests for a
        // second row and leaves the first one behind.
        const QByteArray bytes = rows.value(0).toByteArray();
        if (rows.next())
            continue;
        QFile file(path(name.key()));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) < 0)
            throw qe::ui::StepFailed(file.errorString());
    }
}

void PictureFiles::remove() const
{
    // Both files are fetched before either is deleted: one already gone ends the removal in
    // the failure's own words and leaves the other.
    for (auto name = m_names.cbegin(); name != m_names.cend(); ++name) {
        // Each file object closes at the end of its turn, before the second loop starts; Windows
        // refuses to delete a file that is still open.
        QFile file(path(name.key()));
        if (!file.open(QIODevice::ReadOnly))
            throw qe::ui::StepFailed(file.errorString());
    }
    for (auto name = m_names.cbegin(); name != m_names.cend(); ++name) {
        QFile file(path(name.key()));
        if (!file.remove())
            throw qe::ui::StepFailed(file.errorString());
    }
}

void PictureFiles::showIn(qe::report::Report &report) const
{
    for (auto name = m_names.cbegin(); name != m_names.cend(); ++name)
        report.setImageFile(name.value(), path(name.key()));
}

QString readMyIni(const QString &section, const QString &key, int size)
{
    // The size counts a closing null character, as a C buffer would, so one character less is
    // kept: 17 leaves 16, enough for the 15 of the longest dotted IPv4 address.
    return qe::settings::MyIni::value(section, key).left(size - 1);
}

void retakeLoginServerFromMyIni()
{
    // This is a reference to the current session, so the two values change for everything that
    // reads them from there, not just for this window.
    shell::Session &session = shell::Session::current();
    session.serverIp = readMyIni(u"serverIP"_s, u"key"_s, 17);
    session.databaseName = readMyIni(u"servername"_s, u"key"_s, 20);
}

void FrmQueryEProject::Form_Load()
{
    // Files that cannot be blanked leave the login's server and database as they were.
    m_pictures.blank();
    retakeLoginServerFromMyIni();
}

QString FrmQueryEProject::ReadString(const QString &section, const QString &key, int size) const
{
    return readMyIni(section, key, size);
}

void FrmQueryEProject::closeEvent(QCloseEvent *event)
{
    // A picture file that cannot be removed is said; the window closes all the same.
    if (isOpen())
        trapped([this] { m_pictures.remove(); });
    FunctionWindow::closeEvent(event);
}

void FrmQueryEProject::cmdPrint_Click()
{
    // A picture file that cannot be blanked ends the print at once, before the number is looked
    // at, in the failure's own words.
    qe::report::reportSteps([&] {
        // Blanking at every print, not just at loading, matters when several products are printed
        // from one open window.
        m_pictures.blank();
        const QString product = m_product->text();
        if (product.trimmed().isEmpty()) {
            qe::ui::msgBox(u"必需输入想要查看的单号 !"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::Exclamation, windowTitle());
            // This leaves only the steps; the window stays open for another try.
            return;
        }
        qe::db::Connection &db = qe::db::Connection::ofThread();
        QStringList labels, descriptions;
        // The two lists grow together, one entry each per row, so an index means the same item in
        // both.
        qe::db::Cursor items = db.exec(
            {u"select concat(S.F_No, '.', S.F_ProjItem), concat(' ', S.F_ProjDesc) from "
             "T_EProjects S join T_EProjecth H on S.F_ItemNo = H.F_ItemNo where S.F_ItemNo = ? "
             "order by S.F_No"_s,
             {product}});
        while (items.next()) {
            labels.append(orBlank(items.value(0)));
            descriptions.append(orBlank(items.value(1)));
        }
        if (labels.size() > 53)
            throw qe::report::ReportError(u"规格项目超过工程单可容纳的 53 项"_s);
        QStringList numbers, changes, dates;
        qe::db::Cursor revisions = db.exec(
            {u"select V.F_No, V.F_MoDesc, V.F_MoDate from T_EProjectv V join T_EProjecth H on "
             "V.F_ItemNo = H.F_ItemNo where V.F_ItemNo = ? order by V.F_No"_s,
             {product}});
        while (revisions.next()) {
            numbers.append(orBlank(revisions.value(0)));
            changes.append(orBlank(revisions.value(1)));
            const QDate date = revisions.value(2).toDate();
            // 30 December 1899 is day zero of OLE Automation dates and stands for no date, so a
            // blank is printed. A null gives an invalid date, whose text is empty.
            dates.append(date == QDate(1899, 12, 30) ? u" "_s : date.toString(Qt::ISODate));
        }
        if (numbers.size() > 11)
            throw qe::report::ReportError(u"修改记录超过工程单可容纳的 11 行"_s);
        // Pictures are written only once both lists have passed their limits, and before the
        // report is pointed at the files.
        m_pictures.write(product);
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath +
                    uR"(\Engineer\EProject\RptEProject.dnr)"_s);
        m_pictures.showIn(report);
        // Reading past the end of a list gives an empty text, so unused slots are set to empty:
        // with 3 items, slots 4 to 51 get nothing to print. Here k counts from 0, so k = 0 fills
        // CAA and DA.
        for (int k = 0; k < 51; ++k) {
            report.setTextField(labelFields()[k], labels.value(k));
            report.setTextField(descriptionFields()[k], descriptions.value(k));
        }
        for (int n = 0; n < 7; ++n) {
            // The line's letter follows its index: the first revision goes to XHA, XZA and RQA,
            // the seventh to XHG, XZG and RQG.
            const QChar line(u'A' + n);
            report.setTextField(u"XH"_s + line, numbers.value(n));
            report.setTextField(u"XZ"_s + line, changes.value(n));
            report.setTextField(u"RQ"_s + line, dates.value(n));
        }
        // The product is bound to the statement's single question mark, as typed; trimming serves
        // only the empty check above.
        report.setStatement({QString::fromUtf8(materialRows), {product}});
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    }, qe::report::ReportFailure::Described);
}

} // namespace engapp
