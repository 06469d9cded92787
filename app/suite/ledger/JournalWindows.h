#pragma once

namespace shell {
class WindowRegistry;
}

// The general-ledger windows of the suite: journal entries and vouchers, their posting.
namespace ledgerapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace ledgerapp
