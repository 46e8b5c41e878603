// A plain X client with no accessibility at all, drawing known lines of text
// with Xft, for the recognition tests and figures.
//
//   x_text_window [--size PX] [--font FAMILY] [--columns N] LINE...
//
// Once the text is on the screen it prints, for every word, one line
// "WORD<TAB>X<TAB>Y" with the screen point in the middle of the word's middle
// letter, as Xft measured it, then "ready"; then it runs until killed.
// Words are what word_bounds.h calls words; the lines must be UTF-8.
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "capture/x11/pointer/word_bounds.h"

namespace {

using lexorin::capture::pointer::CodePointsToUtf16;
using lexorin::capture::pointer::Utf16ToUtf8;
using lexorin::capture::pointer::Utf8ToCodePoints;
using lexorin::capture::pointer::WordAround;

std::string Utf8(std::u32string_view text) { return Utf16ToUtf8(CodePointsToUtf16(text)); }

int Advance(Display* display, XftFont* font, const std::string& text) {
  XGlyphInfo extents{};
  XftTextExtentsUtf8(display, font, reinterpret_cast<const FcChar8*>(text.data()), static_cast<int>(text.size()),
                     &extents);
  return extents.xOff;
}

}  // namespace

int main(int argc, char** argv) {
  int size = 14;
  std::string family = "DejaVu Sans";
  std::vector<std::string> lines;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      size = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc) {
      family = argv[++i];
    } else {
      lines.emplace_back(argv[i]);
    }
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x_text_window: no display\n");
    return 2;
  }
  const int screen = DefaultScreen(display);
  const std::string pattern = family + ":pixelsize=" + std::to_string(size) + ":antialias=true";
  XftFont* font = XftFontOpenName(display, screen, pattern.c_str());
  if (font == nullptr) return 2;
  const int margin = 8;
  const int lineHeight = font->ascent + font->descent + size / 3;
  int width = 2 * margin;
  for (const std::string& line : lines) width = std::max(width, 2 * margin + Advance(display, font, line));
  const int height = 2 * margin + lineHeight * static_cast<int>(lines.size());
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
                                            static_cast<unsigned>(height), 0, BlackPixel(display, screen),
                                            WhitePixel(display, screen));
  XSelectInput(display, window, ExposureMask);
  XMapRaised(display, window);
  XftDraw* draw = XftDrawCreate(display, window, DefaultVisual(display, screen), DefaultColormap(display, screen));
  XftColor black;
  XftColorAllocName(display, DefaultVisual(display, screen), DefaultColormap(display, screen), "black", &black);

  bool reported = false;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != Expose || event.xexpose.count != 0) continue;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const int baseline = margin + static_cast<int>(n) * lineHeight + font->ascent;
      XftDrawStringUtf8(draw, &black, font, margin, baseline, reinterpret_cast<const FcChar8*>(lines[n].data()),
                        static_cast<int>(lines[n].size()));
    }
    XSync(display, False);
    if (reported) continue;
    reported = true;
    // Where the window ended up (a window manager may have moved it).
    int originX = 0;
    int originY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, RootWindow(display, screen), 0, 0, &originX, &originY, &child);
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const std::u32string text = Utf8ToCodePoints(lines[n]);
      // Half the height of a small letter above the baseline.
      const int y = originY + margin + static_cast<int>(n) * lineHeight + font->ascent - size * 27 / 100;
      for (std::size_t at = 0; at < text.size();) {
        const auto word = WordAround(text, at);
        if (!word) {
          ++at;
          continue;
        }
        const std::size_t middle = (word->begin + word->end - 1) / 2;
        const std::u32string_view all(text);
        const int left = Advance(display, font, Utf8(all.substr(0, middle)));
        const int right = Advance(display, font, Utf8(all.substr(0, middle + 1)));
        std::printf("%s\t%d\t%d\n", Utf8(all.substr(word->begin, word->end - word->begin)).c_str(),
                    originX + margin + (left + right) / 2, y);
        at = word->end;
      }
    }
    std::printf("ready\n");
    std::fflush(stdout);
  }
}
