#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/file_lines.h"
#include "dictionary/line_scan.h"

namespace lexorin {

// Lines of text kept compactly: all of them in one buffer, and the start of
// each beside it. The headword list and the two number lists of a dictionary
// are kept this way. A list loaded from a file uses the file's own bytes
// (read as lines are asked for); a list edited in memory keeps its lines
// packed without breaks.
template <class Char>
class PackedLines {
 public:
  using View = std::basic_string_view<Char>;

  size_t size() const {
    if (file_) return file_->size();
    return starts_.empty() ? 0 : starts_.size() - 1;
  }
  bool empty() const { return size() == 0; }
  View operator[](size_t index) const {
    if (file_) {
      const auto [units, length] = file_->Line(index);
      return View(reinterpret_cast<const Char*>(units), length);
    }
    size_t end = starts_[index + 1];
    if (withBreaks_) {
      while (end > starts_[index] && IsLineBreakUnit(text_[end - 1])) --end;
    }
    return View(text_).substr(starts_[index], end - starts_[index]);
  }
  // The line at `index`, or nothing past the end.
  std::optional<View> At(size_t index) const {
    if (index >= size()) return std::nullopt;
    return (*this)[index];
  }

  void push_back(View line) { insert(size(), line); }

  void insert(size_t index, View line) {
    MakePacked();
    if (starts_.empty()) starts_.push_back(0);
    if (text_.size() + line.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("list too large");
    text_.insert(starts_[index], line);
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(index) + 1, starts_[index]);
    for (size_t i = index + 1; i < starts_.size(); ++i) starts_[i] += static_cast<uint32_t>(line.size());
  }

  void erase(size_t index) {
    MakePacked();
    const uint32_t length = starts_[index + 1] - starts_[index];
    text_.erase(starts_[index], length);
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    for (size_t i = index + 1; i < starts_.size(); ++i) starts_[i] -= length;
    if (starts_.size() == 1) starts_.clear();
  }

  size_t MemoryBytes() const {
    return text_.capacity() * sizeof(Char) + starts_.capacity() * sizeof(uint32_t) +
           (file_ ? file_->MemoryBytes() : 0);
  }

 protected:
  // Splits `text` into lines, taking over its storage (see ScanLineStarts
  // for the rules). The text stays as it is, breaks included.
  void Split(std::basic_string<Char>&& text) {
    file_.reset();
    starts_ = ScanLineStarts(text.data(), text.size());
    text_ = std::move(text);
    withBreaks_ = true;
    if (starts_.size() == 1) starts_.clear();
  }

  // Uses the lines of a file as they lie in it.
  void UseFile(std::shared_ptr<const FileLines> file) {
    text_.clear();
    starts_.clear();
    withBreaks_ = false;
    file_ = std::move(file);
  }

 private:
  // Before an edit: the lines copied into a packed buffer without breaks.
  void MakePacked() {
    if (!file_ && !withBreaks_) return;
    std::basic_string<Char> text;
    std::vector<uint32_t> starts;
    for (size_t i = 0; i < size(); ++i) {
      if (starts.empty()) starts.push_back(0);
      text += (*this)[i];
      starts.push_back(static_cast<uint32_t>(text.size()));
    }
    text_ = std::move(text);
    starts_ = std::move(starts);
    withBreaks_ = false;
    file_.reset();
  }

  std::basic_string<Char> text_;
  std::vector<uint32_t> starts_;  // size() + 1 entries when not empty
  bool withBreaks_ = false;       // text_ still holds the breaks between lines
  std::shared_ptr<const FileLines> file_;
};

}  // namespace lexorin
