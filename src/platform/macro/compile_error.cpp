#include "platform/macro/compile_error.h"

#include "platform/vb/message_text.h"

namespace macro {

namespace {
std::string describe(const std::string& module, int line, const std::string& text, const std::string& reason) {
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t");
    std::string shown = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    return "Module " + module + ", line " + std::to_string(line) + ": " + reason + ": " + vb::clipped(shown);
}
} // namespace

CompileError::CompileError(std::string module, int line, std::string text, std::string reason)
    : std::runtime_error(describe(module, line, text, reason)),
      module_(std::move(module)),
      line_(line),
      text_(std::move(text)),
      reason_(std::move(reason)) {}

} // namespace macro
