#pragma once
#include <mutex>
#include <memory>
#include <string_view>
#include <vector>

#include "dictionary/headword_list.h"
#include "dictionary/worker_slots.h"
#include "morphology/anagram.h"

namespace lexorin {

// The approximate search over one headword list, as the window runs it. The
// index is built once, on a worker thread that the first search starts;
// until it is ready, searches visit the whole list, which gives the same
// results in the same order. Holding the list keeps it alive for the worker.
class AnagramSearch {
 public:
  explicit AnagramSearch(std::shared_ptr<const HeadwordList> list);
  // Waits for a build that is still running: let a worker drop a search
  // whose build may still run.
  ~AnagramSearch() = default;
  AnagramSearch(const AnagramSearch&) = delete;
  AnagramSearch& operator=(const AnagramSearch&) = delete;

  // Indexes of the headwords made of exactly the query's units, in list order.
  std::vector<size_t> Find(std::u16string_view query);

  const HeadwordList& list() const { return *list_; }
  bool Indexed() const { return index_ != nullptr; }
  // Starts the build if no search has, and waits for it. Returns whether the
  // index could be built (a build that ran out of memory leaves the scan).
  bool WaitUntilIndexed();

 private:
  void StartBuild();
  void TakeIndexIfBuilt(bool wait);

  // What the build hands over: the index, or nothing when it ran out of memory.
  struct Built {
    std::mutex mutex;
    std::unique_ptr<AnagramIndex> index;
  };

  std::shared_ptr<const HeadwordList> list_;
  std::shared_ptr<Built> built_ = std::make_shared<Built>();
  std::unique_ptr<AnagramIndex> index_;
  bool buildStarted_ = false;
  bool buildEnded_ = false;  // the build ran; index_ is what it gave
  WorkerSlots build_{1};     // last member: its worker is joined before the rest goes
};

}  // namespace lexorin
