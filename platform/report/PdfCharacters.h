#pragma once

#include <QFont>
#include <QList>
#include <QString>

namespace qe::report {

// Makes the characters of an exported PDF read back as the report's own. The PDF tells a
// reader which character each glyph stands for; for a glyph that the CJK fonts share between
// an ideograph and a radical or stroke sign (日 and ⽇ U+2F47, 户 and ⼾, 页 and ⻚) it names the
// lower code point, the radical, so copied text and a search for 日期 miss the report's 日期.
// Every such sign in the file's character maps becomes the ideograph that the font draws with
// the same glyph; `fonts` are the fonts the report drew with, whose CJK faces the file embeds.
// The mended maps go into an update appended to the file, as the format provides, so nothing
// the file holds moves. False when the file cannot be read or written.
bool restoreIdeographs(const QString &pdfPath, const QList<QFont> &fonts);

} // namespace qe::report
