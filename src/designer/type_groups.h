#pragma once
// The plain and gridded field types, examined and generated in groups: a group shares one
// count, its copies are numbered together, and its fields share rows. One table drives both
// the generator's checks and the fields it makes.

#include <cstdint>
#include <string>
#include <vector>

namespace designer {

/// Where a group's rows go: below the lowest field on the sheet (a new row base), or beside
/// the rows the group before it made.
enum class RowBase {
    /// The base of the section before, rows counted again from its first.
    Keep,
    New,
    /// Beside the rows of `besideTick`'s group when that is ticked, else a new base.
    NewUnlessTicked,
    /// Beside the detail amounts made in this run, else a new base.
    NewUnlessDetails,
};

/// A gridded group makes one row of single-character cells per copy.
enum class Grid { None, Amount, Password };

/// What a new plain field shows until it is filled in.
enum class Sample {
    /// `text` as it is.
    Fixed,
    /// The display name followed by the copy number.
    NameAndCopy,
    /// "8888.0" followed by the copy number; the copy number joins the detail sum.
    DetailAmount,
    /// The number 8888 plus the detail sum in hundredths.
    TotalAmount,
};

/// One field of each copy of a plain group.
struct PlainField {
    std::string display;
    std::string code;
    int16_t left;
    int16_t width;
    Sample sample;
    std::string text{};
    /// Made only when the check box of its own type code is ticked (the party fields).
    bool ownTick = false;
};

struct TypeGroup {
    /// The group is asked for when any of these boxes is ticked.
    std::vector<std::string> ticks{};
    std::string countList{};
    /// A gridded group also needs this list or box to hold something.
    std::string alsoNeeded{};
    /// The type codes whose highest number the group's numbering continues from.
    std::vector<std::string> codes{};
    /// 2: copy numbers; 3: group numbers (grids).
    int16_t part = 2;
    std::string missing{};
    std::string overLimit{};
    Grid grid = Grid::None;
    RowBase base = RowBase::New;
    std::string besideTick{};
    std::vector<PlainField> fields{};
};

/// The eleven groups in the order they are checked and generated.
const std::vector<TypeGroup>& typeGroups();

/// Every new field is this high, in points.
inline constexpr int16_t kFieldHeight = 15;
/// Rows lie this far apart, the first one this far below the row base.
inline constexpr int16_t kRowPitch = 30;
/// No group may hold more copies (or grids, or radio groups, or list fields) than this.
inline constexpr int kMaxCopies = 6;

} // namespace designer
