#include "morphology/ui/word_form_controller.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "dictionary/group_marks.h"
#include "dictionary/ui/commands.h"
#include "dictionary/ui/form_tables.h"
#include "dictionary/ui/headword_list_model.h"
#include "dictionary/ui/qt_text.h"
#include "dictionary/ui/render_controller.h"
#include "dictionary/ui/word_list_view.h"
#include "morphology/anagram_search.h"
#include "morphology/word_form_groups.h"

namespace lexorin {
namespace {

// Find infinitive looks at the English input first, then at the Russian one.
constexpr BaseFormLanguage kFindInfinitiveOrder[] = {BaseFormLanguage::English, BaseFormLanguage::Russian};

constexpr std::string_view kFindApproachButton = "TntSpeedButton10";

constexpr ItemCommand<WordFormController> kCommands[] = {
    {item::Timnguyenth1, &WordFormController::Timnguyenth1Click},
    {item::Timgndungvit1, &WordFormController::Timgndungvit1Click},
};

const WordFormGroup& GroupOf(BaseFormLanguage language) {
  return *WordFormGroupOf(language == BaseFormLanguage::Russian ? GroupId::Russian : GroupId::English);
}

}  // namespace

WordFormController::WordFormController(FormParts& form, RenderController& render) : form_(form), render_(render) {
  BindCommands<WordFormController>(form_, *this, kCommands);
  QToolButton* findApproachButton = form_.QuickButton(kFindApproachButton);
  findApproachButton->setEnabled(true);
  connect(findApproachButton, &QToolButton::clicked, this, &WordFormController::Timgndungvit1Click);

  for (const WordFormGroup& group : WordFormGroups()) {
    for (const PaneId pane : {group.xVietnamese, group.second}) {
      connect(form_.Controls(pane).model, &QAbstractItemModel::modelReset, this,
              [this, pane] { PrepareWholeWordIndex(pane); });
    }
  }
}

WordFormController::~WordFormController() = default;

void WordFormController::PrepareWholeWordIndex(PaneId pane) {
  // Until it is built, a keystroke's base forms are looked up by scanning
  // the list; a new dictionary in the pane supersedes the build.
  std::shared_ptr<const LoadedDictionary> dictionary = form_.Controls(pane).model->dictionary();
  if (!dictionary) return;
  // Without a worker the keystrokes go on scanning.
  (void)indexBuilds_.Start(static_cast<size_t>(pane) + 1,
                           [dictionary = std::move(dictionary)](std::stop_token) { dictionary->exactIndex(); });
}

bool WordFormController::FindAndShow(BaseFormLanguage language, std::u16string_view word) {
  const WordFormGroup& group = GroupOf(language);
  const auto& xVietnamese = form_.Controls(group.xVietnamese).model->dictionary();
  const auto& second = form_.Controls(group.second).model->dictionary();
  const auto found = group.findBaseForm(word, BaseFormLists::Of(xVietnamese.get(), second.get()));
  if (!found) return false;
  ShowFound(group.xVietnamese, found->index);
  // Where the second list lacks the headword, it and its pane keep what they had.
  if (found->second) ShowFound(group.second, *found->second);
  return true;
}

void WordFormController::ShowFound(PaneId pane, size_t row) {
  form_.Controls(pane).list->SelectFromCode(row);
  render_.StartRender(pane);
}

void WordFormController::Timnguyenth1Click() {
  for (const BaseFormLanguage language : kFindInfinitiveOrder) {
    const WordFormGroup& group = GroupOf(language);
    if (!Checked(form_, WidgetsOf(group.group).menuItem)) continue;
    QLineEdit& handOver = form_.WordHandOver();
    handOver.setText(form_.Controls(group.xVietnamese).input->currentText());
    FindAndShow(language, U16(handOver.text()));
  }
}

void WordFormController::Timgndungvit1Click() {
  const auto active = ActiveGroup(MarksOf(form_));
  const WordFormGroup* group = active ? WordFormGroupOf(*active) : nullptr;
  if (!group) return;
  const PaneControls& pane = form_.Controls(group->xVietnamese);
  const QString query = pane.input->currentText();
  if (query.isEmpty()) return;

  QListWidget* results = pane.resultList;
  results->show();
  results->raise();  // over the word list
  results->clear();
  if (!pane.model->dictionary()) return;
  QStringList words;
  for (const size_t index : SearchOf(*group).Find(U16(query))) words << pane.model->HeadwordAt(index);
  results->addItems(words);
}

AnagramSearch& WordFormController::SearchOf(const WordFormGroup& group) {
  const auto& dictionary = form_.Controls(group.xVietnamese).model->dictionary();
  std::unique_ptr<AnagramSearch>& search = searches_[static_cast<size_t>(&group - WordFormGroups().data())];
  // A search holds the list it indexes: a reloaded list gets a new search.
  if (!search || &search->list() != &dictionary->headwords()) {
    // The old search may still be building its index: it is dropped on a
    // worker, which waits for that build.
    if (search) {
      (void)disposal_.Start(1, [old = std::shared_ptr<AnagramSearch>(std::move(search))](std::stop_token) mutable {
        old.reset();
      });
    }
    search = std::make_unique<AnagramSearch>(
        std::shared_ptr<const HeadwordList>(dictionary, &dictionary->headwords()));
  }
  return *search;
}

}  // namespace lexorin
