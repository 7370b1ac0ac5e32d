// SPDX-License-Identifier: GPL-3.0-or-later
// Terlino (3D): noughts and crosses on a 3 x 3 x 3 cube, for two people at one computer or one
// person against it.

#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "command_line/exit_status.h"
#include "command_line/output.h"
#include "command_line/program_names.h"
#include "command_line/queued_output.h"
#include "command_line/standard_descriptors.h"
#include "game/controller.h"
#include "game/main_window.h"
#include "game/remembered_setup.h"
#include "game/translation.h"
#include "opponent/opponent.h"
#include "opponent/puzzles.h"
#include "platform/application.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/ini_file.h"
#include "terlino/game_options.h"
#include "terlino/qt_options.h"

namespace {

// Once the window has closed, the reviews still queued get this long to reach a reader that is
// slow; one that has stopped costs no more than this.
constexpr std::chrono::seconds ReviewsWaitAtClose{3};

// The catalogues beside the program in the build folder, else where they are installed from the
// installed program's folder; a folder relative to where the program was started would be any.
std::string CatalogueFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return settings::InstalledLocale;
  const std::filesystem::path built = program.parent_path() / "locale";
  if (std::filesystem::is_directory(built, error)) return built.string();
  return (program.parent_path() / settings::LocaleFromProgram).lexically_normal().string();
}

}  // namespace

int main(int argc, char** argv) {
  command_line::OpenClosedStandardDescriptors();
  // Help, version and refused arguments are answered before anything touches a display.
  // Qt's own options, which come first, are left for Qt to take when it opens the display.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const terlino::GameCommandLine commandLine = terlino::ReadGameOptions(
      {arguments.begin() + static_cast<std::ptrdiff_t>(terlino::LeadingQtOptions(arguments)),
       arguments.end()});
  if (const std::optional<int> status = terlino::AnswerWithoutWindow(commandLine)) return *status;
  platform::OpenDisplay(argc, argv, command_line::GameProgram);
  // The window speaks the language the desktop's locale names, as Qt has set it up.
  std::setlocale(LC_ALL, "");
  game::UseCatalogues(CatalogueFolder());
  platform::SayWhenNoFonts(command_line::GameProgram);
  const terlino::GameOptions& options = commandLine.options;
  std::optional<opponent::PuzzleSeries> puzzles;
  if (options.puzzle) puzzles = opponent::MakePuzzleSeries(options.seed);
  // The coach's review of each finished game, a blank line between one game's and the next; the
  // window never waits for standard output's reader.
  command_line::QueuedOutput reviews(command_line::GameProgram, "reviews", STDOUT_FILENO,
                                     STDERR_FILENO);
  auto printReview = [&reviews, first = true](const std::string& review) mutable {
    reviews.Queue((first ? "" : "\n") + review);
    first = false;
  };
  // A display that goes away ends the game as a close does, but for the status.
  platform::OnDisplayLost([&reviews] { reviews.Finish(ReviewsWaitAtClose); });
  game::GameSetup setup{options.start.moves, options.computer,
                        options.level,       opponent::MakeRandomSource(options.seed),
                        options.coach,       std::move(puzzles),
                        printReview};
  // The options rule their own run, the desktop's actions too; without them the window's last
  // choices come back. Either way what the person then chooses in the window is remembered.
  platform::TIniFile settingsFile(
      platform::UserSettingsFile(game::SettingsFolder, game::SettingsFileName));
  const auto say = [](const std::string& line) {
    command_line::SayError(command_line::GameProgram, line);
  };
  bool startFaultSaid = false;
  if (options.setsUpGame) {
    game::SetUpGame(std::move(setup));
  } else {
    const game::RememberedRead remembered = game::ReadRememberedSetup(settingsFile);
    const std::string fault = game::StartFault(settingsFile, remembered);
    if (!fault.empty()) say(fault);
    startFaultSaid = !fault.empty();
    game::SetUpRememberedGame(remembered.setup, std::move(setup));
  }
  game::KeepSetupIn(std::move(settingsFile), say, startFaultSaid);
  platform::Application->SetApplicationName(command_line::GameProgram);
  platform::Application->SetDesktopFileName(settings::DesktopId);
  platform::Application->CreateForm(game::Form1);
  platform::Application->Run();
  platform::OnDisplayLost(nullptr);
  return reviews.Finish(ReviewsWaitAtClose) ? command_line::ExitSuccess
                                            : command_line::ExitOutputLost;
}
