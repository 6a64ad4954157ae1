/*
 * Presents the sheet's controls as a filtered view of its shapes: each call walks or searches
 * shapes_ and keeps the shapes whose OLEObject() is not null. No list is stored here, so counts
 * and positions follow the shapes as they are at that moment.
 */
#include "platform/host/ole_objects.h"

#include "platform/host/ole_object.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/vb/error.h"

namespace host {

namespace {

[[noreturn]] void missing() {
    vb::raise(vb::Err::HostError, "Unable to get the OLEObjects property of the Worksheet class");
}

} // namespace

std::vector<std::shared_ptr<OLEObject>> OLEObjectCollection::items() const {
    std::vector<std::shared_ptr<OLEObject>> out;
    for (const auto& s : shapes_.items())
        if (auto o = s->OLEObject())
            out.push_back(o);
    return out;
}

int OLEObjectCollection::Count() const {
    int n = 0;
    for (const auto& s : shapes_.items())
        n += s->OLEObject() ? 1 : 0;
    return n;
}

// The number advances on controls alone: with a picture, a text box, a picture and a text box,
// Item(2) is the fourth shape. Zero, negative and too large indexes reach missing().
std::shared_ptr<OLEObject> OLEObjectCollection::Item(int index) const {
    int n = 0;
    for (const auto& s : shapes_.items())
        if (auto o = s->OLEObject(); o && ++n == index)
            return o;
    missing();
}

std::shared_ptr<OLEObject> OLEObjectCollection::find(const std::string& name) const {
    // A shape that has the name but is no control also gives null.
    auto s = shapes_.find(name);
    return s ? s->OLEObject() : nullptr;
}

std::shared_ptr<OLEObject> OLEObjectCollection::Item(const std::string& name) const {
    if (auto o = find(name))
        return o;
    missing();
}

std::shared_ptr<OLEObject> OLEObjectCollection::Add(const std::string& classType, double left,
                                                    double top, double width, double height) {
    return shapes_.addControl(classType, left, top, width, height)->OLEObject();
}

} // namespace host
