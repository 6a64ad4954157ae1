/*
 * Joins a control to the shape that places it on the sheet. Position, size, visibility and
 * stacking are not kept here but forwarded to the shape, while a control that is a Field also gets
 * a pointer back to this object. After detach() the shape is gone, and members that need it raise
 * a host error.
 */
#include "platform/host/ole_object.h"

#include "platform/host/field.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/vb/error.h"

namespace host {

OLEObject::OLEObject(Shape& shape, std::string progId, std::shared_ptr<vb::Object> control)
    : shape_(&shape), progId_(std::move(progId)), control_(std::move(control)) {
    if (auto f = field())
        f->attach(this);
}

// The field is shared and may outlive this object, so its back pointer must be cleared.
OLEObject::~OLEObject() {
    if (auto f = field())
        f->attach(nullptr);
}

std::shared_ptr<Field> OLEObject::field() const { return std::dynamic_pointer_cast<Field>(control_); }

Shape& OLEObject::shape() const {
    if (!shape_)
        vb::raise(vb::Err::HostError, "Application-defined or object-defined error");
    return *shape_;
}

// Cuts both links at once: the field then has no owner, and shape() raises from here on.
void OLEObject::detach() {
    shape_ = nullptr;
    if (auto f = field())
        f->attach(nullptr);
}

const std::string& OLEObject::Name() const { return shape().Name(); }

void OLEObject::setName(const std::string& name) {
    Shape& s = shape();
    if (name == s.Name())
        return;
    // The shape itself is passed along with the name to the collection's check; a shape in no
    // collection is only refused an empty name.
    if (name.empty() || (s.collection() && s.collection()->nameTaken(name, &s)))
        vb::raise(vb::Err::HostError, "Unable to set the Name property of the OLEObject class");
    s.setName(name);
}

double OLEObject::Left() const { return shape().Left(); }
double OLEObject::Top() const { return shape().Top(); }
double OLEObject::Width() const { return shape().Width(); }
double OLEObject::Height() const { return shape().Height(); }
void OLEObject::setLeft(double v) { shape().setLeft(v); }
void OLEObject::setTop(double v) { shape().setTop(v); }
void OLEObject::setWidth(double v) { shape().setWidth(v); }
void OLEObject::setHeight(double v) { shape().setHeight(v); }
bool OLEObject::Visible() const { return shape().Visible(); }
void OLEObject::setVisible(bool v) { shape().setVisible(v); }
void OLEObject::ZOrder(int command) { shape().ZOrder(command); }
int OLEObject::ZOrderPosition() const { return shape().ZOrderPosition(); }
int OLEObject::Placement() const { return static_cast<int>(shape().Placement()); }
void OLEObject::setPlacement(int v) { shape().setPlacement(static_cast<host::Placement>(v)); }
bool OLEObject::PrintObject() const { return shape().PrintObject(); }
void OLEObject::setPrintObject(bool v) { shape().setPrintObject(v); }

void OLEObject::Activate() {
    // Called only for its error: a detached object must raise before the field can take the focus.
    shape();
    if (auto f = field())
        f->userFocus();
}

void OLEObject::Select(bool replace) { shape().Select(replace); }

void OLEObject::Delete() { shape().Delete(); }

} // namespace host
