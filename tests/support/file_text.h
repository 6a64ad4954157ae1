#pragma once
// The whole content of a file a test wrote or expects, read without the program's size limits.
// Header-only.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qxtest {

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace qxtest
