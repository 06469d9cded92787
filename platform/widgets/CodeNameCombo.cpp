#include "CodeNameCombo.h"

namespace qe::widgets {

CodeNameCombo::CodeNameCombo(QWidget *parent) : QComboBox(parent) {}

std::optional<QString> CodeNameCombo::codeOf(const QString &entry, Trimming how)
{
    const QString text = trimmedBy(entry, how);
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0)
        return std::nullopt;
    return how == Trimming::Spaces ? text.left(dash) : text.left(dash).trimmed();
}

int CodeNameCombo::findExact(const QComboBox &list, const QString &text, Trimming how)
{
    for (int i = 0; i < list.count(); ++i) {
        if (trimmedBy(list.itemText(i), how) == text)
            return i;
    }
    return -1;
}

int CodeNameCombo::findCode(const QComboBox &list, const QString &code, Trimming how)
{
    for (int i = 0; i < list.count(); ++i) {
        const std::optional<QString> entryCode = codeOf(list.itemText(i), how);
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
    return codeOf(currentText(), m_trimming);
}

} // namespace qe::widgets
