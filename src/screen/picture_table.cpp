/*
 * Gives each picture a lasting number, its index in the list of PNG bytes, and recognises it later
 * by address.
 */
#include "screen/picture_table.h"

#include "platform/vb/picture.h"

namespace screen {

int PictureTable::idOf(const std::shared_ptr<vb::Picture>& picture) {
    if (!picture) return -1;
    {
        std::lock_guard lock(mutex_);
        if (auto it = ids_.find(picture.get()); it != ids_.end()) return it->second.first;
    }
    // Encoded outside the lock, so a thread in png() need not wait for it.
    std::string bytes = picture->toPngBytes();
    std::lock_guard lock(mutex_);
    const int id = static_cast<int>(pngs_.size());
    pngs_.push_back(std::move(bytes));
    ids_[picture.get()] = {id, picture};
    return id;
}

std::optional<std::string> PictureTable::png(int id) const {
    std::lock_guard lock(mutex_);
    if (id < 0 || id >= static_cast<int>(pngs_.size())) return std::nullopt;
    return pngs_[id];
}

} // namespace screen
