// lexorin import: turns a dictionary of another format, or one of our own
// sources, into the four dictionary files.
#include <iostream>

#include "dictionary/catalogue.h"
#include "importers/importer.h"
#include "tools/cli.h"

namespace lexorin::cli {
namespace {

// Joins the name of each item with ", ". Items named a and b give "a, b". Any range whose items
// have a name convertible to std::string fits.
std::string Names(auto list) {
  std::string names;
  for (const auto& item : list) names += (names.empty() ? "" : ", ") + std::string(item.name);
  return names;
}

int RunImport(CommandContext& context) {
  const Arguments args(context.args, {}, {"--style", "--pane"});
  // Exactly FORMAT, SOURCE and OUTBASE. The message names the source file each format expects.
  if (args.Positional().size() != 3) {
    std::string sources;
    for (const ImportFormatInfo& format : ImportFormats()) {
      sources += (sources.empty() ? "" : ", ") + std::string(format.sourceFile) + " for " + std::string(format.name);
    }
    throw UsageError("give FORMAT, SOURCE and OUTBASE (SOURCE is " + sources + ")");
  }
  const std::string& formatName = args.Positional()[0];
  const ImportFormatInfo* format = ImportFormatByName(formatName);
  if (format == nullptr) throw UsageError("unknown format " + formatName + " (formats: " + Names(ImportFormats()) + ")");
  ArticleStyle style = ArticleStyle::AsIs;
  if (const auto styleName = args.Value("--style")) {
    // The format is checked before the style name. A bad style given with a format that takes no
    // style reports the format rule.
    if (!format->takesStyle) throw UsageError("--style applies to the dictd format only");
    const auto chosen = ArticleStyleByName(*styleName);
    if (!chosen) throw UsageError("unknown style " + *styleName + " (styles: " + Names(ArticleStyles()) + ")");
    style = *chosen;
  }
  // The pane that will show the dictionary decides which characters are
  // mark-up codes and must be written as look-alikes.
  PaneId pane = PaneId::Selectable1;
  if (const auto paneName = args.Value("--pane")) {
    const auto chosen = PaneByName(*paneName);
    if (!chosen) throw UsageError("unknown pane " + *paneName + " (panes: " + Names(Panes()) + ")");
    pane = *chosen;
  }
  const std::filesystem::path source = args.Positional()[1];
  const std::filesystem::path outBase = args.Positional()[2];
  // A DataFileError thrown while importing reaches RunCommand and gives exit code 3.
  const ImportSummary imported = ImportDictionary(*format, source, outBase, style, pane);
  // Cut entries are only a warning on stderr; the exit code stays success.
  if (imported.shortened > 0) {
    std::cerr << "lexorin import: " << imported.shortened << " entries were longer than an entry may be and were cut\n";
  }
  std::cout << imported.headwords << " headwords written to " << outBase.string() << "\n";
  return kSuccess;
}

const CommandRegistration kImport{
    "import", "import [--pane PANE] [--style plain|wordnet|foldoc] text|stardict|dictd SOURCE OUTBASE", &RunImport};

}  // namespace
}  // namespace lexorin::cli
