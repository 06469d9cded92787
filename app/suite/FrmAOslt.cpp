#include "FrmAOslt.h"

#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace suiteapp {

namespace {

// The statuses every solution can take; others typed by users join them in the list.
const QStringList FixedStatuses = {QStringLiteral("公布"), QStringLiteral("内部"),
                                   QStringLiteral("检查")};

qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

QString today()
{
    return shell::GetServerDate().toDate().toString(QStringLiteral("yyyy-MM-dd"));
}

template <class W> W *named(const char *name, QWidget *parent)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

FrmAOslt::FrmAOslt(QWidget *parent)
    : CardWindow({QStringLiteral("FrmAOslt"), QStringLiteral("知识库解决方案"),
                  QStringLiteral("Aap042"), frame::Clock::Server, frame::Clock::Server, true},
                 {QStringLiteral("tlbAoslt"), QStringLiteral("编号"), frame::KeyBoxTest::Disabled},
                 parent)
{
    auto *card = new QWidget(this);
    m_statusnum = named<QComboBox>("statusnum", card);
    m_statusnum->setEditable(true);
    m_createdby = named<QComboBox>("createdby", card);
    m_owner = named<QComboBox>("owner", card);
    m_sltcode = named<QLineEdit>("sltcode", card);
    m_sltcode->setEnabled(false);
    m_itemcode = named<QLineEdit>("itemcode", card);
    m_itemname = named<QLineEdit>("itemname", card);
    m_dateupdate = named<QLineEdit>("dateupdate", card);
    m_dateupdate->setEnabled(false);
    m_subject = named<QLineEdit>("subject", card);
    m_symptom = named<QPlainTextEdit>("symptom", card);
    auto *tabs = named<QTabWidget>("SSTab1", card);
    auto *description = new QWidget(tabs);
    m_cause = named<QPlainTextEdit>("cause", description);
    m_descriptio = named<QPlainTextEdit>("descriptio", description);

    auto *grid = new QGridLayout(card);
    const auto label = [card](const char *text) { return new QLabel(QString::fromUtf8(text), card); };
    grid->addWidget(label("状态"), 0, 0);
    grid->addWidget(m_statusnum, 0, 1);
    grid->addWidget(label("更新人"), 1, 0);
    grid->addWidget(m_createdby, 1, 1);
    grid->addWidget(label("所有人"), 2, 0);
    grid->addWidget(m_owner, 2, 1);
    grid->addWidget(label("编号"), 0, 2);
    grid->addWidget(m_sltcode, 0, 3, 1, 2);
    grid->addWidget(label("物料代码"), 1, 2);
    grid->addWidget(m_itemcode, 1, 3);
    grid->addWidget(m_itemname, 1, 4);
    grid->addWidget(label("更新日期"), 2, 2);
    grid->addWidget(m_dateupdate, 2, 3, 1, 2);
    grid->addWidget(label("解决方案"), 3, 0);
    grid->addWidget(m_subject, 3, 1, 1, 4);
    grid->addWidget(label("问题描述"), 4, 0);
    grid->addWidget(m_symptom, 4, 1, 1, 4);
    auto *tabGrid = new QGridLayout(description);
    tabGrid->addWidget(new QLabel(QStringLiteral("原因"), description), 0, 0);
    tabGrid->addWidget(m_cause, 0, 1);
    tabGrid->addWidget(new QLabel(QStringLiteral("注释"), description), 1, 0);
    tabGrid->addWidget(m_descriptio, 1, 1);
    tabs->addTab(description, QStringLiteral("描述"));
    grid->addWidget(tabs, 5, 0, 1, 5);
    setCard(card, m_sltcode);

    handle(m_itemcode, &QLineEdit::editingFinished, [this] { itemcodeLostFocus(); });
}

void FrmAOslt::loadOwnSteps()
{
    FillSolutionLists();
    m_dateupdate->setText(today());
}

void FrmAOslt::FillSolutionLists()
{
    m_createdby->clear();
    m_owner->clear();
    qe::db::Cursor users = run(QStringLiteral("select F_UserID from T_SUser"));
    while (users.next()) {
        m_createdby->addItem(users.value(0).toString());
        m_owner->addItem(users.value(0).toString());
    }
    m_statusnum->clear();
    m_statusnum->addItems(FixedStatuses);
    qe::db::Cursor statuses =
        run(QStringLiteral("select distinct f_statusnum from t_oslt "
                           "where f_statusnum <> '' and f_statusnum not in (?, ?, ?)"),
            {FixedStatuses[0], FixedStatuses[1], FixedStatuses[2]});
    while (statuses.next())
        m_statusnum->addItem(statuses.value(0).toString());
    m_statusnum->setCurrentIndex(-1);
}

void FrmAOslt::setAddDefaults()
{
    m_dateupdate->setText(today());
    const QString user = shell::Session::current().userId;
    m_createdby->setCurrentIndex(m_createdby->findText(user));
    m_owner->setCurrentIndex(m_owner->findText(user));
    m_statusnum->setCurrentIndex(2);
}

void FrmAOslt::itemcodeLostFocus()
{
    if (m_itemcode->text().isEmpty())
        return;
    qe::db::Cursor item = run(
        QStringLiteral("select F_ItemNo, F_ItemName from T_EItem where F_ItemNo = ?"),
        {m_itemcode->text()});
    const bool found = item.next();
    m_itemcode->setText(found ? item.value(0).toString() : QString());
    m_itemname->setText(found ? item.value(1).toString() : QString());
}

bool FrmAOslt::findRecord(const QString &key)
{
    qe::db::Cursor row =
        run(QStringLiteral("select f_sltcode, f_statusnum, f_itemcode, f_itemname, f_createdby, "
                           "f_owner, f_dateupdate, f_subject, f_symptom, f_cause, f_descriptio "
                           "from t_oslt where f_sltcode = ?"),
            {key});
    if (!row.next())
        return false;
    m_sltcode->setText(row.value(0).toString());
    m_statusnum->setCurrentIndex(m_statusnum->findText(row.value(1).toString()));
    m_statusnum->setEditText(row.value(1).toString());
    m_itemcode->setText(row.value(2).toString());
    m_itemname->setText(row.value(3).toString());
    // A user the lists lack shows no user rather than another's.
    m_createdby->setCurrentIndex(m_createdby->findText(row.value(4).toString()));
    m_owner->setCurrentIndex(m_owner->findText(row.value(5).toString()));
    m_dateupdate->setText(row.value(6).toString());
    m_subject->setText(row.value(7).toString());
    m_symptom->setPlainText(row.value(8).toString());
    m_cause->setPlainText(row.value(9).toString());
    m_descriptio->setPlainText(row.value(10).toString());
    return true;
}

bool FrmAOslt::checkBeforeSave()
{
    if (!m_subject->text().trimmed().isEmpty())
        return true;
    qe::ui::msgBox(QStringLiteral("解决方案不能为空，请填写"), qe::ui::Buttons::Ok,
                   qe::ui::Icon::Information);
    m_subject->setFocus();
    return false;
}

QVariantList FrmAOslt::columnValues() const
{
    return {m_statusnum->currentText().trimmed(), m_itemcode->text(), m_itemname->text(),
            m_createdby->currentText().trimmed(),  m_owner->currentText().trimmed(),
            m_dateupdate->text(),                  m_subject->text().trimmed(),
            m_symptom->toPlainText(),              m_cause->toPlainText(),
            m_descriptio->toPlainText()};
}

void FrmAOslt::insertRecord()
{
    // The largest code plus one; a code another workstation took meanwhile is passed for the
    // next, a few times at most.
    for (int attempt = 1;; ++attempt) {
        qe::db::Cursor largest = run(QStringLiteral("select max(f_sltcode) from t_oslt"));
        largest.next();
        const qlonglong code = largest.value(0).toLongLong() + 1;
        QVariantList values = columnValues();
        values.prepend(code);
        try {
            run(QStringLiteral("insert into t_oslt (f_sltcode, f_statusnum, f_itemcode, "
                               "f_itemname, f_createdby, f_owner, f_dateupdate, f_subject, "
                               "f_symptom, f_cause, f_descriptio) "
                               "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                values);
            m_sltcode->setText(QString::number(code));
            return;
        } catch (const qe::db::DbError &e) {
            if (!e.isDuplicateKey() || attempt == 5)
                throw;
        }
    }
}

bool FrmAOslt::updateRecord()
{
    const QString code = m_sltcode->text().trimmed();
    qe::db::Cursor exists =
        run(QStringLiteral("select 1 from t_oslt where f_sltcode = ?"), {code});
    if (!exists.next())
        return false;
    QVariantList values = columnValues();
    values.append(code);
    run(QStringLiteral("update t_oslt set f_statusnum = ?, f_itemcode = ?, f_itemname = ?, "
                       "f_createdby = ?, f_owner = ?, f_dateupdate = ?, f_subject = ?, "
                       "f_symptom = ?, f_cause = ?, f_descriptio = ? where f_sltcode = ?"),
        values);
    return true;
}

void FrmAOslt::deleteRecord(const QString &key)
{
    // The solution and its attachment rows go together or not at all.
    qe::db::Transaction transaction;
    run(QStringLiteral("delete from t_oslt where f_sltcode = ?"), {key});
    run(QStringLiteral("delete from t_atc1 where F_DocType = 'oslt' and F_AbsEntry = ?"), {key});
    transaction.commit();
}

} // namespace suiteapp
