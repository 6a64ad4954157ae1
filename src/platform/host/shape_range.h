#pragma once
// A group of shapes of one sheet taken together (`Shapes.Range(...)`, the selected shapes):
// what is set on the range is set on every shape in it.

#include <memory>
#include <string>
#include <vector>

#include "platform/vb/object.h"

namespace host {

class Shape;

class ShapeRange : public vb::Object {
public:
    explicit ShapeRange(std::vector<std::shared_ptr<Shape>> shapes) : shapes_(std::move(shapes)) {}

    std::string typeName() const override { return "ShapeRange"; }

    int Count() const { return static_cast<int>(shapes_.size()); }
    /// 1-based; error 9 outside the range.
    std::shared_ptr<Shape> Item(int index) const;
    const std::vector<std::shared_ptr<Shape>>& items() const { return shapes_; }

    /// The first shape's; error 1004 on an empty range.
    const std::string& Name() const;
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    bool Visible() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void setVisible(bool v);
    void setPrintObject(bool v);
    void setPlacement(int v);
    void setShadowType(int v);
    void setLockAspectRatio(bool v);

    /// Lines the shapes up (`msoAlignCmd`): lefts, centres, rights onto the leftmost left, the
    /// middle of the group's extent, the rightmost right; tops, middles and bottoms likewise.
    /// With `relativeToPage` the page's edge (the sheet's top left) is the reference for lefts
    /// and tops. Unknown commands: error 5.
    void Align(int command, bool relativeToPage = false);
    /// Moves each shape, in an order that keeps the group's own order among its shapes
    /// (moving forward, the front-most goes first; moving backward, the back-most).
    void ZOrder(int command);
    void Select(bool replace = true);
    void Delete();
    /// Puts copies of the shapes on the host's clipboard, in stacking order.
    void Copy();

private:
    std::vector<std::shared_ptr<Shape>> shapes_;
};

} // namespace host
