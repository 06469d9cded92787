#pragma once

#include "ValueFormat.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>

namespace qe::report {

// What a template draws. Every place and size is in millimetres from the top left of its band.
struct Element {
    enum class Kind {
        Text,       // a fixed text
        Field,      // the value of a result column, by name
        TextField,  // a named text that the printing window sets
        Sum,        // the sum of a result column over the group (group footer) or report (summary)
        PageNumber, // the page's number and the count of pages
        Line,
        Box,
        Image,   // a picture file, read when the report runs
        Barcode, // the symbol of a result column's value
    };

    Kind kind = Kind::Text;
    QRectF rect;  // a line runs from the top left to the bottom right corner
    QString text; // the fixed text, the text field's value, the page number's wording
    QString name; // the column, the text field's name or the picture file
    ValueFormat format;
    Qt::Alignment align = Qt::AlignLeft;
    int font = 0;      // into Template::fonts
    double pen = 0.2;  // the width of a line or a box's border
    int slot = -1;     // the column's place among the result's used columns, once run
    int symbology = 0; // a barcode's (Barcode.h)
    QImage image;      // the picture, once run
};

// A horizontal strip of the page, repeated as the report calls for it.
struct Band {
    bool present = false;
    double height = 0;
    QList<Element> elements;
};

// Rows with one value in a column, in a row: header before them, footer (with sums) after them.
struct Group {
    QString column;
    bool newPage = false; // each group begins on a page of its own
    Band header;
    Band footer;
    int slot = -1;
};

// A template as read from its file: the page, the bands and the fonts its texts use.
struct Template {
    QString path;
    QPageLayout page;
    QString query; // the statement that runs when the printing window gives none
    QList<QFont> fonts;
    Band pageHeader;
    Band columnHeader;
    QList<Group> groups; // the outermost first
    Band detail;
    Band summary;
    Band pageFooter;
};

// Visits every band of a template, for the steps that look at them all.
template <typename T, typename Visit> void forEachBand(T &report, Visit &&visit)
{
    for (auto *band : {&report.pageHeader, &report.columnHeader, &report.detail, &report.summary,
                       &report.pageFooter})
        visit(*band);
    for (auto &group : report.groups) {
        visit(group.header);
        visit(group.footer);
    }
}

// Reads a template file; throws ReportError naming the file, the line and what is wrong.
Template readTemplate(const QString &path);

} // namespace qe::report
