#pragma once
#include <QMessageBox>
#include <QPointer>
#include <map>
#include <string>
#include <utility>

#include "dictionary/ui/window_services.h"

namespace lexorin {

// Shows each message in a modal box with an OK button, no icon and no owner.
// A box shown without waiting is not shown again while one with the same
// caption and text is still open: a damaged file that fails at every
// keystroke gives one box, not a pile of them.
class MessageBoxService final : public MessageService {
 public:
  void Show(std::string_view caption, std::string_view text) override;
  void ShowWithoutWaiting(std::string_view caption, std::string_view text) override;
  // The boxes shown without waiting that are still open.
  size_t OpenBoxes() const;

 private:
  // Null once the box is closed and gone.
  std::map<std::pair<std::string, std::string>, QPointer<QMessageBox>> open_;
};

}  // namespace lexorin
