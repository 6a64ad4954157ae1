#pragma once
// The drawing layer of a worksheet (`Shapes`): pictures, tool-button shapes and the shapes of
// embedded controls, in one stacking order per sheet (index 1 is the back).

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/host/ole_objects.h"
#include "platform/host/shape.h"

namespace vb {
class Picture;
}

namespace host {

class ControlEvents;
class Field;
class ShapeRange;
class Worksheet;

class ShapeCollection {
public:
    explicit ShapeCollection(Worksheet& sheet);
    ~ShapeCollection();
    ShapeCollection(const ShapeCollection&) = delete;
    ShapeCollection& operator=(const ShapeCollection&) = delete;

    Worksheet& sheet() const { return sheet_; }

    int Count() const { return static_cast<int>(order_.size()); }
    /// 1-based in stacking order; error -2147024809 "The index into the specified collection
    /// is out of bounds." outside it, as the host gives it.
    std::shared_ptr<Shape> Item(int index) const;
    /// By name, ignoring case; error -2147024809 "The item with the specified name wasn't
    /// found." when no shape has it.
    std::shared_ptr<Shape> Item(const std::string& name) const;
    std::shared_ptr<Shape> operator()(int index) const { return Item(index); }
    std::shared_ptr<Shape> operator()(const std::string& name) const { return Item(name); }
    /// The shape of that name (ignoring case), or null.
    std::shared_ptr<Shape> find(const std::string& name) const;

    /// The shapes of these names, in the order given; a missing name raises the error of Item.
    std::shared_ptr<ShapeRange> Range(const std::vector<std::string>& names) const;
    /// The shapes at these 1-based positions.
    std::shared_ptr<ShapeRange> Range(const std::vector<int>& indexes) const;

    /// Inserts a picture file in front of everything, named "Picture <n>". Width and height -1
    /// keep the picture's own size (pixels at 96 dpi). `linkToFile` makes it type 11.
    std::shared_ptr<Shape> AddPicture(const std::string& fileName, bool linkToFile,
                                      bool saveWithDocument, double left, double top,
                                      double width = -1, double height = -1);
    /// Inserts a picture already in memory (type 13).
    std::shared_ptr<Shape> AddPicture(std::shared_ptr<vb::Picture> picture, double left,
                                      double top, double width = -1, double height = -1);
    /// An autoshape (1 rectangle, 5 rounded rectangle, ...), named "Rectangle <n>".
    std::shared_ptr<Shape> AddShape(int autoShapeType, double left, double top, double width,
                                    double height);

    /// Pastes the shapes on the clipboard in front of everything and selects them. A copy
    /// keeps its name when no object of this sheet has it, otherwise gets a new default name.
    /// 1004 "Paste method of Worksheet class failed" when the clipboard holds no shapes.
    std::shared_ptr<ShapeRange> Paste();

    /// The embedded objects of the sheet (`OLEObjects`).
    OLEObjectCollection& OLEObjects() { return oleObjects_; }
    const OLEObjectCollection& OLEObjects() const { return oleObjects_; }

    /// Everything in stacking order, back first.
    const std::vector<std::shared_ptr<Shape>>& items() const { return order_; }
    std::vector<ShapeState> states() const;
    /// Puts a shape of this state in front of everything, with no checks and no events
    /// (loading a workbook); its name must be free.
    std::shared_ptr<Shape> restore(const ShapeState& state);
    /// The number the next default name is drawn from ("Picture 3", "Rectangle 4"), as the
    /// host counts the objects it has made on the sheet.
    int nextShapeId() const { return nextId_; }
    void setNextShapeId(int v) { nextId_ = v; }

    // --- what the shapes and embedded objects use -----------------------------------------
    /// Adds an embedded control of a class the host knows, named by the lowest free number.
    std::shared_ptr<Shape> addControl(const std::string& progId, double left, double top,
                                      double width, double height);
    /// Whether code may change the drawing objects now (not protected, or protected for the
    /// user interface only).
    bool changeable() const;
    /// Raises 1004 "<text>" when code may not change drawing objects now.
    void checkChangeable(const std::string& text) const;
    /// Whether another object than `except` has the name (ignoring case).
    bool nameTaken(const std::string& name, const Shape* except = nullptr) const;
    /// Shape::setName tells the collection here, once the name has changed.
    void renamed(Shape& shape, const std::string& oldName);
    int positionOf(const Shape& shape) const;
    /// Moves a shape to a 1-based position in the stacking order.
    void moveTo(const Shape& shape, int position);
    /// Takes the shape off the sheet.
    void remove(Shape& shape);

    /// The sink the Application's controls report to, or null when nobody listens.
    ControlEvents* controlEvents() const;

    /// The shapes selected on the sheet (empty when cells are selected); the sheet's
    /// selection holds them as a ShapeRange.
    std::vector<std::shared_ptr<Shape>> selection() const;
    /// Makes these shapes the sheet's selection, or adds them to the shapes selected.
    void select(const std::vector<std::shared_ptr<Shape>>& shapes, bool replace);

    /// The field that has the focus on the sheet, or null.
    std::shared_ptr<Field> focusedField() const { return focused_.lock(); }
    void setFocusedField(const std::shared_ptr<Field>& field) { focused_ = field; }

private:
    std::shared_ptr<Shape> insert(const ShapeState& state);
    std::string defaultName(ShapeType type, const std::string& progId);
    ShapeState pictureState(std::shared_ptr<vb::Picture> picture, double left, double top,
                            double width, double height);

    void indexName(const std::shared_ptr<Shape>& shape);
    void unindexName(const Shape& shape, const std::string& name);

    Worksheet& sheet_;
    std::vector<std::shared_ptr<Shape>> order_;
    /// The shapes by name with the letters A to Z in lower case, as names are compared: looking
    /// a field up by name happens on every change, and checking a new name on every insert.
    std::unordered_multimap<std::string, std::shared_ptr<Shape>> byName_;
    std::weak_ptr<Field> focused_;
    OLEObjectCollection oleObjects_;
    int nextId_ = 1;
};

} // namespace host
