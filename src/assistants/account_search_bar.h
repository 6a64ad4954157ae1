#pragma once
// The pick lists' search bar, drawn by the program: a grey bar with a white, rounded search field
// (a magnifier at its left end) whose right end is left open, and the three pictures that close
// it: the plain end, and the end with the grey or the red circled cross of the clear mark.

#include <memory>

namespace vb {
class Picture;
}

namespace assistants {

/// The look of the search field's right end.
enum class SearchEnd { Plain, GreyCross, RedCross };

/// The bar, 864 × 48 pixels (648 × 36 points); the search field reaches to 560 pixels, where
/// the right end's picture takes over.
std::shared_ptr<vb::Picture> searchBarPicture();
/// The right end, 48 × 48 pixels.
std::shared_ptr<vb::Picture> searchEndPicture(SearchEnd look);

} // namespace assistants
