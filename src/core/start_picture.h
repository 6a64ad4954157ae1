#pragma once
// The start screen's picture, drawn by the program: the product's name over a stylised voucher.

#include <memory>

namespace vb {
class Picture;
}

namespace core {

inline constexpr int kStartPictureWidth = 531;
inline constexpr int kStartPictureHeight = 352;

/// A fresh copy of the start picture (531 × 352 pixels).
std::shared_ptr<vb::Picture> startPicture();

} // namespace core
