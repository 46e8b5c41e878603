/*
 * Copies the clipboard's memory-block formats into owned byte vectors and writes them back later,
 * unless the clipboard has changed meanwhile. Take sets restorable_ to false and drops every copy
 * when a format is not a memory block, cannot be locked, or pushes the total past kMaxBytes, so a
 * snapshot is all or nothing. Restore allocates a fresh global block per format and hands it to
 * the clipboard.
 */
#include "selecthook/clipboard_snapshot.h"

#include <cstring>

namespace lexorin::selecthook {

namespace {

// Formats whose data is a handle of another kind than a memory block.
bool isMemoryFormat(UINT format) {
  switch (format) {
    case CF_BITMAP:
    case CF_METAFILEPICT:
    case CF_PALETTE:
    case CF_ENHMETAFILE:
    case CF_OWNERDISPLAY:
    case CF_DSPBITMAP:
    case CF_DSPMETAFILEPICT:
    case CF_DSPENHMETAFILE:
      return false;
    default:
      // The private and GDI-object ranges are excluded too, since their data is not a global
      // memory block.
      return !(format >= CF_PRIVATEFIRST && format <= CF_GDIOBJLAST);
  }
}

}  // namespace

bool OpenClipboardPatiently(HWND owner) {
  // Up to 50 tries, 10 ms apart, for about half a second in all, before giving up.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(10);
  }
  return false;
}

ClipboardSnapshot ClipboardSnapshot::Take() {
  ClipboardSnapshot snapshot;
  // A clipboard that cannot be opened leaves restorable_ false, with nothing saved.
  if (!OpenClipboardPatiently(nullptr)) return snapshot;
  snapshot.restorable_ = true;
  std::size_t total = 0;
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    HANDLE data = isMemoryFormat(format) ? GetClipboardData(format) : nullptr;
    const void* bytes = data == nullptr ? nullptr : GlobalLock(data);
    if (bytes == nullptr) {
      snapshot.restorable_ = false;
      break;
    }
    const std::size_t size = GlobalSize(data);
    total += size;
    if (total <= kMaxBytes) {
      const auto* first = static_cast<const unsigned char*>(bytes);
      snapshot.formats_.push_back({format, std::vector<unsigned char>(first, first + size)});
    }
    GlobalUnlock(data);
    if (total > kMaxBytes) {
      snapshot.restorable_ = false;
      break;
    }
  }
  CloseClipboard();
  if (!snapshot.restorable_) snapshot.formats_.clear();
  return snapshot;
}

bool ClipboardSnapshot::Restore(HWND owner, DWORD expectedSequence) const {
  if (!restorable_ || !OpenClipboardPatiently(owner)) return false;
  bool restored = false;
  if (GetClipboardSequenceNumber() == expectedSequence && EmptyClipboard()) {
    restored = true;
    for (const Format& format : formats_) {
      // GlobalAlloc is given at least one byte, so an empty format still gets a block.
      HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, format.bytes.empty() ? 1 : format.bytes.size());
      void* target = block == nullptr ? nullptr : GlobalLock(block);
      if (target == nullptr) {
        if (block != nullptr) GlobalFree(block);
        restored = false;
        continue;
      }
      if (!format.bytes.empty()) std::memcpy(target, format.bytes.data(), format.bytes.size());
      GlobalUnlock(block);
      // Once SetClipboardData succeeds, the clipboard owns the block; only on failure is the block
      // freed here.
      if (SetClipboardData(format.id, block) == nullptr) {
        GlobalFree(block);
        restored = false;
      }
    }
  }
  CloseClipboard();
  return restored;
}

}  // namespace lexorin::selecthook
