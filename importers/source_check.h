#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "importers/pane_markup.h"

namespace lexorin {

// One fault of a source: where it is (1-based line and column, the column
// counting characters; 0 for the whole line) and what is wrong.
struct SourceProblem {
  size_t line = 0;
  size_t column = 0;
  std::string message;
};

// Checks a source in our own format (see text_source.h) against the
// mark-up of the pane that will show it. Throws ImportError where the source
// does not parse at all. The faults it finds:
//  - a line mark (such as - or = in the selectable pane) anywhere but at the
//    start of a body line: it would show as a bullet or space in the text;
//  - a line mark with nothing after it;
//  - a coloured span (such as {..} or [..]) opened and not closed on its
//    line, closed without being opened, opened inside another span, or
//    holding nothing;
//  - a headword that occurs again (the same text).
std::vector<SourceProblem> CheckSource(std::string_view bytes, const std::filesystem::path& name,
                                       const PaneMarkup& markup);

}  // namespace lexorin
