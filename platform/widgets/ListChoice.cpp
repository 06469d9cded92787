#include "ListChoice.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace qe::widgets {

namespace {

constexpr char KeptText[] = "qe_unlistedText";
constexpr char Watched[] = "qe_unlistedWatched";

} // namespace

void keepUnlisted(QComboBox &list, const QString &text)
{
    list.setProperty(KeptText, text);
    if (list.currentIndex() < 0)
        list.setPlaceholderText(text);
    if (list.property(Watched).toBool())
        return;
    list.setProperty(Watched, true);
    // The clerk's choice counts also when it is the entry shown.
    const auto drop = [&list] { dropUnlisted(list); };
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list, drop);
    QObject::connect(&list, &QComboBox::activated, &list, drop);
}

std::optional<QString> unlistedText(const QComboBox &list)
{
    const QVariant kept = list.property(KeptText);
    if (!kept.isValid())
        return std::nullopt;
    return kept.toString();
}

void dropUnlisted(QComboBox &list)
{
    if (!list.property(KeptText).isValid())
        return;
    list.setProperty(KeptText, QVariant());
    // A list without a placeholder would select its first entry in place of none.
    const int index = list.currentIndex();
    const QSignalBlocker quiet(list);
    list.setPlaceholderText(QString());
    list.setCurrentIndex(index);
}

void allowTyping(QComboBox &list, bool typable)
{
    list.setEditable(typable);
    if (typable)
        list.setCompleter(nullptr);
}

} // namespace qe::widgets
