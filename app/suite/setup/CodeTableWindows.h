#pragma once

namespace shell {
class WindowRegistry;
}

namespace setupapp {

// The setup tables that are their declaration alone: projects, relationships, priorities,
// customer and supplier groups, banks, competitors, partners, sales stages, tax groups,
// freight types and payment terms.
void registerCodeTableWindows(shell::WindowRegistry &registry);

} // namespace setupapp
