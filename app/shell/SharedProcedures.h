#pragma once

#include "platform/runtime/OleDate.h"

#include <QString>

class QComboBox;
class QWidget;

// The procedures of the shell that windows of every module call, each once.
namespace shell {

// Sizes and positions as the windows are designed are in twips: 15 to a pixel on a screen of
// 96 dots per inch.
constexpr int TwipsPerPixel = 15;

// This workstation's IPv4 address: the last non-loopback address of its interfaces; empty
// when it has none.
QString GetLocalIP();

// The server's date and time and date; on an error the error text is shown and the empty
// date returned.
qe::OleDate GetServerTime();
qe::OleDate GetServerDate();

// Locks or unlocks one text box or list as LockForm and UnlockForm lock a whole window's.
void SetFieldLocked(QWidget &field, bool locked);
// Makes a text box read-only for good: a box the window alone fills (a log, a number it gives)
// stays locked through every unlocking, while its text can still be scrolled, selected and
// copied.
void KeepLocked(QWidget &field);
// Empties every text box of the window and the text of every list that takes typed text; a
// list chosen from (one that takes no typed text) shows no entry, unless it keeps its choice;
// its date fields are left alone.
void ClearForm(QWidget &window);
// Makes a list chosen from keep its entry through ClearForm: it selects its empty entry when it
// has one and otherwise stays as it is, so a new record starts with the choice shown before.
void KeepChoiceThroughClear(QComboBox &list);
// A list shows no entry and, when it takes typed text, an empty text.
void ClearChoice(QComboBox &list);
// Makes every text box and list of the window read-only, or writable again.
void LockForm(QWidget &window);
void UnlockForm(QWidget &window);
// The read-only state of every text box, date field and list of the window.
void SetFormLocked(QWidget &window, bool locked);

// Centres a window on the screen it is on.
void SetFroms(QWidget &window);
// Centres the window on its screen again each time it is resized.
void CentreOnEveryResize(QWidget &window);

// Starts a program with its arguments in the program's current folder and waits until it
// ends; a program that cannot be started returns at once without a message.
void RunAndWait(const QString &program, const QStringList &arguments);

// The largest number of today in a document number column (eleven digits beginning with
// the server's date); 0 when there is none and 0 on any error, without a message. Table and
// column are the program's own names and are refused unless they are plain identifiers.
double GetTodayMaxNo(const QString &table, const QString &column);
// The number today's next document takes in a document number column: today's largest plus
// one, or today's first (the server's date followed by 001) when none is numbered today; 0 on
// any error, without a message. Table and column are refused as by GetTodayMaxNo.
double GetTodayNextNo(const QString &table, const QString &column);
// The number a new document of `day` takes after `taken`, which another document holds, where
// its numbers follow a date column: the highest number of that day's documents, or `taken`
// when that is higher, plus one. Read locking, so inside a transaction it sees what other
// workstations stored since it began; 0 on any error, without a message. Table and columns are
// refused as by GetTodayMaxNo.
double GetDaysNextNoAfter(const QString &table, const QString &column, const QString &dateColumn,
                          qe::OleDate day, double taken);

// Whether a document number is stored in a number column, read locking inside the caller's
// transaction: a number found free stays free to this transaction's add until it ends, and a
// number another workstation is storing is waited for. Errors reach the caller.
bool NumberStoredNow(const QString &table, const QString &column, double number);
// The same for a record kept under a text key, such as a customer's number.
bool KeyStoredNow(const QString &table, const QString &column, const QString &key);
// The same for one of today's numbers (as GetTodayMaxNo counts them): whether a new document's
// number, which the look at today's highest let pass, is stored now, as when another
// workstation stored it meanwhile. A number of another day is not looked for (false), and its
// add answers as the store answers a number stored.
bool TodaysNumberStoredNow(const QString &table, const QString &column, double number);
// Whether a note's header is stored and none of its lines (the rows of the line table under
// the same number column), both read locking inside the caller's transaction: a note found
// without lines gets none from another workstation until the transaction ends, and lines
// another workstation is storing are waited for. Errors reach the caller.
bool StoredWithoutLinesNow(const QString &headerTable, const QString &lineTable,
                           const QString &column, double number);

} // namespace shell
