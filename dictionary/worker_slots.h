#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

namespace lexorin {

// Background work in numbered slots, one worker per slot. Starting work in a
// slot asks the slot's worker to stop (it checks its stop token) and starts
// a new worker at once; the caller never waits for the old one. Superseded
// workers are joined once they have finished, or at shutdown.
class WorkerSlots {
 public:
  using Body = std::function<void(std::stop_token)>;

  explicit WorkerSlots(size_t slotCount) : current_(slotCount) {}
  ~WorkerSlots() { StopAll(); }
  WorkerSlots(const WorkerSlots&) = delete;
  WorkerSlots& operator=(const WorkerSlots&) = delete;

  // slot is 1 to the slot count. Returns false when no thread could be
  // created; the slot then holds no worker.
  [[nodiscard]] bool Start(size_t slot, Body body);

  // Whether the slot's worker has finished its body (true for an empty slot).
  bool Finished(size_t slot) const;

  // Asks every worker to stop and waits for all of them.
  void StopAll();

  // Workers that were replaced and have not been joined yet.
  size_t RetiredCount() const { return retired_.size(); }
  bool HasWorker(size_t slot) const { return current_.at(slot - 1).thread.joinable(); }

 private:
  struct Worker {
    std::jthread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void JoinFinishedRetired();

  std::vector<Worker> current_;
  std::vector<Worker> retired_;
};

// The three render-worker slots: each pane renders in the slot the catalogue
// gives it, so one group's panes never stop each other's renders.
class RenderSlots : public WorkerSlots {
 public:
  static constexpr int kSlotCount = 3;
  RenderSlots() : WorkerSlots(kSlotCount) {}
};

}  // namespace lexorin
