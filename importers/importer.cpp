#include "importers/importer.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <unicode/unorm2.h>

#include "dictionary/data_file_error.h"
#include "dictionary/loaded_dictionary.h"
#include "dictionary/text_encoding.h"
#include "importers/article_file.h"
#include "importers/dictd.h"
#include "importers/dictzip.h"
#include "importers/entry_limits.h"
#include "importers/foldoc_style.h"
#include "importers/import_error.h"
#include "importers/stardict.h"
#include "importers/text_source.h"
#include "importers/wordnet_style.h"

namespace lexorin {
namespace {

constexpr std::array kStyles{ArticleStyleInfo{"plain", ArticleStyle::AsIs},
                             ArticleStyleInfo{"wordnet", ArticleStyle::WordNet},
                             ArticleStyleInfo{"foldoc", ArticleStyle::Foldoc}};

bool IsComposed(std::u16string_view text);

std::filesystem::path Stem(const std::filesystem::path& source) {
  return source.parent_path() / source.stem();
}

// Where an index says an article lies, and the place in the index to blame
// when it points nowhere.
struct ArticleRef {
  uint64_t offset;
  uint64_t length;
  uint64_t position;
};

// Reads the `count` articles that `refOf(i)` point at in the order they lie
// in the article file (so a compressed file inflates each chunk once) and
// hands each to `take(i, bytes)`. `unit` names what positions count.
template <typename RefOf, typename Take>
void ReadArticles(ArticleFile& articles, size_t count, RefOf refOf, std::string_view unit,
                  const std::filesystem::path& indexName, Take take) {
  std::vector<uint32_t> order(count);
  std::iota(order.begin(), order.end(), uint32_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return refOf(a).offset < refOf(b).offset; });
  for (const uint32_t index : order) {
    const ArticleRef ref = refOf(index);
    if (ref.length > kMaxArticleBytes) {
      throw ImportError(indexName, unit, ref.position,
                        "the article at offset " + std::to_string(ref.offset) + " is " + std::to_string(ref.length) +
                            " bytes long; an article is read up to " + std::to_string(kMaxArticleBytes) + " bytes");
    }
    if (!articles.Holds(ref.offset, ref.length)) {
      throw ImportError(indexName, unit, ref.position,
                        "the article at offset " + std::to_string(ref.offset) + ", " + std::to_string(ref.length) +
                            " bytes long, lies past the end of " + articles.path().filename().string() + " (" +
                            std::to_string(articles.size()) + " bytes)");
    }
    take(index, articles.Read(ref.offset, ref.length));
  }
}

std::u16string CheckedHeadword(std::string_view utf8, const std::filesystem::path& name, std::string_view unit,
                               uint64_t position) {
  std::u16string headword = Utf8ToUtf16(utf8);
  if (const std::string problem = HeadwordProblem(headword); !problem.empty()) {
    throw ImportError(name, unit, position, problem);
  }
  return headword;
}

// The StarDict index: .idx, read a part at a time, or .idx.gz when only
// that is there. A compressed index is inflated no further than the .ifo
// allows (its idxfilesize, or else what its wordcount of entries can fill)
// and refused where it goes on past that.
std::unique_ptr<SourceRanges> OpenStarDictIndex(const SourceFiles& files, const StarDictInfo& info,
                                                std::filesystem::path& indexName) {
  if (files.Has(indexName) || !files.Has(indexName.string() + ".gz")) return files.OpenRanges(indexName);
  indexName += ".gz";
  const uint64_t fillable = LargestStarDictIndex(info.wordCount, info.offsetBits);
  const bool bySize = info.indexFileSize && *info.indexFileSize <= fillable;
  const uint64_t largest = bySize ? *info.indexFileSize : fillable;
  DictzipReader packed(files.OpenRanges(indexName), indexName);
  if (packed.Holds(0, largest + 1)) {
    throw ImportError(indexName, kAtByte, largest,
                      bySize ? "the index goes on past the .ifo's idxfilesize of " + std::to_string(largest)
                             : "the index goes on past the " + std::to_string(largest) +
                                   " bytes that the .ifo's wordcount of " + std::to_string(info.wordCount) + " allows");
  }
  return RangesOf(packed.Read(0, packed.size()));
}

// Gathers the entries in the source's order.
class CollectingSink final : public EntrySink {
 public:
  BodyHandle Add(uint64_t order, std::u16string headword, std::string body) override {
    At(order) = {std::move(headword), std::move(body)};
    return order;
  }
  void Expect(size_t entries) override { entries_.reserve(entries); }
  void AddSharing(uint64_t order, std::u16string headword, BodyHandle body) override {
    std::string copy = entries_.at(body).body;
    At(order) = {std::move(headword), std::move(copy)};
  }
  std::vector<DictionaryEntry> Take() { return std::move(entries_); }

 private:
  DictionaryEntry& At(uint64_t order) {
    if (order >= entries_.size()) entries_.resize(order + 1);
    return entries_[order];
  }
  std::vector<DictionaryEntry> entries_;
};

template <typename Stream>
ImportedEntries Collect(Stream stream) {
  CollectingSink sink;
  const size_t shortened = stream(sink);
  return {sink.Take(), shortened};
}

std::string StyledArticle(ArticleStyle style, std::u16string_view headword, std::string_view article,
                          const PaneMarkup& markup) {
  switch (style) {
    case ArticleStyle::WordNet: return WordNetToMarkup(headword, article, markup);
    case ArticleStyle::Foldoc: return FoldocToMarkup(headword, article, markup);
    case ArticleStyle::AsIs: break;
  }
  std::string_view body(article);
  while (body.ends_with('\n')) body.remove_suffix(1);
  return markup.Plain(body);
}

size_t StreamTextFormat(const std::filesystem::path& source, ArticleStyle, const PaneMarkup&, const SourceFiles& files,
                        EntrySink& sink) {
  return StreamTextSource(source, files, sink);
}
size_t StreamStarDictFormat(const std::filesystem::path& source, ArticleStyle, const PaneMarkup& markup,
                            const SourceFiles& files, EntrySink& sink) {
  return StreamStarDict(source, markup, files, sink);
}

constexpr std::array kFormats{ImportFormatInfo{"text", "the .txt source", false, &StreamTextFormat},
                              ImportFormatInfo{"stardict", "the .ifo file", false, &StreamStarDictFormat},
                              ImportFormatInfo{"dictd", "the .index file", true, &StreamDictd}};

// Writes what a reader hands it into the dictionary's files, headwords in
// composed form. The dictionary's folder is made at the first entry, and
// removed again, with whatever other folders were made for it, when the
// import fails.
class WritingSink final : public EntrySink {
 public:
  explicit WritingSink(const std::filesystem::path& outBase)
      : outBase_(outBase), writer_(std::in_place, DictionaryPaths::ForBasePath(outBase)) {}
  ~WritingSink() override {
    if (finished_) return;
    writer_.reset();  // its temporaries go first
    for (const std::filesystem::path& folder : madeFolders_) {
      std::error_code ignored;
      std::filesystem::remove(folder, ignored);  // only when empty
    }
  }
  WritingSink(const WritingSink&) = delete;
  WritingSink& operator=(const WritingSink&) = delete;

  BodyHandle Add(uint64_t order, std::u16string headword, std::string body) override {
    if (!started_) Start();
    return writer_->Add(order, Composed(std::move(headword)), body).index;
  }
  void AddSharing(uint64_t order, std::u16string headword, BodyHandle body) override {
    writer_->AddSharing(order, Composed(std::move(headword)), {static_cast<uint32_t>(body)});
  }
  void Expect(size_t entries) override { writer_->Reserve(entries); }
  size_t size() const { return writer_->size(); }
  void Finish() {
    if (!started_) Start();
    writer_->Finish();
    finished_ = true;
  }

 private:
  static std::u16string Composed(std::u16string headword) {
    if (IsComposed(headword)) return headword;
    std::u16string composed = ComposedText(headword);
    return HeadwordProblem(composed).empty() ? composed : headword;
  }
  void Start() {
    started_ = true;
    if (!outBase_.has_parent_path()) return;
    // The folders that are missing, deepest first.
    for (std::filesystem::path folder = outBase_.parent_path(); !folder.empty() && folder != folder.parent_path();
         folder = folder.parent_path()) {
      std::error_code error;
      if (std::filesystem::exists(std::filesystem::symlink_status(folder, error))) break;
      madeFolders_.push_back(folder);
    }
    std::error_code error;
    std::filesystem::create_directories(outBase_.parent_path(), error);
    if (error) throw DataFileError(outBase_.parent_path(), error.message());
  }

  std::filesystem::path outBase_;
  std::optional<StreamingDictionaryWriter> writer_;
  std::vector<std::filesystem::path> madeFolders_;
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace

namespace {

// Whether `text` is in composed form already (also when the normaliser
// cannot be had, which leaves text as it is).
bool IsComposed(std::u16string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
  if (U_FAILURE(status)) return true;
  const bool composed = unorm2_isNormalized(nfc, reinterpret_cast<const UChar*>(text.data()),
                                            static_cast<int32_t>(text.size()), &status);
  return composed && U_SUCCESS(status);
}

}  // namespace

std::u16string ComposedText(std::u16string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
  if (U_FAILURE(status)) return std::u16string(text);
  const auto* source = reinterpret_cast<const UChar*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  if (unorm2_isNormalized(nfc, source, length, &status) && U_SUCCESS(status)) return std::u16string(text);
  // A few characters compose into longer text; the second pass has room.
  std::u16string composed(text.size(), u'\0');
  for (int pass = 0; pass < 2; ++pass) {
    status = U_ZERO_ERROR;
    const int32_t written = unorm2_normalize(nfc, source, length, reinterpret_cast<UChar*>(composed.data()),
                                             static_cast<int32_t>(composed.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      composed.resize(static_cast<size_t>(written));
      continue;
    }
    if (U_FAILURE(status)) break;
    composed.resize(static_cast<size_t>(written));
    return composed;
  }
  return std::u16string(text);
}

std::span<const ArticleStyleInfo> ArticleStyles() { return kStyles; }

std::optional<ArticleStyle> ArticleStyleByName(std::string_view name) {
  for (const ArticleStyleInfo& info : kStyles) {
    if (info.name == name) return info.style;
  }
  return std::nullopt;
}

std::span<const ImportFormatInfo> ImportFormats() { return kFormats; }

const ImportFormatInfo* ImportFormatByName(std::string_view name) {
  for (const ImportFormatInfo& info : kFormats) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

ImportedEntries ImportFormatInfo::read(const std::filesystem::path& source, ArticleStyle style,
                                      const PaneMarkup& markup, const SourceFiles& files) const {
  return Collect([&](EntrySink& sink) { return stream(source, style, markup, files, sink); });
}

ImportedEntries ReadTextSource(const std::filesystem::path& source, const SourceFiles& files) {
  return Collect([&](EntrySink& sink) { return StreamTextSource(source, files, sink); });
}

ImportedEntries ReadStarDict(const std::filesystem::path& ifo, const PaneMarkup& markup, const SourceFiles& files) {
  return Collect([&](EntrySink& sink) { return StreamStarDict(ifo, markup, files, sink); });
}

ImportedEntries ReadDictd(const std::filesystem::path& index, ArticleStyle style, const PaneMarkup& markup,
                          const SourceFiles& files) {
  return Collect([&](EntrySink& sink) { return StreamDictd(index, style, markup, files, sink); });
}

size_t StreamTextSource(const std::filesystem::path& source, const SourceFiles& files, EntrySink& sink) {
  uint64_t order = 0;
  ForEachTextSourceEntry(files.Read(source), source, [&](DictionaryEntry&& entry) {
    sink.Add(order++, std::move(entry.headword), std::move(entry.body));
  });
  return 0;
}

size_t StreamStarDict(const std::filesystem::path& ifo, const PaneMarkup& markup, const SourceFiles& files,
                      EntrySink& sink) {
  const std::filesystem::path stem = Stem(ifo);
  const StarDictInfo info = ParseStarDictInfo(files.Read(ifo), ifo);

  std::filesystem::path indexName = stem.string() + ".idx";
  const std::unique_ptr<SourceRanges> indexFile = OpenStarDictIndex(files, info, indexName);
  // The whole index is checked before any article is read: its entries,
  // their number, its size, then its headwords.
  uint64_t count = 0;
  {
    std::optional<ImportError> badHeadword;
    StarDictIndexReader reader(*indexFile, info.offsetBits, indexName, info.wordCount);
    for (StarDictIndexEntry entry; reader.Next(entry);) {
      if (badHeadword) continue;
      try {
        CheckedHeadword(entry.word, indexName, kAtByte, entry.position);
      } catch (const ImportError& error) {
        badHeadword = error;
      }
    }
    count = reader.count();
    if (count != info.wordCount) {
      throw ImportError(indexName, kAtByte, indexFile->size(),
                        "holds " + std::to_string(count) + " entries, the .ifo's wordcount says " +
                            std::to_string(info.wordCount));
    }
    if (info.indexFileSize && *info.indexFileSize != indexFile->size()) {
      throw ImportError(indexName, kAtByte, indexFile->size(),
                        "the file ends here, the .ifo's idxfilesize says " + std::to_string(*info.indexFileSize));
    }
    if (badHeadword) throw *badHeadword;
  }

  sink.Expect(count);
  // What synonyms need of the entries they point at.
  std::vector<EntrySink::BodyHandle> bodies(count);
  std::vector<bool> cut(count);
  size_t shortened = 0;
  ArticleFile articles = ArticleFile::Open(stem, files);
  // The index is read again a batch at a time, the articles of a batch in
  // the order they lie in the article file.
  constexpr size_t kBatch = size_t{1} << 16;
  std::vector<StarDictIndexEntry> batch;
  uint64_t first = 0;  // the number of the batch's first entry
  const auto readBatch = [&] {
    const auto refOf = [&](size_t i) { return ArticleRef{batch[i].offset, batch[i].size, batch[i].position}; };
    ReadArticles(articles, batch.size(), refOf, kAtByte, indexName, [&](size_t i, const std::string& article) {
      const auto fields = SplitStarDictArticle(article, info.sameTypeSequence, articles.path(), batch[i].offset);
      std::string body = StarDictFieldsToMarkup(fields, markup);
      const uint64_t number = first + i;
      cut[number] = FitEntryBody(body);
      shortened += cut[number] ? 1 : 0;
      bodies[number] = sink.Add(number, Utf8ToUtf16(batch[i].word), std::move(body));
    });
    first += batch.size();
    batch.clear();
  };
  StarDictIndexReader reader(*indexFile, info.offsetBits, indexName, info.wordCount);
  for (StarDictIndexEntry entry; reader.Next(entry);) {
    batch.push_back(std::move(entry));
    if (batch.size() == kBatch) readBatch();
  }
  readBatch();

  // Synonyms: extra headwords whose entry is the one they point at.
  const std::filesystem::path synonymName = stem.string() + ".syn";
  if (files.Has(synonymName)) {
    const uint64_t mainCount = count;
    uint64_t order = mainCount;
    for (const StarDictSynonym& synonym : ParseStarDictSynonyms(files.Read(synonymName), synonymName)) {
      if (synonym.entry >= mainCount) {
        throw ImportError(synonymName, kAtByte, synonym.position,
                          "points at entry " + std::to_string(synonym.entry) + " of " + std::to_string(mainCount));
      }
      sink.AddSharing(order++, CheckedHeadword(synonym.word, synonymName, kAtByte, synonym.position),
                      bodies[synonym.entry]);
      shortened += cut[synonym.entry] ? 1 : 0;
    }
  }
  return shortened;
}

namespace {

// What the index says before its headwords are read: whether its keys keep
// all characters (the key "00-database-allchars", wherever it stands), and
// how many lines that are not empty it has, at most that many entries.
struct DictdIndexOutline {
  bool keepsAllCharacters = false;
  size_t lines = 0;
};

DictdIndexOutline OutlineOf(const SourceRanges& index) {
  DictdIndexOutline outline;
  LineReader reader(index);
  for (std::string_view line; reader.Next(line);) {
    if (line.size() > 1 || (line.size() == 1 && line[0] != '\r')) ++outline.lines;
    // A key ends at the line's first tab (a line without one is refused
    // when it is parsed).
    if (line.starts_with("00-database-allchars\t") || line.starts_with("00databaseallchars\t")) {
      outline.keepsAllCharacters = true;
    }
  }
  return outline;
}

}  // namespace

size_t StreamDictd(const std::filesystem::path& indexName, ArticleStyle style, const PaneMarkup& markup,
                   const SourceFiles& files, EntrySink& sink) {
  const std::unique_ptr<SourceRanges> index = files.OpenRanges(indexName);
  const DictdIndexOutline outline = OutlineOf(*index);
  sink.Expect(outline.lines);
  ArticleFile articles = ArticleFile::Open(Stem(indexName), files);

  // The index is read a batch of headword lines at a time; the articles of
  // a batch are read in the order they lie in the article file. A batch
  // inflates each chunk of a compressed file it needs once, so an index out
  // of the file's order is read in larger batches there.
  struct HeadwordLine {
    uint64_t offset;
    uint64_t length;
    uint64_t order;  // the place among the headword lines
    uint32_t line;
    uint32_t keyStart;  // in names; the original headword follows the key
    uint32_t keyLength;
    uint32_t originalLength;
  };
  const size_t batchLines = articles.compressed() ? size_t{1} << 18 : size_t{1} << 16;
  std::vector<HeadwordLine> batch;
  batch.reserve(std::min(batchLines, outline.lines));
  std::string names;  // the keys and original headwords of the batch
  size_t shortened = 0;
  const auto readBatch = [&] {
    const auto refOf = [&](size_t i) { return ArticleRef{batch[i].offset, batch[i].length, batch[i].line}; };
    ReadArticles(articles, batch.size(), refOf, kAtLine, indexName, [&](size_t i, const std::string& bytes) {
      const HeadwordLine& line = batch[i];
      const std::string_view key = std::string_view(names).substr(line.keyStart, line.keyLength);
      const std::string_view original =
          std::string_view(names).substr(line.keyStart + line.keyLength, line.originalLength);
      // Article text as UTF-8; most already is.
      std::string converted;
      std::string_view article = bytes;
      if (!IsValidUtf8(bytes)) article = converted = DictdTextAsUtf8(bytes);
      std::u16string headword = original.empty()
                                    ? DictdDisplayHeadword(key, article, outline.keepsAllCharacters)
                                    : Utf8ToUtf16(original);
      if (const std::string problem = HeadwordProblem(headword); !problem.empty()) {
        throw ImportError(indexName, kAtLine, line.line, problem);
      }
      std::string body = StyledArticle(style, headword, article, markup);
      shortened += FitEntryBody(body) ? 1 : 0;
      sink.Add(line.order, std::move(headword), std::move(body));
    });
    batch.clear();
    names.clear();
  };

  LineReader reader(*index);
  size_t number = 0;
  uint64_t order = 0;
  DictdIndexLine parsed;
  for (std::string_view text; reader.Next(text);) {
    ++number;
    if (!ParseDictdIndexLine(text, number, indexName, parsed) || IsDictdMetadataKey(parsed.key)) continue;
    if (names.size() + parsed.key.size() + parsed.original.size() > UINT32_MAX || number > UINT32_MAX) {
      throw ImportError(indexName, kAtLine, number, "the index is too large");
    }
    batch.push_back({parsed.offset, parsed.length, order++, static_cast<uint32_t>(number),
                     static_cast<uint32_t>(names.size()), static_cast<uint32_t>(parsed.key.size()),
                     static_cast<uint32_t>(parsed.original.size())});
    names += parsed.key;
    names += parsed.original;
    if (batch.size() == batchLines) readBatch();
  }
  readBatch();
  return shortened;
}

ImportSummary ImportDictionary(const ImportFormatInfo& format, const std::filesystem::path& source,
                               const std::filesystem::path& outBase, ArticleStyle style, PaneId pane) {
  WritingSink sink(outBase);
  const size_t shortened = format.stream(source, style, MarkupOf(pane), DiskFiles(), sink);
  if (sink.size() == 0) throw DataFileError(source, "holds no entries");
  sink.Finish();
  return {sink.size(), shortened};
}

}  // namespace lexorin
