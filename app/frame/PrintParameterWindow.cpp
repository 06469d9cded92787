#include "PrintParameterWindow.h"

#include "app/shell/RunRight.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/report/FrmReports.h"
#include "platform/report/ReportSteps.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/DateEdit.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace frame {

namespace {

const QString WherePlace = QStringLiteral("{where}");

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit *textBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// A range field's value: the note number it holds, or for a range of texts the text as typed;
// none for a field of blanks. Note numbers are whole numbers in the database, so anything else
// cannot name a note and fails the print.
std::optional<QVariant> rangeValue(const QLineEdit &field, bool asText)
{
    if (asText)
        return rangeText(field);
    const QString text = field.text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    if (!ok)
        throw std::invalid_argument("a range field holds no note number");
    return QVariant(number);
}

} // namespace

PrintParameterWindow::PrintParameterWindow(PrintDeclaration declaration, QWidget *parent)
    : FunctionWindow({.formName = declaration.formName,
                      .caption = declaration.caption,
                      .centred = true,
                      .runRight = declaration.runRight,
                      .runRightKind = shell::ReportKind},
                     parent),
      m_printDeclaration(std::move(declaration))
{
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    auto *page = new QWidget(tabs);
    tabs->addTab(page, m_printDeclaration.caption);

    m_first = textBox(m_printDeclaration.firstName, page);
    m_last = textBox(m_printDeclaration.lastName, page);
    auto *fields = new QGridLayout(page);
    fields->addWidget(label(QStringLiteral("Label2"), m_printDeclaration.rangeLabel, page), 0, 0);
    fields->addWidget(m_first, 0, 1);
    fields->addWidget(label(QStringLiteral("Label5"), m_printDeclaration.toLabel, page), 0, 2);
    fields->addWidget(m_last, 0, 3);
    if (!m_printDeclaration.dateLabel.isEmpty()) {
        fields->addWidget(label(QStringLiteral("Label3"), m_printDeclaration.dateLabel, page), 1,
                          0);
        fields->addWidget(label(QStringLiteral("Label4"), m_printDeclaration.toLabel, page), 1, 2);
        for (int i = 0; i < 2; ++i) {
            auto *picker = new qe::widgets::DateEdit(page);
            picker->setObjectName(m_printDeclaration.datePickers.value(i));
            fields->addWidget(picker, 1, 1 + 2 * i);
            m_dates.append(picker);
        }
    }
    int row = 2;
    for (const TextRange &range : std::as_const(m_printDeclaration.moreRanges)) {
        fields->addWidget(new QLabel(range.label, page), row, 0);
        fields->addWidget(new QLabel(m_printDeclaration.toLabel, page), row, 2);
        auto *first = textBox(range.firstName, page);
        auto *last = textBox(range.lastName, page);
        fields->addWidget(first, row, 1);
        fields->addWidget(last, row, 3);
        m_moreRanges.append(std::make_pair(first, last));
        ++row;
    }
    fields->setRowStretch(row, 1);

    m_print = button(QStringLiteral("cmdPrint"), m_printDeclaration.printCaption, this);
    m_quit = button(QStringLiteral("cmdQuit"), QStringLiteral("关闭(&C)"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_quit);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    resize(460, 170);

    connect(m_print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    handle(m_quit, &QPushButton::clicked, [this](bool) { close(); });
}

void PrintParameterWindow::Form_Load()
{
    if (!m_dates.isEmpty()) {
        const QDate today = QDate::currentDate();
        m_dates[0]->setValue(qe::OleDate::fromDate(QDate(today.year(), today.month(), 1)));
        m_dates[1]->setValue(qe::OleDate::fromDate(today));
    }
    if (!m_printDeclaration.shownDocumentWindow.isEmpty()) {
        const auto *shown = dynamic_cast<const ShownDocument *>(
            shell::WindowRegistry::instance().openWindow(m_printDeclaration.shownDocumentWindow));
        const QString number = shown ? shown->shownDocumentNumber() : QString();
        m_first->setText(number);
        m_last->setText(number);
    }
}

bool PrintParameterWindow::runRightGranted()
{
    // The opener has checked its right; a window the function catalogue names as an entry of
    // its own still checks the entry's, as every function window does.
    if (m_printDeclaration.checkedByOpener)
        return FunctionWindow::runRightGranted();
    if (!m_printDeclaration.runRight.isEmpty())
        return FunctionWindow::runRightGranted();
    if (shell::CheckFormRight(m_printDeclaration.formName) == 1)
        return true;
    qe::ui::msgBox(QStringLiteral("对不起，您没有查看本表单的权限！"), qe::ui::Buttons::Ok,
                   qe::ui::Icon::Information);
    return false;
}

void addRangeCondition(qe::db::Statement &statement, const QString &column,
                       const std::optional<QVariant> &first, const std::optional<QVariant> &last,
                       bool &whereWritten)
{
    if (!first && !last)
        return;
    statement.sql += whereWritten ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
    whereWritten = true;
    if (first && last) {
        statement.sql += QStringLiteral("%1 BETWEEN ? AND ?").arg(column);
        statement.params << *first << *last;
    } else {
        statement.sql += QStringLiteral("%1 = ?").arg(column);
        statement.params << (first ? *first : *last);
    }
}

std::optional<QVariant> rangeText(const QLineEdit &field)
{
    if (field.text().trimmed().isEmpty())
        return std::nullopt;
    return field.text();
}

qe::db::Statement PrintParameterWindow::reportStatement() const
{
    const auto bound = [this](const QLineEdit &field) {
        return rangeValue(field, m_printDeclaration.textRange);
    };
    qe::db::Statement statement{m_printDeclaration.query, {}};
    qe::db::Statement where;
    bool whereWritten = false;
    addRangeCondition(where, m_printDeclaration.numberColumn, bound(*m_first), bound(*m_last),
                      whereWritten);
    if (!m_dates.isEmpty()) {
        const auto date = [](const qe::widgets::DateEdit *picker) -> std::optional<QVariant> {
            if (picker->isEmpty())
                return std::nullopt;
            return QVariant(picker->value().toDateTime().date());
        };
        addRangeCondition(where, m_printDeclaration.dateColumn, date(m_dates[0]),
                          date(m_dates[1]), whereWritten);
    }
    for (qsizetype i = 0; i < m_moreRanges.size(); ++i)
        addRangeCondition(where, m_printDeclaration.moreRanges[i].column,
                          rangeText(*m_moreRanges[i].first), rangeText(*m_moreRanges[i].second),
                          whereWritten);
    // A statement that totals the chosen rows narrows them where it says so, in each place.
    const qsizetype places = std::max<qsizetype>(1, statement.sql.count(WherePlace));
    for (qsizetype i = 0; i < places; ++i)
        statement.params += where.params;
    if (statement.sql.contains(WherePlace))
        statement.sql.replace(WherePlace, where.sql);
    else
        statement.sql += where.sql;
    if (!m_printDeclaration.order.isEmpty())
        statement.sql += QStringLiteral(" ORDER BY ") + m_printDeclaration.order;
    return statement;
}

void PrintParameterWindow::cmdPrint_Click()
{
    qe::report::reportSteps([this] {
        qe::db::Statement statement = reportStatement();
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath + m_printDeclaration.templatePath);
        report.setStatement(std::move(statement));
        (new qe::report::FrmReports)->Preview(std::move(report), m_printDeclaration.previewMode);
    });
}

} // namespace frame
