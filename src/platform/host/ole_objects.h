#pragma once
// `OLEObjects`: the sheet's embedded objects, in the sheet's stacking order (1 is the back).

#include <memory>
#include <string>
#include <vector>

namespace host {

class OLEObject;
class ShapeCollection;

class OLEObjectCollection {
public:
    explicit OLEObjectCollection(ShapeCollection& shapes) : shapes_(shapes) {}

    int Count() const;
    /// 1-based in stacking order; error 1004 "Unable to get the OLEObjects property of the
    /// Worksheet class" for a missing one, as the host gives it.
    std::shared_ptr<OLEObject> Item(int index) const;
    /// By name, ignoring case; the same 1004 error when none has the name.
    std::shared_ptr<OLEObject> Item(const std::string& name) const;
    std::shared_ptr<OLEObject> operator()(int index) const { return Item(index); }
    std::shared_ptr<OLEObject> operator()(const std::string& name) const { return Item(name); }
    /// The object of that name, or null.
    std::shared_ptr<OLEObject> find(const std::string& name) const;

    /// Adds a control of `classType` in front of everything, named "TextBox1", "TextBox2", ...
    /// (the lowest number free on the sheet). Unknown classes: 1004 "Cannot insert object.".
    std::shared_ptr<OLEObject> Add(const std::string& classType, double left, double top,
                                   double width, double height);

    /// All of them in stacking order, back first.
    std::vector<std::shared_ptr<OLEObject>> items() const;

private:
    ShapeCollection& shapes_;
};

} // namespace host
