#pragma once
// One object of a sheet's drawing layer: a picture, a tool-button autoshape, or the shape that
// an embedded control sits in. Every shape has its place in the sheet's one stacking order.

#include <memory>
#include <string>

#include "platform/host/field.h"
#include "platform/vb/object.h"

namespace vb {
class Picture;
}

namespace host {

class ShapeCollection;
class OLEObject;
class Worksheet;

/// The host's shape types (`msoShapeType`) that the drawing layer knows.
enum class ShapeType : int {
    AutoShape = 1,
    LinkedPicture = 11,
    OLEControlObject = 12,
    Picture = 13,
};

/// How a shape follows the cells under it (`xlPlacement`).
enum class Placement : int { MoveAndSize = 1, Move = 2, FreeFloating = 3 };

/// `ZOrder` commands (`msoZOrderCmd`); unscoped so that callers may pass the host's numbers.
enum ZOrderCmd : int {
    msoBringToFront = 0,
    msoSendToBack = 1,
    msoBringForward = 2,
    msoSendBackward = 3,
};

/// `Align` commands (`msoAlignCmd`).
enum AlignCmd : int {
    msoAlignLefts = 0,
    msoAlignCenters = 1,
    msoAlignRights = 2,
    msoAlignTops = 3,
    msoAlignMiddles = 4,
    msoAlignBottoms = 5,
};

/// Everything a shape is, for saving a workbook and for copies; the stacking order is the
/// order the states are listed in.
struct ShapeState {
    std::string name;
    ShapeType type = ShapeType::AutoShape;
    int autoShapeType = 1;              // msoShapeRectangle for tool buttons
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    Placement placement = Placement::FreeFloating;
    bool lockAspectRatio = false;
    bool printObject = true;
    std::string onAction;
    std::string text;                   // the text an autoshape shows
    int shadowType = 0;                 // 0: no shadow
    double fillTransparency = 0;        // 0 opaque .. 1 fully transparent
    std::shared_ptr<vb::Picture> picture; // types 11 and 13
    std::string linkedFile;             // type 11: the file the picture is linked to
    std::string progId;                 // type 12: the control's class
    FieldState field;                   // type 12 with progId "Forms.TextBox.1"
};

class Shape : public vb::Object {
public:
    /// Made by the sheet's ShapeCollection; other code reaches shapes through it.
    Shape(ShapeCollection& owner, const ShapeState& state);
    ~Shape() override;

    std::string typeName() const override { return "Shape"; }

    const std::string& Name() const;
    /// Renames the shape (and its embedded object); 1004 when another object of the sheet
    /// already has the name (ignoring case) or the name is empty.
    void setName(const std::string& name);
    ShapeType Type() const { return type_; }
    int AutoShapeType() const { return autoShapeType_; }

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double v);
    void setTop(double v);
    /// With the aspect ratio locked, the height follows in proportion.
    void setWidth(double v);
    /// With the aspect ratio locked, the width follows in proportion.
    void setHeight(double v);

    bool Visible() const { return visible_; }
    void setVisible(bool v);

    /// Moves the shape in the sheet's stacking order (0 front, 1 back, 2 one step forward,
    /// 3 one step backward; hidden objects count as steps). Other numbers: error 5.
    void ZOrder(int command);
    /// 1-based place in the stacking order (1 is the back).
    int ZOrderPosition() const;

    host::Placement Placement() const { return placement_; }
    void setPlacement(host::Placement v);
    bool LockAspectRatio() const { return lockAspectRatio_; }
    void setLockAspectRatio(bool v);
    /// Whether the shape goes onto the paper when the sheet is printed.
    bool PrintObject() const { return printObject_; }
    void setPrintObject(bool v);
    /// The workbook macro a click on the shape runs (tool buttons).
    const std::string& OnAction() const { return onAction_; }
    void setOnAction(const std::string& macro);
    /// The text an autoshape shows (the host's `TextFrame.Characters.Text`).
    const std::string& Text() const { return text_; }
    void setText(const std::string& text);
    /// The host's `Shadow.Type` (0 none); the member limits say which it takes.
    int ShadowType() const { return shadowType_; }
    void setShadowType(int v);
    /// The host's `Fill.Transparency`, 0 opaque to 1 fully transparent.
    double FillTransparency() const { return fillTransparency_; }
    void setFillTransparency(double v);

    /// The picture a picture shape shows (null for other types).
    std::shared_ptr<vb::Picture> Picture() const { return picture_; }
    const std::string& LinkedFile() const { return linkedFile_; }
    /// The embedded object behind a shape of type 12 (null for other types).
    std::shared_ptr<host::OLEObject> OLEObject() const { return ole_; }

    /// Removes the shape from the sheet; the object stays readable but is no longer on it.
    void Delete();
    /// Puts a copy of the shape on the host's clipboard.
    void Copy();
    /// Makes the shape the sheet's selection (`replace` false adds it to the selection).
    void Select(bool replace = true);

    /// A person clicks the shape: its OnAction macro runs, or a control raises Click.
    void userClick();

    /// The whole state, the stacking order aside.
    ShapeState state() const;

    /// The collection the shape belongs to; null once it was deleted.
    ShapeCollection* collection() const { return owner_; }
    /// The sheet the shape lies on; 1004 once it was deleted.
    Worksheet& sheet() const;

    /// Detaches the shape from its collection (deletion, or the sheet going away).
    void detach();
    /// Sets the name without the checks (the collection has made them).
    void assignName(const std::string& name) { name_ = name; }

private:
    /// Raises 1004 "Unable to set the <member> property of the Shape class" when code may not
    /// change drawing objects of the sheet.
    void checkChangeable(const char* member) const;
    /// As checkChangeable, and 1004 with the same text when the value is not `acceptable`.
    void checkValue(bool acceptable, const char* member) const;

    ShapeCollection* owner_;
    std::string name_;
    ShapeType type_;
    int autoShapeType_;
    double left_, top_, width_, height_;
    bool visible_;
    host::Placement placement_;
    bool lockAspectRatio_;
    bool printObject_;
    std::string onAction_;
    std::string text_;
    int shadowType_;
    double fillTransparency_;
    std::shared_ptr<vb::Picture> picture_;
    std::string linkedFile_;
    std::shared_ptr<host::OLEObject> ole_;
};

} // namespace host
