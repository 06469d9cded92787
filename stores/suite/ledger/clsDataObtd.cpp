/*
 * Binds the header store to t_obtd with the approver as posted mark.
 */
#include "clsDataObtd.h"

namespace suitestore {

clsDataObtd::clsDataObtd() : JournalHeaderStore({"t_obtd", true}) {}

} // namespace suitestore
