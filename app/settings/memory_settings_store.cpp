/*
 * Keeps settings in a map of keys to maps of names to integer-or-text values; the transparent
 * comparators let string_view lookups run without building strings. Writes always succeed and
 * replace a value of either type.
 */
#include "app/settings/memory_settings_store.h"

namespace lexorin {

const MemorySettingsStore::Value* MemorySettingsStore::Find(std::string_view key, std::string_view name) const {
  const auto values = keys_.find(key);
  if (values == keys_.end()) return nullptr;
  const auto value = values->second.find(name);
  return value == values->second.end() ? nullptr : &value->second;
}

bool MemorySettingsStore::KeyExists(std::string_view key) { return keys_.find(key) != keys_.end(); }

std::optional<int32_t> MemorySettingsStore::ReadInteger(std::string_view key, std::string_view name) {
  const Value* value = Find(key, name);
  // A value of the other type reads as nothing, for example text read as an integer.
  const auto* integer = value ? std::get_if<int32_t>(value) : nullptr;
  return integer ? std::optional(*integer) : std::nullopt;
}

std::optional<std::string> MemorySettingsStore::ReadText(std::string_view key, std::string_view name) {
  const Value* value = Find(key, name);
  const auto* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? std::optional(*text) : std::nullopt;
}

bool MemorySettingsStore::WriteInteger(std::string_view key, std::string_view name, int32_t value) {
  keys_[std::string(key)][std::string(name)] = value;
  return true;
}

bool MemorySettingsStore::WriteText(std::string_view key, std::string_view name, std::string_view value) {
  keys_[std::string(key)][std::string(name)] = std::string(value);
  return true;
}

// Pairs come out sorted by key, then by name, as the maps keep them.
std::vector<std::pair<std::string, std::string>> MemorySettingsStore::Values() {
  std::vector<std::pair<std::string, std::string>> values;
  for (const auto& [key, names] : keys_) {
    for (const auto& [name, value] : names) values.emplace_back(key, name);
  }
  return values;
}

bool MemorySettingsStore::Remove(std::string_view key, std::string_view name) {
  const auto values = keys_.find(key);
  // Removing a value that is absent still succeeds.
  if (values == keys_.end()) return true;
  if (const auto value = values->second.find(name); value != values->second.end()) values->second.erase(value);
  // A key left empty is erased, so KeyExists turns false once its last value goes.
  if (values->second.empty()) keys_.erase(values);
  return true;
}

bool MemorySettingsStore::DeleteTree() {
  keys_.clear();
  return true;
}

}  // namespace lexorin
