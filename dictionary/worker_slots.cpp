/*
 * Keeps one current worker thread per slot, plus a list of replaced ones. Each thread sets a
 * shared finished flag after its body. Starting work uses this flag to join finished replaced
 * workers without blocking, and shutdown stops and joins them all.
 */
#include "dictionary/worker_slots.h"

#include <algorithm>
#include <system_error>

namespace lexorin {

bool WorkerSlots::Start(size_t slot, Body body) {
  // Slots count from 1; at() throws for 0 or a number past the count.
  Worker& current = current_.at(slot - 1);
  if (current.thread.joinable()) {
    current.thread.request_stop();
    retired_.push_back(std::move(current));
    current = Worker{};
  }
  JoinFinishedRetired();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  try {
    current.thread = std::jthread([body = std::move(body), finished](std::stop_token stop) {
      body(stop);
      finished->store(true, std::memory_order_release);
    });
  } catch (const std::system_error&) {
    return false;
  }
  current.finished = std::move(finished);
  return true;
}

void WorkerSlots::JoinFinishedRetired() {
  // A worker still running stays retired until a later Start or StopAll joins it.
  std::erase_if(retired_, [](Worker& worker) {
    if (!worker.finished->load(std::memory_order_acquire)) return false;
    worker.thread.join();
    return true;
  });
}

bool WorkerSlots::Finished(size_t slot) const {
  const Worker& worker = current_.at(slot - 1);
  return !worker.finished || worker.finished->load(std::memory_order_acquire);
}

void WorkerSlots::StopAll() {
  for (Worker& worker : current_) {
    if (worker.thread.joinable()) worker.thread.request_stop();
  }
  for (Worker& worker : retired_) worker.thread.request_stop();
  for (Worker& worker : current_) {
    if (worker.thread.joinable()) worker.thread.join();
    worker = Worker{};
  }
  for (Worker& worker : retired_) worker.thread.join();
  retired_.clear();
}

}  // namespace lexorin
