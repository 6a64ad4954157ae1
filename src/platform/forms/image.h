#pragma once
// The image control: shows a picture; on the add-in's dialogs also the holder of a picture
// button's looks, parked where the person never sees it.

#include <memory>

#include "platform/forms/control.h"

namespace vb {
class Picture;
}

namespace forms {

class Image : public Control {
public:
    Image(UserForm& form, const ControlDesign& design);

    const std::shared_ptr<vb::Picture>& Picture() const { return picture_; }
    void setPicture(std::shared_ptr<vb::Picture> p) { picture_ = std::move(p); }
    /// 0 clip, 1 stretch, 3 zoom.
    int PictureSizeMode() const { return pictureSizeMode_; }
    void setPictureSizeMode(int v);
    /// 0 top left, 1 top right, 2 centre, 3 bottom left, 4 bottom right.
    int PictureAlignment() const { return pictureAlignment_; }
    void setPictureAlignment(int v);
    bool PictureTiling() const { return tiling_; }
    void setPictureTiling(bool v) { tiling_ = v; }

private:
    std::shared_ptr<vb::Picture> picture_;
    int pictureSizeMode_;
    int pictureAlignment_;
    bool tiling_ = false;
};

} // namespace forms
