/*
 * Exposes the headwords of a shared LoadedDictionary as a flat, one-column Qt list model, reading
 * each row from the dictionary on demand. SetDictionary swaps the source inside a model reset, so
 * attached views query everything again.
 */
#include "dictionary/ui/headword_list_model.h"
#include "dictionary/ui/qt_text.h"

#include <limits>

namespace lexorin {

void HeadwordListModel::SetDictionary(std::shared_ptr<const LoadedDictionary> dictionary) {
  beginResetModel();
  dictionary_ = std::move(dictionary);
  endResetModel();
}

int HeadwordListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: any valid parent has no children.
  if (parent.isValid()) return 0;
  // A list view counts rows in an int; larger lists show their first rows.
  return static_cast<int>(std::min<size_t>(size(), std::numeric_limits<int>::max()));
}

QModelIndex HeadwordListModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column != 0 || parent.isValid() || static_cast<size_t>(row) >= size()) return {};
  return createIndex(row, column);
}

QVariant HeadwordListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || static_cast<size_t>(index.row()) >= size()) return {};
  return HeadwordAt(static_cast<size_t>(index.row()));
}

// Expects a dictionary and a row below size(). data checks the row first, and size() is zero when
// there is no dictionary.
QString HeadwordListModel::HeadwordAt(size_t row) const {
  const std::u16string_view word = dictionary_->headwords()[row];
  return Q(word);
}

}  // namespace lexorin
