/*
 * Gathers a render worker's runs into batches and hands each finished batch to the deliver
 * callback. Clear drops the undelivered runs and marks the batch to empty the view. WriteRun
 * merges a run into the previous one when the formats match, and sends a full batch first.
 * ShowBeginning marks the entry complete and sends what is pending.
 */
#include "dictionary/run_batch.h"

namespace lexorin {

BatchingRunSink::BatchingRunSink(uint64_t generation, size_t flushUnits, Deliver deliver)
    : generation_(generation), flushUnits_(flushUnits), deliver_(std::move(deliver)) {
  pending_.generation = generation_;
}

void BatchingRunSink::Clear() {
  pending_.runs.clear();
  pending_.clear = true;
  pendingUnits_ = 0;
}

void BatchingRunSink::WriteRun(std::u16string_view text, const RunFormat& format) {
  // Empty runs are skipped, so they never start a batch or split a merge.
  if (text.empty()) return;
  // A full batch goes when more text follows, so the end of the entry always
  // travels with some text.
  if (pendingUnits_ >= flushUnits_) Flush();
  if (!pending_.runs.empty() && pending_.runs.back().format == format) {
    pending_.runs.back().text.append(text);
  } else {
    pending_.runs.push_back({std::u16string(text), format});
  }
  pendingUnits_ += text.size();
}

void BatchingRunSink::ShowBeginning() {
  pending_.showBeginning = true;
  Flush();
}

void BatchingRunSink::Flush() {
  if (pending_.empty()) return;
  // The moved-from batch is reset and tagged again, so the next batch starts empty under this
  // sink's generation.
  RunBatch batch = std::move(pending_);
  pending_ = RunBatch{};
  pending_.generation = generation_;
  pendingUnits_ = 0;
  deliver_(std::move(batch));
}

}  // namespace lexorin
