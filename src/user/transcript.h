#pragma once
// The record of a run: one line for each dialog shown and each answer given, each form shown
// and closed, each print job. Texts are quoted with their line breaks escaped, so every entry
// stays on one line; written as UTF-8 and flushed line by line, so a run that stops part-way
// still leaves what happened before.

#include <iosfwd>
#include <string>
#include <string_view>

namespace user {

class Transcript {
public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    /// One entry.
    void write(const std::string& line);

    /// `text` in double quotes, with quotes, backslashes, line breaks and tabs escaped.
    static std::string quote(std::string_view text);

private:
    std::ostream& out_;
};

} // namespace user
