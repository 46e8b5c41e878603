#pragma once
#include "dictionary/ui/selectable_paths.h"
#include "app/settings/session_state.h"
#include "app/settings/settings_transfer.h"

namespace lexorin {

class LanguageSwitch;
class MainForm;

// The stored values as the running window holds them: check marks, window
// and splitter positions, the fonts of the input boxes and word lists, the
// word lists' sizes, the selectable dictionary's paths and the session's
// counters.
class FormSettings final : public LiveSettings {
 public:
  FormSettings(MainForm& form, SessionState& session, SelectablePaths& selectablePaths, LanguageSwitch& language);

  std::optional<StoredData> Get(const StoredValue& value) override;
  void Set(const StoredValue& value, const StoredData& data) override;

 private:
  std::string& SelectablePath(size_t index);

  MainForm& form_;
  SessionState& session_;
  SelectablePaths& selectablePaths_;
  LanguageSwitch& language_;
};

}  // namespace lexorin
