// SPDX-License-Identifier: GPL-3.0-or-later
// Output queued for a reader that is slow, stopped or gone, through real pipes: the caller never
// waits, every text arrives whole and in order once the reader reads, and each failure is one
// line. A Queue that waited for the reader would hang these tests, which their timeout ends.

#include "command_line/queued_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t TextLength = 1000;
constexpr std::size_t SmallPipe = 4096;  // the least a pipe can be made to hold

// Text number i, TextLength bytes ending in a line break, that tells which it is and whether it
// arrived whole.
std::string Text(int i) {
  std::string text = "review " + std::to_string(i) + " ";
  text.resize(TextLength - 1, static_cast<char>('a' + i % 26));
  return text + "\n";
}

std::string ReadAll(int descriptor) {
  std::string text;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(got));
  return text;
}

// The numbers of the texts that arrived, in their order; fails on anything that is not a whole
// text.
std::vector<int> ArrivedTexts(const std::string& arrived) {
  std::vector<int> numbers;
  for (std::size_t at = 0; at < arrived.size(); at += TextLength) {
    const int number = std::stoi(arrived.substr(at + 7, 4));
    EXPECT_EQ(arrived.substr(at, TextLength), Text(number)) << "text at byte " << at;
    numbers.push_back(number);
  }
  EXPECT_EQ(arrived.size() % TextLength, 0u);
  return numbers;
}

struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    read = ends[0];
    write = ends[1];
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  void CloseRead() {
    if (read >= 0) ::close(read);
    read = -1;
  }
  void CloseWrite() {
    if (write >= 0) ::close(write);
    write = -1;
  }
};

// Queues texts 0 to count - 1 while nobody reads, then reads the pipe to its end while Finish
// waits; returns what arrived, and in whole what Finish answered.
std::string QueueThenRead(command_line::QueuedOutput& output, Pipe& pipe, int count, bool& whole) {
  for (int i = 0; i < count; ++i)
    output.Queue(Text(i));
  std::string arrived;
  std::thread reader([&] { arrived = ReadAll(pipe.read); });
  whole = output.Finish(60s);
  pipe.CloseWrite();
  reader.join();
  return arrived;
}

class QueuedOutputTest : public ::testing::Test {
 protected:
  // The lines said, once the output and its writer are done with the error pipe.
  std::string Said() {
    errors.CloseWrite();
    return ReadAll(errors.read);
  }

  Pipe out, errors;
};

TEST_F(QueuedOutputTest, EveryTextArrivesInOrderOnceTheReaderReads) {
  for (const bool nonBlocking : {false, true}) {
    Pipe pipe;
    if (nonBlocking) ::fcntl(pipe.write, F_SETFL, ::fcntl(pipe.write, F_GETFL) | O_NONBLOCK);
    command_line::QueuedOutput output("terlino", "reviews", pipe.write, errors.write);
    constexpr int Count = 300;  // far more than the pipe holds
    bool whole = false;
    const std::vector<int> numbers = ArrivedTexts(QueueThenRead(output, pipe, Count, whole));
    EXPECT_TRUE(whole);
    ASSERT_EQ(numbers.size(), std::size_t{Count}) << "non-blocking: " << nonBlocking;
    for (int i = 0; i < Count; ++i)
      EXPECT_EQ(numbers[i], i);
  }
  EXPECT_EQ(Said(), "");
}

TEST_F(QueuedOutputTest, AFailedWriteIsOneLineAndNothingMoreIsWritten) {
  Pipe gone;
  gone.CloseRead();
  const int full = ::open("/dev/full", O_WRONLY);
  const int closed = ::dup(0);
  ::close(closed);
  const struct {
    int descriptor;
    const char* reason;
  } cases[] = {{gone.write, "Broken pipe"},
               {full, "No space left on device"},
               {closed, "Bad file descriptor"}};
  std::string want;
  for (const auto& c : cases) {
    command_line::QueuedOutput output("terlino", "reviews", c.descriptor, errors.write);
    output.Queue(Text(0));
    output.Queue(Text(1));
    EXPECT_FALSE(output.Finish(60s)) << c.reason;
    output.Queue(Text(2));
    want +=
        std::string("terlino: cannot write the reviews: ") + c.reason + "; no more are written\n";
  }
  ::close(full);
  EXPECT_EQ(Said(), want);
}

TEST_F(QueuedOutputTest, TextsPastTheBoundAreDroppedWholeAndSaidOnce) {
  ::fcntl(out.write, F_SETPIPE_SZ, static_cast<int>(SmallPipe));
  command_line::QueuedOutput output("terlino", "reviews", out.write, errors.write, 10 * TextLength);
  constexpr int Count = 40;
  bool whole = true;
  // What fitted arrives, each text whole, in order, from the first on; the rest is gone.
  const std::vector<int> numbers = ArrivedTexts(QueueThenRead(output, out, Count, whole));
  EXPECT_FALSE(whole);
  EXPECT_LT(numbers.size(), std::size_t{Count});
  for (std::size_t i = 0; i < numbers.size(); ++i)
    EXPECT_EQ(numbers[i], static_cast<int>(i));
  EXPECT_EQ(Said(),
            "terlino: standard output is not read as fast as it is written: reviews are dropped "
            "until it catches up\n");
}

TEST_F(QueuedOutputTest, AtTheEndWhatAStoppedReaderLeftIsNamedAndNotWrittenLater) {
  ::fcntl(out.write, F_SETPIPE_SZ, static_cast<int>(SmallPipe));
  constexpr int Count = 10;
  {
    command_line::QueuedOutput output("terlino", "reviews", out.write, errors.write);
    for (int i = 0; i < Count; ++i)
      output.Queue(Text(i));
    EXPECT_FALSE(output.Finish(100ms));
  }
  const std::string said = Said();
  const std::string head = "terlino: ";
  ASSERT_EQ(said.rfind(head, 0), 0u) << said;
  const int lost = std::atoi(said.c_str() + head.size());
  const bool one = lost == 1;
  EXPECT_EQ(said, head + std::to_string(lost) + " of the reviews " + (one ? "is" : "are") +
                      " lost: standard output did not take " + (one ? "it" : "them") +
                      " within 100 ms\n");
  EXPECT_GE(lost, 1);
  EXPECT_LE(lost, Count);
  // The reader that comes back gets the texts written before, and at most the one that was being
  // written, never those named as lost behind it.
  ::fcntl(out.read, F_SETFL, O_NONBLOCK);
  std::string arrived;
  for (int quiet = 0; quiet < 20; ++quiet) {
    std::this_thread::sleep_for(10ms);
    char buffer[4096];
    for (ssize_t got; (got = ::read(out.read, buffer, sizeof buffer)) > 0; quiet = 0)
      arrived.append(buffer, static_cast<std::size_t>(got));
  }
  const std::vector<int> numbers = ArrivedTexts(arrived);
  EXPECT_LE(numbers.size(), static_cast<std::size_t>(Count - lost + 1));
}

}  // namespace
