/*
 * Keeps one list of shape states for the whole process in a function-local static, created on
 * first use and shared by all callers.
 */
#include "platform/host/shape_clipboard.h"

namespace host {

namespace {

std::vector<ShapeState>& held() {
    static std::vector<ShapeState> shapes;
    return shapes;
}

} // namespace

void ShapeClipboard::put(std::vector<ShapeState> shapes) { held() = std::move(shapes); }
const std::vector<ShapeState>& ShapeClipboard::shapes() { return held(); }
bool ShapeClipboard::hasShapes() { return !held().empty(); }
void ShapeClipboard::clear() { held().clear(); }

} // namespace host
