/*
 * Binds the header store to t_Otrt with the approver as posted mark.
 */
#include "clsDataOtrt.h"

namespace suitestore {

clsDataOtrt::clsDataOtrt() : JournalHeaderStore({"t_Otrt", true}) {}

} // namespace suitestore
