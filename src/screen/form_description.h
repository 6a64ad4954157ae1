#pragma once
// The forms that are shown, as windows over the sheet: place and size in points, caption, back
// and picture, whether a modal Show waits on them (innermost last), and every control in design
// order with what it shows (captions, texts, list rows and selections, list-view columns and
// items, the expanded part of a tree, a date picker's date, a check box's tick) and how it looks.
// Read from the same forms state the form snapshots draw.

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace forms {
class FormSet;
class UserForm;
} // namespace forms

namespace screen {

class PictureTable;

nlohmann::json describeForm(const forms::UserForm& form, PictureTable& pictures);

/// Every shown form of the sets, modeless ones first, then the waiting modal ones from the
/// outermost in.
nlohmann::json describeForms(const std::vector<forms::FormSet*>& sets, PictureTable& pictures);

} // namespace screen
