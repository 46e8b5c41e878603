#include "app/settings/ini_settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <limits>

#include "dictionary/ui/qt_text.h"

namespace lexorin {
namespace {

QString Path(std::string_view key, std::string_view name) { return Q(key) + u'/' + Q(name); }

// A save writes the whole file under a temporary name beside it (the file's
// name, a dot and six random ASCII letters) and renames that into place. A
// save killed between the two leaves the copy behind.
bool IsSaveCopySuffix(const QString& suffix) {
  if (suffix.size() != 6) return false;
  bool upper = false, lower = false;
  for (const QChar c : suffix) {
    if (c >= u'A' && c <= u'Z') {
      upper = true;
    } else if (c >= u'a' && c <= u'z') {
      lower = true;
    } else {
      return false;
    }
  }
  // Random letters almost always mix both cases; a user's own
  // "Dictionary.ini.backup" does not, and stays.
  return upper && lower;
}

// A copy this old cannot belong to a save still under way in another
// running copy of the program: a save takes milliseconds.
constexpr int kSaveCopyStaleSeconds = 60;

// Removes the copies killed saves left beside `file`.
void RemoveStaleSaveCopies(const QString& file) {
  const QFileInfo info(file);
  const QString prefix = info.fileName() + u'.';
  const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-kSaveCopyStaleSeconds);
  const QFileInfoList candidates =
      info.dir().entryInfoList({prefix + "*"}, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::CaseSensitive);
  for (const QFileInfo& candidate : candidates) {
    if (!IsSaveCopySuffix(candidate.fileName().mid(prefix.size()))) continue;
    if (candidate.lastModified().toUTC() >= staleBefore) continue;
    QFile::remove(candidate.filePath());
  }
}

}  // namespace

IniSettingsStore::IniSettingsStore(QString file) : file_(std::move(file)) {}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::UserFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tavrel/Dictionary.ini";
}

QSettings& IniSettingsStore::Open() {
  if (!settings_) {
    RemoveStaleSaveCopies(file_);
    settings_ = std::make_unique<QSettings>(file_, QSettings::IniFormat);
    // Never fall back to writing the file in place.
    settings_->setAtomicSyncRequired(true);
    readable_ = settings_->status() == QSettings::NoError;
  }
  return *settings_;
}

std::optional<QVariant> IniSettingsStore::Value(std::string_view key, std::string_view name) {
  QSettings& settings = Open();
  if (!readable_) return std::nullopt;
  QVariant value = settings.value(Path(key, name));
  if (!value.isValid()) return std::nullopt;
  return value;
}

bool IniSettingsStore::KeyExists(std::string_view key) {
  QSettings& settings = Open();
  return readable_ && settings.childGroups().contains(Q(key));
}

std::optional<int32_t> IniSettingsStore::ReadInteger(std::string_view key, std::string_view name) {
  const auto value = Value(key, name);
  if (!value) return std::nullopt;
  bool ok = false;
  qlonglong number = 0;
  switch (value->typeId()) {
    case QMetaType::QString: number = value->toString().toLongLong(&ok, 10); break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: number = value->toLongLong(&ok); break;
    default: return std::nullopt;
  }
  if (!ok || number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(number);
}

std::optional<std::string> IniSettingsStore::ReadText(std::string_view key, std::string_view name) {
  const auto value = Value(key, name);
  if (!value || value->typeId() != QMetaType::QString) return std::nullopt;
  return value->toString().toStdString();
}

bool IniSettingsStore::WriteInteger(std::string_view key, std::string_view name, int32_t value) {
  QSettings& settings = Open();
  // A file that cannot be replaced keeps nothing of what is written.
  if (!settings.isWritable()) return false;
  settings.setValue(Path(key, name), value);
  return true;
}

bool IniSettingsStore::WriteText(std::string_view key, std::string_view name, std::string_view value) {
  QSettings& settings = Open();
  if (!settings.isWritable()) return false;
  settings.setValue(Path(key, name), Q(value));
  return true;
}

std::vector<std::pair<std::string, std::string>> IniSettingsStore::Values() {
  QSettings& settings = Open();
  std::vector<std::pair<std::string, std::string>> values;
  if (!readable_) return values;
  for (const QString& path : settings.allKeys()) {
    // Values outside any key, and deeper paths, are nothing the program wrote.
    const qsizetype slash = path.indexOf(u'/');
    values.emplace_back(slash < 0 ? std::string() : path.left(slash).toStdString(),
                        slash < 0 ? path.toStdString() : path.mid(slash + 1).toStdString());
  }
  return values;
}

bool IniSettingsStore::Remove(std::string_view key, std::string_view name) {
  QSettings& settings = Open();
  if (!settings.isWritable()) return false;
  settings.remove(key.empty() ? Q(name) : Path(key, name));
  return true;
}

bool IniSettingsStore::DeleteTree() {
  settings_.reset();
  return !QFile::exists(file_) || QFile::remove(file_);
}

bool IniSettingsStore::Save() {
  if (!settings_) return true;
  settings_->sync();
  const bool saved = settings_->status() != QSettings::AccessError;
  // The next step reads the file afresh.
  settings_.reset();
  return saved;
}

}  // namespace lexorin
