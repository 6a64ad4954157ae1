#pragma once
// A picture of an open form as it stands on the screen: its frame and caption bar, its back
// and picture, and each visible control in design order (captions, texts, pictures, list rows,
// list-view items, the expanded part of a tree), clipped to the frames the controls sit in.

#include <filesystem>

#include "platform/print/sheet_snapshot.h"

namespace forms {
class UserForm;
}

namespace print {

/// Draws the form into a PNG file at `path`, `Width` × `Height` points; std::runtime_error when
/// it cannot be written.
PixelSize snapshotForm(const forms::UserForm& form, const std::filesystem::path& path);

} // namespace print
