#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace qe::test {

// The symbols zbarimg reads on the pages of a PDF (rendered at 300 dpi beside it), one
// "kind:text" a symbol, page by page; a label printed is held to what a scanner reads.
inline QStringList scannedSymbols(const QString &pdf)
{
    const QString name = QFileInfo(pdf).completeBaseName() + QStringLiteral("-page");
    const QString prefix = QFileInfo(pdf).dir().filePath(name);
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"),
                                              QStringLiteral("-png"), pdf, prefix});
    render.waitForFinished();
    QStringList pages = QFileInfo(pdf).dir().entryList({name + QStringLiteral("*.png")});
    pages.sort();
    QStringList symbols;
    for (const QString &page : pages) {
        QProcess scan;
        scan.start(QStringLiteral("zbarimg"),
                   {QStringLiteral("-q"), QFileInfo(pdf).dir().filePath(page)});
        scan.waitForFinished();
        const QString out = QString::fromUtf8(scan.readAllStandardOutput()).trimmed();
        QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
        lines.sort();
        symbols << lines;
    }
    return symbols;
}

} // namespace qe::test
