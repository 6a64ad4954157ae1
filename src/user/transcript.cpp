/*
 * Words the entries for dialogs and writes entries line by line to a stream or a file, whichever
 * the transcript was built with. Titles, prompts and other free texts pass through
 * Transcript::quote, which keeps an entry on one line. The first failed write is remembered and
 * makes later writes throw as well.
 */
#include "user/transcript.h"

#include <ostream>

#include "platform/files/atomic_file.h"
#include "platform/files/file_error.h"
#include "platform/vb/user.h"
#include "user/verbs.h"

namespace user {

namespace {

std::string iconName(int buttons) {
    // The mask keeps only the icon bits of the combined number: 68 is 64 + 4, and 68 & 0x70 gives
    // 64, the information icon, while the 4 belongs to the choice of buttons.
    switch (buttons & 0x70) {
    case vb::mb::Critical: return " icon critical";
    case vb::mb::Question: return " icon question";
    case vb::mb::Exclamation: return " icon exclamation";
    case 64: return " icon information";
    default: return "";
    }
}

} // namespace

std::string buttonNames(int buttons) {
    std::string names;
    for (vb::MsgResult r : vb::offeredResults(buttons)) names += (names.empty() ? "" : "/") + answerName(r);
    return names;
}

std::string messageBoxEntry(const vb::MsgBoxRequest& request) {
    return "message box " + Transcript::quote(request.title) + " " + Transcript::quote(request.prompt) + " buttons " +
           buttonNames(request.buttons) + iconName(request.buttons);
}

std::string inputBoxEntry(const vb::InputBoxRequest& request) {
    return std::string(request.host ? "host input box " : "input box ") + Transcript::quote(request.title) + " " +
           Transcript::quote(request.prompt) + " default " + Transcript::quote(request.defaultText);
}

std::string printDialogEntry(const std::string& sheetName) {
    return "print dialog for the sheet " + Transcript::quote(sheetName);
}

std::string fileDialogEntry(const vb::FileDialogRequest& request) {
    return "file dialog " + Transcript::quote(request.title) + " filter " + Transcript::quote(request.filter);
}

void Transcript::write(const std::string& line) {
    // Nothing is tried again after a failure, so no later entry can follow a gap.
    if (failed()) throw TranscriptError(failure_);
    if (file_) {
        try {
            file_->write(line + "\n");
            return;
        } catch (const files::FileError& e) {
            failure_ = std::string("the transcript is lost: ") + e.what();
        }
    } else {
        *out_ << line << std::endl;
        // std::endl has flushed the line, so a failed output shows here, at the entry it concerns.
        if (*out_) return;
        failure_ = "the transcript is lost: cannot write it to its output";
    }
    throw TranscriptError(failure_);
}

// Escaping the backslash keeps a typed \n, written as \\n, distinct from a real line break,
// written as \n. Other bytes pass unchanged, so UTF-8 text survives.
std::string Transcript::quote(std::string_view text) {
    std::string q = "\"";
    for (char c : text) {
        switch (c) {
        case '"': q += "\\\""; break;
        case '\\': q += "\\\\"; break;
        case '\n': q += "\\n"; break;
        case '\r': q += "\\r"; break;
        case '\t': q += "\\t"; break;
        default: q += c;
        }
    }
    return q + "\"";
}

} // namespace user
