#pragma once
// The session's own folder for files the person hands to the file dialog from their computer:
// made readable by the owner alone when the first file arrives, emptied and removed when the
// session ends. Files get names of the session's choosing; only the extension of the name the
// page offered is kept (letters and digits), since the add-in tells pictures apart by it.

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace screen {

class UploadFolder {
public:
    UploadFolder() = default;
    ~UploadFolder();
    UploadFolder(const UploadFolder&) = delete;
    UploadFolder& operator=(const UploadFolder&) = delete;

    /// Writes `content` as a new file of the folder; StoreError or std::runtime_error when it
    /// cannot be written.
    std::filesystem::path keep(std::string_view offeredName, std::string_view content);

    /// The extension `keep` gives a file offered as `name` (".png"), empty when it has none fit
    /// to keep.
    static std::string keptExtension(std::string_view name);

private:
    std::mutex mutex_;
    std::filesystem::path folder_;
    int count_ = 0;
};

} // namespace screen
