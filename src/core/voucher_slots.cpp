/*
 * Turns a method name into its dispatch id by its place in the slot table: "TxbClear" in slot 12
 * gives 0x6003000C.
 */
#include "core/voucher_slots.h"

#include <stdexcept>
#include <string>

namespace core {

// Catches an added or dropped name, but not two swapped ones.
static_assert(std::size(kVoucherSlots) == 36);

int32_t methodId(std::string_view name) {
    for (size_t slot = 0; slot < std::size(kVoucherSlots); ++slot)
        if (kVoucherSlots[slot] == name) return kFirstMethodId + static_cast<int32_t>(slot);
    throw std::logic_error("no interface slot for " + std::string(name));
}

} // namespace core
