#pragma once

#include "platform/runtime/Trimming.h"

#include <QComboBox>

#include <optional>

namespace qe::widgets {

// A drop-down list of a code table: each entry reads code, "-", name, and the record keeps
// only the code. A stored code is shown by selecting its entry, or none when it has none.
// An entry's text is trimmed of every blank around it, or of the space character alone where
// the list is set so (setTrimming).
class CodeNameCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CodeNameCombo(QWidget *parent = nullptr);

    // The code of an entry: with every blank trimmed, the text before its first "-", trimmed
    // again; with spaces alone, the text before the first "-" of the entry so trimmed. None
    // without a "-".
    static std::optional<QString> codeOf(const QString &entry,
                                         Trimming how = Trimming::Blanks);
    // The position of the first entry whose trimmed text is exactly `text` (letter case
    // counts, blanks around `text` do too); -1 when none.
    static int findExact(const QComboBox &list, const QString &text,
                         Trimming how = Trimming::Blanks);
    // The position of the first entry whose code is exactly `code`; -1 when none. An entry
    // without "-" has no code and ends the search there with -1.
    static int findCode(const QComboBox &list, const QString &code,
                        Trimming how = Trimming::Blanks);

    // What this list's entries are trimmed of (every blank unless set otherwise).
    void setTrimming(Trimming how) { m_trimming = how; }
    Trimming trimming() const { return m_trimming; }

    void addEntry(const QString &code, const QString &name);
    int findExact(const QString &text) const { return findExact(*this, text, m_trimming); }
    int findCode(const QString &code) const { return findCode(*this, code, m_trimming); }
    // Selects the entry of a code; a code without an entry leaves no entry selected.
    void selectCode(const QString &code) { setCurrentIndex(findCode(code)); }
    // The code of the selected entry; empty when none is selected, none when the selected
    // entry has no "-".
    std::optional<QString> currentCode() const;

private:
    Trimming m_trimming = Trimming::Blanks;
};

} // namespace qe::widgets
