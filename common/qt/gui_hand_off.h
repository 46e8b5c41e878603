#pragma once
// Hands work from worker threads to the GUI thread.
//
// A posted function goes through a queue under a std::mutex, and Qt's
// event queue only carries a wake-up with no data. So everything a worker
// built before posting is visible to the GUI thread through an ordinary
// lock, one that every tool sees: Qt's own event queue uses locks that a
// thread sanitizer cannot see, and a function object that a worker
// allocated and the GUI thread then read would look like a race.
#include <QObject>
#include <functional>
#include <mutex>
#include <vector>

namespace lexorin {

class GuiHandOff final : public QObject {
  Q_OBJECT
 public:
  explicit GuiHandOff(QObject* parent = nullptr);

  // Runs `task` on the thread this object lives on, after the functions
  // posted before it. Callable from any thread. Functions still waiting when
  // the object is destroyed are dropped unrun.
  void Post(std::function<void()> task);

 private:
  Q_INVOKABLE void RunPosted();

  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace lexorin
