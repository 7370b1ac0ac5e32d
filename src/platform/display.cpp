#include "platform/display.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool WaylandReachable() {
  const std::string display = Environment("WAYLAND_DISPLAY");
  if (display.empty()) return false;
  if (display.front() == '/') return std::filesystem::exists(display);
  const std::string runtime = Environment("XDG_RUNTIME_DIR");
  return !runtime.empty() && std::filesystem::exists(runtime + "/" + display);
}

// DISPLAY is [host]:number[.screen]; without a host, or with "unix", the server listens on a
// local socket that exists while it runs. A remote server cannot be checked without connecting.
bool X11Reachable() {
  const std::string display = Environment("DISPLAY");
  const auto colon = display.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = display.substr(0, colon);
  std::string number;
  for (std::size_t i = colon + 1; i < display.size() && std::isdigit(display[i]); ++i) {
    number += display[i];
  }
  if (number.empty()) return false;
  if (!host.empty() && host != "unix") return true;
  return std::filesystem::exists("/tmp/.X11-unix/X" + number);
}

}  // namespace

bool DisplayAvailable() {
  return !Environment("QT_QPA_PLATFORM").empty() || WaylandReachable() || X11Reachable();
}

}  // namespace platform
