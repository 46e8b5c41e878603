/*
 * Works out the dictionary files a command reads or edits from --pane, --files and the context's
 * folders. The editable and starter paths both use the UserEdit pane's base name. ChooseDictionary
 * reads the starter set in place of an editable dictionary whose headword file does not exist yet.
 * LoadChosen then picks the entry-file mode by pane.
 */
#include "tools/dictionary_choice.h"

namespace lexorin::cli {

DictionaryPaths EditableDictionary(const CommandContext& context) {
  // An empty editableDir means the data folder.
  const std::filesystem::path& folder = context.editableDir.empty() ? context.dataDir : context.editableDir;
  return DictionaryPaths::ForBase(folder, Pane(PaneId::UserEdit).base);
}

std::optional<DictionaryPaths> StarterDictionary(const CommandContext& context) {
  if (context.starterDir.empty()) return std::nullopt;
  return DictionaryPaths::ForBase(context.starterDir, Pane(PaneId::UserEdit).base);
}

DictionaryChoice ChooseDictionary(const Arguments& args, const CommandContext& context) {
  const auto paneName = args.Value("--pane");
  const auto files = args.Value("--files");
  if (paneName && files) throw UsageError("--pane and --files exclude each other");
  DictionaryChoice choice;
  if (files) {
    // A dictionary given by --files is shown like the selectable pane.
    choice.pane = PaneId::Selectable1;
    choice.paths = DictionaryPaths::ForBasePath(*files);
    return choice;
  }
  if (paneName) {
    const auto pane = PaneByName(*paneName);
    // Panes without a base name have no dictionary files and are refused.
    if (!pane || Pane(*pane).base.empty()) throw UsageError("unknown pane " + *paneName);
    choice.pane = *pane;
  }
  // Without --pane, the pane keeps DictionaryChoice's default, EngViet.
  choice.paths = DictionaryPaths::ForBase(context.dataDir, Pane(choice.pane).base);
  if (choice.pane == PaneId::UserEdit) {
    // Reading never writes: before its first use the user's editable
    // dictionary is the starter set it will be copied from.
    choice.paths = EditableDictionary(context);
    const auto starter = StarterDictionary(context);
    std::error_code error;
    // If exists fails with an error, it returns false, so the starter set is used then too.
    if (starter && !std::filesystem::exists(choice.paths.headwords, error)) choice.paths = *starter;
  }
  return choice;
}

std::shared_ptr<const LoadedDictionary> LoadChosen(const DictionaryChoice& choice) {
  // Only the editable dictionary reopens its entry file for each read; all others keep it open.
  const EntryFileMode mode = choice.pane == PaneId::UserEdit ? EntryFileMode::ReopenPerRead : EntryFileMode::KeepOpen;
  return LoadedDictionary::Load(choice.paths, mode);
}

}  // namespace lexorin::cli
