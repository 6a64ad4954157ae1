// A script file from outside: parsed and checked, or refused with a ScriptError naming a line
// of the script.

#include <string>

#include "fuzz_support.h"
#include "user/script.h"
#include "user/script_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = qxfuzz::asText(data, size);
    try {
        user::Script script = user::parseScript(text, "fuzz.txt");
        for (const user::ScriptLine& line : script.lines)
            if (line.verb == nullptr) qxfuzz::fault("every accepted line has its verb", line.text);
    } catch (const user::ScriptError& e) {
        if (e.line() < 1) qxfuzz::fault("a refused script names a line", e.what());
    }
    return 0;
}
