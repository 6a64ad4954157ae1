#include "core/voucher_key_argument.h"

#include "platform/vb/error.h"
#include "platform/vb/return_holders.h"
#include "platform/vb/variant.h"

namespace core {

std::shared_ptr<const vb::ReturnInteger> keyCodeArgument(const vb::Variant& arg) {
    if (!arg.isObject()) return std::make_shared<vb::ReturnInteger>(arg.toInteger());
    auto holder = std::dynamic_pointer_cast<vb::ReturnInteger>(arg.toObject());
    if (!holder) vb::raise(vb::Err::TypeMismatch);
    return holder;
}

} // namespace core
