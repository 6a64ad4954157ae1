/*
 * Keeps a sheet's shapes in two structures that must agree: order_, the stacking order from back
 * to front, and byName_, an index keyed by the folded name. The adding methods check that the
 * sheet may be changed, fill a ShapeState, check its place and hand it to insert, which enters the
 * new shape in both structures. Paste and restore take finished states and go to insert without
 * the place check. Later renames, moves and removals keep the two structures in step. The
 * selection is not stored here but read from and written to the sheet as a ShapeRange.
 */
#include "platform/host/shapes.h"

#include <algorithm>
#include <cctype>

#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/member_limits.h"
#include "platform/host/ole_object.h"
#include "platform/host/shape_clipboard.h"
#include "platform/host/shape_range.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/picture.h"

namespace host {

namespace {

/// The host's E_INVALIDARG, the error of a missing item in the drawing layer.
constexpr int kInvalidArgument = -2147024809;

// Compares ProgIDs. The four-iterator std::equal also demands equal length, and bytes from 0x80 up
// must match exactly, so "forms.label.1" equals "Forms.Label.1" but not "Forms.Label".
bool sameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return (x < 0x80 ? std::tolower(x) : x) == (y < 0x80 ? std::tolower(y) : y);
    });
}

/// A name as `nameTaken` and `find` compare it: basic Latin letters in lower case.
std::string foldedName(const std::string& name) {
    std::string folded = name;
    // Bytes outside A to Z pass unchanged, so accented letters match only in the same case.
    // Storing, erasing and looking up must all fold this way, or an entry could no longer be found
    // under its name.
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

/// The embedded controls the host can insert, with the stem of their default names.
struct ControlClass {
    const char* progId;
    const char* stem;
};
constexpr ControlClass kControlClasses[] = {
    {"Forms.TextBox.1", "TextBox"},
    {"Forms.CommandButton.1", "CommandButton"},
    {"Forms.Label.1", "Label"},
    {"Forms.CheckBox.1", "CheckBox"},
    {"Forms.OptionButton.1", "OptionButton"},
    {"Forms.ListBox.1", "ListBox"},
    {"Forms.ComboBox.1", "ComboBox"},
    {"Forms.Image.1", "Image"},
};

// The result points into the static table, so it stays valid and nobody owns it; null means the
// host cannot insert that class.
const ControlClass* controlClass(const std::string& progId) {
    for (const auto& c : kControlClasses)
        if (sameName(progId, c.progId))
            return &c;
    return nullptr;
}

// A new shape's place and size must lie within the drawing layer's limits, as the setters'
// do, so that a document can always keep it.
void checkPlace(const ShapeState& s, const char* failure) {
    if (!limits::kShapePosition.holds(s.left) || !limits::kShapePosition.holds(s.top) ||
        !limits::kShapeSize.holds(s.width) || !limits::kShapeSize.holds(s.height))
        vb::raise(vb::Err::HostError, failure);
}

} // namespace

ShapeCollection::ShapeCollection(Worksheet& sheet) : sheet_(sheet), oleObjects_(*this) {}

ShapeCollection::~ShapeCollection() {
    // Objects that macro code still holds outlive the sheet; they must not reach back into it.
    for (auto& s : order_)
        s->detach();
}

std::shared_ptr<Shape> ShapeCollection::Item(int index) const {
    if (index < 1 || index > Count())
        throw vb::VbError(kInvalidArgument, "The index into the specified collection is out of bounds.");
    return order_[index - 1];
}

// The index gives the candidates without a walk through the sheet. Each of them must also be in
// order_, since positionOf raises for a shape that is not.
std::shared_ptr<Shape> ShapeCollection::find(const std::string& name) const {
    auto [first, last] = byName_.equal_range(foldedName(name));
    if (first == last)
        return nullptr;
    // Names are kept unique; should two ever share one, the first in the order is meant.
    std::shared_ptr<Shape> found = first->second;
    // With a single match this loop does not run, so the linear positionOf is paid for only when
    // names collide.
    for (auto it = std::next(first); it != last; ++it)
        if (positionOf(*it->second) < positionOf(*found))
            found = it->second;
    return found;
}

std::shared_ptr<Shape> ShapeCollection::Item(const std::string& name) const {
    if (auto s = find(name))
        return s;
    throw vb::VbError(kInvalidArgument, "The item with the specified name wasn't found.");
}

// Item raises at the first missing name, so the caller gets either a full range or none. A name
// given twice puts its shape in the list twice.
std::shared_ptr<ShapeRange> ShapeCollection::Range(const std::vector<std::string>& names) const {
    std::vector<std::shared_ptr<Shape>> shapes;
    for (const auto& n : names)
        shapes.push_back(Item(n));
    return std::make_shared<ShapeRange>(std::move(shapes));
}

std::shared_ptr<ShapeRange> ShapeCollection::Range(const std::vector<int>& indexes) const {
    std::vector<std::shared_ptr<Shape>> shapes;
    for (int i : indexes)
        shapes.push_back(Item(i));
    return std::make_shared<ShapeRange>(std::move(shapes));
}

std::shared_ptr<Shape> ShapeCollection::AddPicture(const std::string& fileName, bool linkToFile,
                                                   bool saveWithDocument, double left, double top,
                                                   double width, double height) {
    checkChangeable("AddPicture method of Shapes class failed");
    // One of the two must hold: a picture neither linked to its file nor saved with the document
    // would have no source.
    if (!linkToFile && !saveWithDocument)
        vb::raise(vb::Err::InvalidCall);
    std::shared_ptr<vb::Picture> picture;
    // A missing file keeps its own error number, with the host's wording; any other VbError
    // becomes the general 1004. Other exception types pass through.
    try {
        picture = vb::Picture::fromFile(fileName);
    } catch (const vb::VbError& e) {
        if (e.number() == static_cast<int>(vb::Err::FileNotFound))
            vb::raise(vb::Err::FileNotFound, "The specified file wasn't found.");
        vb::raise(vb::Err::HostError, "AddPicture method of Shapes class failed");
    }
    // The state is built before the check so that checkPlace sees the real size and not the -1
    // that asks for the picture's own.
    ShapeState st = pictureState(std::move(picture), left, top, width, height);
    checkPlace(st, "AddPicture method of Shapes class failed");
    // The type changes only after the name was drawn, so a linked picture is called "Picture <n>"
    // too.
    if (linkToFile) {
        st.type = ShapeType::LinkedPicture;
        st.linkedFile = fileName;
    }
    return insert(st);
}

std::shared_ptr<Shape> ShapeCollection::AddPicture(std::shared_ptr<vb::Picture> picture, double left,
                                                   double top, double width, double height) {
    checkChangeable("AddPicture method of Shapes class failed");
    // This must come before pictureState, which reads the size through the pointer.
    if (!picture)
        vb::raise(vb::Err::ObjectRequired);
    ShapeState st = pictureState(std::move(picture), left, top, width, height);
    checkPlace(st, "AddPicture method of Shapes class failed");
    return insert(st);
}

ShapeState ShapeCollection::pictureState(std::shared_ptr<vb::Picture> picture, double left, double top,
                                         double width, double height) {
    ShapeState s;
    s.type = ShapeType::Picture;
    s.name = defaultName(s.type, "");
    s.left = left;
    s.top = top;
    // Any negative value picks the picture's own measure, and each axis decides alone: width 100
    // with height -1 gives 100 by the picture's full height, without scaling. Zero is taken as
    // given.
    s.width = width < 0 ? picture->widthPoints() : width;
    s.height = height < 0 ? picture->heightPoints() : height;
    s.lockAspectRatio = true;   // the host keeps a picture's proportions unless told otherwise
    s.placement = Placement::MoveAndSize;
    // Moved last, because the size lines above still read from the pointer.
    s.picture = std::move(picture);
    return s;
}

std::shared_ptr<Shape> ShapeCollection::AddShape(int autoShapeType, double left, double top,
                                                 double width, double height) {
    checkChangeable("AddShape method of Shapes class failed");
    if (!limits::kAutoShapeType.holds(autoShapeType))
        vb::raise(vb::Err::HostError, "AddShape method of Shapes class failed");
    ShapeState s;
    s.type = ShapeType::AutoShape;
    s.autoShapeType = autoShapeType;
    // The stem depends on the shape type and not on autoShapeType, so a rounded rectangle (5) is
    // named "Rectangle <n>" as well.
    s.name = defaultName(s.type, "");
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    s.placement = Placement::MoveAndSize;
    checkPlace(s, "AddShape method of Shapes class failed");
    return insert(s);
}

std::shared_ptr<Shape> ShapeCollection::addControl(const std::string& progId, double left, double top,
                                                   double width, double height) {
    checkChangeable("Add method of OLEObjects class failed");
    const ControlClass* cls = controlClass(progId);
    if (!cls)
        vb::raise(vb::Err::HostError, "Cannot insert object.");
    ShapeState s;
    s.type = ShapeType::OLEControlObject;
    // Stores the table's spelling instead of the caller's, so "forms.textbox.1" is kept as
    // "Forms.TextBox.1".
    s.progId = cls->progId;
    s.name = defaultName(s.type, s.progId);
    s.left = left;
    s.top = top;
    s.width = width;
    s.height = height;
    s.placement = Placement::MoveAndSize;
    checkPlace(s, "Add method of OLEObjects class failed");
    return insert(s);
}

std::shared_ptr<ShapeRange> ShapeCollection::Paste() {
    if (!ShapeClipboard::hasShapes())
        vb::raise(vb::Err::HostError, "Paste method of Worksheet class failed");
    checkChangeable("Paste method of Worksheet class failed");
    std::vector<std::shared_ptr<Shape>> pasted;
    // Each state is copied, so a new name does not reach the clipboard, which can be pasted again.
    // Inserting before the next name check matters: if two copies share a name, the second finds
    // it taken and gets a default one.
    for (ShapeState s : ShapeClipboard::shapes()) {
        if (nameTaken(s.name))
            s.name = defaultName(s.type, s.progId);
        pasted.push_back(insert(s));
    }
    // Selecting comes before the return, which moves the list away.
    select(pasted, true);
    return std::make_shared<ShapeRange>(std::move(pasted));
}

// The states come back first, so passing them to restore in turn on an empty sheet rebuilds the
// same stack.
std::vector<ShapeState> ShapeCollection::states() const {
    std::vector<ShapeState> out;
    out.reserve(order_.size());
    for (const auto& s : order_)
        out.push_back(s->state());
    return out;
}

// Goes through insert, so nextId_ rises with every restored shape. A caller that brings back a
// saved number has to set it after the last restore.
std::shared_ptr<Shape> ShapeCollection::restore(const ShapeState& state) {
    if (state.name.empty() || nameTaken(state.name))
        vb::raise(vb::Err::HostError, "Unable to set the Name property of the Shape class");
    return insert(state);
}

// New shapes enter the collection only here. The end of order_ is the front of the stack. nextId_
// counts every kind of object: after "Picture 1" and "TextBox1", the next autoshape is "Rectangle
// 3".
std::shared_ptr<Shape> ShapeCollection::insert(const ShapeState& state) {
    auto shape = std::make_shared<Shape>(*this, state);
    order_.push_back(shape);
    indexName(shape);
    ++nextId_;
    return shape;
}

// Only proposes a name and reserves nothing, so the shape has to be inserted before the next name
// is drawn.
std::string ShapeCollection::defaultName(ShapeType type, const std::string& progId) {
    if (type == ShapeType::OLEControlObject) {
        const ControlClass* cls = controlClass(progId);
        const std::string stem = cls ? cls->stem : "Object";
        // Controls fill gaps and ignore nextId_: with TextBox1 and TextBox3 on the sheet, the next
        // is TextBox2.
        for (int n = 1;; ++n)
            if (!nameTaken(stem + std::to_string(n)))
                return stem + std::to_string(n);
    }
    const std::string stem = type == ShapeType::AutoShape ? "Rectangle " : "Picture ";
    // Steps over names already given by hand. With nextId_ at 4 and "Picture 4" taken, the result
    // is "Picture 5", and insert then moves the counter to 6.
    while (nameTaken(stem + std::to_string(nextId_)))
        ++nextId_;
    return stem + std::to_string(nextId_);
}

bool ShapeCollection::changeable() const {
    return !sheet_.ProtectDrawingObjects() || sheet_.ProtectionMode();
}

void ShapeCollection::checkChangeable(const std::string& text) const {
    if (!changeable())
        vb::raise(vb::Err::HostError, text);
}

// Passing the shape itself as `except` lets it change only the case of its own name. With null,
// every match counts.
bool ShapeCollection::nameTaken(const std::string& name, const Shape* except) const {
    auto [first, last] = byName_.equal_range(foldedName(name));
    return std::any_of(first, last, [&](const auto& entry) { return entry.second.get() != except; });
}

void ShapeCollection::renamed(Shape& shape, const std::string& oldName) {
    // The entry still lies under the old key while the shape already reports the new name, hence
    // the parameter.
    unindexName(shape, oldName);
    // A shape already taken off the sheet keeps its new name to itself.
    for (const auto& s : order_)
        if (s.get() == &shape)
            return indexName(s);
}

void ShapeCollection::indexName(const std::shared_ptr<Shape>& shape) {
    byName_.emplace(foldedName(shape->Name()), shape);
}

// Compares addresses, so another shape under the same key keeps its entry. The return right after
// erase also keeps the loop from using the invalidated iterator; without a match nothing happens.
void ShapeCollection::unindexName(const Shape& shape, const std::string& name) {
    auto [first, last] = byName_.equal_range(foldedName(name));
    for (auto it = first; it != last; ++it)
        if (it->second.get() == &shape)
            return void(byName_.erase(it));
}

// Raises instead of returning 0 for a shape not in the order, so moveTo and remove stop before
// they change anything.
int ShapeCollection::positionOf(const Shape& shape) const {
    for (size_t i = 0; i < order_.size(); ++i)
        if (order_[i].get() == &shape)
            return static_cast<int>(i) + 1;
    vb::raise(vb::Err::HostError, "Application-defined or object-defined error");
}

void ShapeCollection::moveTo(const Shape& shape, int position) {
    const int from = positionOf(shape) - 1;
    // Out-of-range positions go to the nearest end: among four shapes, 99 means 4 and 0 means 1.
    // Count() is at least 1 here, because positionOf has found the shape.
    const int to = std::clamp(position, 1, Count()) - 1;
    auto moved = order_[from];
    order_.erase(order_.begin() + from);
    // `to` counts in the list without the shape, which makes it the final position: moving A to 3
    // in A, B, C, D gives B, C, A, D.
    order_.insert(order_.begin() + to, moved);
}

void ShapeCollection::remove(Shape& shape) {
    const int pos = positionOf(shape) - 1;
    auto keep = order_[pos];   // the shape lives on while callers hold it
    order_.erase(order_.begin() + pos);
    unindexName(shape, shape.Name());
    if (auto ole = shape.OLEObject()) {
        // focused_ is weak, but a field that callers still hold would otherwise keep the focus
        // after its control has left the sheet.
        if (auto f = ole->field(); f && focused_.lock() == f)
            focused_.reset();
    }
    auto sel = selection();
    if (std::find(sel.begin(), sel.end(), keep) != sel.end()) {
        sel.erase(std::remove(sel.begin(), sel.end(), keep), sel.end());
        // When the last selected shape goes, the selection becomes null and not an empty range.
        sheet_.setSelection(sel.empty() ? nullptr : std::make_shared<ShapeRange>(sel));
    }
    // Detaching waits until the selection and focus no longer refer to the shape.
    shape.detach();
    if (auto ole = shape.OLEObject())
        ole->detach();
}

ControlEvents* ShapeCollection::controlEvents() const {
    // Tested before the Application is asked for, so a control outliving its deleted sheet finds
    // no listener.
    if (sheet_.isDeleted())
        return nullptr;
    return sheet_.Application().controlEvents();
}

std::vector<std::shared_ptr<Shape>> ShapeCollection::selection() const {
    // The cast yields null both for selected cells and for no selection, and either gives an empty
    // list.
    if (auto range = std::dynamic_pointer_cast<ShapeRange>(sheet_.selection()))
        return range->items();
    return {};
}

void ShapeCollection::select(const std::vector<std::shared_ptr<Shape>>& shapes, bool replace) {
    // Shapes already selected keep their place and repeats are skipped: adding B, C to A, B gives
    // A, B, C.
    std::vector<std::shared_ptr<Shape>> sel = replace ? std::vector<std::shared_ptr<Shape>>{} : selection();
    for (const auto& s : shapes)
        if (std::find(sel.begin(), sel.end(), s) == sel.end())
            sel.push_back(s);
    sheet_.setSelection(std::make_shared<ShapeRange>(std::move(sel)));
}

} // namespace host
