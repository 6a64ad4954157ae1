/*
 * Throws the reason a print job failed as a vb::VbError, behind a fixed prefix.
 */
#include "platform/print/print_error.h"

#include "platform/vb/error.h"

namespace print {

void printFailed(const std::string& why) {
    throw vb::VbError(vb::Err::HostError, "PrintOut method of Worksheet class failed: " + why);
}

} // namespace print
