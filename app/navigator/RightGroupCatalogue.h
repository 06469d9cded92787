#pragma once

#include <QList>
#include <QString>

namespace qe::db {
class Connection;
}

// The grantable right groups a company's database comes with: the order review's
// department sections and its final review, the price-list groups, the message and document
// groups, the report groups and the section blocks of the module navigator. Program data: it
// changes only with the program.
namespace navigator {

struct GroupRight {
    QString module; // the group: "Pap001", "opln", "OA", "Doc", "Report", "SYSMod"
    QString right;
    QString name;
    bool block = false; // a section block withholds its section; it lets no work be done
};

// Every special right of the catalogue, section blocks last.
QList<GroupRight> groupRights();
// Writes the catalogue into the database; a right already there takes the catalogue's name.
void seedGroupRights(qe::db::Connection &db);
// Grants the account every special right of the catalogue that lets work be done (the review
// sections, the final review, the price-list, message, document and report groups), never a
// section block; rights it holds already stay.
void grantWorkingGroupRights(qe::db::Connection &db, const QString &userId);

} // namespace navigator
