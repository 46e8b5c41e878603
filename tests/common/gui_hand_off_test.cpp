#include "common/qt/gui_hand_off.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <memory>
#include <thread>
#include <vector>

namespace lexorin::test {

class GuiHandOffTest : public QObject {
  Q_OBJECT
 private slots:
  // Functions posted from several workers all run, on the object's thread,
  // each worker's in the order it posted them; what a worker wrote before
  // posting is there to read.
  void everyPostRunsOnTheOwnThreadInOrder() {
    GuiHandOff handOff;
    constexpr int kWorkers = 4;
    constexpr int kPosts = 2000;
    std::vector<std::vector<int>> seen(kWorkers);
    int onOtherThreads = 0;
    int wrongPayloads = 0;
    {
      std::vector<std::jthread> workers;
      for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
          for (int i = 0; i < kPosts; ++i) {
            auto payload = std::make_shared<std::vector<int>>(64, i);
            handOff.Post([&, w, i, payload] {
              if (QThread::currentThread() != handOff.thread()) ++onOtherThreads;
              if (payload->size() != 64 || payload->back() != i) ++wrongPayloads;
              seen[static_cast<size_t>(w)].push_back(i);
            });
          }
        });
      }
    }
    QTRY_VERIFY_WITH_TIMEOUT(seen[kWorkers - 1].size() == kPosts && seen[0].size() == kPosts, 20000);
    QCoreApplication::processEvents();
    QCOMPARE(onOtherThreads, 0);
    QCOMPARE(wrongPayloads, 0);
    for (const std::vector<int>& worker : seen) {
      QCOMPARE(static_cast<int>(worker.size()), kPosts);
      for (int i = 0; i < kPosts; ++i) QCOMPARE(worker[static_cast<size_t>(i)], i);
    }
  }

  // What is still waiting when the hand-off goes is dropped unrun.
  void postsWaitingAtDestructionAreDropped() {
    int ran = 0;
    {
      GuiHandOff handOff;
      std::thread([&] { handOff.Post([&] { ++ran; }); }).join();
    }
    QCoreApplication::processEvents();
    QCOMPARE(ran, 0);
  }
};

}  // namespace lexorin::test

QTEST_GUILESS_MAIN(lexorin::test::GuiHandOffTest)
#include "gui_hand_off_test.moc"
