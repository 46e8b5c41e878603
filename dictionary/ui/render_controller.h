#pragma once
#include <QObject>
#include <cstdint>

#include "common/qt/gui_hand_off.h"
#include "dictionary/worker_slots.h"
#include "dictionary/catalogue.h"
#include "dictionary/pane_render.h"
#include "dictionary/ui/form_parts.h"
#include "dictionary/ui/window_services.h"

namespace lexorin {

// Shows a pane's selected entry on the pane's worker slot. The worker reads
// the dictionary snapshot it was started with and hands its runs to the view
// in a few large queued batches tagged with the render's generation.
class RenderController : public QObject {
  Q_OBJECT
 public:
  // Units of text a worker collects before handing them to its view.
  static constexpr size_t kBatchUnits = 32 * 1024;

  RenderController(FormParts& form, MessageBoxes& messages);
  ~RenderController() override;

  void StartRender(PaneId pane);
  // Stops every worker and waits for them (at shutdown).
  void StopAll() { slots_.StopAll(); }

 private:
  void ReportOutcome(PaneId pane, uint64_t generation, PaneRenderOutcome outcome);

  FormParts& form_;
  MessageBoxes& messages_;
  // The views outlive this controller: what is still on its way when it
  // goes is dropped with the hand-off.
  GuiHandOff handOff_;
  RenderSlots slots_;
};

}  // namespace lexorin
