/*
 * Asks for a statement number and previews that statement as a report. The constructor lays out
 * the window from a declaration that supplies the captions, object names, template path and both
 * queries. A press of the print button runs cmdPrint_Click, which has chargeFields turn the first
 * charge lines into named text fields, loads the template, sets those fields and hands over the
 * row statement before the preview opens. Nothing is kept between prints, so each one reads the
 * charge lines again.
 */
#include "StatementPrintWindow.h"

#include "app/shell/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/report/FrmReports.h"
#include "platform/report/ReportSteps.h"
#include "platform/ui/MessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace finapp {

using namespace Qt::StringLiterals;

namespace {

// The template's fields of the first five charge lines, one row per value of a line.
const QStringList FieldNames[] = {
    {u"AA"_s, u"AB"_s, u"AC"_s, u"AD"_s, u"AE"_s},   // number
    {u"BA"_s, u"BB"_s, u"BC"_s, u"BD"_s, u"BE"_s},   // name
    {u"CAA"_s, u"CBB"_s, u"CC"_s, u"CD"_s, u"CE"_s}, // value
    {u"DA"_s, u"DBB"_s, u"DC"_s, u"DD"_s, u"DE"_s},  // currency
    {u"EA"_s, u"EB"_s, u"EC"_s, u"ED"_s, u"EE"_s},   // kind
    {u"FA"_s, u"FB"_s, u"FC"_s, u"FD"_s, u"FE"_s},   // remark
};
// Counts the rows the charge query may return, not the rows printed: only the first five have
// fields in FieldNames.
constexpr int HeldLines = 11;

} // namespace

StatementPrintWindow::StatementPrintWindow(StatementPrintDeclaration declaration, QWidget *parent)
    : FunctionWindow({.formName = declaration.formName,
                      .caption = declaration.caption,
                      .centred = true,
                      .runRight = declaration.runRight,
                      .runRightKind = shell::ReportKind},
                     parent),
      m_statement(std::move(declaration)), m_number(new QLineEdit(this)),
      m_print(new QPushButton(u"预览报表"_s, this)), m_quit(new QPushButton(u"关闭(&C)"_s, this))
{
    m_number->setObjectName(u"txtProdStat"_s);
    m_print->setObjectName(m_statement.printName);
    m_quit->setObjectName(m_statement.quitName);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"SSTab1"_s);
    auto *page = new QWidget(tabs);
    tabs->addTab(page, QString()); // a plain frame: its one tab bears no text
    auto *fields = new QGridLayout(page);
    // The tabbed frame holds the number and both buttons.
    fields->addWidget(new QLabel(u"帐款单号"_s, page), 0, 0);
    fields->addWidget(m_number, 0, 1);
    fields->setRowStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_quit);
    fields->addLayout(buttons, 2, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    resize(400, 150);

    handle(m_print, &QPushButton::clicked, [this](bool) { cmdPrint_Click(); });
    handle(m_quit, &QPushButton::clicked, [this](bool) { close(); });
}

QHash<QString, QString> StatementPrintWindow::chargeFields(const QString &number) const
{
    QHash<QString, QString> fields;
    // Every field starts out empty, so a statement with two charge lines still sets the fields of
    // places three to five, to blank text.
    for (const QStringList &names : FieldNames)
        for (const QString &name : names)
            fields.insert(name, {});
    qe::db::Cursor lines = qe::db::Connection::ofThread().exec({m_statement.chargeLines, {number}});
    for (int line = 0; lines.next(); ++line) {
        // Line counts from 0, so eleven rows pass as 0 to 10 and a twelfth arrives as 11 and
        // throws. The test stands before the skip below, which would otherwise hide the surplus.
        if (line == HeldLines)
            throw std::length_error("more charge lines than the statement report holds");
        if (line >= 5)
            continue;
        // The query's column order must match the rows of FieldNames: column 2 of the second line,
        // its value, goes to FieldNames[2][1], the field "CBB".
        for (int value = 0; value < 6; ++value)
            fields[FieldNames[value][line]] = lines.value(value).toString();
    }
    return fields;
}

qe::db::Statement StatementPrintWindow::reportStatement(const QString &number) const
{
    return {m_statement.statementRows, {number, number}};
}

void StatementPrintWindow::cmdPrint_Click()
{
    if (m_number->text().trimmed().isEmpty()) {
        qe::ui::msgBox(u"必需输入想要查看的单号 !"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Exclamation, m_statement.caption);
        return;
    }
    const QString number = m_number->text();
    // The charge lines are read first, so a statement with too many of them throws before a
    // template is loaded or a preview window is created.
    qe::report::reportSteps([&] {
        const QHash<QString, QString> fields = chargeFields(number);
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath + m_statement.templatePath);
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            report.setTextField(field.key(), field.value());
        report.setStatement(reportStatement(number));
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

} // namespace finapp
