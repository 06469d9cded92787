#include "CodeNameCombo.h"

namespace qe::widgets {

CodeNameCombo::CodeNameCombo(QWidget *parent) : QComboBox(parent) {}

std::optional<QString> CodeNameCombo::codeOf(const QString &entry)
{
    const QString text = entry.trimmed();
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0)
        return std::nullopt;
    return text.left(dash).trimmed();
}

int CodeNameCombo::findExact(const QComboBox &list, const QString &text)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemText(i).trimmed() == text)
            return i;
    }
    return -1;
}

int CodeNameCombo::findCode(const QComboBox &list, const QString &code)
{
    for (int i = 0; i < list.count(); ++i) {
        const std::optional<QString> entryCode = codeOf(list.itemText(i));
        if (!entryCode)
            return -1;
        if (*entryCode == code)
            return i;
    }
    return -1;
}

void CodeNameCombo::addEntry(const QString &code, const QString &name)
{
    addItem(code + u'-' + name);
}

std::optional<QString> CodeNameCombo::currentCode() const
{
    if (currentIndex() < 0)
        return QString();
    return codeOf(currentText());
}

} // namespace qe::widgets
