#include "dictionary/ui/render_controller.h"

#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/headword_list_model.h"
#include "dictionary/run_batch.h"
#include "dictionary/ui/word_list_view.h"

namespace lexorin {

RenderController::RenderController(FormParts& form, MessageBoxes& messages) : form_(form), messages_(messages) {}

RenderController::~RenderController() { slots_.StopAll(); }

void RenderController::StartRender(PaneId pane) {
  const PaneControls& controls = form_.Controls(pane);
  std::shared_ptr<const LoadedDictionary> dictionary = controls.model->dictionary();
  const std::optional<size_t> selected = controls.list->SelectedRow();
  EntryView* view = controls.view;
  std::shared_ptr<BatchMailbox> mailbox = view->mailbox();
  // A render with a selection supersedes whatever is still on its way to the
  // view; one without a selection leaves the view as it is.
  const uint64_t generation = selected ? view->BeginGeneration() : view->generation();

  const bool started = slots_.Start(static_cast<size_t>(Pane(pane).workerSlot), [this, dictionary, pane, selected, view, mailbox,
                                        generation](std::stop_token stop) {
    if (!dictionary) return;
    BatchingRunSink sink(generation, kBatchUnits, [this, view, &mailbox](RunBatch&& batch) {
      mailbox->Put(std::move(batch));
      handOff_.Post([view] { view->TakeDelivered(); });
    });
    const PaneRenderOutcome outcome = RenderPaneEntry(*dictionary, pane, selected, sink, stop);
    // A stopped render keeps the part it wrote, unless a newer one took over.
    sink.Flush();
    if (outcome == PaneRenderOutcome::ReadError || outcome == PaneRenderOutcome::ConversionError) {
      handOff_.Post([this, pane, generation, outcome] { ReportOutcome(pane, generation, outcome); });
    }
  });
  // No worker: the system is out of threads or memory, and says so as a
  // render that ran out of memory does.
  if (!started) ReportOutcome(pane, generation, PaneRenderOutcome::ConversionError);
}

void RenderController::ReportOutcome(PaneId pane, uint64_t generation, PaneRenderOutcome outcome) {
  // The failure of a render that a newer one replaced is not reported.
  if (form_.Controls(pane).view->generation() != generation) return;
  if (outcome == PaneRenderOutcome::ReadError) {
    messages_.ShowFixedMessage(kReadFileError, MessageBoxes::Waiting::No);
  } else {
    messages_.ShowTableMessage(Message::IncreaseVirtualMemory, MessageBoxes::Waiting::No);
  }
}

}  // namespace lexorin
