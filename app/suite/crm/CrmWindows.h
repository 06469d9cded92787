#pragma once

namespace shell {
class WindowRegistry;
}

// The CRM windows: activities, sales opportunities and the document list they pick from.
namespace crmapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace crmapp
