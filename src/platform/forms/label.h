#pragma once
// The label: a caption, and on the add-in's dialogs often a picture button (a label whose
// picture is swapped between looks) or a value holder the person never sees.

#include <memory>
#include <string>

#include "platform/forms/control.h"

namespace vb {
class Picture;
}

namespace forms {

class Label : public Control {
public:
    Label(UserForm& form, const ControlDesign& design);

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& v) { caption_ = v; }
    /// The picture shown; the very object given, not a copy, so holders and buttons share it.
    const std::shared_ptr<vb::Picture>& Picture() const { return picture_; }
    void setPicture(std::shared_ptr<vb::Picture> p) { picture_ = std::move(p); }
    /// 0 clip, 1 stretch, 3 zoom.
    int PictureSizeMode() const { return pictureSizeMode_; }
    void setPictureSizeMode(int v);
    /// Where the caption stands against the picture (12: centred over it).
    int PicturePosition() const { return picturePosition_; }
    void setPicturePosition(int v) { picturePosition_ = v; }
    /// 1 left, 2 centre, 3 right.
    int TextAlign() const { return textAlign_; }
    void setTextAlign(int v);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool v) { wordWrap_ = v; }
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool v) { autoSize_ = v; }

private:
    std::string caption_;
    std::shared_ptr<vb::Picture> picture_;
    int pictureSizeMode_;
    int picturePosition_ = 12;
    int textAlign_;
    bool wordWrap_;
    bool autoSize_ = false;
};

} // namespace forms
