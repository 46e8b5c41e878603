/*
 * Reads and writes each stored value against the running window, choosing by the value's target:
 * check marks and controls are found by the object name in subject, while session counters,
 * speakers and selectable paths are picked by index. Get gives nothing when a named control is
 * absent, and Set then skips it. Set applies text data only to selectable paths and font names,
 * and number data to every other writable target.
 */
#include "app/settings/form_settings.h"

#include <QAction>
#include <QApplication>
#include <QSplitter>
#include <algorithm>
#include <limits>

#include "app/settings/colour_value.h"
#include "dictionary/ui/headword_list_model.h"
#include "app/language/language_switch.h"
#include "app/form/main_form.h"
#include "app/form/splitter_edge.h"
#include "dictionary/ui/qt_text.h"

namespace lexorin {
namespace {

// Word counts above the int32 maximum are stored as that maximum.
int32_t Clamped(size_t count) {
  return static_cast<int32_t>(std::min<size_t>(count, std::numeric_limits<int32_t>::max()));
}

// A colour equal to the application palette's text colour for this widget counts as never picked
// and is stored as the system window-text colour, which Set later leaves alone.
int32_t FontColourOf(const QWidget& control) {
  const QColor colour = control.palette().color(QPalette::Text);
  if (colour == QApplication::palette(&control).color(QPalette::Text)) return kSystemWindowTextColour;
  return ColourValueOf({static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
                        static_cast<uint8_t>(colour.blue())});
}

}  // namespace

FormSettings::FormSettings(MainForm& form, SessionState& session, SelectablePaths& selectablePaths,
                           LanguageSwitch& language)
    : form_(form), session_(session), selectablePaths_(selectablePaths), language_(language) {}

// Index 0 to 3 picks headwords, offsets, lengths or entries, matching the schema's UserList,
// UserSeg, UserOff and UserDict; the index must stay below 4.
std::string& FormSettings::SelectablePath(size_t index) {
  std::string SelectablePaths::*const kFields[] = {&SelectablePaths::headwords, &SelectablePaths::offsets,
                                                   &SelectablePaths::lengths, &SelectablePaths::entries};
  return selectablePaths_.*kFields[index];
}

std::optional<StoredData> FormSettings::Get(const StoredValue& value) {
  switch (value.target) {
    case LiveTarget::CheckMark:
    // Both read the item's check mark as 1 or 0.
    case LiveTarget::InterfaceLanguage: return Checked(form_, {value.subject}) ? 1 : 0;
    case LiveTarget::MiniModeCounter: return session_.miniModeCounter;
    case LiveTarget::WindowTop: return form_.y();
    case LiveTarget::WindowLeft: return form_.x();
    case LiveTarget::WindowWidth: return form_.width();
    case LiveTarget::WindowHeight: return form_.height();
    case LiveTarget::LowerPaneEdge:
    case LiveTarget::RightColumnEdge: {
      const auto* splitter = form_.findChild<QSplitter*>(Q(value.subject));
      if (!splitter) return std::nullopt;
      return SplitterEdge(*splitter);
    }
    case LiveTarget::FontName:
    case LiveTarget::FontSize:
    case LiveTarget::FontColour: {
      const auto* control = form_.findChild<QWidget*>(Q(value.subject));
      if (!control) return std::nullopt;
      if (value.target == LiveTarget::FontName) return control->font().family().toStdString();
      if (value.target == LiveTarget::FontSize) return control->font().pointSize();
      return FontColourOf(*control);
    }
    // The index holds the pane's PaneId, and the count is the size of that pane's headword model.
    case LiveTarget::WordCount: return Clamped(form_.Controls(static_cast<PaneId>(value.index)).model->size());
    case LiveTarget::SelectablePath: return SelectablePath(value.index);
    // The index is the group's position, below kGroupCount.
    case LiveTarget::Speaker: return session_.speakers[value.index];
    case LiveTarget::ActiveGroup: return std::string(SavedNameOfActiveGroup(MarksOf(form_)));
  }
  return std::nullopt;
}

void FormSettings::Set(const StoredValue& value, const StoredData& data) {
  // Text reaches only selectable paths and font names; an empty font name leaves the family as it
  // is.
  if (const auto* text = std::get_if<std::string>(&data)) {
    if (value.target == LiveTarget::SelectablePath) {
      SelectablePath(value.index) = *text;
    } else if (value.target == LiveTarget::FontName && !text->empty()) {
      if (auto* control = form_.findChild<QWidget*>(Q(value.subject))) {
        QFont font = control->font();
        font.setFamily(QString::fromStdString(*text));
        control->setFont(font);
      }
    }
    return;
  }
  // Every other target takes a number; std::get throws if the data holds anything else.
  const int32_t number = std::get<int32_t>(data);
  switch (value.target) {
    case LiveTarget::CheckMark: form_.Item({value.subject}).setChecked(number != 0); break;
    case LiveTarget::InterfaceLanguage:
      // The item's own click turns the mark back and applies the language.
      form_.Item({value.subject}).setChecked(number == 0);
      language_.GiaodintingAnh1Click();
      break;
    case LiveTarget::MiniModeCounter: session_.miniModeCounter = number; break;
    case LiveTarget::WindowTop: form_.move(form_.x(), number); break;
    case LiveTarget::WindowLeft: form_.move(number, form_.y()); break;
    case LiveTarget::WindowWidth: form_.resize(number, form_.height()); break;
    case LiveTarget::WindowHeight: form_.resize(form_.width(), number); break;
    case LiveTarget::LowerPaneEdge:
    case LiveTarget::RightColumnEdge:
      // The mini-mode counter is already set because Options precedes Positions: a lower-pane edge
      // applies at steps 0 and 1, and a right-column edge only at step 0.
      if (!EdgeAppliesAtMiniModeStep(value.target, session_.miniModeCounter)) break;
      if (auto* splitter = form_.findChild<QSplitter*>(Q(value.subject))) SetSplitterEdge(*splitter, number);
      break;
    case LiveTarget::FontSize:
      if (auto* control = form_.findChild<QWidget*>(Q(value.subject))) {
        QFont font = control->font();
        font.setPointSize(number);
        control->setFont(font);
      }
      break;
    case LiveTarget::FontColour:
      // Nothing comes back for system colours such as kSystemWindowTextColour, so the control
      // keeps its palette.
      if (const auto rgb = RgbOfColourValue(number)) {
        if (auto* control = form_.findChild<QWidget*>(Q(value.subject))) {
          QPalette palette = control->palette();
          palette.setColor(QPalette::Text, QColor(rgb->red, rgb->green, rgb->blue));
          control->setPalette(palette);
        }
      }
      break;
    case LiveTarget::Speaker: session_.speakers[value.index] = number; break;
    // These targets are only read here or take text, which is handled above.
    case LiveTarget::FontName:
    case LiveTarget::WordCount:
    case LiveTarget::SelectablePath:
    case LiveTarget::ActiveGroup: break;
  }
}

}  // namespace lexorin
