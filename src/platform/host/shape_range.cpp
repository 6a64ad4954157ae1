/*
 * Applies one operation to a group of shapes by calling the matching Shape method on them in turn,
 * so permission and limit checks stay in Shape. Single-value reads answer for the first shape.
 * Stacking and copying work on a copy sorted by stacking position, which leaves the range's own
 * order, and so Item's numbering, untouched.
 */
#include "platform/host/shape_range.h"

#include <algorithm>

#include "platform/host/shape.h"
#include "platform/host/shape_clipboard.h"
#include "platform/host/shapes.h"
#include "platform/vb/error.h"

namespace host {

namespace {

[[noreturn]] void emptyRange() { vb::raise(vb::Err::HostError, "Application-defined or object-defined error"); }

} // namespace

std::shared_ptr<Shape> ShapeRange::Item(int index) const {
    // Index 1 is shapes_[0]; 0, negative numbers and anything above Count() are refused before the
    // vector is touched.
    if (index < 1 || index > Count())
        vb::raise(vb::Err::SubscriptOutOfRange);
    return shapes_[index - 1];
}

const std::string& ShapeRange::Name() const {
    if (shapes_.empty())
        emptyRange();
    return shapes_.front()->Name();
}

double ShapeRange::Left() const { return Item(1)->Left(); }
double ShapeRange::Top() const { return Item(1)->Top(); }
double ShapeRange::Width() const { return Item(1)->Width(); }
double ShapeRange::Height() const { return Item(1)->Height(); }
bool ShapeRange::Visible() const { return Item(1)->Visible(); }

// In these setters the first shape that refuses ends the loop by raising; shapes before it keep
// the new value. An empty range does nothing.
void ShapeRange::setLeft(double v) { for (auto& s : shapes_) s->setLeft(v); }
void ShapeRange::setTop(double v) { for (auto& s : shapes_) s->setTop(v); }
void ShapeRange::setWidth(double v) { for (auto& s : shapes_) s->setWidth(v); }
void ShapeRange::setHeight(double v) { for (auto& s : shapes_) s->setHeight(v); }
void ShapeRange::setVisible(bool v) { for (auto& s : shapes_) s->setVisible(v); }
void ShapeRange::setPrintObject(bool v) { for (auto& s : shapes_) s->setPrintObject(v); }
// The number is cast unchecked; Shape::setPlacement refuses those that are no known placement.
void ShapeRange::setPlacement(int v) { for (auto& s : shapes_) s->setPlacement(static_cast<host::Placement>(v)); }
void ShapeRange::setShadowType(int v) { for (auto& s : shapes_) s->setShadowType(v); }
void ShapeRange::setLockAspectRatio(bool v) { for (auto& s : shapes_) s->setLockAspectRatio(v); }

void ShapeRange::Align(int command, bool relativeToPage) {
    if (shapes_.empty())
        return;
    // The group's extent is measured in full before any shape moves, otherwise the moves would
    // shift the reference line.
    double minLeft = shapes_.front()->Left(), maxRight = minLeft + shapes_.front()->Width();
    double minTop = shapes_.front()->Top(), maxBottom = minTop + shapes_.front()->Height();
    for (const auto& s : shapes_) {
        minLeft = std::min(minLeft, s->Left());
        maxRight = std::max(maxRight, s->Left() + s->Width());
        minTop = std::min(minTop, s->Top());
        maxBottom = std::max(maxBottom, s->Top() + s->Height());
    }
    if (relativeToPage) {
        // Only the page's top left edge is known to the drawing layer.
        if (command != msoAlignLefts && command != msoAlignTops)
            vb::raise(vb::Err::InvalidCall);
        minLeft = 0;
        minTop = 0;
    }
    for (auto& s : shapes_) {
        switch (command) {
        case msoAlignLefts: s->setLeft(minLeft); break;
        // Example: lefts 10 and 50 with widths 20 and 40 span 10 to 90, so the middle is 50 and
        // the new lefts are 40 and 30.
        case msoAlignCenters: s->setLeft((minLeft + maxRight) / 2 - s->Width() / 2); break;
        case msoAlignRights: s->setLeft(maxRight - s->Width()); break;
        case msoAlignTops: s->setTop(minTop); break;
        case msoAlignMiddles: s->setTop((minTop + maxBottom) / 2 - s->Height() / 2); break;
        case msoAlignBottoms: s->setTop(maxBottom - s->Height()); break;
        default: vb::raise(vb::Err::InvalidCall);
        }
    }
}

void ShapeRange::ZOrder(int command) {
    std::vector<std::shared_ptr<Shape>> ordered = shapes_;
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a->ZOrderPosition() < b->ZOrderPosition();
    });
    // Back-most first when everything goes to the front, front-most first when one step
    // forward; the other way round for the backward commands.
    const bool backFirst = command == msoBringToFront || command == msoSendBackward;
    // Example: bringing positions 1 and 2 of 4 to the front moves the back one first and the other
    // after it, so the second still ends above the first.
    if (!backFirst)
        std::reverse(ordered.begin(), ordered.end());
    for (auto& s : ordered)
        s->ZOrder(command);
}

void ShapeRange::Select(bool replace) {
    if (shapes_.empty())
        emptyRange();
    // The first shape's collection stands for the whole group; it is null once that shape was
    // deleted.
    ShapeCollection* owner = shapes_.front()->collection();
    if (!owner)
        emptyRange();
    owner->select(shapes_, replace);
}

// The range still holds the shapes afterwards, so deleting a non-empty range twice raises an
// error.
void ShapeRange::Delete() {
    for (auto& s : shapes_)
        s->Delete();
}

void ShapeRange::Copy() {
    std::vector<std::shared_ptr<Shape>> ordered = shapes_;
    // The clipboard expects its states back first, since a ShapeState carries no stacking position
    // of its own.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return a->ZOrderPosition() < b->ZOrderPosition();
    });
    std::vector<ShapeState> states;
    for (const auto& s : ordered)
        states.push_back(s->state());
    ShapeClipboard::put(std::move(states));
}

} // namespace host
