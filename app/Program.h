#pragma once

namespace shell {
class WindowRegistry;
}

// What the program holds: every business class registered for making by name, and every
// window with the window registry. The program calls it at start; a test that works the whole
// program (every window of the registry) calls it too.
namespace program {

void registerClassesAndWindows(shell::WindowRegistry &windows);

} // namespace program
