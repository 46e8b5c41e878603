// The worker that asks for the word under the pointer: one thread, newer
// requests stop older ones, the caller never waits.
#include "capture/ui/pointer_word_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace lexorin::capture {
namespace {

using namespace std::chrono_literals;

// Answers with the request's x as the word; a request at x < 0 blocks
// until it is stopped.
class ScriptedProvider final : public WordAtPointer {
 public:
  std::optional<PointerWord> Find(const PointerWordRequest& request, std::stop_token stop) override {
    {
      const std::lock_guard lock(mutex);
      threads.insert(std::this_thread::get_id());
      ++started;
    }
    changed.notify_all();
    if (request.at.x < 0) {
      std::mutex wait;
      std::unique_lock lock(wait);
      std::condition_variable_any().wait(lock, stop, [] { return false; });
      const std::lock_guard count(mutex);
      ++stopped;
      changed.notify_all();
      return std::nullopt;
    }
    return PointerWord{std::u16string(1, static_cast<char16_t>(u'a' + request.at.x)), "test"};
  }
  void Prepare(const std::vector<std::string>& languages) override {
    const std::lock_guard lock(mutex);
    threads.insert(std::this_thread::get_id());
    prepared.push_back(languages);
    findsBeforePrepare = started;
    changed.notify_all();
  }
  std::vector<std::vector<std::string>> prepared;
  int findsBeforePrepare = 0;
  std::mutex mutex;
  std::condition_variable changed;
  std::set<std::thread::id> threads;
  int started = 0;
  int stopped = 0;
};

struct Answers {
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::pair<std::uint64_t, std::u16string>> got;
  PointerWordWorker::Deliver Sink() {
    return [this](std::uint64_t generation, std::optional<PointerWord> word) {
      const std::lock_guard lock(mutex);
      got.emplace_back(generation, word ? word->word : u"");
      arrived.notify_all();
    };
  }
  bool WaitFor(size_t count) {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, 10s, [&] { return got.size() >= count; });
  }
};

PointerWordRequest At(int x) { return {{x, 0}, {"eng"}, std::chrono::steady_clock::now() + 10s}; }

TEST(PointerWordWorker, AnswersEachRequestWithItsGenerationOnOneThread) {
  ScriptedProvider provider;
  Answers answers;
  PointerWordWorker worker(provider, answers.Sink());
  EXPECT_EQ(worker.Ask(At(1)), 1u);
  ASSERT_TRUE(answers.WaitFor(1));
  EXPECT_EQ(worker.Ask(At(2)), 2u);
  ASSERT_TRUE(answers.WaitFor(2));
  EXPECT_EQ(answers.got[0], (std::pair<std::uint64_t, std::u16string>{1, u"b"}));
  EXPECT_EQ(answers.got[1], (std::pair<std::uint64_t, std::u16string>{2, u"c"}));
  EXPECT_EQ(provider.threads.size(), 1u);
  EXPECT_EQ(provider.threads.count(std::this_thread::get_id()), 0u);
}

TEST(PointerWordWorker, ANewRequestStopsTheOneInProgressWithoutWaiting) {
  ScriptedProvider provider;
  Answers answers;
  PointerWordWorker worker(provider, answers.Sink());
  worker.Ask(At(-1));  // blocks until stopped
  {
    std::unique_lock lock(provider.mutex);
    ASSERT_TRUE(provider.changed.wait_for(lock, 10s, [&] { return provider.started == 1; }));
  }
  // Ask returns at once although the provider is busy.
  const auto before = std::chrono::steady_clock::now();
  const std::uint64_t latest = worker.Ask(At(3));
  EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
  ASSERT_TRUE(answers.WaitFor(1));
  EXPECT_EQ(provider.stopped, 1);
  // The stopped request delivers nothing; the newer one is answered.
  const std::lock_guard lock(answers.mutex);
  ASSERT_EQ(answers.got.size(), 1u);
  EXPECT_EQ(answers.got[0], (std::pair<std::uint64_t, std::u16string>{latest, u"d"}));
}

TEST(PointerWordWorker, ClosingStopsABusyProvider) {
  ScriptedProvider provider;
  Answers answers;
  {
    PointerWordWorker worker(provider, answers.Sink());
    worker.Ask(At(-1));
    std::unique_lock lock(provider.mutex);
    ASSERT_TRUE(provider.changed.wait_for(lock, 10s, [&] { return provider.started == 1; }));
  }
  EXPECT_EQ(provider.stopped, 1);
  EXPECT_TRUE(answers.got.empty());
}

TEST(PointerWordWorker, RequestsMadeFasterThanAnsweredEndWithTheLatest) {
  ScriptedProvider provider;
  Answers answers;
  PointerWordWorker worker(provider, answers.Sink());
  std::uint64_t latest = 0;
  for (int i = 0; i < 200; ++i) latest = worker.Ask(At(i % 20));
  EXPECT_EQ(latest, 200u);
  // Whatever was skipped, the last request is answered last.
  std::unique_lock lock(answers.mutex);
  ASSERT_TRUE(answers.arrived.wait_for(lock, 10s, [&] { return !answers.got.empty() && answers.got.back().first == latest; }));
  EXPECT_EQ(answers.got.back().second, std::u16string(1, static_cast<char16_t>(u'a' + 199 % 20)));
  for (size_t i = 1; i < answers.got.size(); ++i) EXPECT_LT(answers.got[i - 1].first, answers.got[i].first);
}

// Preparing runs on the worker's one thread, after a request that waits,
// and the latest languages asked for win over ones not yet begun.
TEST(PointerWordWorker, PreparesOnItsThreadWhenNoRequestWaits) {
  ScriptedProvider provider;
  Answers answers;
  PointerWordWorker worker(provider, answers.Sink());
  worker.Ask(At(-1));  // holds the worker until stopped
  {
    std::unique_lock lock(provider.mutex);
    ASSERT_TRUE(provider.changed.wait_for(lock, 10s, [&] { return provider.started == 1; }));
  }
  worker.Prepare({"eng"});
  worker.Prepare({"rus", "vie"});
  worker.Ask(At(4));  // stops the first; answered before the preparing
  ASSERT_TRUE(answers.WaitFor(1));
  std::unique_lock lock(provider.mutex);
  ASSERT_TRUE(provider.changed.wait_for(lock, 10s, [&] { return !provider.prepared.empty(); }));
  EXPECT_EQ(provider.prepared, (std::vector<std::vector<std::string>>{{"rus", "vie"}}));
  EXPECT_EQ(provider.findsBeforePrepare, 2);
  EXPECT_EQ(provider.threads.size(), 1u);
  EXPECT_EQ(provider.threads.count(std::this_thread::get_id()), 0u);
}

}  // namespace
}  // namespace lexorin::capture
