#pragma once
// The legality check of the voucher on the active sheet: what is missing or contradictory
// before it goes onto the pre-printed paper.

#include <string>

namespace core {

/// Checks every visible input field of the active sheet, in object order, and switches its
/// frame off on the way (the frames must not reach the paper). Returns the findings, each one
/// a CR LF and its text, or "" when the voucher may be printed as it is.
std::string legalityFindings();

} // namespace core
