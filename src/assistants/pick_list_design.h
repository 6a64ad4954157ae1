#pragma once
// What the account and bank pick lists have alike in their designs: the search bar with its
// three right ends, and the Exit picture button with its holders. The bank list carries the
// same bar shifted so that its search field lies under its own search box.

#include <vector>

#include "platform/forms/form_design.h"

namespace assistants {

/// Where a pick list puts the shared controls, in points on its client area.
struct PickListPlaces {
    double barLeft = 0;     ///< the bar's left edge (the search box and the ends follow it)
    double barTop = 0;
    double exitLeft = 0;    ///< the Exit button
    double exitTop = 0;
    double holdersTop = 0;  ///< the Exit button's picture holders, below the visible area
};

/// The form's controls in design order: the value holder, the search bar (Image_bk, TextBox1,
/// Image_null, Image_x, Image_xr), the Exit button (Label2) and its holders (Image3, Image4,
/// Image5), then the list.
std::vector<forms::ControlDesign> pickListControls(const forms::ControlDesign& holder, const PickListPlaces& at,
                                                   const forms::ControlDesign& list);

} // namespace assistants
