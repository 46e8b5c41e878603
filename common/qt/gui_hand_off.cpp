#include "common/qt/gui_hand_off.h"

namespace lexorin {

GuiHandOff::GuiHandOff(QObject* parent) : QObject(parent) {}

void GuiHandOff::Post(std::function<void()> task) {
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    wake = posted_.empty();
    posted_.push_back(std::move(task));
  }
  // One wake-up for a run of posts; the call by name allocates nothing in
  // this program's code.
  if (wake) QMetaObject::invokeMethod(this, "RunPosted", Qt::QueuedConnection);
}

void GuiHandOff::RunPosted() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard lock(mutex_);
    tasks.swap(posted_);
  }
  for (const std::function<void()>& task : tasks) task();
}

}  // namespace lexorin
