#pragma once
#include <string_view>

namespace lexorin::speech {

// The numbers are the answers of the sound-out module (sound_out_module.cpp).
enum class PlayResult { Played = 0, NoSoundDevice = 1, NoEngine = 2 };

// Speaks a text with voice `mode` through the default sound device and
// returns when it has been heard: for the command line, which has no window.
// Makes a QCoreApplication when the process has none.
PlayResult PlayAndWait(int mode, std::string_view utf8Text);

}  // namespace lexorin::speech
