#pragma once
// The pictures the page shows (the voucher picture, images, picture buttons), each given a
// number the first time the window's description names it and encoded as PNG then, on the
// host's thread. The page fetches them by number; no request names a file.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vb {
class Picture;
}

namespace screen {

class PictureTable {
public:
    /// The number of `picture` (host's thread); -1 for none.
    int idOf(const std::shared_ptr<vb::Picture>& picture);
    /// The PNG bytes of picture `id`; nothing for a number never given (any thread).
    std::optional<std::string> png(int id) const;

private:
    mutable std::mutex mutex_;
    // Held, so a picture's address is never reused for another while it has a number.
    std::map<const vb::Picture*, std::pair<int, std::shared_ptr<vb::Picture>>> ids_;
    std::vector<std::string> pngs_;
};

} // namespace screen
