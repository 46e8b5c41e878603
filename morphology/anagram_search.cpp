/*
 * Answers anagram queries over one headword list, scanning the list until an index built on a
 * worker is ready. The first Find or WaitUntilIndexed starts one build in slot 1; the worker
 * leaves its result in the shared Built box, and TakeIndexIfBuilt moves it into index_ once, after
 * which buildEnded_ stops any further checks.
 */
#include "morphology/anagram_search.h"

#include <new>

namespace lexorin {

AnagramSearch::AnagramSearch(std::shared_ptr<const HeadwordList> list) : list_(std::move(list)) {}

void AnagramSearch::StartBuild() {
  if (buildStarted_) return;
  buildStarted_ = true;
  // Captures the shared pointers rather than this, so the worker only touches the list and the box
  // it keeps alive.
  const bool started = build_.Start(1, [list = list_, built = built_](std::stop_token) {
    std::unique_ptr<AnagramIndex> index;
    try {
      index = std::make_unique<AnagramIndex>(*list);
    } catch (const std::bad_alloc&) {
    }
    const std::lock_guard lock(built->mutex);
    built->index = std::move(index);
  });
  // Without a worker the search goes on scanning.
  if (!started) buildEnded_ = true;
}

void AnagramSearch::TakeIndexIfBuilt(bool wait) {
  if (!buildStarted_ || buildEnded_) return;
  if (wait) {
    build_.StopAll();  // the build does not stop early: this waits for its end
  } else if (!build_.Finished(1)) {
    return;
  }
  const std::lock_guard lock(built_->mutex);
  index_ = std::move(built_->index);
  buildEnded_ = true;
}

std::vector<size_t> AnagramSearch::Find(std::u16string_view query) {
  if (query.empty()) return {};
  StartBuild();
  TakeIndexIfBuilt(false);
  return index_ ? index_->Find(query) : FindAnagramsByScan(query, *list_);
}

bool AnagramSearch::WaitUntilIndexed() {
  StartBuild();
  TakeIndexIfBuilt(true);
  return Indexed();
}

}  // namespace lexorin
