#pragma once

#include "app/frame/MasterGridWindow.h"

#include <functional>
#include <optional>

// The suite's setup tables: each kept in one grid under BandBar3, with the rows typed at the
// end, edited in place and deleted one at a time.
namespace setupapp {

// A test that Enter on the last cell of a new row makes of one column before the row is
// written: the column's text (trimmed, or as it stands) must not be empty.
struct EnterCheck {
    int column;
    QString message;
    bool trimmed = false;
};

// The rows of other tables that keep a row of the setup table in use, so that it is not
// deleted: a statement that answers a row when the key (bound to each of its marks) is used.
struct InUse {
    QString statement;
    int column = 1; // the column whose trimmed text is sought
    QString message;
    // A look-up the database fails says why and counts as no use, so the delete goes on to its
    // question; otherwise the error ends the delete.
    bool failedMeansUnused = false;
    // Looked up before anything else, so that a row in use leaves an edit going on; otherwise
    // after the delete has begun viewing.
    bool beforeViewing = false;
};

// A list cell of a column whose items another table gives, read once at load.
struct ColumnList {
    int column;
    std::function<QStringList()> items;
};

// What a setup window declares beyond the master grid: the Enter tests of a new row and what
// a row written by Enter takes that it lacks, the uses that keep a row, a delete refused
// outright, and the lists read at load.
struct SetupGridDeclaration {
    frame::MasterGridDeclaration master;
    QList<EnterCheck> enterChecks;
    std::function<void(qe::Record &)> enterCompletes;
    std::optional<InUse> inUse;
    QString deleteRefused; // said by Delete in place of deleting anything
    QList<ColumnList> lists;
    // The key of a row left alone by Delete counts as empty when it is only blanks.
    bool loneKeyTrimmed = false;
};

// Said when a row is saved without one of the values it needs.
inline const QString Incomplete = QStringLiteral("不能保存空记录，请填写完整");

// The grid of a setup table: its window, grid and toolbar names and its columns, with the
// texts every setup table shares (the key typed first, the delete question, a refused add
// typed again).
frame::MasterGridDeclaration setupGrid(const QString &name, const QString &caption,
                                       const QString &logCode, const QString &gridName,
                                       const QString &toolbarName,
                                       QList<frame::ColumnBinding> columns);
// How a key column's saving tells an empty key.
enum class KeyRequired {
    Trimmed,            // a key of blanks is empty in every mode
    AsTypedWhenAdding   // a new row's key of blanks is a key (stored trimmed, the empty key)
};
// The key column: unique among the grid's rows, required on saving.
frame::ColumnBinding key(const QString &property, const QString &header, double width,
                         const QString &duplicate, KeyRequired how = KeyRequired::Trimmed);
// A column required on saving.
frame::ColumnBinding required(const QString &property, const QString &header, double width);

// A setup table's window: the master-data grid with the setup tables' protocol. Enter on the
// last cell of the last row while adding runs the declared tests and writes that row at once
// as typed, opening the next one (a refused row is taken back and its key typed again); the
// rights are read again whenever the window becomes active, also turning Add, Modify and
// Delete on in the middle of an edit. Delete, answered either way, leaves no lone row without
// its key.
class SetupGridWindow : public frame::MasterGridWindow {
    Q_OBJECT
public:
    SetupGridWindow(SetupGridDeclaration declaration, std::unique_ptr<frame::RecordSource> source,
                    QWidget *parent = nullptr);

    void DeleteClick() override;

protected:
    void Form_Load() override;
    const SetupGridDeclaration &setup() const { return m_setup; }
    // The record Enter writes of a completed row: the row as typed, completed as declared.
    virtual std::unique_ptr<qe::Record> enteredRecordOf(int row) const;
    bool deleteRefusedAt(int row) override;

private:
    void gridKeyDown(int key);
    bool rowInUse(int row) const;

    SetupGridDeclaration m_setup;
};

// The record source of a setup table over its business class: its list (QueryAll unless
// given), its add and delete, its update with the row's former record, and what every written
// record takes that the grid does not show (a group's type). The business classes answer an
// update alike whether or not a row was rewritten, so the update looks for the former row
// first, by the properties that key a row (the key property unless given): a row another
// workstation deleted meanwhile answers RecordGone and nothing is written.
template <class Rules, class R> class SetupSource : public frame::RecordSource {
public:
    using List = std::function<void(Rules &, QList<R> &)>;
    using Update = std::function<void(Rules &, R &, const R &former)>;
    using Complete = std::function<void(R &)>;

    SetupSource(QString table, QString keyProperty, Update update, List list = {},
                Complete complete = {}, QStringList rowKey = {})
        : RecordSource(table, keyProperty, rowKey.isEmpty() ? QStringList{keyProperty} : rowKey),
          m_update(std::move(update)), m_list(std::move(list)), m_complete(std::move(complete))
    {
    }

    const qe::RecordType &recordType() const override { return R::staticType(); }
    void read() override
    {
        m_rows.clear();
        Rules rules;
        if (m_list)
            m_list(rules, m_rows);
        else
            rules.QueryAll(m_rows);
    }
    int count() const override { return int(m_rows.size()); }
    const qe::Record &at(int index) const override { return m_rows.at(index); }
    std::unique_ptr<qe::Record> blank() const override { return std::make_unique<R>(); }
    int add(qe::Record &record) override
    {
        R &r = completed(record);
        return result(QVariant::fromValue(Rules().AddRecord(r)));
    }
    int update(qe::Record &record, const qe::Record &former) override
    {
        if (formerGone(former))
            return RecordGone;
        Rules rules;
        m_update(rules, completed(record), static_cast<const R &>(former));
        return 0;
    }
    int remove(qe::Record &record) override
    {
        R &r = static_cast<R &>(record);
        return result(QVariant::fromValue(Rules().DeleteRecord(r)));
    }

private:
    R &completed(qe::Record &record)
    {
        R &r = static_cast<R &>(record);
        if (m_complete)
            m_complete(r);
        return r;
    }

    Update m_update;
    List m_list;
    Complete m_complete;
    QList<R> m_rows;
};

// The source of a code table keyed by one code: the row found by the code it was read with
// (among the rows of rowKey's other properties, where given).
template <class Rules, class R>
std::unique_ptr<frame::RecordSource>
codeTable(const QString &table, const QString &keyProperty,
          typename SetupSource<Rules, R>::List list = {},
          typename SetupSource<Rules, R>::Complete complete = {}, QStringList rowKey = {})
{
    auto update = [keyProperty](Rules &rules, R &record, const R &former) {
        QString key = qe::getProperty(former, keyProperty).toString();
        rules.UpdateRecord(record, key);
    };
    return std::make_unique<SetupSource<Rules, R>>(table, keyProperty, update, std::move(list),
                                                   std::move(complete), std::move(rowKey));
}

} // namespace setupapp
