#include "capture/x11/pointer/atspi_word_at_pointer.h"

#include <atspi/atspi.h>

#include <cstdlib>
#include <memory>
#include <variant>
#include <vector>

#include "capture/x11/pointer/word_bounds.h"

namespace lexorin::capture::pointer {
namespace {

// AT-SPI's objects are GObjects handed over with a reference each.
struct Unref {
  void operator()(void* object) const {
    if (object != nullptr) g_object_unref(object);
  }
};
using Accessible = std::unique_ptr<AtspiAccessible, Unref>;
template <class T>
using Ref = std::unique_ptr<T, Unref>;

// Errors end the look at the object that caused them; their text is of no use.
class ErrorSlot {
 public:
  ~ErrorSlot() { Clear(); }
  GError** operator&() {
    Clear();
    return &error_;
  }
  bool Failed() const { return error_ != nullptr; }

 private:
  void Clear() {
    if (error_ != nullptr) g_error_free(error_);
    error_ = nullptr;
  }
  GError* error_ = nullptr;
};

// The accessibility library answers on a main context of its own, served by
// whichever thread asks (one thread at a time): it never touches the
// default context, which the host program's GUI thread may run.
GMainContext* AccessibilityContext() {
  static GMainContext* const context = g_main_context_new();
  return context;
}

void DrainPendingMessages() {
  while (g_main_context_iteration(AccessibilityContext(), FALSE)) {
  }
}

// Each call to another program waits at most what is left of the budget.
void ArmTimeout(const RequestBudget& budget) {
  const int ms = budget.RemainingMs();
  atspi_set_timeout(ms, ms);
}

bool Contains(const AtspiRect* rect, ScreenPoint at) {
  return rect != nullptr && rect->width > 0 && rect->height > 0 && at.x >= rect->x && at.x < rect->x + rect->width &&
         at.y >= rect->y && at.y < rect->y + rect->height;
}

bool IsShowing(AtspiAccessible* object, AtspiStateType extra = ATSPI_STATE_SHOWING) {
  Ref<AtspiStateSet> states(atspi_accessible_get_state_set(object));
  return states && atspi_state_set_contains(states.get(), ATSPI_STATE_SHOWING) &&
         atspi_state_set_contains(states.get(), extra);
}

bool HoldsPoint(AtspiAccessible* object, ScreenPoint at) {
  Ref<AtspiComponent> component(atspi_accessible_get_component_iface(object));
  if (!component) return false;
  ErrorSlot error;
  const bool inside = atspi_component_contains(component.get(), at.x, at.y, ATSPI_COORD_TYPE_SCREEN, &error);
  return inside && !error.Failed();
}

// Which top-level windows may be read: those of one program, or those
// within a frame, or any.
struct ByProcess {
  int process;
};
using WindowFilter = std::variant<ByProcess, std::optional<ScreenRect>>;

bool Within(AtspiAccessible* window, const ScreenRect& frame) {
  Ref<AtspiComponent> component(atspi_accessible_get_component_iface(window));
  if (!component) return false;
  ErrorSlot error;
  std::unique_ptr<AtspiRect, decltype(&g_free)> extents(
      atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, &error), &g_free);
  constexpr int kSlack = 2;
  return extents && !error.Failed() && extents->x >= frame.x - kSlack && extents->y >= frame.y - kSlack &&
         extents->x + extents->width <= frame.x + frame.width + kSlack &&
         extents->y + extents->height <= frame.y + frame.height + kSlack;
}

// The top-level window at the point that the filter lets through: the
// active one, else the first showing one that holds the point.
Accessible WindowAt(ScreenPoint at, const RequestBudget& budget, const WindowFilter& filter) {
  const auto* byProcess = std::get_if<ByProcess>(&filter);
  const auto* frame = std::get_if<std::optional<ScreenRect>>(&filter);
  Accessible desktop(atspi_get_desktop(0));
  if (!desktop) return nullptr;
  ErrorSlot error;
  const int programs = atspi_accessible_get_child_count(desktop.get(), &error);
  Accessible fallback;
  for (int i = 0; i < programs && !budget.Over(); ++i) {
    ArmTimeout(budget);
    Accessible program(atspi_accessible_get_child_at_index(desktop.get(), i, &error));
    if (!program) continue;
    if (byProcess && static_cast<int>(atspi_accessible_get_process_id(program.get(), &error)) != byProcess->process) {
      continue;
    }
    const int windows = atspi_accessible_get_child_count(program.get(), &error);
    for (int w = 0; w < windows && !budget.Over(); ++w) {
      Accessible window(atspi_accessible_get_child_at_index(program.get(), w, &error));
      if (!window || !IsShowing(window.get()) || !HoldsPoint(window.get(), at)) continue;
      if (frame && *frame && !Within(window.get(), **frame)) continue;
      if (IsShowing(window.get(), ATSPI_STATE_ACTIVE)) return window;
      if (!fallback) fallback = std::move(window);
    }
  }
  return fallback;
}

// The chain of objects from the window down to the deepest one at the point.
std::vector<Accessible> ChainAt(Accessible window, ScreenPoint at, const RequestBudget& budget) {
  std::vector<Accessible> chain;
  chain.push_back(std::move(window));
  constexpr int kMaxDepth = 64;
  while (chain.size() < kMaxDepth && !budget.Over()) {
    ArmTimeout(budget);
    Ref<AtspiComponent> component(atspi_accessible_get_component_iface(chain.back().get()));
    if (!component) break;
    ErrorSlot error;
    Accessible child(atspi_component_get_accessible_at_point(component.get(), at.x, at.y, ATSPI_COORD_TYPE_SCREEN,
                                                             &error));
    if (!child || child.get() == chain.back().get()) break;
    chain.push_back(std::move(child));
  }
  return chain;
}

// How far around the point the text is read: a word is never longer.
constexpr int kWordReach = 100;

AccessibleLook WordInText(AtspiText* text, ScreenPoint at, const RequestBudget& budget) {
  ArmTimeout(budget);
  ErrorSlot error;
  const int offset = atspi_text_get_offset_at_point(text, at.x, at.y, ATSPI_COORD_TYPE_SCREEN, &error);
  if (error.Failed() || offset < 0) return {};
  const int count = atspi_text_get_character_count(text, &error);
  if (error.Failed() || offset >= count) return {};
  // Toolkits answer the nearest character even beyond a line's end; only a
  // character whose box holds the point counts.
  std::unique_ptr<AtspiRect, decltype(&g_free)> box(
      atspi_text_get_character_extents(text, offset, ATSPI_COORD_TYPE_SCREEN, &error), &g_free);
  if (error.Failed() || !Contains(box.get(), at)) return {};
  const int first = std::max(0, offset - kWordReach);
  const int last = std::min(count, offset + kWordReach + 1);
  std::unique_ptr<gchar, decltype(&g_free)> piece(atspi_text_get_text(text, first, last, &error), &g_free);
  if (error.Failed() || !piece) return {};
  const std::u32string characters = Utf8ToCodePoints(piece.get());
  const auto span = WordAround(characters, static_cast<std::size_t>(offset - first));
  if (!span) return {AccessibleLook::Outcome::kNoWord, {}};
  return {AccessibleLook::Outcome::kWord,
          ComposedUtf16(std::u32string_view(characters).substr(span->begin, span->end - span->begin))};
}

}  // namespace

AtspiWordAtPointer::AtspiWordAtPointer(TopWindowAt topWindowAt) : topWindowAt_(std::move(topWindowAt)) {}

AccessibleLook AtspiWordAtPointer::Look(ScreenPoint at, const RequestBudget& budget) {
  if (budget.Over()) return {};
  if (!connected_) {
    atspi_init();
    // Without an accessibility bus (no session bus, say) there is nothing to
    // ask; the next look tries again.
    if (atspi_get_a11y_bus() == nullptr) return {};
    atspi_set_main_context(AccessibilityContext());
    connected_ = true;
  }
  DrainPendingMessages();
  std::optional<TopWindow> top;
  if (topWindowAt_) {
    top = topWindowAt_(at);
    if (!top) return {};  // the bare desktop
  }
  Accessible window;
  if (top && top->process) window = WindowAt(at, budget, ByProcess{*top->process});
  if (!window) window = WindowAt(at, budget, top ? std::optional<ScreenRect>(top->frame) : std::nullopt);
  if (!window || budget.Over()) return {};
  std::vector<Accessible> chain = ChainAt(std::move(window), at, budget);
  // The deepest object with text: a text leaf may carry none of its own.
  for (auto object = chain.rbegin(); object != chain.rend() && !budget.Over(); ++object) {
    Ref<AtspiText> text(atspi_accessible_get_text_iface(object->get()));
    if (!text) continue;
    AccessibleLook look = WordInText(text.get(), at, budget);
    if (look.outcome != AccessibleLook::Outcome::kNoText) return look;
  }
  return {};
}

std::optional<PointerWord> AtspiWordAtPointer::Find(const PointerWordRequest& request, std::stop_token stop) {
  AccessibleLook look = Look(request.at, RequestBudget(request.deadline, std::move(stop)));
  if (look.outcome != AccessibleLook::Outcome::kWord) return std::nullopt;
  return PointerWord{std::move(look.word), "atspi"};
}

}  // namespace lexorin::capture::pointer
