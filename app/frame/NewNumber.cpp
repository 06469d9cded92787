#include "NewNumber.h"

#include "platform/db/DbError.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/ui/MessageBox.h"

namespace frame {

namespace {

// Rounds of renumbering before the clerk is asked to take a number again: each round loses
// only to a workstation that stored the very number this one took, so more rounds than this
// mean something keeps taking numbers, and waiting on it would not end.
constexpr int renumberingRounds = 8;

} // namespace

qint16 saveRenumbering(double &number, const std::function<double()> &next,
                       const std::function<void(double)> &tell,
                       const std::function<qint16()> &save)
{
    for (int round = 1;; ++round) {
        const qint16 saved = save();
        if (saved != NumberTakenMeanwhile)
            return saved;
        // A next number that cannot be read (0) is no number to store under: the clerk is
        // asked to take a number again, as after the last round.
        const double renumbered = round == renumberingRounds ? 0 : next();
        if (renumbered <= 0) {
            qe::ui::msgBox(qe::db::DbError::numberTaken(qe::db::exactNumber(number)).text(),
                           qe::ui::Buttons::Ok, qe::ui::Icon::Information);
            return 0;
        }
        number = renumbered;
        tell(number);
    }
}

} // namespace frame
