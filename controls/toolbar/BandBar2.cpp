#include "BandBar2.h"

namespace toolbar {

BandBar2::BandBar2(QWidget *parent) : BandBar(Kind::Document, parent) {}

void BandBar2::raise(Command command)
{
    switch (command) {
    case Command::Tabulation:
        Q_EMIT TabulationClick();
        break;
    case Command::Audit:
        Q_EMIT AuditClick();
        break;
    case Command::Approved:
        Q_EMIT ApprovedClick();
        break;
    default:
        BandBar::raise(command);
        break;
    }
}

} // namespace toolbar
