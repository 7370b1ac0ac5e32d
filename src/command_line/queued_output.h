// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Output that never keeps the caller waiting. A window that writes to standard output must not
// stop while the reader is slow, stopped or gone: the texts queue and a thread of their own
// writes them as the reader takes them, in order and each one whole.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace command_line {

// Far more than a person's games: a review of a game takes under 2 kB.
inline constexpr std::size_t QueuedOutputBound = std::size_t{16} << 20;  // bytes

struct QueuedOutputState;  // the queue, shared with its writer

class QueuedOutput {
 public:
  // Writes to descriptor, and its few lines, each headed by program, to errorDescriptor; texts
  // names what is written, in the plural ("reviews"). The writer starts with the first text.
  QueuedOutput(std::string_view program, std::string_view texts, int descriptor,
               int errorDescriptor, std::size_t bound = QueuedOutputBound);
  // Leaves a writer that Finish found stuck to the end of the process.
  ~QueuedOutput();
  QueuedOutput(const QueuedOutput&) = delete;
  QueuedOutput& operator=(const QueuedOutput&) = delete;

  // Queues the text and returns at once. A text that would take the queue past its bound is
  // dropped whole, and one line says that texts are dropped until the reader catches up. Once a
  // write has failed (a closed descriptor, a full disk, a reader that left) one line has said
  // why, and nothing more is written.
  void Queue(std::string text);

  // Waits up to wait for the queue to be written. What is still unwritten then is lost, and one
  // line says how many texts. Returns whether every text queued arrived whole.
  bool Finish(std::chrono::milliseconds wait);

 private:
  std::shared_ptr<QueuedOutputState> shared_;
};

}  // namespace command_line
