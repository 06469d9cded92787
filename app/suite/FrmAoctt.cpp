/*
 * Sets up the contract template card: templates() declares the fields, table, key and pages, and
 * the CardWindow base is handed that declaration. The coverage terms come from the coverage
 * helpers, which supply their fields, their storage kinds, the preparation of the window, the
 * values of a new record and the clearing of the flags. What is written here is only what this
 * card adds: a name that must be filled, a duration and the expired tick.
 */
#include "FrmAoctt.h"

#include "CoverageTerms.h"
#include "app/shell/SharedProcedures.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace suiteapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::field;
using frame::FieldKind;
using frame::ReadAs;
using frame::Stored;

namespace {

frame::CardDeclaration templates()
{
    QList<frame::FieldBinding> fields = {
        field(u"tmpid"_s, u"f_tmpid"_s).at(0, 3),
        field(u"tmpltname"_s, u"f_tmpltname"_s, u"模板名称"_s)
            .read(ReadAs::Trimmed)
            .check(Check::required(u"模板名称不能为空，请填写"_s))
            .at(0, 0, 2),
        field(u"descriptio"_s, u"f_descriptio"_s, u"描述"_s).at(1, 0, 2),
        field(u"duration"_s, u"f_duration"_s, u"持续时间"_s).at(2, 0),
        field(u"deleted"_s, u"f_deleted"_s, u"过期"_s).as(FieldKind::Tick).at(3, 0),
    };
    // Rows 0 to 3 of the form are taken by the fields above, so the coverage terms start at row 4.
    fields.append(coverage::fields({}, 4));
    fields.append(field(u"remark"_s, u"f_remark"_s, u"注释"_s).as(FieldKind::Lines).on(u"注释"_s));
    // The storage kinds belong to the coverage fields appended above; duration is this card's own
    // field and has to be added by hand.
    QHash<QString, Stored> stored = coverage::stored();
    stored.insert(u"duration"_s, Stored::Number);
    return {
        .form = {.window = {.formName = u"FrmAoctt"_s,
                             .caption = u"合同模板"_s,
                             .logCode = u"Aap046"_s,
                             .loadsGridLayouts = true,
                             .emptyCatalogueKeepsToolbar = true},
                 .toolbarName = u"tlbAoctt"_s,
                 .fields = fields,
                 .commands = frame::cardCommands()},
        .findCaption = u"模板名称"_s,
        .keyBoxTest = frame::KeyBoxTest::Locked,
        .keyField = u"tmpltname"_s,
        .table = u"t_octt"_s,
        .keyColumn = u"f_tmpid"_s,
        .numberField = u"tmpid"_s,
        .findColumn = u"f_tmpltname"_s,
        .attachmentType = u"octt"_s,
        .pages = {u"区间"_s, u"注释"_s, u"附件"_s},
        .stored = stored,
    };
}

} // namespace

FrmAoctt::FrmAoctt(QWidget *parent) : CardWindow(templates(), parent)
{
    // The id is the key column, yet users search by name, so its box stays on the form but out of
    // sight.
    field<QLineEdit>(u"tmpid"_s).hide();
    // The duration is a number of months.
    auto *grid = static_cast<QGridLayout *>(form().layout());
    // Row 2 is the row templates() gives the duration; if that field moves, this label must move
    // with it.
    grid->addWidget(new QLabel(u"月"_s, &form()), 2, 2);
    coverage::prepare(*this);
}

void FrmAoctt::setAddDefaults()
{
    coverage::setNewRecordValues(*this);
}

void FrmAoctt::emptyCard()
{
    // The fixed lists keep their entry and the expired mark its state: only the texts, the
    // flags that a new template starts without and the attachment list are emptied.
    shell::ClearForm(form());
    coverage::clearFlags(*this);
    emptyGrids();
}

} // namespace suiteapp
