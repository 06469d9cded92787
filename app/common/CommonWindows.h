#pragma once

namespace shell {
class WindowRegistry;
}

// The shared finders and pickers, the report parameter windows other modules open, and the
// user's own report, template, message and document tools.
namespace commonapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace commonapp
