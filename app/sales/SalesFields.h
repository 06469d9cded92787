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

} // namespace salesapp
