// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command_line/output.h"
#include "command_line/quoted_argument.h"
#include "platform/application.h"

namespace platform {

namespace {

// How much of a line of Qt's, or of a server's refusal, a message passes on.
constexpr int ShownLineLength = 300;

// Whatever another program or the environment says is passed on as one line of its own
// characters: no control sequence reaches the terminal.
std::string Escaped(const QString& text, int shownLength = command_line::ShownArgumentLength) {
  return command_line::EscapedText(text.toStdString(), shownLength);
}

struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

// The messages Qt gives while it opens the display; they tell what failed if it gives up.
struct Opening {
  const char* program;
  std::vector<HeldMessage> held;
};

Opening* CurrentOpening = nullptr;

// The display a platform plugin connects to, as the user named it.
std::string DisplayOf(const std::string& platformName) {
  const char* variable = platformName == "xcb"                   ? "DISPLAY"
                         : platformName.rfind("wayland", 0) == 0 ? "WAYLAND_DISPLAY"
                                                                 : nullptr;
  if (variable == nullptr) return "";
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return std::string(" (") + variable + " unset)";
  return std::string(" on ") + variable + "=" + command_line::EscapedText(value);
}

// Qt warns once for each platform it tried before it gives up; without such warnings the first
// line of its own last word has to do.
std::string WhatFailed(const std::vector<HeldMessage>& held, const QString& fatal) {
  static const QRegularExpression tried(
      R"re(Could not (find|load) the Qt platform plugin "([^"]*)")re");
  std::string failures;
  for (const HeldMessage& message : held) {
    const QRegularExpressionMatch match = tried.match(message.text);
    if (!match.hasMatch()) continue;
    const std::string name = Escaped(match.captured(2));
    if (!failures.empty()) failures += "; ";
    failures += match.captured(1) == "find" ? "the " + name + " platform is not installed"
                                            : name + " could not start" + DisplayOf(name);
  }
  return failures.empty() ? Escaped(fatal.section('\n', 0, 0), ShownLineLength) : failures;
}

[[noreturn]] void GiveUp(const Opening& opening, const std::string& what) {
  command_line::SayError(opening.program, "no display to open the window on: " + what);
  _exit(1);
}

// Qt aborts once this returns from a fatal message, so the process ends here.
void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  Opening& opening = *CurrentOpening;
  if (type == QtFatalMsg) GiveUp(opening, WhatFailed(opening.held, text));
  opening.held.push_back(
      {type, context.file, context.line, context.function, context.category, text});
}

// Qt takes any number for a scale factor and, at zero, a huge or a negative one, opens no window
// or an absurd one, saying nothing.
constexpr double LeastScaleFactor = 0.25;
constexpr double GreatestScaleFactor = 8;

bool UsableScaleFactor(std::string_view text) {
  const std::string number(text);
  char* end = nullptr;
  const double factor = std::strtod(number.c_str(), &end);
  return !number.empty() && end == number.c_str() + number.size() && std::isfinite(factor) &&
         factor >= LeastScaleFactor && factor <= GreatestScaleFactor;
}

// QT_SCREEN_SCALE_FACTORS holds a factor for each screen, in order or by name ("1;2",
// "DP-1=1;HDMI-1=2").
bool UsableScreenScaleFactors(std::string_view text) {
  while (true) {
    const std::size_t end = text.find_first_of(";,");
    std::string_view entry = text.substr(0, end);
    if (const std::size_t named = entry.find('='); named != std::string_view::npos)
      entry.remove_prefix(named + 1);
    if (!entry.empty() && !UsableScaleFactor(entry)) return false;
    if (end == std::string_view::npos) return true;
    text.remove_prefix(end + 1);
  }
}

// A factor that makes no sense is left out, so that the window opens as it would without it.
void DropUnusableScaleFactors(const char* program) {
  const struct {
    const char* variable;
    bool (*usable)(std::string_view);
  } factors[] = {{"QT_SCALE_FACTOR", UsableScaleFactor},
                 {"QT_SCREEN_SCALE_FACTORS", UsableScreenScaleFactors}};
  for (const auto& factor : factors) {
    const char* value = std::getenv(factor.variable);
    if (value == nullptr || *value == '\0' || factor.usable(value)) continue;
    command_line::SayError(program, std::string(factor.variable) + "=" +
                                        command_line::EscapedText(value) +
                                        " is not a usable scale factor");
    unsetenv(factor.variable);
  }
}

// A server that takes the connection and never answers (a stuck server, a dead forwarded
// display) would hold the game before any window, saying nothing; opening the display gets this
// long. The line is made beforehand, since the alarm's handler may only write it.
constexpr unsigned AnswerSeconds = 10;
std::string NoAnswerLine;

void GiveUpUnanswered(int) {
  const ssize_t written = write(STDERR_FILENO, NoAnswerLine.data(), NoAnswerLine.size());
  (void)written;
  _exit(1);
}

void AwaitAnswer(const char* program) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const std::string display = DisplayOf(
      platform && std::string_view(platform).rfind("wayland", 0) == 0 ? "wayland" : "xcb");
  NoAnswerLine = std::string(program) + ": no display to open the window on: no answer within " +
                 std::to_string(AnswerSeconds) + " seconds" + display + "\n";
  std::signal(SIGALRM, GiveUpUnanswered);
  alarm(AnswerSeconds);
}

void Answered() {
  alarm(0);
  std::signal(SIGALRM, SIG_DFL);
}

// Qt ends the process itself when the window system goes away, after a line of its own that
// names no program. For the X server that line comes where its event reader notices, or where
// Xlib notices first (as it did under a window manager during the computer's pause), before two
// more of Xlib's; on Wayland the compositor's loss is noticed by the event thread too, so that
// the line can come twice. The game ends there itself instead: as a close ends, and then with one
// line of its own and the status Qt would give.
struct LostConnection {
  const char* qtText;  // how Qt's line begins
  const char* lost;    // what the game's line says was lost
};
constexpr LostConnection LostConnections[] = {
    {"The X11 connection broke", "the X server"},
    {"The Wayland connection broke", "the Wayland compositor"},
    {"The Wayland connection experienced a fatal error", "the Wayland compositor"},
};

const char* RunningProgram = nullptr;
QtMessageHandler PassedOn = nullptr;
std::mutex EndingMutex;
std::function<void()> Ending;

[[noreturn]] void EndOnLostConnection(const char* lost) {
  static std::atomic_flag ended;
  // Whichever thread noticed second waits for the first to end the process.
  if (ended.test_and_set()) {
    while (true)
      pause();
  }
  std::function<void()> ending;
  {
    std::lock_guard lock(EndingMutex);
    ending = Ending;
  }
  if (ending) ending();
  command_line::SayError(RunningProgram, std::string("the connection to ") + lost + " broke");
  _exit(1);
}

// Once the accessibility bus has gone, Qt warns at every key that it could not show the key to
// a screen reader, and delivers it all the same; the game says once that the bus is gone.
constexpr char KeyNotShownText[] = "QSpiApplication::keyEventError";
constexpr char DisconnectedText[] = "org.freedesktop.DBus.Error.Disconnected";

bool SaidOnceOnLostBus(const QString& text) {
  if (!text.startsWith(QLatin1String(KeyNotShownText)) ||
      !text.contains(QLatin1String(DisconnectedText)))
    return false;
  static std::atomic_flag said;
  if (said.test_and_set()) return true;
  command_line::SayError(RunningProgram,
                         "the connection to the accessibility bus broke: screen readers no longer "
                         "follow the game");
  return true;
}

void PassOnLaterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  for (const LostConnection& connection : LostConnections)
    if (text.startsWith(QLatin1String(connection.qtText))) EndOnLostConnection(connection.lost);
  if (SaidOnceOnLostBus(text)) return;
  PassedOn(type, context, text);
}

}  // namespace

void OpenDisplay(int& argc, char** argv, const char* program) {
  DropUnusableScaleFactors(program);
  Opening opening{program, {}};
  CurrentOpening = &opening;
  const QtMessageHandler previous = qInstallMessageHandler(HoldOrGiveUp);
  AwaitAnswer(program);
  Application->Initialize(argc, argv);
  Answered();
  // A platform such as linuxfb starts without a screen and would abort at the first window.
  if (QGuiApplication::screens().isEmpty()) {
    GiveUp(opening, Escaped(QGuiApplication::platformName()) + " has no screen");
  }
  RunningProgram = program;
  PassedOn = previous;
  qInstallMessageHandler(PassOnLaterMessage);
  CurrentOpening = nullptr;
  for (const HeldMessage& message : opening.held) {
    const QMessageLogContext context(message.file, message.line, message.function,
                                     message.category);
    qt_message_output(message.type, context,
                      QString::fromStdString(Escaped(message.text, ShownLineLength)));
  }
}

void OnDisplayLost(std::function<void()> ending) {
  std::lock_guard lock(EndingMutex);
  Ending = std::move(ending);
}

}  // namespace platform
