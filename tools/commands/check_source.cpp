// lexorin check-source: the faults of dictionary sources in our own format,
// one a line with its place, as compilers print them.
#include <fstream>
#include <iostream>
#include <iterator>

#include "dictionary/catalogue.h"
#include "dictionary/data_file_error.h"
#include "importers/source_check.h"
#include "tools/cli.h"

namespace lexorin::cli {
namespace {

// The pane a source is shown in: the pane whose dictionary has the
// source's name, else the selectable pane (the single dictionaries and any
// other dictionary of the user's).
PaneId PaneOfSource(const std::filesystem::path& source) {
  const std::string base = source.stem().string();
  for (const PaneInfo& pane : Panes()) {
    if (!pane.base.empty() && pane.base == base) return pane.id;
  }
  return PaneId::Selectable1;
}

std::string ReadSource(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) throw DataFileError(path, "is not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataFileError(path, "cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int RunCheckSource(CommandContext& context) {
  const Arguments args(context.args, {}, {"--pane"});
  if (args.Positional().empty()) throw UsageError("give one or more source files");
  std::optional<PaneId> chosen;
  if (const auto paneName = args.Value("--pane")) {
    chosen = PaneByName(*paneName);
    if (!chosen) throw UsageError("unknown pane " + *paneName);
  }
  size_t count = 0;
  for (const std::filesystem::path source : args.Positional()) {
    const PaneId pane = chosen.value_or(PaneOfSource(source));
    for (const SourceProblem& problem : CheckSource(ReadSource(source), source, MarkupOf(pane))) {
      std::cout << source.string() << ':' << problem.line << ':';
      if (problem.column) std::cout << problem.column << ':';
      std::cout << ' ' << problem.message << " [" << Pane(pane).name << "]\n";
      ++count;
    }
  }
  if (count) std::cerr << "lexorin check-source: " << count << " problems\n";
  return count ? kNothingFound : kSuccess;
}

const CommandRegistration kCheckSource{
    "check-source", "check-source [--pane PANE] SOURCE...   the mark-up faults of sources, one a line", &RunCheckSource};

}  // namespace
}  // namespace lexorin::cli
