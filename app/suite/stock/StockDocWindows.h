#pragma once

namespace shell {
class WindowRegistry;
}

namespace suitestock {

// Goods receipts and goods issues of the suite.
void registerWindows(shell::WindowRegistry &registry);

} // namespace suitestock
