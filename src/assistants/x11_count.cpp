// The size of the digit grid the amount form spreads an amount over.
#include "core/qxr_share.h"

#include "core/voucher_field_access.h"
#include "platform/host/ole_object.h"
#include "platform/vb/variant.h"

namespace QXRShare {

namespace {
constexpr int16_t kMaxGroups = 6;
}

int16_t X11Count() {
    GetApp(xlApp());
    const auto objects = core::sheetObjects();
    for (int16_t g = 1; g <= kMaxGroups; ++g) {
        int16_t cells = 0;
        for (const auto& o : objects)
            // The group part compares as a number, so "01" counts with group 1 as the runtime
            // compares a text with a number.
            if (core::isInputField(*o) && NamePart(o->Name(), 1) == "X11" &&
                vb::equals(vb::Variant(NamePart(o->Name(), 3)), vb::Variant(g)))
                ++cells;
        if (cells > 0) return cells;
    }
    return 0;
}

} // namespace QXRShare
