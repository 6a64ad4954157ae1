#pragma once
// The host's clipboard as far as shapes go: like the system's, one per machine, so a copy on
// one sheet (or in one host) can be pasted on any other.

#include <vector>

#include "platform/host/shape.h"

namespace host {

class ShapeClipboard {
public:
    /// Replaces what the clipboard holds with these shapes (stacking order, back first).
    static void put(std::vector<ShapeState> shapes);
    static const std::vector<ShapeState>& shapes();
    static bool hasShapes();
    /// Cells were copied, or the clipboard was emptied: no shapes any more.
    static void clear();
};

} // namespace host
