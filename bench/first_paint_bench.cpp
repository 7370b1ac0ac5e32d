// SPDX-License-Identifier: GPL-3.0-or-later
// The game's first paint and first mark at 100 % and at 200 %, timed from outside the whole
// process on an X server that keeps its screen in a file (Xvfb -fbdir): from starting the
// process to the board's first pixel on the screen, and from the press of the button on the
// centre cell, sent through the X server's test extension, to the mark's first pixel. The least
// Qt Widgets program that paints such a window and marks a press is timed beside it: the window
// system's and Qt's share, which grows with the pixels whatever a program draws. Further
// programs, such as an earlier build of the game, are timed alike. first_paint.sh starts the
// server and runs this with interleaved repetitions.
// usage: first_paint_bench --screen FILE --program NAME=PATH... [benchmark options]

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "cell_place.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::uint32_t BoardGrey = 0x808080;
constexpr std::uint32_t MarkRed = 0xFF0000;
// Where the window opens and, in its client area, a pixel of the board that the first paint
// makes grey, and the centre cell's square.
constexpr int WindowLeft = game::WindowLeft, WindowTop = game::WindowTop;
constexpr int BoardX = 40, BoardY = 608;
const platform::TRect CentreCell = testing_support::CellInClient(14);
const int CellLeft = CentreCell.Left, CellTop = CentreCell.Top;
const int CellSize = CentreCell.Right - CentreCell.Left;
constexpr auto GiveUp = 10s;
constexpr auto Settle = 500ms;

// The screen as the X server writes it to its file: a window dump header, a colour table, then
// rows of 32-bit pixels.
class ScreenFile {
 public:
  explicit ScreenFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0) return;
    size_ = static_cast<std::size_t>(status.st_size);
    void* mapped = mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (mapped == MAP_FAILED) return;
    bytes_ = static_cast<const unsigned char*>(mapped);
    pixels_ = Field(0) + Field(19) * 12;
    bytesPerLine_ = Field(12);
  }
  ~ScreenFile() {
    if (bytes_) munmap(const_cast<unsigned char*>(bytes_), size_);
  }
  ScreenFile(const ScreenFile&) = delete;
  ScreenFile& operator=(const ScreenFile&) = delete;

  bool Open() const { return bytes_ != nullptr; }

  std::uint32_t Pixel(int x, int y) const {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes_ + pixels_ + y * bytesPerLine_ + x * 4, sizeof value);
    return value & 0xFFFFFF;
  }

  bool AnyIn(int left, int top, int size, std::uint32_t colour) const {
    for (int y = top; y < top + size; ++y)
      for (int x = left; x < left + size; ++x)
        if (Pixel(x, y) == colour) return true;
    return false;
  }

 private:
  std::size_t Field(int index) const {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes_ + index * 4, sizeof value);
    return __builtin_bswap32(value);
  }

  const unsigned char* bytes_ = nullptr;
  std::size_t size_ = 0;
  std::size_t pixels_ = 0;
  std::size_t bytesPerLine_ = 0;
};

struct Setting {
  std::string screen;
  std::vector<std::pair<std::string, std::string>> programs;  // name, path
};
Setting TheSetting;

pid_t Start(const std::vector<std::string>& command, int scale) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry)
    if (std::strncmp(*entry, "QT_SCALE_FACTOR=", 16) != 0) environment.emplace_back(*entry);
  environment.push_back("QT_SCALE_FACTOR=" + std::to_string(scale / 100.0));
  std::vector<char*> argv, envp;
  for (const std::string& word : command)
    argv.push_back(const_cast<char*>(word.c_str()));
  for (const std::string& entry : environment)
    envp.push_back(const_cast<char*>(entry.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) child = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

void Finish(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

// The pointer and its button, driven through the X server's test extension as a hand would. One
// connection lasts the whole run: an X server whose last client leaves resets itself, refusing
// connections meanwhile, and a desktop's server never does.
class Pointer {
 public:
  Pointer() : display_(XOpenDisplay(nullptr)) {}
  ~Pointer() {
    if (display_) XCloseDisplay(display_);
  }
  Pointer(const Pointer&) = delete;
  Pointer& operator=(const Pointer&) = delete;

  bool Open() const { return display_ != nullptr; }

  void MoveTo(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
  }

  void Press(bool down) {
    XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
    XFlush(display_);
  }

 private:
  Display* display_;
};

Pointer& ThePointer() {
  static Pointer pointer;
  return pointer;
}

bool WaitUntil(const std::function<bool()>& seen) {
  const Clock::time_point limit = Clock::now() + GiveUp;
  while (!seen()) {
    if (Clock::now() > limit) return false;
    std::this_thread::sleep_for(200us);
  }
  return true;
}

// Says why a repetition failed where it stays seen: with repetitions the library aggregates
// only after all of them and may stop on a failed one before it reports anything.
void Fail(benchmark::State& state, const std::string& why) {
  std::fprintf(stderr, "first_paint_bench: %s\n", why.c_str());
  state.SkipWithError(why.c_str());
}

int OnScreen(int clientPixel, int windowCorner, int scale) {
  return (windowCorner + clientPixel) * scale / 100;
}

// Starts the program with the pointer resting where the click will come, waits for its first
// paint and returns its time, or fails the benchmark.
bool StartAndTime(benchmark::State& state, const ScreenFile& screen, Pointer& pointer,
                  const std::string& program, int scale, pid_t& child, double& seconds) {
  const int x = OnScreen(BoardX, WindowLeft, scale), y = OnScreen(BoardY, WindowTop, scale);
  const int cellX = OnScreen(CellLeft + CellSize / 2, WindowLeft, scale);
  const int cellY = OnScreen(CellTop + CellSize / 2, WindowTop, scale);
  pointer.MoveTo(cellX, cellY);
  const Clock::time_point started = Clock::now();
  child = Start({program}, scale);
  if (child <= 0 || !WaitUntil([&] { return screen.Pixel(x, y) == BoardGrey; })) {
    if (child > 0) Finish(child);
    Fail(state, "no first paint from " + program);
    return false;
  }
  seconds = std::chrono::duration<double>(Clock::now() - started).count();
  return true;
}

// The window must be gone before the next start, or its pixels would be taken for the next.
void Close(const ScreenFile& screen, pid_t child, int scale) {
  Finish(child);
  const int x = OnScreen(BoardX, WindowLeft, scale), y = OnScreen(BoardY, WindowTop, scale);
  WaitUntil([&] { return screen.Pixel(x, y) != BoardGrey; });
}

void FirstPaint(benchmark::State& state, const std::string* program, int scale) {
  const ScreenFile screen(TheSetting.screen);
  Pointer& pointer = ThePointer();
  if (!screen.Open() || !pointer.Open()) return Fail(state, "no screen file or display");
  for (auto _ : state) {
    pid_t child = -1;
    double seconds = 0;
    if (!StartAndTime(state, screen, pointer, *program, scale, child, seconds)) break;
    state.SetIterationTime(seconds);
    Close(screen, child, scale);
  }
}

void FirstMark(benchmark::State& state, const std::string* program, int scale) {
  const ScreenFile screen(TheSetting.screen);
  Pointer& pointer = ThePointer();
  if (!screen.Open() || !pointer.Open()) return Fail(state, "no screen file or display");
  const int left = OnScreen(CellLeft, WindowLeft, scale), top = OnScreen(CellTop, WindowTop, scale);
  const int size = CellSize * scale / 100;
  for (auto _ : state) {
    pid_t child = -1;
    double seconds = 0;
    if (!StartAndTime(state, screen, pointer, *program, scale, child, seconds)) break;
    // As a player's hand does, the pointer moves onto the cell before it clicks.
    std::this_thread::sleep_for(Settle);
    pointer.MoveTo(left + size / 2 + 1, top + size / 2);
    std::this_thread::sleep_for(Settle);
    const Clock::time_point clicked = Clock::now();
    pointer.Press(true);
    const bool marked = WaitUntil([&] { return screen.AnyIn(left, top, size, MarkRed); });
    seconds = std::chrono::duration<double>(Clock::now() - clicked).count();
    pointer.Press(false);
    Close(screen, child, scale);
    if (!marked) {
      Fail(state, "the click placed no mark");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

// Takes this program's own options out of argv, leaving the benchmark's.
bool ReadOptions(int& argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--screen" && i + 1 < argc) {
      TheSetting.screen = argv[++i];
    } else if (option == "--program" && i + 1 < argc) {
      const std::string value = argv[++i];
      const std::size_t equals = value.find('=');
      if (equals == std::string::npos || equals == 0) return false;
      TheSetting.programs.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return !TheSetting.screen.empty() && !TheSetting.programs.empty();
}

void Register(const std::string& name, void (*measure)(benchmark::State&, const std::string*, int),
              const std::string* program, int scale) {
  constexpr int Repetitions = 12;
  benchmark::RegisterBenchmark(name.c_str(), measure, program, scale)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(Repetitions)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  if (!ReadOptions(argc, argv)) {
    std::fprintf(stderr, "usage: first_paint_bench --screen FILE --program NAME=PATH...\n");
    return 2;
  }
  for (int scale : {100, 200}) {
    const std::string percent = std::to_string(scale);
    for (const auto& [name, path] : TheSetting.programs) {
      Register("FirstPaint/" + name + "/" + percent, FirstPaint, &path, scale);
      Register("FirstMark/" + name + "/" + percent, FirstMark, &path, scale);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
