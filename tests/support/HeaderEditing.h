#pragma once

#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace qe::test {

// A header double-click on an empty grid asks for the header editor's right, which the signed-in
// user lacks; once the grid has rows the double-click says nothing. The grid keeps one row.
inline void expectHeadersEditedOnlyWhenEmptyAndByRight(widgets::Grid &grid,
                                                       MessageRecorder &messages)
{
    SCOPED_TRACE(grid.objectName().toStdString());
    messages.clear();
    Q_EMIT grid.cellDoubleClicked(1, 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
    grid.setMaxRows(1);
    messages.clear();
    Q_EMIT grid.cellDoubleClicked(1, 0);
    EXPECT_TRUE(messages.texts().isEmpty()) << "a grid with rows keeps its headers";
}

// Leaves user U1 the run right of `granted` alone among `codes` (none when it is null), as the
// header editors' right cases need.
inline void grantOnlyAmong(const char *granted, const QStringList &codes)
{
    execute(QStringLiteral("delete from T_SRight where F_ModuleID in ('%1')")
                .arg(codes.join(QStringLiteral("', '"))));
    if (granted)
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) "
                               "values ('U1', '%1', 1)")
                    .arg(QString::fromLatin1(granted)));
}

} // namespace qe::test
