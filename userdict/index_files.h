#pragma once
#include <string>

#include "dictionary/headword_list.h"
#include "dictionary/number_lines.h"

namespace lexorin {

// The bytes of a headword file as the editor writes it: UTF-16
// little-endian with the byte-order mark FF FE, every headword followed by
// CR LF.
std::string EncodeHeadwordFile(const HeadwordList& headwords);

// The bytes of an offset or length file: every line followed by CR LF.
std::string EncodeNumberFile(const NumberLines& lines);

}  // namespace lexorin
