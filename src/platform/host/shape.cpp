/*
 * Turns a ShapeState into a live drawing object and back: the constructor takes a state in,
 * state() gives one out, and copying relies on that round trip. Property changes first ask the
 * owning collection whether the sheet may be altered, then test the value, and only then store it.
 * Stacking, selection and removal are passed on to the collection, which keeps the order. Once
 * detach() has cleared the owner pointer, stored properties can still be read, but operations that
 * need the sheet raise an error and clicks are ignored.
 */
#include "platform/host/shape.h"

#include <cmath>
#include <utility>

#include "platform/host/control_events.h"
#include "platform/host/field.h"
#include "platform/host/member_limits.h"
#include "platform/host/ole_object.h"
#include "platform/host/shape_clipboard.h"
#include "platform/host/shapes.h"
#include "platform/vb/error.h"
#include "platform/vb/utf8.h"

namespace host {

namespace {

// Being noreturn, this lets callers use owner_ without a further test after their null check.
[[noreturn]] void gone() { vb::raise(vb::Err::HostError, "Application-defined or object-defined error"); }

} // namespace

// Values are taken from the state as they are, without the limit checks of the setters. The
// picture is shared with the state, not duplicated.
Shape::Shape(ShapeCollection& owner, const ShapeState& s)
    : owner_(&owner),
      name_(s.name),
      type_(s.type),
      autoShapeType_(s.autoShapeType),
      left_(s.left),
      top_(s.top),
      width_(s.width),
      height_(s.height),
      visible_(s.visible),
      placement_(s.placement),
      lockAspectRatio_(s.lockAspectRatio),
      printObject_(s.printObject),
      onAction_(s.onAction),
      text_(s.text),
      shadowType_(s.shadowType),
      fillTransparency_(s.fillTransparency),
      picture_(s.picture),
      linkedFile_(s.linkedFile) {
    if (type_ == ShapeType::OLEControlObject) {
        std::shared_ptr<vb::Object> control;
        // Any other control class leaves `control` null, so the embedded object exists without a
        // field.
        if (s.progId == "Forms.TextBox.1")
            control = std::make_shared<Field>(s.field);
        ole_ = std::make_shared<host::OLEObject>(*this, s.progId, control);
    }
}

Shape::~Shape() {
    // The embedded object was given a reference to this shape and may be held elsewhere for
    // longer, so the tie is cut here.
    if (ole_)
        ole_->detach();
}

const std::string& Shape::Name() const { return name_; }

void Shape::setName(const std::string& name) {
    // Setting the same name again succeeds even where changes are refused, because this comes
    // before the check.
    if (name == name_)
        return;
    checkChangeable("Name");
    // Length is counted in code points, not bytes. Passing `this` tells the collection which shape
    // is asking, so that its own present name need not count as a clash.
    if (!limits::kShapeName.holds(vb::countCodePoints(name)) || owner_->nameTaken(name, this))
        vb::raise(vb::Err::HostError, "Unable to set the Name property of the Shape class");
    // The old name is copied before it is overwritten, since the collection is told of the change
    // afterwards and needs both.
    const std::string old = name_;
    name_ = name;
    owner_->renamed(*this, old);
}

void Shape::checkChangeable(const char* member) const {
    if (!owner_)
        gone();
    owner_->checkChangeable(std::string("Unable to set the ") + member + " property of the Shape class");
}

void Shape::checkValue(bool acceptable, const char* member) const {
    // Permission is tested before the value, so a deleted shape reports that it is gone even when
    // the value is bad too.
    checkChangeable(member);
    if (!acceptable)
        vb::raise(vb::Err::HostError, std::string("Unable to set the ") + member + " property of the Shape class");
}

void Shape::setLeft(double v) {
    checkValue(limits::kShapePosition.holds(v), "Left");
    left_ = v;
}

void Shape::setTop(double v) {
    checkValue(limits::kShapePosition.holds(v), "Top");
    top_ = v;
}

// With the aspect ratio locked the other side follows, and must stay within the limits too.
void Shape::setWidth(double v) {
    // Example: a locked 200 by 100 shape set to width 300 gets height 100 * 300 / 200 = 150. A
    // width of 0 has no ratio to keep, so the height then stays.
    const double height = lockAspectRatio_ && width_ > 0 ? height_ * v / width_ : height_;
    // Both sides are checked before either is stored, so a refused change leaves the size as it
    // was.
    checkValue(limits::kShapeSize.holds(v) && limits::kShapeSize.holds(height), "Width");
    height_ = height;
    width_ = v;
}

void Shape::setHeight(double v) {
    const double width = lockAspectRatio_ && height_ > 0 ? width_ * v / height_ : width_;
    checkValue(limits::kShapeSize.holds(v) && limits::kShapeSize.holds(width), "Height");
    width_ = width;
    height_ = v;
}

void Shape::setVisible(bool v) {
    checkChangeable("Visible");
    visible_ = v;
}

void Shape::ZOrder(int command) {
    if (!owner_)
        gone();
    owner_->checkChangeable("ZOrder method of Shape class failed");
    const int pos = owner_->positionOf(*this);
    const int count = owner_->Count();
    switch (command) {
    case msoBringToFront: owner_->moveTo(*this, count); break;
    case msoSendToBack: owner_->moveTo(*this, 1); break;
    // Positions run from 1 to count, so the clamp leaves the front-most shape where it is: at 5 of
    // 5, min(5, 6) is 5.
    case msoBringForward: owner_->moveTo(*this, std::min(count, pos + 1)); break;
    case msoSendBackward: owner_->moveTo(*this, std::max(1, pos - 1)); break;
    default: vb::raise(vb::Err::InvalidCall);
    }
}

int Shape::ZOrderPosition() const {
    if (!owner_)
        gone();
    return owner_->positionOf(*this);
}

void Shape::setPlacement(host::Placement v) {
    checkChangeable("Placement");
    // The enum can hold other numbers, since ShapeRange::setPlacement casts a plain int to it.
    if (v != Placement::MoveAndSize && v != Placement::Move && v != Placement::FreeFloating)
        vb::raise(vb::Err::HostError, "Unable to set the Placement property of the Shape class");
    placement_ = v;
}

void Shape::setLockAspectRatio(bool v) {
    checkChangeable("LockAspectRatio");
    lockAspectRatio_ = v;
}

void Shape::setPrintObject(bool v) {
    checkChangeable("PrintObject");
    printObject_ = v;
}

void Shape::setOnAction(const std::string& macro) {
    checkValue(limits::kOnAction.holds(vb::countCodePoints(macro)), "OnAction");
    onAction_ = macro;
}

void Shape::setText(const std::string& text) {
    checkValue(limits::kShapeText.holds(vb::countCodePoints(text)), "Text");
    text_ = text;
}

void Shape::setShadowType(int v) {
    // The message names the member "Type" because the host's property is Shadow.Type.
    checkValue(limits::kShadowType.holds(v), "Type");
    shadowType_ = v;
}

void Shape::setFillTransparency(double v) {
    checkChangeable("Transparency");
    // A value out of range raises InvalidCall here, unlike the HostError of the other setters.
    if (!limits::kFillTransparency.holds(v))
        vb::raise(vb::Err::InvalidCall);
    fillTransparency_ = v;
}

void Shape::Delete() {
    if (!owner_)
        gone();
    owner_->checkChangeable("Delete method of Shape class failed");
    owner_->remove(*this);
}

void Shape::Copy() {
    if (!owner_)
        gone();
    // No permission is asked, as copying changes nothing on the sheet. The clipboard gets a
    // snapshot, so later edits of the shape don't reach it.
    ShapeClipboard::put({state()});
}

void Shape::Select(bool replace) {
    if (!owner_)
        gone();
    // shared_from_this() requires that the shape is already held by a shared_ptr.
    owner_->select({std::static_pointer_cast<Shape>(shared_from_this())}, replace);
}

void Shape::userClick() {
    if (!owner_)
        return;
    // A click on an embedded control goes to its field, if it has one, and never runs OnAction.
    if (ole_) {
        if (auto f = ole_->field())
            f->userClick();
        return;
    }
    if (onAction_.empty())
        return;
    // The host runs the macro whatever the protection of the sheet.
    if (ControlEvents* sink = owner_->controlEvents())
        sink->runOnAction(owner_->sheet(), onAction_);
}

// A property added to the constructor's list must be added here as well, or copies lose it.
ShapeState Shape::state() const {
    ShapeState s;
    s.name = name_;
    s.type = type_;
    s.autoShapeType = autoShapeType_;
    s.left = left_;
    s.top = top_;
    s.width = width_;
    s.height = height_;
    s.visible = visible_;
    s.placement = placement_;
    s.lockAspectRatio = lockAspectRatio_;
    s.printObject = printObject_;
    s.onAction = onAction_;
    s.text = text_;
    s.shadowType = shadowType_;
    s.fillTransparency = fillTransparency_;
    s.picture = picture_;
    s.linkedFile = linkedFile_;
    if (ole_) {
        s.progId = ole_->ProgId();
        // The field's state is read from the live control, so it includes changes made since the
        // shape was built.
        if (auto f = ole_->field())
            s.field = f->state();
    }
    return s;
}

Worksheet& Shape::sheet() const {
    if (!owner_)
        gone();
    return owner_->sheet();
}

void Shape::detach() { owner_ = nullptr; }

} // namespace host
