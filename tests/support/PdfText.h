#pragma once

#include <QProcess>
#include <QString>

namespace qe::test {

// The text of a PDF file as pdftotext reads it, with every blank taken out, so a check does
// not depend on where the extractor puts spaces between the texts of a line.
inline QString pdfText(const QString &path)
{
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    extract.waitForFinished();
    QString text;
    for (const QChar c : QString::fromUtf8(extract.readAllStandardOutput()))
        if (!c.isSpace())
            text += c;
    return text;
}

} // namespace qe::test
