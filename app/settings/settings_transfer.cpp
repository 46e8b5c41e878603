#include "app/settings/settings_transfer.h"

namespace lexorin {
namespace {

// A value as read: missing, present but outside what it may hold, or data.
struct ReadValue {
  bool present = false;
  std::optional<StoredData> data;
};

ReadValue Read(SettingsStore& store, std::string_view key, const StoredValue& value) {
  if (value.kind == ValueKind::Text) {
    auto text = store.ReadText(key, value.name);
    if (!text) return {};
    if (!IsValid(value, *text)) return {true, std::nullopt};
    return {true, StoredData(std::move(*text))};
  }
  const auto integer = store.ReadInteger(key, value.name);
  if (!integer) return {};
  if (!IsValid(value, *integer)) return {true, std::nullopt};
  return {true, StoredData(*integer)};
}

bool IsValidData(const StoredValue& value, const StoredData& data) {
  if (const auto* text = std::get_if<std::string>(&data)) return value.kind == ValueKind::Text && IsValid(value, *text);
  return value.kind != ValueKind::Text && IsValid(value, std::get<int32_t>(data));
}

// A value the program cannot stand behind is not written; what the tree
// held for it goes, so that the next start takes the default.
bool Write(SettingsStore& store, std::string_view key, const StoredValue& value, const std::optional<StoredData>& data) {
  if (!data || !IsValidData(value, *data)) {
    store.Remove(key, value.name);
    return false;
  }
  if (const auto* text = std::get_if<std::string>(&*data)) return store.WriteText(key, value.name, *text);
  return store.WriteInteger(key, value.name, std::get<int32_t>(*data));
}

// Values no table names (left by other versions, or written by hand) go.
void RemoveUnknownValues(SettingsStore& store) {
  for (const auto& [key, name] : store.Values()) {
    if (!IsKnownValue(key, name)) store.Remove(key, name);
  }
}

}  // namespace

bool EnsureCurrentVersion(SettingsStore& store) {
  if (store.KeyExists(kVersionKey) && store.ReadText(kVersionKey, kVersionValue) == kVersionStamp) return false;
  store.DeleteTree();
  store.WriteText(kVersionKey, kVersionValue, kVersionStamp);
  return true;
}

void RestoreSettings(SettingsStore& store, LiveSettings& live) {
  for (const StoredGroup& group : StoredGroups()) {
    if (group.reading != Reading::AtCreateWhenKeyExists || !store.KeyExists(group.key)) continue;
    for (const StoredValue& value : group.values) {
      const ReadValue read = Read(store, group.key, value);
      if (read.data) {
        live.Set(value, *read.data);
      } else if (!read.present && group.guard == Guard::WholeBlock) {
        // An invalid value is skipped alone: the live side keeps its default.
        break;
      }
    }
  }
}

void StoreSettings(SettingsStore& store, LiveSettings& live) {
  for (const StoredGroup& group : StoredGroups()) {
    for (const StoredValue& value : group.values) {
      const bool written = Write(store, group.key, value, live.Get(value));
      if (!written && group.guard == Guard::WholeBlock) break;
    }
  }
  RemoveUnknownValues(store);
}

GroupId GroupToActivateAtStart(std::optional<std::string_view> savedName) {
  for (const GroupId group : {GroupId::Russian, GroupId::English, GroupId::French, GroupId::Selectable}) {
    if (savedName == Group(group).savedName) return group;
  }
  return GroupId::Editable;
}

std::string_view SavedNameOfActiveGroup(const GroupMarks& marks) {
  for (const GroupId group : {GroupId::Russian, GroupId::English, GroupId::French, GroupId::Editable}) {
    if (marks[static_cast<size_t>(group)]) return Group(group).savedName;
  }
  return Group(GroupId::Selectable).savedName;
}

}  // namespace lexorin
