#pragma once

namespace shell {
class WindowRegistry;
}

namespace suiteinvoice {

// The sales and purchase invoices and the pickers that fill them.
void registerWindows(shell::WindowRegistry &registry);

} // namespace suiteinvoice
