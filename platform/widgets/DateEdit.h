#pragma once

#include "platform/runtime/OleDate.h"

#include <QDateEdit>

namespace qe::widgets {

// The date field of the windows: a calendar date with a drop-down calendar. Date zero
// (1899-12-30) is the empty date every tier carries for "no date"; it shows blank (or as
// 1899-12-30 where the field is told so) and the user cannot go below it. Only the user's own
// changes raise `changed`; what the program writes raises nothing, so a window can fill its fields
// without running its handlers. Besides stepping through the year, month and day, a whole date may
// be typed over the selected text or into the empty field (2026-12-18, 2026/12/18, 20261218): it is
// taken when the focus moves on from the field (not when it leaves for a menu or another window) or
// Enter is pressed, and a text that is no date brings the date back (or, where the field says so,
// takes today's).
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);

    // The date; a time of day is dropped on writing. Date zero, or a date before it, empties.
    OleDate value() const;
    void setValue(OleDate value);
    // A field that always holds a day is never empty: it stands on date zero as on any day.
    bool isEmpty() const { return m_emptyAllowed && date() <= oleEpoch(); }
    void clearValue() { setValue(OleDate()); }
    // Whether the empty date shows as 1899-12-30 rather than blank.
    void setEmptyDateShown(bool shown);
    // Whether the user may empty the field (the default). A field that always holds a day
    // shows date zero as the day 1899-12-30, the lowest it goes: a document stored without a
    // date shows that day, and is stored with it again.
    void setEmptyAllowed(bool allowed);
    // Whether a typed text that is no date takes the server's date (today) instead of bringing
    // the date back; without the server the date comes back.
    void setNoDateTakesToday(bool today) { m_noDateTakesToday = today; }

Q_SIGNALS:
    void changed(qe::OleDate value);

protected:
    // Tab leaves the field for the next control, as in every other field, instead of
    // stepping through the year, month and day.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    QValidator::State validate(QString &input, int &pos) const override;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Ends a typed entry: a date in one of the spellings becomes the value, anything else
    // brings the value's own text back.
    void takeTypedDate();
    void showDateZero();

    bool m_programWrite = false;
    bool m_emptyAllowed = true;
    bool m_emptyDateShown = false;
    bool m_noDateTakesToday = false;
    bool m_typing = false; // a whole date is being typed
    QString m_typed;
};

} // namespace qe::widgets
