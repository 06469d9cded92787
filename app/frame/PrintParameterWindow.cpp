#include "PrintParameterWindow.h"

#include "app/shell/RunRight.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/report/FrmReports.h"
#include "platform/report/ReportSteps.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/clsControl.h"
#include "platform/widgets/ListChoice.h"

#include <QComboBox>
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

namespace frame {

namespace {

const QString WherePlace = QStringLiteral("{where}");

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QString labelNameOf(const PrintCriterion &criterion)
{
    return criterion.labelName.isEmpty() ? criterion.name + QStringLiteral("Label")
                                         : criterion.labelName;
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

} // namespace

PrintParameterWindow::PrintParameterWindow(PrintDeclaration declaration, QWidget *parent)
    : FunctionWindow({.formName = declaration.formName,
                      .caption = declaration.caption,
                      .centred = true,
                      .runRight = declaration.runRight,
                      .runRightKind = shell::ReportKind,
                      .opensForEveryUser = declaration.checkedByOpener},
                     parent),
      m_printDeclaration(std::move(declaration))
{
    auto *page = new QWidget(this);

    m_first = textBox(m_printDeclaration.firstName, page);
    m_last = textBox(m_printDeclaration.lastName, page);
    auto *fields = new QGridLayout(page);
    // Rows 0 and 1 hold the number and date ranges, the further fields follow from row 2; a
    // range that stands last takes the row after them.
    const int rangeRow = m_printDeclaration.rangeLast
                             ? 2 + int(m_printDeclaration.criteria.size())
                             : (m_printDeclaration.datesFirst ? 1 : 0);
    fields->addWidget(label(QStringLiteral("Label2"), m_printDeclaration.rangeLabel, page),
                      rangeRow, 0);
    fields->addWidget(m_first, rangeRow, 1);
    fields->addWidget(label(QStringLiteral("Label5"), m_printDeclaration.toLabel, page), rangeRow,
                      2);
    fields->addWidget(m_last, rangeRow, 3);
    if (m_printDeclaration.singleNumber) {
        m_last->hide();
        fields->itemAtPosition(rangeRow, 2)->widget()->hide();
    }
    if (!m_printDeclaration.dateLabel.isEmpty()) {
        const int dateRow = 1 - rangeRow;
        fields->addWidget(label(QStringLiteral("Label3"), m_printDeclaration.dateLabel, page),
                          dateRow, 0);
        fields->addWidget(label(QStringLiteral("Label4"), m_printDeclaration.toLabel, page),
                          dateRow, 2);
        for (int i = 0; i < 2; ++i) {
            auto *picker = new qe::widgets::DateEdit(page);
            picker->setObjectName(m_printDeclaration.datePickers.value(i));
            fields->addWidget(picker, dateRow, 1 + 2 * i);
            m_dates.append(picker);
        }
        if (m_printDeclaration.datesFirst) {
            setTabOrder(m_dates[1], m_first);
            setTabOrder(m_first, m_last);
        }
    }
    if (m_printDeclaration.numberColumn.isEmpty())
        for (int col = 0; col < 4; ++col)
            fields->itemAtPosition(rangeRow, col)->widget()->hide();
    int row = 2;
    for (const PrintCriterion &c : std::as_const(m_printDeclaration.criteria)) {
        QWidget *field = nullptr;
        if (c.kind == PrintCriterion::Kind::Range) {
            QLineEdit *end = textBox(c.endName, page);
            fields->addWidget(label(labelNameOf(c), c.label, page), row, 0);
            fields->addWidget(m_criteria.emplace_back(textBox(c.name, page)), row, 1);
            fields->addWidget(
                label(c.endName + QStringLiteral("Label"), m_printDeclaration.toLabel, page), row,
                2);
            fields->addWidget(end, row++, 3);
            m_rangeEnds.insert(c.name, end);
            continue;
        }
        if (c.kind == PrintCriterion::Kind::Text) {
            field = textBox(c.name, page);
        } else {
            auto *list = new QComboBox(page);
            list->setObjectName(c.name);
            qe::widgets::allowTyping(*list, c.kind == PrintCriterion::Kind::EditableList);
            list->addItems(c.items);
            list->setCurrentIndex(-1);
            field = list;
        }
        fields->addWidget(label(labelNameOf(c), c.label, page), row, 0);
        fields->addWidget(field, row++, 1, 1, 3);
        m_criteria.append(field);
    }
    fields->setRowStretch(m_printDeclaration.rangeLast ? rangeRow + 1 : row, 1);

    m_print = button(m_printDeclaration.printName, m_printDeclaration.printCaption, this);
    m_quit = button(m_printDeclaration.quitName, m_printDeclaration.quitCaption, this);
    layOutParameterPage(*this, page,
                        m_printDeclaration.tabCaption.isEmpty() ? m_printDeclaration.caption
                                                                : m_printDeclaration.tabCaption,
                        m_print, m_quit);
    resize(460, 170 + 30 * int(m_criteria.size()));
    // Once the page stands on its tab, where its fields' tab order is kept.
    if (m_printDeclaration.rangeLast && !m_criteria.isEmpty()) {
        const PrintCriterion &last = m_printDeclaration.criteria.constLast();
        setTabOrder(last.kind == PrintCriterion::Kind::Range ? m_rangeEnds.value(last.name)
                                                             : m_criteria.constLast(),
                    m_first);
        setTabOrder(m_first, m_last);
    }

    connect(m_print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    handle(m_quit, &QPushButton::clicked, [this](bool) { close(); });
}

QWidget *PrintParameterWindow::criterion(const QString &name) const
{
    for (QWidget *field : m_criteria)
        if (field->objectName() == name)
            return field;
    for (QLineEdit *end : m_rangeEnds)
        if (end->objectName() == name)
            return end;
    return nullptr;
}

void PrintParameterWindow::Form_Load()
{
    for (int i = 0; i < m_criteria.size(); ++i) {
        const PrintCriterion &c = m_printDeclaration.criteria[i];
        if (c.kind == PrintCriterion::Kind::EditableList && !c.listStatement.isEmpty()) {
            auto *list = static_cast<QComboBox *>(m_criteria[i]);
            qe::widgets::clsControl::OperatorComBox(*list, {c.listStatement, {}});
            list->setCurrentIndex(-1);
            list->clearEditText();
        }
    }
    if (!m_dates.isEmpty()) {
        const QDate today = shell::GetServerDate().toDate();
        m_dates[0]->setValue(qe::OleDate::fromDate(QDate(today.year(), today.month(), 1)));
        m_dates[1]->setValue(qe::OleDate::fromDate(today));
    }
    startAtShownDocument();
}

void PrintParameterWindow::openedBy(QWidget &opener)
{
    FunctionWindow::openedBy(opener);
    // A window made now starts at the shown document in its load.
    if (isOpen() && m_printDeclaration.retakesShownDocument)
        startAtShownDocument();
}

void PrintParameterWindow::startAtShownDocument()
{
    if (m_printDeclaration.shownDocumentWindow.isEmpty())
        return;
    const auto *shown = openerOr<const ShownDocument>(m_printDeclaration.shownDocumentWindow);
    const QString number = shown                                ? shown->shownDocumentNumber()
                           : m_printDeclaration.firstShownNumber ? m_printDeclaration.firstShownNumber()
                                                                 : QString();
    m_first->setText(number);
    if (!m_printDeclaration.singleNumber)
        m_last->setText(number);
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
    shell::TellRunRightRefused(shell::WindowKind);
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

namespace {

// The dates' condition on a column: from the first day to the last, the whole of the last one
// taken in whatever time of day a row's date carries; one day alone stands for both.
void addDayRange(qe::db::Statement &statement, const QString &column,
                 const std::optional<QDate> &first, const std::optional<QDate> &last,
                 bool &whereWritten)
{
    if (!first && !last)
        return;
    statement.sql += whereWritten ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
    whereWritten = true;
    statement.sql += QStringLiteral("%1 >= ? AND %1 < ?").arg(column);
    statement.params << (first ? *first : *last) << (last ? *last : *first).addDays(1);
}

} // namespace

std::optional<QVariant> rangeText(const QLineEdit &field)
{
    if (field.text().trimmed().isEmpty())
        return std::nullopt;
    return field.text();
}

qe::db::Statement PrintParameterWindow::conditions() const
{
    qe::db::Statement where;
    bool whereWritten = false;
    const auto numberRange = [&] {
        if (!m_printDeclaration.numberColumn.isEmpty())
            addRangeCondition(where, m_printDeclaration.numberColumn, rangeText(*m_first),
                              rangeText(*m_last), whereWritten);
    };
    if (!m_printDeclaration.rangeLast)
        numberRange();
    if (!m_dates.isEmpty()) {
        const auto date = [](const qe::widgets::DateEdit *picker) -> std::optional<QDate> {
            if (picker->isEmpty())
                return std::nullopt;
            return picker->value().toDateTime().date();
        };
        addDayRange(where, m_printDeclaration.dateColumn, date(m_dates[0]), date(m_dates[1]),
                    whereWritten);
    }
    for (int i = 0; i < m_criteria.size(); ++i) {
        const PrintCriterion &c = m_printDeclaration.criteria[i];
        QString condition;
        QVariantList values;
        if (c.kind == PrintCriterion::Kind::Range) {
            addRangeCondition(where, c.condition,
                              rangeText(*static_cast<QLineEdit *>(m_criteria[i])),
                              rangeText(*m_rangeEnds.value(c.name)), whereWritten);
            continue;
        }
        if (c.kind == PrintCriterion::Kind::FixedList) {
            condition =
                c.itemConditions.value(static_cast<QComboBox *>(m_criteria[i])->currentIndex());
        } else {
            const auto *box = qobject_cast<QLineEdit *>(m_criteria[i]);
            const QString text =
                box ? box->text() : static_cast<QComboBox *>(m_criteria[i])->currentText();
            if (!(c.trimmedTest ? text.trimmed() : text).isEmpty()) {
                condition = c.condition;
                values << text;
            }
        }
        if (condition.isEmpty())
            continue;
        where.sql += whereWritten ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
        whereWritten = true;
        where.sql += condition;
        where.params += values;
    }
    if (m_printDeclaration.rangeLast)
        numberRange();
    return where;
}

void layOutParameterPage(QWidget &window, QWidget *page, const QString &caption, QPushButton *print,
                         QPushButton *quit)
{
    auto *tabs = new QTabWidget(&window);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->addTab(page, caption);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(quit);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
}

qe::db::Statement PrintParameterWindow::reportStatement() const
{
    qe::db::Statement statement{m_printDeclaration.query, {}};
    const qe::db::Statement where = conditions();
    // A statement that totals the chosen rows narrows them where it says so, as often as it
    // says so, each place with the values bound again.
    if (const qsizetype places = statement.sql.count(WherePlace); places > 0) {
        statement.sql.replace(WherePlace, where.sql);
        for (qsizetype i = 0; i < places; ++i)
            statement.params += where.params;
    } else {
        statement.params += where.params;
        statement.sql += where.sql;
    }
    if (!m_printDeclaration.order.isEmpty())
        statement.sql += QStringLiteral(" ORDER BY ") + m_printDeclaration.order;
    return statement;
}

void PrintParameterWindow::cmdPrint_Click()
{
    if (!m_printDeclaration.numberRequired.isEmpty() && m_first->text().trimmed().isEmpty()) {
        qe::ui::msgBox(m_printDeclaration.numberRequired, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Exclamation, m_printDeclaration.caption);
        return;
    }
    qe::report::reportSteps([this] {
        qe::db::Statement statement = reportStatement();
        const QMap<QString, QString> texts = textFields();
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath + m_printDeclaration.templatePath);
        for (auto t = texts.cbegin(); t != texts.cend(); ++t)
            report.setTextField(t.key(), t.value());
        report.setStatement(std::move(statement));
        (new qe::report::FrmReports)->Preview(std::move(report), m_printDeclaration.previewMode);
    });
}

} // namespace frame
