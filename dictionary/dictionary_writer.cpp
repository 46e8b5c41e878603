#include "dictionary/dictionary_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include "dictionary/data_file_error.h"
#include "dictionary/headword_compare.h"
#include "dictionary/radix64.h"

namespace lexorin {
namespace {

std::filesystem::path TemporaryName(const std::filesystem::path& path) {
  return path.string() + ".partial";
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw DataFileError(path, std::strerror(errno));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw DataFileError(path, "write failed");
}

std::filesystem::path BackupName(const std::filesystem::path& path) { return path.string() + ".previous"; }

// Removal on a path that is failing already: a file that cannot be removed
// is left, the error that is being reported matters more.
void RemoveQuietly(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// Renames each complete temporary file over its target. When one rename
// fails, the targets renamed before it get their old content back (kept as
// a hard link while the renames run) or are removed when they had none, and
// every temporary file is removed: the dictionary is either all new or as
// it was.
void ReplaceAll(const std::vector<const std::filesystem::path*>& targets) {
  std::vector<bool> backedUp(targets.size(), false);
  for (size_t i = 0; i < targets.size(); ++i) {
    const std::filesystem::path& target = *targets[i];
    std::error_code error;
    RemoveQuietly(BackupName(target));
    std::filesystem::create_hard_link(target, BackupName(target), error);
    backedUp[i] = !error;
  }
  const auto dropBackups = [&] {
    for (size_t i = 0; i < targets.size(); ++i) {
      if (backedUp[i]) RemoveQuietly(BackupName(*targets[i]));
    }
  };
  for (size_t i = 0; i < targets.size(); ++i) {
    std::error_code error;
    std::filesystem::rename(TemporaryName(*targets[i]), *targets[i], error);
    if (!error) continue;
    for (size_t undo = 0; undo < i; ++undo) {
      std::error_code ignored;
      if (backedUp[undo]) {
        std::filesystem::rename(BackupName(*targets[undo]), *targets[undo], ignored);
      } else {
        RemoveQuietly(*targets[undo]);
      }
    }
    for (size_t left = i; left < targets.size(); ++left) RemoveQuietly(TemporaryName(*targets[left]));
    dropBackups();
    throw DataFileError(*targets[i], error.message());
  }
  dropBackups();
}

void AppendUtf16Le(std::string& out, std::u16string_view text) {
  for (char16_t unit : text) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
  }
}

}  // namespace

void SortEntries(std::vector<DictionaryEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const DictionaryEntry& a, const DictionaryEntry& b) {
    return CompareHeadwords(a.headword, b.headword) < 0;
  });
}

void WriteDictionary(const DictionaryPaths& paths, const std::vector<DictionaryEntry>& entries) {
  std::string headwords = "\xFF\xFE";
  std::string offsets;
  std::string lengths;
  std::string bodies;
  // Headwords that share an article (synonyms, several index keys of one
  // article) point at one copy of it.
  std::unordered_map<std::string_view, uint32_t> written;
  for (const DictionaryEntry& entry : entries) {
    if (entry.headword.find_first_of(u"\r\n\u2028", 0, 3) != std::u16string::npos ||
        entry.headword.find(u'\0') != std::u16string::npos) {
      throw DataFileError(paths.headwords, "a headword contains a line break");
    }
    if (bodies.size() + entry.body.size() > 0x7FFFFFFFu) throw DataFileError(paths.entries, "entry file above 2 GiB");
    AppendUtf16Le(headwords, entry.headword);
    AppendUtf16Le(headwords, u"\r\n");
    const auto [copy, isNew] = written.try_emplace(entry.body, static_cast<uint32_t>(bodies.size()));
    offsets += EncodeRadix64(copy->second) + "\r\n";
    lengths += EncodeRadix64(static_cast<uint32_t>(entry.body.size())) + "\r\n";
    if (isNew) bodies += entry.body;
  }
  const std::pair<const std::filesystem::path*, const std::string*> files[] = {
      {&paths.headwords, &headwords}, {&paths.offsets, &offsets}, {&paths.lengths, &lengths}, {&paths.entries, &bodies}};
  std::vector<const std::filesystem::path*> targets;
  for (const auto& file : files) targets.push_back(file.first);
  try {
    for (const auto& [path, bytes] : files) WriteFile(TemporaryName(*path), *bytes);
  } catch (...) {
    for (const auto* target : targets) RemoveQuietly(TemporaryName(*target));
    throw;
  }
  ReplaceAll(targets);
}

}  // namespace lexorin
