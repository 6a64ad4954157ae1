// A settings file from outside: refused with a FormatError, or read into settings that save to
// a text which reads back into the same settings and saves to the same bytes.

#include <string>

#include "fuzz_support.h"
#include "platform/store/settings.h"
#include "platform/store/store_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    store::Settings settings;
    try {
        settings = store::parseSettings(qxfuzz::asText(data, size));
    } catch (const store::FormatError&) {
        return 0;
    }
    const std::string saved = store::settingsText(settings);
    store::Settings again;
    try {
        again = store::parseSettings(saved);
    } catch (const store::FormatError& e) {
        qxfuzz::fault("saved settings read back", e.what());
    }
    if (!(again == settings)) qxfuzz::fault("settings read back as they were saved");
    if (store::settingsText(again) != saved) qxfuzz::fault("saving settings read back gives the same bytes");
    return 0;
}
