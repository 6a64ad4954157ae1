#pragma once
// The image list: pictures with keys that the list and tree views take their icons from. It is
// never seen on the form.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"

namespace vb {
class Picture;
}

namespace forms {

/// One picture of an image list.
class ListImage {
public:
    ListImage(std::string key, std::shared_ptr<vb::Picture> picture) : key_(std::move(key)), picture_(std::move(picture)) {}
    const std::string& Key() const { return key_; }
    const std::shared_ptr<vb::Picture>& Picture() const { return picture_; }
    const std::string& Tag() const { return tag_; }
    void setTag(const std::string& v) { tag_ = v; }

private:
    std::string key_;
    std::shared_ptr<vb::Picture> picture_;
    std::string tag_;
};

/// `ListImages`: indices from 1; unknown keys are error 35601, bad indices 35600.
class ListImages {
public:
    /// Adds a picture at the end or before `index`; a repeated key is error 35602.
    ListImage& Add(std::optional<int32_t> index, const std::string& key, std::shared_ptr<vb::Picture> picture);
    int32_t Count() const { return static_cast<int32_t>(images_.size()); }
    ListImage& Item(int32_t index) const;
    ListImage& Item(std::string_view key) const;
    ListImage& operator()(int32_t index) const { return Item(index); }
    ListImage& operator()(std::string_view key) const { return Item(key); }
    /// The picture's place from 1; 0 when it is not in this list.
    int32_t indexOf(const ListImage& image) const;
    void Remove(int32_t index);
    void Remove(std::string_view key);
    void Clear() { images_.clear(); }

private:
    std::vector<std::unique_ptr<ListImage>> images_;
};

class ImageList : public Control {
public:
    ImageList(UserForm& form, const ControlDesign& design);

    forms::ListImages& ListImages() { return images_; }
    const forms::ListImages& ListImages() const { return images_; }
    /// Pixels; taken from the first picture when not set.
    int32_t ImageWidth() const;
    void setImageWidth(int32_t v) { imageWidth_ = v; }
    int32_t ImageHeight() const;
    void setImageHeight(int32_t v) { imageHeight_ = v; }

private:
    forms::ListImages images_;
    int32_t imageWidth_ = 0;
    int32_t imageHeight_ = 0;
};

} // namespace forms
