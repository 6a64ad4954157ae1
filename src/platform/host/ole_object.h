#pragma once
// Embedded objects (`OLEObject`): the controls that lie on a sheet. Each one is the face of a
// shape of type 12, so name, place, size, visibility and stacking order are the shape's.

#include <memory>
#include <string>

#include "platform/vb/object.h"

namespace host {

class Field;
class Shape;
class Worksheet;

class OLEObject : public vb::Object {
public:
    /// Made together with its shape; `control` is the object behind it.
    OLEObject(Shape& shape, std::string progId, std::shared_ptr<vb::Object> control);
    ~OLEObject() override;

    std::string typeName() const override { return "OLEObject"; }

    /// The class the control was made from ("Forms.TextBox.1").
    const std::string& ProgId() const { return progId_; }
    /// The control itself (`Object`).
    std::shared_ptr<vb::Object> Object() const { return control_; }
    /// The control as a field; null when it is no text box.
    std::shared_ptr<host::Field> field() const;

    const std::string& Name() const;
    /// Unique on the sheet (ignoring case); 1004 otherwise.
    void setName(const std::string& name);
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    bool Visible() const;
    void setVisible(bool v);
    void ZOrder(int command);
    int ZOrderPosition() const;
    int Placement() const;
    void setPlacement(int v);
    bool PrintObject() const;
    void setPrintObject(bool v);

    /// Gives the control the focus, as clicking into it would (LostFocus, GotFocus).
    void Activate();
    void Select(bool replace = true);
    void Delete();

    /// The shape the object is the face of; 1004 once the object was deleted.
    host::Shape& shape() const;
    /// Cuts the link to the shape (the shape is going away).
    void detach();

private:
    host::Shape* shape_;
    std::string progId_;
    std::shared_ptr<vb::Object> control_;
};

} // namespace host
