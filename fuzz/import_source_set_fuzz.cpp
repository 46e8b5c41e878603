// Any bytes as the files of a whole source, read the way `lexorin import`
// reads them: the input is split at each line "@@next file@@" into the files
// of the set this target was built for (LEXORIN_SOURCE_SET), missing files
// left out. A read either fails with the file named, or gives entries whose
// headwords and bodies fit a dictionary.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/data_file_error.h"
#include "importers/entry_limits.h"
#include "importers/importer.h"
#include "importers/source_files.h"

#define LEXORIN_STRING(x) #x
#define LEXORIN_NAME(x) LEXORIN_STRING(x)

namespace {

constexpr std::string_view kSeparator = "\n@@next file@@\n";

struct SourceSet {
  std::string_view name;    // as given to LEXORIN_SOURCE_SET
  std::string_view format;  // as named on the command line
  std::vector<std::string_view> files;  // the first is the file SOURCE names
};

const SourceSet kSets[] = {
    {"stardict_set", "stardict", {"f.ifo", "f.idx", "f.dict", "f.syn"}},
    {"idx_gz", "stardict", {"f.ifo", "f.idx.gz", "f.dict"}},
    {"dictd_set", "dictd", {"f.index", "f.dict"}},
    {"dict_dz", "dictd", {"f.index", "f.dict.dz"}},
};

const SourceSet& ThisSet() {
  for (const SourceSet& set : kSets) {
    if (set.name == LEXORIN_NAME(LEXORIN_SOURCE_SET)) return set;
  }
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const SourceSet& set = ThisSet();
  static const lexorin::ImportFormatInfo& format = *lexorin::ImportFormatByName(set.format);
  std::string_view input(reinterpret_cast<const char*>(data), size);
  lexorin::MemoryFiles files;
  for (const std::string_view name : set.files) {
    const size_t end = input.find(kSeparator);
    files.Add(name, std::string(input.substr(0, end)));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + kSeparator.size());
  }
  const auto style = lexorin::ArticleStyles()[size % lexorin::ArticleStyles().size()].style;
  try {
    lexorin::ImportedEntries imported = format.read(set.files[0], style, lexorin::MarkupOf(lexorin::PaneId::Selectable1), files);
    for (const lexorin::DictionaryEntry& entry : imported.entries) {
      if (!lexorin::HeadwordProblem(entry.headword).empty()) __builtin_trap();
      if (entry.body.size() > lexorin::kMaxEntrySize) __builtin_trap();
    }
    lexorin::SortEntries(imported.entries);
  } catch (const lexorin::DataFileError&) {
  }
  return 0;
}
