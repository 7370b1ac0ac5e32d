#pragma once
// Whether a window system can be reached, asked before the Qt application is made, because Qt
// aborts the program when it cannot open its platform.

namespace platform {

// True when QT_QPA_PLATFORM names a platform (such as offscreen), when WAYLAND_DISPLAY names an
// existing socket, or when DISPLAY names a local X server whose socket exists or a remote one.
bool DisplayAvailable();

}  // namespace platform
