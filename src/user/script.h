#pragma once
// A script: what a person does, one action a line. Lines are split into words (a word with
// spaces is quoted, `#` at the start of a word begins a comment) and checked against the table
// of verbs before anything runs, so a bad line stops a run before it has changed anything.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace user {

struct Verb;

/// One word of a line; `quoted` tells "3" from 3 where a number means an index.
struct Word {
    std::string text;
    bool quoted = false;
};

struct ScriptLine {
    int number = 0;
    /// The line as written, without its comment and outer spaces (for messages).
    std::string text;
    const Verb* verb = nullptr;
    /// The form an `in FORM ...` line acts on; empty for other lines.
    std::string form;
    /// The words after the verb.
    std::vector<Word> args;

    /// The text of argument `i`; "" past the last one.
    const std::string& arg(size_t i) const;
};

struct Script {
    /// The file name the messages name ("fill.txt").
    std::string name;
    /// The lines that do something, in order; blank and comment lines are left out.
    std::vector<ScriptLine> lines;
};

/// Splits one line into words; LineFault for an unclosed quote, an unknown escape or text
/// glued to a closing quote.
std::vector<Word> splitWords(std::string_view line);

/// Checks one action given as its words, as a script line with them would be checked (the
/// verb, `in FORM`, the count and the verb's own check); LineFault when it does not fit. The
/// line's text is the words written as a script would write them; its number is 0.
ScriptLine parseWords(std::vector<Word> words);

/// Parses and checks a whole script; ScriptError naming the first bad line.
Script parseScript(std::string_view text, std::string name);

/// Reads and parses the script file at `path`; files::FileError when it cannot be read or is
/// larger than a script may be.
Script readScript(const std::filesystem::path& path);

} // namespace user
