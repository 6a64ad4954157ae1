#pragma once
// Colours as the page takes them: "#rrggbb".

#include <cstdint>
#include <string>

namespace print {
struct Rgb;
}

namespace screen {

std::string cssColor(const print::Rgb& rgb);
/// An OLE colour (0x00BBGGRR or a system colour) as the page shows it.
std::string cssOleColor(uint32_t color);

} // namespace screen
