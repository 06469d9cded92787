#include "ParameterQueryWindow.h"

#include "app/frame/StatementGrid.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace priceapp {

using namespace Qt::StringLiterals;

ParameterQueryWindow::ParameterQueryWindow(ParameterQueryDeclaration declaration,
                                           QWidget *parent)
    : FunctionWindow(declaration.window, parent), m_query(std::move(declaration)),
      m_grid(new qe::widgets::Grid(this)), m_panel(new QFrame(this)),
      m_results(new frame::StatementGrid(*m_grid,
                                         m_query.headers.isEmpty()
                                             ? frame::StatementGrid::Columns::FromResult
                                             : frame::StatementGrid::Columns::Designed,
                                         this))
{
    m_grid->setObjectName(u"spdsql"_s);
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    m_grid->setMaxCols(int(m_query.headers.size()));
    for (int col = 1; col <= m_query.headers.size(); ++col) {
        qe::widgets::GridColumn column{.header = m_query.headers[col - 1], .locked = true};
        column.format.type = qe::widgets::GridCellType::Static;
        m_grid->setColumn(col, column);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    if (m_query.asksAgain) {
        m_again = new QPushButton(u"查询"_s, this);
        m_again->setObjectName(u"cmdcx"_s);
        layout->addWidget(m_again, 0, Qt::AlignLeft);
        handle(m_again, &QPushButton::clicked, [this](bool) { cmdcx_Click(); });
    }

    m_panel->setObjectName(u"Picture1"_s);
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Raised);
    m_panel->setAutoFillBackground(true);
    auto *rows = new QGridLayout(m_panel);
    for (int i = 0; i < m_query.criteria.size(); ++i) {
        const Criterion &c = m_query.criteria[i];
        QWidget *field = c.list ? static_cast<QWidget *>(new QComboBox(m_panel))
                                : static_cast<QWidget *>(new QLineEdit(m_panel));
        field->setObjectName(c.name);
        field->setMinimumWidth(160);
        rows->addWidget(new QLabel(c.caption, m_panel), i, 0);
        rows->addWidget(field, i, 1);
    }
    auto *ok = new QPushButton(u"执行"_s, m_panel);
    ok->setObjectName(u"cmdok"_s);
    auto *exit = new QPushButton(u"取消"_s, m_panel);
    exit->setObjectName(u"cmdexit"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    rows->addLayout(buttons, int(m_query.criteria.size()), 0, 1, 2);
    handle(ok, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(exit, &QPushButton::clicked, [this](bool) { cmdexit_Click(); });

    handle(m_grid, &qe::widgets::Grid::cellDoubleClicked, [this](int col, int row) {
        shell::frmAEditGrid::editHeader(*m_grid, col, row);
    });
    // The statement's own failure is not said: the grid keeps what it showed.
    connect(m_results, &frame::StatementGrid::ended, this, [this] { Q_EMIT filled(); });
}

QLineEdit &ParameterQueryWindow::text(const QString &name) const
{
    return *m_panel->findChild<QLineEdit *>(name);
}

QComboBox &ParameterQueryWindow::list(const QString &name) const
{
    return *m_panel->findChild<QComboBox *>(name);
}

QString ParameterQueryWindow::criterion(const QString &name) const
{
    if (auto *box = m_panel->findChild<QLineEdit *>(name))
        return box->text().trimmed();
    return list(name).currentText().trimmed();
}

void ParameterQueryWindow::Form_Load()
{
    m_panel->adjustSize();
    m_panel->raise();
    placePanel();
    if (m_query.runsAtLoad)
        cmdok_Click();
}

void ParameterQueryWindow::cmdok_Click()
{
    const std::optional<qe::db::Statement> query = statement();
    if (!query)
        return;
    m_results->run(*query);
    m_panel->hide();
}

void ParameterQueryWindow::cmdexit_Click()
{
    close();
}

void ParameterQueryWindow::cmdcx_Click()
{
    m_panel->show();
    m_panel->raise();
}

void ParameterQueryWindow::resizeEvent(QResizeEvent *event)
{
    FunctionWindow::resizeEvent(event);
    placePanel();
}

void ParameterQueryWindow::placePanel()
{
    m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
}

} // namespace priceapp
