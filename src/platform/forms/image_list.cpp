#include "platform/forms/image_list.h"

#include "platform/forms/errors.h"
#include "platform/vb/picture.h"

namespace forms {

ListImage& ListImages::Add(std::optional<int32_t> index, const std::string& key, std::shared_ptr<vb::Picture> picture) {
    int32_t at = index.value_or(Count() + 1);
    if (at < 1 || at > Count() + 1) indexOutOfBounds();
    checkCollectionKey(key);
    if (!key.empty())
        for (const auto& i : images_)
            if (i->Key() == key) keyNotUnique();
    images_.insert(images_.begin() + (at - 1), std::make_unique<ListImage>(key, std::move(picture)));
    return *images_[static_cast<size_t>(at - 1)];
}

ListImage& ListImages::Item(int32_t index) const {
    if (index < 1 || index > Count()) indexOutOfBounds();
    return *images_[static_cast<size_t>(index - 1)];
}

ListImage& ListImages::Item(std::string_view key) const {
    for (const auto& i : images_)
        if (!key.empty() && i->Key() == key) return *i;
    elementNotFound();
}

int32_t ListImages::indexOf(const ListImage& image) const {
    for (size_t i = 0; i < images_.size(); ++i)
        if (images_[i].get() == &image) return static_cast<int32_t>(i + 1);
    return 0;
}

void ListImages::Remove(int32_t index) {
    Item(index);
    images_.erase(images_.begin() + (index - 1));
}

void ListImages::Remove(std::string_view key) { Remove(indexOf(Item(key))); }

ImageList::ImageList(UserForm& form, const ControlDesign& d) : Control(form, d) {
    for (const ListImageDesign& i : d.images) images_.Add(std::nullopt, i.key, i.picture);
}

int32_t ImageList::ImageWidth() const {
    if (imageWidth_ || images_.Count() == 0 || !images_.Item(1).Picture()) return imageWidth_;
    return images_.Item(1).Picture()->pixelWidth();
}

int32_t ImageList::ImageHeight() const {
    if (imageHeight_ || images_.Count() == 0 || !images_.Item(1).Picture()) return imageHeight_;
    return images_.Item(1).Picture()->pixelHeight();
}

} // namespace forms
