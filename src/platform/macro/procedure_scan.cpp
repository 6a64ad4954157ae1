#include "platform/macro/procedure_scan.h"

#include <cctype>

namespace macro {

namespace {

bool isIdentChar(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// Reads the words of a line one at a time, skipping blanks; just enough to recognise procedure
// heads and ends without running the full parser over text that may not parse.
class Words {
public:
    explicit Words(std::string_view s) : s_(s) {}
    std::string_view next() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
        size_t start = pos_;
        while (pos_ < s_.size() && isIdentChar(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        return s_.substr(start, pos_ - start);
    }
    /// What follows the last word, blanks skipped.
    std::string_view rest() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
        return s_.substr(pos_);
    }

private:
    std::string_view s_;
    size_t pos_ = 0;
};

bool restEndsLine(std::string_view rest) { return rest.empty() || rest.front() == '\''; }

} // namespace

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool isBlankOrComment(std::string_view line) {
    Words w(line);
    std::string_view rest = w.rest();
    if (rest.empty() || rest.front() == '\'') return true;
    // `Rem` is a comment only as a word of its own.
    return sameName(rest.substr(0, 3), "Rem") && (rest.size() == 3 || rest[3] == ' ' || rest[3] == '\t');
}

ProcedureSpan procedureHead(std::string_view line) {
    Words w(line);
    std::string_view word = w.next();
    if (sameName(word, "Public") || sameName(word, "Private") || sameName(word, "Friend")) word = w.next();
    if (sameName(word, "Static")) word = w.next();
    ProcedureSpan head;
    if (sameName(word, "Property")) {
        std::string_view which = w.next();
        if (sameName(which, "Get")) head.kind = vbext_pk_Get;
        else if (sameName(which, "Let")) head.kind = vbext_pk_Let;
        else if (sameName(which, "Set")) head.kind = vbext_pk_Set;
        else return {};
    } else if (!sameName(word, "Sub") && !sameName(word, "Function")) {
        return {};
    }
    std::string_view name = w.next();
    std::string_view rest = w.rest();
    if (name.empty() || !(restEndsLine(rest) || rest.front() == '(')) return {};
    head.name = std::string(name);
    return head;
}

bool isProcedureEnd(std::string_view line) {
    Words w(line);
    if (!sameName(w.next(), "End")) return false;
    std::string_view what = w.next();
    return (sameName(what, "Sub") || sameName(what, "Function") || sameName(what, "Property")) &&
           restEndsLine(w.rest());
}

std::vector<ProcedureSpan> scanProcedures(const std::vector<std::string>& lines) {
    std::vector<ProcedureSpan> procs;
    int previousEnd = 0;  // last line that belongs to the declarations or an earlier procedure
    const int count = static_cast<int>(lines.size());
    for (int i = 1; i <= count; ++i) {
        ProcedureSpan head = procedureHead(lines[i - 1]);
        if (head.name.empty()) {
            if (!isBlankOrComment(lines[i - 1])) previousEnd = i;
            continue;
        }
        head.headLine = i;
        head.startLine = i;
        while (head.startLine - 1 > previousEnd && isBlankOrComment(lines[head.startLine - 2])) --head.startLine;
        // The procedure ends at its End line; a head before any End closes it just above.
        head.endLine = count;
        for (int j = i + 1; j <= count; ++j) {
            if (isProcedureEnd(lines[j - 1])) {
                head.endLine = j;
                break;
            }
            if (!procedureHead(lines[j - 1]).name.empty()) {
                head.endLine = j - 1;
                break;
            }
        }
        procs.push_back(head);
        previousEnd = head.endLine;
        i = head.endLine;
    }
    return procs;
}

} // namespace macro
