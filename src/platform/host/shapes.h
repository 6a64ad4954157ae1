#pragma once
// The drawing layer of a worksheet: one stacking order shared by shapes and embedded objects.
// (Placeholder until the shapes layer lands.)

namespace host {

class Worksheet;

class Shapes {
public:
    explicit Shapes(Worksheet& sheet) : sheet_(sheet) {}
    Worksheet& sheet() const { return sheet_; }

private:
    Worksheet& sheet_;
};

} // namespace host
