#include "platform/store/store_error.h"

#include <utility>

namespace store {

FormatError::FormatError(std::string place, std::string problem)
    : StoreError(place + ": " + problem), place_(std::move(place)), problem_(std::move(problem)) {}

FormatError::FormatError(const std::string& file, const FormatError& fault)
    : StoreError(file + ": " + fault.place() + ": " + fault.problem()), file_(file), place_(fault.place()),
      problem_(fault.problem()) {}

} // namespace store
