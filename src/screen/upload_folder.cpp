/*
 * Stores uploaded files under numbered names in a folder made on the first keep() and removed by
 * the destructor; of the offered name, only a checked extension reaches the disk.
 */
#include "screen/upload_folder.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/files/atomic_file.h"

namespace screen {

namespace {

constexpr size_t kLongestExtension = 8;

std::filesystem::path makePrivateFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An XDG_RUNTIME_DIR that is set but empty counts as unset.
    std::filesystem::path base = runtime && *runtime ? runtime : std::filesystem::temp_directory_path().string();
    std::string pattern = (base / "qxrvch-uploads-XXXXXX").string();
    // mkdtemp makes the folder with mode 0700.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for uploaded files in " + base.string());
    return pattern;
}

} // namespace

UploadFolder::~UploadFolder() {
    if (folder_.empty()) return;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string UploadFolder::keptExtension(std::string_view name) {
    // "Photo.PNG" gives ".png" and "a.tar.gz" gives ".gz"; "name." and an extension over eight
    // characters give "".
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) return "";
    std::string_view ext = name.substr(dot + 1);
    if (ext.size() > kLongestExtension) return "";
    for (char c : ext)
        if (!std::isalnum(static_cast<unsigned char>(c))) return "";
    std::string lower = ".";
    for (char c : ext) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::filesystem::path UploadFolder::keep(std::string_view offeredName, std::string_view content) {
    // Covers both the making of the folder and the count, so concurrent uploads share one folder
    // and get different numbers.
    std::lock_guard lock(mutex_);
    if (folder_.empty()) folder_ = makePrivateFolder();
    const std::filesystem::path file = folder_ / ("upload-" + std::to_string(++count_) + keptExtension(offeredName));
    files::writeFileAtomically(file, content, files::FileAccess::OwnerOnly, files::ExistingFile::Keep);
    return file;
}

} // namespace screen
