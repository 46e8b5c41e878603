#pragma once
#include <string>
#include <string_view>

#include "userdict/edit_commands.h"

namespace lexorin {

// The texts the window and the command line show for an editing command's
// refusal, in Vietnamese and English. Done, NothingToDo and LastEntryKept
// show nothing (Done shows the message table's "Word saved" or "Word
// deleted").
struct EditStatusText {
  EditStatus status;
  std::string_view vietnamese;
  std::string_view english;
};

// The row of `status`, or nothing for the statuses that show no text.
const EditStatusText* FindEditStatusText(EditStatus status);

// The text to show, with the outcome's detail (the file and the reason)
// after a file error; empty when the status shows nothing.
std::string EditOutcomeText(const EditOutcome& outcome, bool english);

}  // namespace lexorin
