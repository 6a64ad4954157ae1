// The three sheets of the template workbook that are no vouchers.
#include "core/qxr_share.h"

#include <algorithm>

namespace QXRShare {

bool isSpecialSheet(const std::string& sheetName) {
    const std::string special[] = {kParamSheet, kHelpSheet, kCompanySheet};
    return std::find(std::begin(special), std::end(special), sheetName) != std::end(special);
}

} // namespace QXRShare
