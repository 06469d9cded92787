#pragma once

#include "app/frame/Bindings.h"

namespace salesapp {

// A field of a sales form read back trimmed, at its place on the form or on a page of its
// tab strip.
inline frame::FieldBinding box(const QString &name, const QString &label, const QString &property,
                               int row, int column, const QString &page = {})
{
    return frame::field(name, property, label)
        .read(frame::ReadAs::Trimmed)
        .at(row, column)
        .on(page);
}

// A date box of a customer's note: the date in the workstation's short form, with its time of
// day where it has one, and the empty date as midnight's text; left as shown it stores the
// date it was shown with.
inline frame::FieldBinding dateBox(const QString &name, const QString &label,
                                   const QString &property, int row, int column)
{
    return box(name, label, property, row, column).shortDateShown().timeOfDayShown();
}

} // namespace salesapp
