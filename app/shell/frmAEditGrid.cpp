#include "frmAEditGrid.h"

#include "HandlerTrap.h"

#include "RunRight.h"

#include "platform/db/TypedText.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/FocusLeaving.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace shell {

void frmAEditGrid::editHeader(qe::widgets::Grid &grid, int col, int row, qint16 kind)
{
    if (row != 0 || grid.maxRows() != 0)
        return;
    QString right = QStringLiteral("Aap079");
    for (const QWidget *w = &grid; w; w = w->parentWidget())
        if (const auto *owner = dynamic_cast<const HeaderEditRight *>(w)) {
            right = owner->headerEditRight();
            break;
        }
    if (!CheckRunRight(right, kind))
        return;
    frmAEditGrid editor;
    editor.setSpdgrid(grid);
    editor.tmpRow = row;
    editor.tmpCol = col;
    editor.load();
    editor.exec();
}

frmAEditGrid::frmAEditGrid()
{
    setObjectName(QStringLiteral("frmAEditGrid"));
    setWindowTitle(QStringLiteral("表格设置"));
    m_column = new QLineEdit;
    m_column->setObjectName(QStringLiteral("txtline"));
    m_current = new QLineEdit;
    m_current->setObjectName(QStringLiteral("txtYsms"));
    m_current->setReadOnly(true);
    m_new = new QLineEdit;
    m_new->setObjectName(QStringLiteral("txtxdms"));
    m_bold = new QCheckBox(QStringLiteral("粗体"));
    m_bold->setObjectName(QStringLiteral("Check1"));
    m_italic = new QCheckBox(QStringLiteral("斜体"));
    m_italic->setObjectName(QStringLiteral("Check2"));
    m_hide = new QCheckBox(QStringLiteral("屏蔽"));
    m_hide->setObjectName(QStringLiteral("Check3"));
    auto *update = new QPushButton(QStringLiteral("更新"));
    update->setObjectName(QStringLiteral("cmdUpdate"));
    auto *exit = new QPushButton(QStringLiteral("取消"));
    exit->setObjectName(QStringLiteral("cmdexit"));
    // Enter in a box clicks no button: a column is taken by leaving its box, an edit applied
    // only by "更新" itself.
    for (QPushButton *button : {update, exit})
        button->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("格式化行"), m_column);
    form->addRow(QStringLiteral("原始描述"), m_current);
    form->addRow(QStringLiteral("新的描述"), m_new);
    auto *checks = new QHBoxLayout;
    checks->addWidget(m_bold);
    checks->addWidget(m_italic);
    checks->addWidget(m_hide);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(update);
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(checks);
    layout->addLayout(buttons);

    const auto showStyle = [this] {
        QFont f = m_new->font();
        f.setBold(m_bold->isChecked());
        f.setItalic(m_italic->isChecked());
        m_new->setFont(f);
    };
    connect(m_bold, &QCheckBox::clicked, this, showStyle);
    connect(m_italic, &QCheckBox::clicked, this, showStyle);
    connectTrapped(update, &QPushButton::clicked, this, [this](bool) { cmdUpdate_Click(); });
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    m_column->installEventFilter(this);
    setTabOrder(m_column, m_current);
    setTabOrder(m_current, m_new);
    setTabOrder(m_new, m_bold);
    setTabOrder(m_bold, m_italic);
    setTabOrder(m_italic, m_hide);
    setTabOrder(m_hide, update);
    setTabOrder(update, exit);
}

bool frmAEditGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The column is checked as the box is left for another control of the editor, not when
    // the focus goes to a context menu or another window, or the editor closes.
    if (watched == m_column && event->type() == QEvent::FocusOut &&
        qe::widgets::focusMovesWithin(*m_column, *static_cast<QFocusEvent *>(event)))
        txtline_LostFocus();
    return QDialog::eventFilter(watched, event);
}

void frmAEditGrid::load()
{
    m_column->setText(QString::number(tmpCol));
    showCurrentHeader();
    m_column->setFocus();
}

void frmAEditGrid::showCurrentHeader()
{
    if (!m_grid)
        return;
    const qe::widgets::GridLooks looks = m_grid->cells().cell(tmpRow, tmpCol).looks;
    m_current->setText(m_grid->text(tmpRow, tmpCol));
    QFont f = m_current->font();
    f.setBold(looks.bold.value_or(false));
    f.setItalic(looks.italic.value_or(false));
    m_current->setFont(f);
}

void frmAEditGrid::txtline_LostFocus()
{
    if (!m_grid)
        return;
    const double n = qe::db::leadingNumber(m_column->text());
    if (n > 0 && n <= m_grid->maxCols()) {
        tmpCol = int(std::nearbyint(n)); // halves go to the even neighbour
        showCurrentHeader();
        return;
    }
    qe::ui::msgBox(QStringLiteral("你输入的数据错误，请输入1至%1").arg(m_grid->maxCols()),
                   qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

void frmAEditGrid::cmdUpdate_Click()
{
    if (m_grid) {
        if (!m_new->text().trimmed().isEmpty()) {
            m_grid->setText(tmpRow, tmpCol, m_new->text());
            m_grid->setBold(tmpRow, tmpCol, m_new->font().bold());
            m_grid->setItalic(tmpRow, tmpCol, m_new->font().italic());
        }
        m_grid->setColHidden(tmpCol, m_hide->isChecked());
    }
    accept();
}

} // namespace shell
