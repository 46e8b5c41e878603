#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_writer.h"
#include "importers/pane_markup.h"
#include "importers/source_files.h"

namespace lexorin {

// How the articles of a dict-server database are written into entries:
// as they are, or rewritten from a known layout into the English-English
// mark-up.
enum class ArticleStyle { AsIs, WordNet, Foldoc };

struct ArticleStyleInfo {
  std::string_view name;
  ArticleStyle style;
};
std::span<const ArticleStyleInfo> ArticleStyles();
std::optional<ArticleStyle> ArticleStyleByName(std::string_view name);

// The entries read from a source, in the source's order, and how many
// bodies were cut to the size an entry may have.
struct ImportedEntries {
  std::vector<DictionaryEntry> entries;
  size_t shortened = 0;
};

// Where a reader hands each entry as soon as it has read it. Entries need
// not come in the source's order (a reader may go by the order of the
// article file); `order` is the entry's place in the source. Bodies come
// already cut to the size an entry may have.
class EntrySink {
 public:
  // An entry's body, to be given to further headwords.
  using BodyHandle = uint64_t;
  virtual ~EntrySink() = default;
  // How many entries are about to come (at least), when the reader knows.
  virtual void Expect(size_t /*entries*/) {}
  virtual BodyHandle Add(uint64_t order, std::u16string headword, std::string body) = 0;
  virtual void AddSharing(uint64_t order, std::u16string headword, BodyHandle body) = 0;
};

// Readers of each source format. `source` names the file the format is
// known by (the .txt, the .ifo, the .index); the other files of the
// dictionary lie beside it with the same stem, in `files`. Each throws
// ImportError for a damaged source and DataFileError for a missing or
// unreadable one (also a FIFO, device or symbolic-link loop in place of a
// file), possibly after it has handed `sink` some entries. Compressed files
// are inflated no further than the description and the index ask for. Text
// of other formats is written for `markup`'s variant: shown as written, with
// only the mark-up the style means; our own sources are in the mark-up
// already and are taken as they are. Each returns how many bodies were cut
// to the size an entry may have.
size_t StreamTextSource(const std::filesystem::path& source, const SourceFiles& files, EntrySink& sink);
size_t StreamStarDict(const std::filesystem::path& ifo, const PaneMarkup& markup, const SourceFiles& files,
                      EntrySink& sink);
size_t StreamDictd(const std::filesystem::path& index, ArticleStyle style, const PaneMarkup& markup,
                   const SourceFiles& files, EntrySink& sink);

// The same readers, gathering every entry in the source's order.
ImportedEntries ReadTextSource(const std::filesystem::path& source, const SourceFiles& files = DiskFiles());
ImportedEntries ReadStarDict(const std::filesystem::path& ifo, const PaneMarkup& markup,
                             const SourceFiles& files = DiskFiles());
ImportedEntries ReadDictd(const std::filesystem::path& index, ArticleStyle style, const PaneMarkup& markup,
                          const SourceFiles& files = DiskFiles());

struct ImportFormatInfo {
  std::string_view name;
  std::string_view sourceFile;  // what SOURCE names
  bool takesStyle;              // whether an article style applies
  size_t (*stream)(const std::filesystem::path& source, ArticleStyle style, const PaneMarkup& markup,
                   const SourceFiles& files, EntrySink& sink);
  ImportedEntries read(const std::filesystem::path& source, ArticleStyle style, const PaneMarkup& markup,
                       const SourceFiles& files) const;
};
std::span<const ImportFormatInfo> ImportFormats();
const ImportFormatInfo* ImportFormatByName(std::string_view name);

struct ImportSummary {
  size_t headwords = 0;
  size_t shortened = 0;  // bodies cut to the size an entry may have
};

// Reads a source of the named format for the pane that will show it and
// writes the dictionary at `outBase` (.index1 ... .dict), making its folder
// when missing. Headwords are put in Unicode composed form (NFC) and then
// sorted into the headword order, equal headwords in the order they came, so
// the file's order is the order the search compares in. Bodies are written
// as they are read; only the headwords and where their bodies lie are held,
// and past a limit the headwords too are sorted into temporary runs.
// Nothing is left behind when reading fails: no temporary file, no folder
// made for the dictionary, and a dictionary already at `outBase` stays as it
// was.
ImportSummary ImportDictionary(const ImportFormatInfo& format, const std::filesystem::path& source,
                               const std::filesystem::path& outBase, ArticleStyle style,
                               PaneId pane = PaneId::Selectable1);

// `text` in Unicode composed form (NFC).
std::u16string ComposedText(std::u16string_view text);

}  // namespace lexorin
