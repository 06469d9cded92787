#include "clsBusEItem.h"

namespace engrules {

namespace {

// The item window's messages are plain boxes.
Say plain(const QString &text)
{
    return {text, QStringLiteral("提示"), qe::ui::Icon::None};
}

const Case notWritten = {0, 0, plain(QStringLiteral("添加记录失败,数据不符合规范，请重新输入！"))};

} // namespace

qint16 clsBusEItem::AddRecord(core::clsEItem &entity)
{
    if (entity.Waste < 0 || entity.Waste > 1) {
        plain(QStringLiteral("损耗率必须在0-1之间，请重新输入！")).show();
        return 3;
    }
    // An add refused by the database says that it added nothing also inside the item window's
    // save, whose transaction holds the item with its attachment lines.
    return mappedCall(
        [&] { return data().AddRecord(entity); },
        {{2, 2, plain(QStringLiteral("添加记录失败,物料编号重复，请重新输入！"))}, notWritten});
}

// A database error (0) is told by the data tier alone: unlike an add, a modify adds no word of
// its own to it.
qint16 clsBusEItem::UpdateRecord(const QString &strItemNo, core::clsEItem &entity)
{
    return mappedCall(
        [&] { return data().UpdateRecord(strItemNo, entity); },
        {{2, 2, plain(QStringLiteral("要求更新的物料编号数据库中已经存在，请重新输入！"))}});
}

} // namespace engrules
