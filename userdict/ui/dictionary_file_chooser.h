#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace lexorin {

// What the "Configure selectable dictionary" dialog is asked for.
struct DictionaryFileRequest {
  QWidget* parent = nullptr;
  std::filesystem::path folder;  // where the dialog opens
  std::string_view presetName;   // the file name it proposes
  std::string_view filter;       // the names it lists
};

// Asks the user for a dictionary's entry file. Returns its path (UTF-8), or
// nothing when the user cancels.
class DictionaryFileChooser {
 public:
  virtual ~DictionaryFileChooser() = default;
  virtual std::optional<std::string> ChooseDictionaryFile(const DictionaryFileRequest& request) = 0;
};

// The open-file dialog: an existing file only, resizable.
class FileDialogChooser final : public DictionaryFileChooser {
 public:
  std::optional<std::string> ChooseDictionaryFile(const DictionaryFileRequest& request) override;
};

}  // namespace lexorin
