#pragma once
#include <string_view>

namespace lexorin::speech {

enum class PlayResult { Played, NoSoundDevice, NoEngine };

// Speaks a text with voice `mode` through the default sound device and
// returns when it has been heard: for the command line, which has no window.
// Makes a QCoreApplication when the process has none.
PlayResult PlayAndWait(int mode, std::string_view utf8Text);

}  // namespace lexorin::speech
