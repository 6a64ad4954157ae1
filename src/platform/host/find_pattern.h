#pragma once
// What the host's cell find takes a search text for: "*" stands for any run of characters, "?"
// for any one character, and "~" before "*", "?" or "~" makes that character stand for itself.

#include <string_view>

#include "platform/host/xl_constants.h"

namespace host {

/// Whether a cell's text matches the search text: the whole text (LookAt::Whole) or some part of
/// it (LookAt::Part); MatchCase::Ignore treats upper and lower case letters alike. Characters,
/// not bytes, are matched; a "~" before any other character stands for itself.
bool findMatches(std::string_view text, std::string_view what, LookAt lookAt, MatchCase matchCase);

} // namespace host
