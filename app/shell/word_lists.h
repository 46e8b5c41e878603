#pragma once
#include <filesystem>
#include <optional>
#include <QString>
#include <span>

#include "dictionary/catalogue.h"
#include "dictionary/ui/form_parts.h"
#include "dictionary/ui/window_services.h"

class QComboBox;

namespace lexorin {

// Asks the user where to save a word list, or which one to load; nothing
// when the dialog is cancelled.
class WordListFileChooser {
 public:
  virtual ~WordListFileChooser() = default;
  virtual std::optional<std::filesystem::path> ChooseSaveFile(QWidget& parent) = 0;
  virtual std::optional<std::filesystem::path> ChooseOpenFile(QWidget& parent) = 0;
};

// The save dialog proposes "ListWords.txt"; both dialogs list *.txt files
// and start in the folder used last, at first the home folder.
class WordListDialogs final : public WordListFileChooser {
 public:
  std::optional<std::filesystem::path> ChooseSaveFile(QWidget& parent) override;
  std::optional<std::filesystem::path> ChooseOpenFile(QWidget& parent) override;

 private:
  std::optional<std::filesystem::path> Chosen(const QString& file);
  QString folder_;
};

// The input boxes whose lists "Clear word lists" empties for a group: the
// main box and, in the three bilingual groups, the Vietnamese one. The
// editable group has none.
struct ClearedLists {
  GroupId group;
  std::span<const PaneId> inputsOf;  // the input boxes of these panes
};
std::span<const ClearedLists, kGroupCount> ClearedListsTable();

// The lists of looked-up words kept in the input boxes: clear them, save the
// active group's list to a file and load it back. None of them looks a word
// up or changes what an input box shows.
class WordListController {
 public:
  WordListController(FormParts& form, MessageBoxes& messages, WordListFileChooser& files);

  void Xoacactdaxem1Click();  // Clear word lists
  void Luudanhsach1Click();   // Save list
  void Mdanhsach1Click();     // Load list

 private:
  // The main input box of the active group; nullptr when no group is active.
  QComboBox* ActiveMainInput() const;

  FormParts& form_;
  MessageBoxes& messages_;
  WordListFileChooser& files_;
};

}  // namespace lexorin
