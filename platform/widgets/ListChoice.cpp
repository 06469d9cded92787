#include "ListChoice.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace qe::widgets {

namespace {

constexpr char KeptText[] = "qe_unlistedText";
constexpr char Watched[] = "qe_unlistedWatched";
constexpr char Unchosen[] = "qe_fillsUnchosen";

// What the list shows greyed while no entry is selected and it keeps no text: a list without
// any greyed text selects its first entry when entries go into it while it is empty.
QString noChoiceText(const QComboBox &list)
{
    return list.property(Unchosen).toBool() ? QStringLiteral(" ") : QString();
}

} // namespace

void keepUnlisted(QComboBox &list, const QString &text)
{
    list.setProperty(KeptText, text);
    if (list.currentIndex() < 0)
        list.setPlaceholderText(text.isEmpty() ? noChoiceText(list) : text);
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
    list.setPlaceholderText(noChoiceText(list));
    list.setCurrentIndex(index);
}

void fillUnchosen(QComboBox &list)
{
    list.setProperty(Unchosen, true);
    if (list.placeholderText().isEmpty())
        list.setPlaceholderText(noChoiceText(list));
}

void allowTyping(QComboBox &list, bool typable)
{
    list.setEditable(typable);
    if (typable) {
        list.setCompleter(nullptr);
        list.setInsertPolicy(QComboBox::NoInsert);
    }
}

} // namespace qe::widgets
