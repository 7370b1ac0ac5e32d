// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line/queued_output.h"

#include <pthread.h>
#include <signal.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "command_line/output.h"

namespace command_line {

// What the caller and the writer share; the writer keeps it alive when Finish leaves it stuck in
// a write.
struct QueuedOutputState {
  std::string program;
  std::string texts;
  int descriptor;
  int errorDescriptor;
  std::size_t bound;

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::string> queue;
  std::size_t queuedBytes = 0;  // the queue's and the text being written
  bool writing = false;         // the writer holds a text taken from the queue
  bool failed = false;          // a write failed: nothing more is written
  bool dropping = false;        // texts are dropped until the queue has emptied
  bool dropped = false;
  bool finishing = false;  // no more texts come: the writer ends when the queue is empty
  bool abandoned = false;  // Finish gave up: the writer ends after its write
  std::thread writer;

  void Tell(const std::string& what) const {
    WriteAll(errorDescriptor, program + ": " + what + "\n");
  }
};

namespace {

// The writer takes each text off the queue and writes it whole, without the lock, so that the
// caller never waits for more than the queue's bookkeeping.
void WriteQueue(std::shared_ptr<QueuedOutputState> shared) {
  QueuedOutputState& s = *shared;
  std::unique_lock lock(s.mutex);
  while (true) {
    s.changed.wait(lock, [&s] { return !s.queue.empty() || s.finishing; });
    if (s.queue.empty() || s.abandoned) return;
    const std::string text = std::move(s.queue.front());
    s.queue.pop_front();
    s.writing = true;
    lock.unlock();
    const int error = WriteAll(s.descriptor, text);
    lock.lock();
    s.writing = false;
    s.queuedBytes -= text.size();
    if (s.abandoned) return;
    if (error != 0) {
      s.failed = true;
      s.queue.clear();
      s.queuedBytes = 0;
      s.changed.notify_all();
      lock.unlock();
      s.Tell("cannot write the " + s.texts + ": " + std::strerror(error) + "; no more are written");
      return;
    }
    if (s.queue.empty()) {
      s.dropping = false;
      s.changed.notify_all();
    }
  }
}

// With every signal blocked, a write to a reader that has gone fails with EPIPE rather than
// ending the process with SIGPIPE, and the signals meant for the process reach its main thread
// as before.
std::thread StartWriter(const std::shared_ptr<QueuedOutputState>& shared) {
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  std::thread writer(WriteQueue, shared);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return writer;
}

std::string Duration(std::chrono::milliseconds wait) {
  if (wait.count() % 1000 == 0) return std::to_string(wait.count() / 1000) + " seconds";
  return std::to_string(wait.count()) + " ms";
}

}  // namespace

QueuedOutput::QueuedOutput(std::string_view program, std::string_view texts, int descriptor,
                           int errorDescriptor, std::size_t bound)
    : shared_(std::make_shared<QueuedOutputState>()) {
  shared_->program = program;
  shared_->texts = texts;
  shared_->descriptor = descriptor;
  shared_->errorDescriptor = errorDescriptor;
  shared_->bound = bound;
}

QueuedOutput::~QueuedOutput() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->finishing = shared_->abandoned = true;
    shared_->changed.notify_all();
  }
  if (shared_->writer.joinable()) shared_->writer.detach();
}

void QueuedOutput::Queue(std::string text) {
  QueuedOutputState& s = *shared_;
  {
    std::lock_guard lock(s.mutex);
    if (s.failed || s.finishing) return;
    if (!s.dropping && s.queuedBytes + text.size() <= s.bound) {
      s.queuedBytes += text.size();
      s.queue.push_back(std::move(text));
      if (!s.writer.joinable()) s.writer = StartWriter(shared_);
      s.changed.notify_all();
      return;
    }
    s.dropped = true;
    if (s.dropping) return;
    s.dropping = true;
  }
  s.Tell("standard output is not read as fast as it is written: " + s.texts +
         " are dropped until it catches up");
}

bool QueuedOutput::Finish(std::chrono::milliseconds wait) {
  QueuedOutputState& s = *shared_;
  std::unique_lock lock(s.mutex);
  s.finishing = true;
  s.changed.notify_all();
  const bool written =
      s.changed.wait_for(lock, wait, [&s] { return s.failed || (s.queue.empty() && !s.writing); });
  const std::size_t lost = s.queue.size() + (s.writing ? 1 : 0);
  if (!written) s.abandoned = true;
  const bool whole = written && !s.failed && !s.dropped;
  lock.unlock();
  if (!written)
    s.Tell(std::to_string(lost) + " of the " + s.texts + (lost == 1 ? " is" : " are") +
           " lost: standard output did not take " + (lost == 1 ? "it" : "them") + " within " +
           Duration(wait));
  if (s.writer.joinable()) {
    if (written)
      s.writer.join();
    else
      s.writer.detach();
  }
  return whole;
}

}  // namespace command_line
