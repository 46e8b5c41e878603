// lexorin edit: Save word and Delete word on the editable dictionary, as the
// window runs them.
#include <fstream>
#include <iostream>
#include <iterator>

#include "dictionary/catalogue.h"
#include "dictionary/data_file_error.h"
#include "dictionary/headword_compare.h"
#include "dictionary/text_encoding.h"
#include "tools/cli.h"
#include "tools/dictionary_choice.h"
#include "tools/json.h"
#include "userdict/edit_messages.h"
#include "userdict/edit_session.h"
#include "userdict/typed_selection.h"

namespace lexorin::cli {
namespace {

// An empty argument is a UsageError. Invalid UTF-8 is a DataFileError, which RunCommand reports
// with exit code 3.
std::u16string Utf8Argument(const std::string& text, std::string_view what) {
  if (text.empty()) throw UsageError(std::string(what) + " is empty");
  if (!IsValidUtf8(text)) throw DataFileError(std::string(what), "not UTF-8 text");
  return Utf8ToUtf16(text);
}

std::string ReadBodyFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataFileError(path, "cannot open the body file");
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Only bad() means a read failure; the eof and fail bits set on reaching the end are normal.
  if (in.bad()) throw DataFileError(path, "cannot read the body file");
  return bytes;
}

// A refused command: its text on stderr, exit code 3 (the files are as
// they were).
int Refuse(const EditOutcome& outcome) {
  std::cerr << "lexorin edit: " << EditOutcomeText(outcome, true) << "\n";
  return kDataError;
}


int RunSave(const CommandContext& context, const Arguments& args) {
  const auto bodyFile = args.Value("--body-file");
  // Positional 0 is the mode, so "save cat --body-file f" has two positionals and "save cat text"
  // has three.
  const size_t expected = bodyFile ? 2 : 3;
  if (args.Positional().size() != expected) throw UsageError("give HEADWORD and either BODY or --body-file FILE");
  const std::u16string headword = Utf8Argument(args.Positional()[1], "HEADWORD");
  // A body read from a file must also be non-empty, valid UTF-8.
  const std::u16string body = Utf8Argument(bodyFile ? ReadBodyFile(*bodyFile) : args.Positional()[2], "BODY");

  // The starter paths are passed along for an editable dictionary that does not exist yet.
  EditSession session(EditableDictionary(context), {}, StarterDictionary(context));
  const auto current = session.Load();
  // The window selects the first headword when the dictionary is shown,
  // then the typed word moves the selection to the nearest headword.
  const std::optional<size_t> start = current->size() > 0 ? std::optional<size_t>(0) : std::nullopt;
  // The nearest-headword selection, reached as the window would reach it, goes to SaveWord.
  const auto selected = SelectionAfterTyping(current->headwords(), headword, start);
  const EditOutcome outcome = session.SaveWord(*current, headword, body, selected);
  if (outcome.status != EditStatus::Done) return Refuse(outcome);
  if (args.Has("--json")) {
    // Index, offset and length come from the outcome of the save.
    std::cout << "{\"index\": " << *outcome.selection << ", \"offset\": " << outcome.offset
              << ", \"length\": " << outcome.length << "}\n";
  } else {
    std::cout << "Word saved: index " << *outcome.selection << ", offset " << outcome.offset << ", length "
              << outcome.length << "\n";
  }
  return kSuccess;
}

int RunDelete(const CommandContext& context, const Arguments& args) {
  if (args.Positional().size() != 2) throw UsageError("give one HEADWORD");
  const std::u16string headword = Utf8Argument(args.Positional()[1], "HEADWORD");

  EditSession session(EditableDictionary(context), {}, StarterDictionary(context));
  const auto current = session.Load();
  // Only a headword equal to the one given: a script never deletes a
  // neighbour.
  std::optional<size_t> index;
  // The loop stops at the first match, so among headwords differing only in case the lowest index
  // is deleted.
  for (size_t i = 0; i < current->size() && !index; ++i) {
    if (HeadwordsEqualIgnoringCase(current->headwords()[i], headword)) index = i;
  }
  if (!index) {
    std::cerr << "lexorin edit: no headword " << args.Positional()[1] << "\n";
    // No exact match means exit code 1, and nothing is deleted.
    return kNothingFound;
  }
  const EditOutcome outcome = session.DeleteWord(*current, index);
  // Refusing to delete the only entry is reported with exit code 1, not as a data error.
  if (outcome.status == EditStatus::LastEntryKept) {
    std::cerr << "lexorin edit: the editable dictionary keeps its last entry\n";
    return kNothingFound;
  }
  if (outcome.status != EditStatus::Done) return Refuse(outcome);
  if (args.Has("--json")) {
    // The headword is read from the dictionary loaded before the deletion, so the index still
    // points at the deleted word there.
    std::cout << "{\"index\": " << *index << ", \"headword\": " << JsonString(current->headwords()[*index]) << "}\n";
  } else {
    std::cout << "Word deleted: index " << *index << "\n";
  }
  return kSuccess;
}

int RunEdit(CommandContext& context) {
  const Arguments args(context.args, {"--json"}, {"--body-file"});
  // No positional gives an empty mode, which ends in the usage error below.
  const std::string mode = args.Positional().empty() ? "" : args.Positional()[0];
  if (mode == "save") return RunSave(context, args);
  // --body-file is refused for every mode but save, including a missing mode.
  if (args.Value("--body-file")) throw UsageError("--body-file belongs to save");
  if (mode == "delete") return RunDelete(context, args);
  throw UsageError("give save or delete");
}

const CommandRegistration kEdit{
    "edit", "edit save HEADWORD (BODY | --body-file FILE) [--json] | edit delete HEADWORD [--json]", &RunEdit};

}  // namespace
}  // namespace lexorin::cli
