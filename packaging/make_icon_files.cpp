// Build step: writes the program's icon for the desktop's icon theme from
// the same design the window paints: a scalable SVG and PNG files.
//   make_icon_files OUTDIR NAME SIDE...
// makes OUTDIR/scalable/apps/NAME.svg and OUTDIR/<SIDE>x<SIDE>/apps/NAME.png.
#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/shell/program_icon.h"
#include "app/shell/program_icon_design.h"

namespace {

using namespace lexorin;

// Formats a colour as #rrggbb: eight chars hold the seven characters and the terminator. For
// example, red 255, green 0 and blue 16 give #ff0010.
std::string Hex(icon::Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

// Builds the SVG from the shared design: a rounded tile as the background, then one polygon per
// page, filled and outlined. The canvas is kGrid square and its viewBox matches that size, so
// design units map one for one.
std::string IconSvg() {
  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << icon::kGrid << "\" height=\"" << icon::kGrid
      << "\" viewBox=\"0 0 " << icon::kGrid << " " << icon::kGrid << "\">\n";
  const icon::Tile& tile = icon::kTile;
  svg << "  <rect x=\"" << tile.x << "\" y=\"" << tile.y << "\" width=\"" << tile.side << "\" height=\"" << tile.side
      << "\" rx=\"" << tile.radius << "\" fill=\"" << Hex(tile.fill) << "\"/>\n";
  for (const icon::Page& page : icon::kPages) {
    svg << "  <polygon points=\"";
    // Points are space-separated x,y pairs, with no space before the first.
    for (size_t i = 0; i < page.size(); ++i) svg << (i ? " " : "") << page[i].x << "," << page[i].y;
    svg << "\" fill=\"" << Hex(icon::kPageFill) << "\" stroke=\"" << Hex(icon::kPageOutline)
        << "\" stroke-width=\"" << icon::kOutlineWidth << "\" stroke-linejoin=\"bevel\"/>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}

// Creates the folders first, so a fresh OUTDIR works. The stream is closed before it is tested, so
// a failure while flushing also counts.
bool WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  // At least one SIDE is needed. Exit code 2 marks wrong usage and 1 marks a failed write.
  if (argc < 4) {
    std::cerr << "usage: make_icon_files OUTDIR NAME SIDE...\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = argv[2];
  if (!WriteText(out / "scalable" / "apps" / (name + ".svg"), IconSvg())) {
    std::cerr << "make_icon_files: cannot write the SVG icon\n";
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    // std::stoi takes the leading digits, so a SIDE of 48px gives 48 and the folder 48x48.
    const int side = std::stoi(argv[i]);
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    const std::filesystem::path png = out / size / "apps" / (name + ".png");
    std::filesystem::create_directories(png.parent_path());
    // Renders the PNG at this side from the design the window paints. The first failure ends the
    // run, and no later sizes are written.
    if (!ProgramIconImage(side).save(QString::fromStdString(png.string()), "PNG")) {
      std::cerr << "make_icon_files: cannot write " << png << "\n";
      return 1;
    }
  }
  return 0;
}
