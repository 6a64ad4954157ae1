/*
 * Keeps a module's source as a list of lines without their breaks and offers reading, editing and
 * procedure lookup on it, directly or through a dispatch table. Line numbers are 1-based outside
 * and turned into 0-based indexes here. Each edit raises a revision number, and the procedure list
 * is scanned again only when it is asked for after such a change.
 */
#include "platform/macro/code_module.h"

#include <algorithm>

#include "platform/macro/vb_project.h"
#include "platform/vb/error.h"

namespace macro {

namespace {

// The runtime has no name of its own for this number; the project model raises it.
[[noreturn]] void procedureNotFound() { throw vb::VbError(35, "Sub or Function not defined"); }

int32_t intArg(const com::Args& args, size_t i) { return com::argument(args, i).toLong(); }

} // namespace

// CR, LF and CR LF each count as one break. Text that ends in a break yields a last empty line, so
// "a\r\n" gives "a" and "", and empty text gives one empty line.
std::vector<std::string> splitLines(const std::string& text) {
    // Each line is copied whole: a module of thousands of lines is split on every open.
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        out.emplace_back(text, start, i - start);
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    out.emplace_back(text, start);
    return out;
}

// Made-up ids: nothing late-bound relies on the host's own numbers for the project model.
const com::DispatchTable<CodeModule>& CodeModule::dispatchTable() {
    using Args = com::Args;
    // Built on the first call and shared by all modules; each handler receives the module it is to
    // act on.
    static const com::DispatchTable<CodeModule> table({
        com::property<CodeModule>("CountOfLines", 1, [](CodeModule& m) { return vb::Variant(m.CountOfLines()); }),
        com::function<CodeModule>("Lines", 2, [](CodeModule& m, const Args& a) {
            return vb::Variant(m.Lines(intArg(a, 0), intArg(a, 1)));
        }),
        com::method<CodeModule>("InsertLines", 3, [](CodeModule& m, const Args& a) {
            m.InsertLines(intArg(a, 0), com::argument(a, 1).toString());
        }),
        com::method<CodeModule>("DeleteLines", 4, [](CodeModule& m, const Args& a) {
            // An omitted count deletes one line.
            m.DeleteLines(intArg(a, 0), a.size() > 1 ? intArg(a, 1) : 1);
        }),
        com::function<CodeModule>("ProcStartLine", 5, [](CodeModule& m, const Args& a) {
            return vb::Variant(m.ProcStartLine(com::argument(a, 0).toString(), intArg(a, 1)));
        }),
        com::function<CodeModule>("ProcCountLines", 6, [](CodeModule& m, const Args& a) {
            return vb::Variant(m.ProcCountLines(com::argument(a, 0).toString(), intArg(a, 1)));
        }),
        com::function<CodeModule>("ProcBodyLine", 7, [](CodeModule& m, const Args& a) {
            return vb::Variant(m.ProcBodyLine(com::argument(a, 0).toString(), intArg(a, 1)));
        }),
    });
    return table;
}

void CodeModule::checkAccess() const {
    // A module that belongs to no project has nothing to check against, so access is allowed.
    if (project_) project_->checkAccess();
}

int32_t CodeModule::CountOfLines() const {
    checkAccess();
    return static_cast<int32_t>(lines_.size());
}

std::string CodeModule::Lines(int32_t startLine, int32_t count) const {
    checkAccess();
    if (startLine < 1 || count < 0) vb::raise(vb::Err::InvalidCall);
    std::string out;
    for (int32_t i = startLine; i < startLine + count && i <= static_cast<int32_t>(lines_.size()); ++i) {
        if (i > startLine) out += "\r\n";
        out += lines_[i - 1];
    }
    return out;
}

void CodeModule::InsertLines(int32_t line, const std::string& text) {
    checkAccess();
    if (line < 1) vb::raise(vb::Err::InvalidCall);
    size_t at = std::min<size_t>(static_cast<size_t>(line - 1), lines_.size());
    std::vector<std::string> added = splitLines(text);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    changed();
}

void CodeModule::DeleteLines(int32_t startLine, int32_t count) {
    checkAccess();
    // Unlike Lines, the whole range must exist: with 5 lines, start 4 and count 3 give 3 + 3 = 6
    // and raise. The sign tests come first because a negative value would turn huge in the cast to
    // size_t.
    if (startLine < 1 || count < 0 || static_cast<size_t>(startLine - 1) + static_cast<size_t>(count) > lines_.size())
        vb::raise(vb::Err::InvalidCall);
    auto first = lines_.begin() + (startLine - 1);
    lines_.erase(first, first + count);
    changed();
}

// Name and kind must both match, so procedures sharing a name are told apart by kind. The
// reference points into the cached list and must not be kept across an edit, since the next scan
// replaces that list.
const ProcedureSpan& CodeModule::procedure(const std::string& procName, int kind) const {
    for (const ProcedureSpan& p : procedures())
        if (p.kind == kind && sameName(p.name, procName)) return p;
    procedureNotFound();
}

int32_t CodeModule::ProcStartLine(const std::string& procName, int kind) const {
    checkAccess();
    return procedure(procName, kind).startLine;
}

int32_t CodeModule::ProcCountLines(const std::string& procName, int kind) const {
    checkAccess();
    const ProcedureSpan& p = procedure(procName, kind);
    return p.endLine - p.startLine + 1;
}

int32_t CodeModule::ProcBodyLine(const std::string& procName, int kind) const {
    checkAccess();
    return procedure(procName, kind).headLine;
}

// Joins with CR LF whatever breaks the text came in with.
std::string CodeModule::text() const {
    std::string out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) out += "\r\n";
        out += lines_[i];
    }
    return out;
}

void CodeModule::setText(const std::string& text) {
    // Empty text means no lines at all; splitLines would return one empty line and CountOfLines
    // would report 1.
    lines_ = text.empty() ? std::vector<std::string>{} : splitLines(text);
    changed();
}

const std::vector<ProcedureSpan>& CodeModule::procedures() const {
    // The revision is recorded after the scan, so a scan that throws is tried again on the next
    // call.
    if (scannedRevision_ != revision_) {
        procedures_ = scanProcedures(lines_);
        scannedRevision_ = revision_;
    }
    return procedures_;
}

// Any code that alters lines_ must call this, or procedures() keeps returning spans of the old
// text.
void CodeModule::changed() { ++revision_; }

} // namespace macro
