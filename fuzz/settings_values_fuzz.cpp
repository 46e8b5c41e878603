// Any values in the settings tree, read at start through the settings table
// and written back at exit: the program is handed only values the table
// allows, and what it writes back holds only known, valid values.
//
// The input is a list of records: a byte choosing the key (one of the
// table's keys or an unknown one), a byte choosing the name (one of that
// key's values or an unknown one), a byte choosing integer or text, then a
// 32-bit integer or a text of up to 255 bytes.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/memory_settings_store.h"
#include "app/settings/settings_transfer.h"

namespace lexorin {
namespace {

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  int32_t Integer() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
    return static_cast<int32_t>(value);
  }
  std::string Text() {
    const size_t length = std::min<size_t>(Byte(), size_ - std::min(at_, size_));
    std::string text(reinterpret_cast<const char*>(data_ + at_), length);
    at_ += length;
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Traps on any value the table does not allow; keeps what it was given so
// that it is written back.
class CheckingLive final : public LiveSettings {
 public:
  std::optional<StoredData> Get(const StoredValue& value) override {
    const auto found = values_.find(value.name);
    if (found != values_.end()) return found->second;
    return std::nullopt;
  }
  void Set(const StoredValue& value, const StoredData& data) override {
    const bool valid = std::holds_alternative<std::string>(data)
                           ? value.kind == ValueKind::Text && IsValid(value, std::get<std::string>(data))
                           : value.kind != ValueKind::Text && IsValid(value, std::get<int32_t>(data));
    if (!valid) __builtin_trap();
    values_[value.name] = data;
  }

 private:
  std::map<std::string, StoredData> values_;
};

}  // namespace
}  // namespace lexorin

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lexorin;
  const std::span<const StoredGroup> groups = StoredGroups();
  MemorySettingsStore store;
  Reader in(data, size);
  while (!in.Empty()) {
    const uint8_t keyChoice = in.Byte();
    const uint8_t nameChoice = in.Byte();
    const bool integer = in.Byte() & 1;
    const bool known = keyChoice < groups.size();
    const StoredGroup* group = known ? &groups[keyChoice] : nullptr;
    const std::string key = known ? std::string(group->key) : "Key" + std::to_string(keyChoice);
    const std::string name = known && nameChoice < group->values.size() ? group->values[nameChoice].name
                                                                         : "Name" + std::to_string(nameChoice);
    if (integer) {
      store.WriteInteger(key, name, in.Integer());
    } else {
      store.WriteText(key, name, in.Text());
    }
  }
  CheckingLive live;
  RestoreSettings(store, live);
  StoreSettings(store, live);
  // What was written back is read back whole, and only known values remain.
  for (const auto& [key, name] : store.Values()) {
    if (!IsKnownValue(key, name)) __builtin_trap();
  }
  CheckingLive again;
  RestoreSettings(store, again);
  return 0;
}
