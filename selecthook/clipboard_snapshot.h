#pragma once
// What the user had on the clipboard before a selection was copied onto it,
// so that it can be put back once the dictionary has read the selection.
#include <windows.h>

#include <cstddef>
#include <vector>

namespace lexorin::selecthook {

class ClipboardSnapshot {
 public:
  // Copies every format of the clipboard. Only formats that are plain
  // memory blocks can be copied; a clipboard holding anything else (bitmaps,
  // metafiles, owner-drawn or private handles), or more than kMaxBytes,
  // cannot be restored, and is then left alone.
  static ClipboardSnapshot Take();

  bool Restorable() const { return restorable_; }

  // Puts the saved formats back, owned by `owner`, unless the clipboard has
  // changed since it held sequence number `expectedSequence`: a later copy
  // by anyone wins over the restore. True when restored.
  bool Restore(HWND owner, DWORD expectedSequence) const;

  static constexpr std::size_t kMaxBytes = 64u << 20;

 private:
  struct Format {
    UINT id;
    std::vector<unsigned char> bytes;
  };
  bool restorable_ = false;
  std::vector<Format> formats_;
};

// Opens the clipboard, trying again for a short while when another thread has it open.
bool OpenClipboardPatiently(HWND owner);

}  // namespace lexorin::selecthook
