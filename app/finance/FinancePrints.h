#pragma once

namespace shell {
class WindowRegistry;
}

namespace finapp {

// The print windows of receivables and payables: a partner range and a date range over the
// prepayments and over the statements' approval status, each row with its partner's total
// and the grand total of the chosen rows.
void registerPrints(shell::WindowRegistry &registry);

} // namespace finapp
