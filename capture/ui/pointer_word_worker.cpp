/*
 * Runs the word-at-pointer provider on a thread of its own. Ask and Prepare store the latest
 * request or language list under the mutex and wake the thread. The thread serves any waiting
 * request before a preparation. Each request gets a fresh stop source held in current_, so a later
 * Ask or the destructor can stop the provider mid-search. Stopped answers are dropped; the others
 * reach the deliver callback with their generation.
 */
#include "capture/ui/pointer_word_worker.h"

namespace lexorin::capture {

PointerWordWorker::PointerWordWorker(WordAtPointer& provider, Deliver deliver)
    : provider_(provider), deliver_(std::move(deliver)), thread_([this](std::stop_token stop) { Run(stop); }) {}

PointerWordWorker::~PointerWordWorker() {
  {
    const std::lock_guard lock(mutex_);
    // This is done under the lock so that Run cannot swap current_ at the same moment.
    current_.request_stop();
  }
  thread_.request_stop();
  thread_.join();
}

std::uint64_t PointerWordWorker::Ask(PointerWordRequest request) {
  const std::lock_guard lock(mutex_);
  waiting_ = std::move(request);
  current_.request_stop();
  wake_.notify_one();
  // The request is stored and its number taken under one lock, so Run reads the same generation
  // when it takes the request; the first Ask returns 1.
  return ++generation_;
}

void PointerWordWorker::Prepare(std::vector<std::string> languages) {
  const std::lock_guard lock(mutex_);
  preparing_ = std::move(languages);
  wake_.notify_one();
}

void PointerWordWorker::Run(std::stop_token stop) {
  while (true) {
    PointerWordRequest request;
    std::uint64_t generation = 0;
    std::stop_source job;
    {
      std::unique_lock lock(mutex_);
      // The wait gives false only once the thread's stop is requested with nothing pending; the
      // thread then ends.
      if (!wake_.wait(lock, stop, [this] { return waiting_.has_value() || preparing_.has_value(); })) return;
      // Requests come first: the user is waiting for them.
      if (!waiting_) {
        std::vector<std::string> languages = std::move(*preparing_);
        preparing_.reset();
        // The provider prepares without the lock, so Ask can still post a request; continue checks
        // again for one.
        lock.unlock();
        provider_.Prepare(languages);
        continue;
      }
      request = std::move(*waiting_);
      waiting_.reset();
      generation = generation_;
      current_ = std::stop_source();
      job = current_;
    }
    // The thread's own stop (the program closing) stops the request too.
    const std::stop_callback closing(stop, [&job] { job.request_stop(); });
    std::optional<PointerWord> word = provider_.Find(request, job.get_token());
    // Once the program is closing, nothing is delivered.
    if (stop.stop_requested()) return;
    // A newer Ask stopped this job, so its answer is dropped.
    if (job.stop_requested()) continue;  // a newer request is waiting
    deliver_(generation, std::move(word));
  }
}

}  // namespace lexorin::capture
