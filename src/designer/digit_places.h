#pragma once
// The digit places of a gridded amount, highest first; the last cell of every grid is "分".

#include <array>
#include <string_view>

namespace designer {

inline constexpr std::array<std::string_view, 12> kDigitPlaces = {
    "十亿", "亿", "千万", "百万", "十万", "万", "千", "百", "十", "元", "角", "分",
};

} // namespace designer
