#pragma once
#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dictionary/catalogue.h"
#include "dictionary/file_locations.h"
#include "dictionary/ui/form_parts.h"
#include "dictionary/ui/form_tables.h"
#include "dictionary/ui/selectable_paths.h"
#include "dictionary/ui/window_services.h"

namespace lexorin {

class DataFileError;
class LoadedDictionary;

// The group and single-dictionary commands: which group is shown, and
// loading each group's dictionaries on its first activation.
//
// Loading stays on the GUI thread, behind the start picture: the user asked
// for the group and can do nothing with it until it is there, and a load
// reads only the three index files (0.2 s for three 1,000,000-headword
// dictionaries). Everything after it (indexes, renders) runs on workers.
class CatalogueController : public QObject {
  Q_OBJECT
 public:
  CatalogueController(FormParts& form, MessageBoxes& messages, FileLocations files);

  // The five group commands, as a click on the group's menu item runs them.
  void ActivateGroup(GroupId group);
  // The six single-dictionary commands: show the dictionary in the
  // selectable pane, reloading it every time.
  void ActivateSingleDictionary(const SingleDictionary& single);
  // Loads the selectable paths into the selectable pane; message 0 on
  // failure, keeping the dictionary it showed before.
  bool LoadSelectableDictionary();
  void TntTabControlChange(int index);

  SelectablePaths& selectablePaths() { return selectablePaths_; }
  std::filesystem::path DataFolder() const { return files_.data; }
  // Where the dialog that picks the selectable dictionary opens.
  std::filesystem::path DialogFolder() const { return files_.dialogStart; }
  // The editable dictionary's four files.
  DictionaryPaths EditablePaths() const;
  // The set a missing editable dictionary is copied from, if any.
  std::optional<DictionaryPaths> StarterPaths() const;

 private:
  void ActivateBuiltInGroup(const GroupWidgets& group);
  void ActivateSelectable(const GroupWidgets& group);
  void ActivateEditable(const GroupWidgets& group);
  using LoadedGroup = std::vector<std::shared_ptr<const LoadedDictionary>>;
  // Reads a group's dictionaries (one per pane) behind the start picture,
  // gives them to the panes with the group's first-load steps and shows the
  // group. Reading nothing or a file error is a failure: `reportFailure`
  // says so (with the error, if any) and the group stays as it was.
  bool LoadGroup(const GroupWidgets& group, const std::function<LoadedGroup()>& read,
                 const std::function<void(const DataFileError*)>& reportFailure);
  // Brings the group's panel and tab to the front and checks its item.
  void ShowGroup(const GroupWidgets& group);
  void RestoreTabAfterFailure(GroupId failed);
  void FocusShownGroup();

  FormParts& form_;
  MessageBoxes& messages_;
  FileLocations files_;
  SelectablePaths selectablePaths_;
};

}  // namespace lexorin
