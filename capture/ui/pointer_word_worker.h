#pragma once
// Asks the word-at-pointer provider on one worker thread of its own. A new
// request supersedes the one in progress (its stop token is requested) and
// the one waiting; the caller never waits for the provider. Plain C++.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "capture/word_at_pointer.h"

namespace lexorin::capture {

class PointerWordWorker {
 public:
  // Called on the worker thread with the generation of the answered request
  // (the one Ask returned); a newer request may have been made meanwhile.
  using Deliver = std::function<void(std::uint64_t generation, std::optional<PointerWord> word)>;

  PointerWordWorker(WordAtPointer& provider, Deliver deliver);
  // Stops the request in progress and waits for the provider to return.
  ~PointerWordWorker();
  PointerWordWorker(const PointerWordWorker&) = delete;
  PointerWordWorker& operator=(const PointerWordWorker&) = delete;

  // Returns at once with the request's generation (1, 2, ...).
  std::uint64_t Ask(PointerWordRequest request);
  // Has the provider prepare for these languages once no request is
  // waiting; returns at once. A newer call replaces one not yet begun.
  void Prepare(std::vector<std::string> languages);

 private:
  void Run(std::stop_token stop);

  WordAtPointer& provider_;
  Deliver deliver_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<PointerWordRequest> waiting_;
  std::optional<std::vector<std::string>> preparing_;
  std::uint64_t generation_ = 0;
  std::stop_source current_;  // of the request the provider is answering
  std::jthread thread_;       // last: it starts when everything above exists
};

}  // namespace lexorin::capture
