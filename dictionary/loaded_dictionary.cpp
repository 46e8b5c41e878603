/*
 * Builds LoadedDictionary objects from the four files or from lists already in memory, and serves
 * entry reads and headword lookups over them. Load reads the three index files and passes them to
 * FromParts, which opens the entry file once only in KeepOpen mode. ReadEntryAt takes an entry's
 * offset and length lines from LinesAt and reads through the kept file or a fresh open. Find uses
 * the exact index once exactIndex has published it, else a scan.
 */
#include "dictionary/loaded_dictionary.h"

#include "dictionary/headword_compare.h"

namespace lexorin {

DictionaryPaths DictionaryPaths::ForBase(const std::filesystem::path& dir, std::string_view base) {
  return ForBasePath(dir / std::filesystem::path(std::string(base)));
}

DictionaryPaths DictionaryPaths::ForBasePath(const std::filesystem::path& basePath) {
  const std::string stem = basePath.string();
  // Plain string concatenation keeps every dot of the base, so "a.b" gives "a.b.index1";
  // replace_extension would have dropped ".b".
  return {stem + ".index1", stem + ".index2", stem + ".index3", stem + ".dict"};
}

std::shared_ptr<const LoadedDictionary> LoadedDictionary::Load(const DictionaryPaths& paths, EntryFileMode mode) {
  // Loaded in file order, so the first throw comes from the earliest unreadable of .index1,
  // .index2, .index3.
  HeadwordList headwords = LoadHeadwords(paths.headwords);
  NumberLines offsets = LoadNumberLines(paths.offsets);
  NumberLines lengths = LoadNumberLines(paths.lengths);
  return FromParts(std::move(headwords), std::move(offsets), std::move(lengths), paths, mode);
}

std::shared_ptr<const LoadedDictionary> LoadedDictionary::FromParts(HeadwordList headwords, NumberLines offsets,
                                                                    NumberLines lengths, const DictionaryPaths& paths,
                                                                    EntryFileMode mode) {
  // Plain new because the constructor is private and make_shared cannot reach it.
  std::shared_ptr<LoadedDictionary> dictionary(new LoadedDictionary());
  dictionary->headwords_ = std::move(headwords);
  dictionary->offsets_ = std::move(offsets);
  dictionary->lengths_ = std::move(lengths);
  dictionary->paths_ = paths;
  dictionary->mode_ = mode;
  // In ReopenPerRead mode entryFile_ stays default-constructed and is never read.
  if (mode == EntryFileMode::KeepOpen) dictionary->entryFile_ = OpenEntryFile(paths.entries);
  return dictionary;
}

std::optional<LoadedDictionary::Lines> LoadedDictionary::LinesAt(size_t index) const {
  const auto offset = offsets_.At(index);
  const auto length = lengths_.At(index);
  if (!offset || !length) return std::nullopt;
  return Lines{*offset, *length};
}

EntryText LoadedDictionary::ReadEntryAt(size_t index) const {
  const auto lines = LinesAt(index);
  if (!lines) return {};
  if (mode_ == EntryFileMode::ReopenPerRead) {
    // The file lives only for this call and is closed when the function returns.
    const EntryFile file = OpenEntryFile(paths_.entries);
    return ReadEntry(file, lines->offset, lines->length);
  }
  return ReadEntry(entryFile_, lines->offset, lines->length);
}

const ExactMatchIndex& LoadedDictionary::exactIndex() const {
  std::call_once(indexOnce_, [this] {
    index_ = std::make_unique<ExactMatchIndex>(headwords_);
    // Published only after index_ is set, so a Find that acquires a non-null pointer sees a
    // finished index without touching indexOnce_.
    builtIndex_.store(index_.get(), std::memory_order_release);
  });
  return *index_;
}

std::optional<size_t> LoadedDictionary::Find(std::u16string_view word) const {
  if (const ExactMatchIndex* index = builtIndex_.load(std::memory_order_acquire)) return index->Find(word);
  for (size_t i = 0; i < headwords_.size(); ++i) {
    if (HeadwordsEqualIgnoringCase(headwords_[i], word)) return i;
  }
  return std::nullopt;
}

}  // namespace lexorin
