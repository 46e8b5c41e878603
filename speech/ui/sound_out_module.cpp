// The sound output of the lexorin command line, a module it loads only when
// it has something to play, so that its other commands start without Qt.
#include <cstddef>
#include <string_view>

#include "speech/ui/play_and_wait.h"

extern "C" __attribute__((visibility("default"))) int lexorin_play_and_wait(int mode, const char* text, size_t size) {
  return static_cast<int>(lexorin::speech::PlayAndWait(mode, std::string_view(text, size)));
}
