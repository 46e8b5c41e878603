#pragma once
// The time a request may still take: its deadline and its stop token.
#include <algorithm>
#include <chrono>
#include <stop_token>

namespace lexorin::capture::pointer {

class RequestBudget {
 public:
  using Clock = std::chrono::steady_clock;
  RequestBudget(Clock::time_point deadline, std::stop_token stop) : deadline_(deadline), stop_(std::move(stop)) {}

  bool Over() const { return stop_.stop_requested() || Clock::now() >= deadline_; }
  // Whole milliseconds left, at least 1 while the budget is not over (a
  // library timeout of 0 often means "no timeout").
  int RemainingMs() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 1, 1'000'000));
  }
  // The same request with an earlier deadline, for one step of it.
  RequestBudget Within(Clock::duration step) const { return {std::min(deadline_, Clock::now() + step), stop_}; }
  Clock::time_point Deadline() const { return deadline_; }
  const std::stop_token& Stop() const { return stop_; }

 private:
  Clock::time_point deadline_;
  std::stop_token stop_;
};

}  // namespace lexorin::capture::pointer
