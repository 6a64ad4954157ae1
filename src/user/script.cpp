/*
 * Parses scripts into checked lines. parseScript cuts the text into lines, splitLine cuts a line
 * into words, and parseLine finds the verb and checks the words after it. parseWords joins at
 * parseLine with words that are already separate. Faults arise as LineFault without a position;
 * parseScript alone knows the line number and turns them into ScriptError.
 */
#include "user/script.h"

#include <stdexcept>

#include "platform/files/read_file.h"
#include "platform/files/size_limits.h"
#include "platform/vb/utf8.h"

#include "user/script_error.h"
#include "user/verbs.h"

namespace user {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }

/// The words of `line`, and in `end` where the last of them ends (the comment is past it).
std::vector<Word> splitLine(std::string_view line, size_t& end) {
    std::vector<Word> words;
    // Stays 0 for a blank or comment line, which has no last word.
    end = 0;
    size_t i = 0;
    while (true) {
        while (i < line.size() && isSpace(line[i])) ++i;
        if (i == line.size() || line[i] == '#') break;
        Word word;
        // A quote is special only as the first character of a word; in a"b it is an ordinary
        // character.
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    word.text += c;
                    continue;
                }
                // A backslash at the very end of the line leaves the loop with closed still false,
                // so it is reported as an unclosed text.
                if (i == line.size()) break;
                switch (char e = line[i++]) {
                case '"': word.text += '"'; break;
                case '\\': word.text += '\\'; break;
                case 'n': word.text += '\n'; break;
                case 't': word.text += '\t'; break;
                default: throw LineFault(std::string("unknown escape \\") + e + " in a quoted text");
                }
            }
            if (!closed) throw LineFault("a quoted text is not closed");
            if (i < line.size() && !isSpace(line[i]))
                throw LineFault("a quoted text must be followed by a space");
        } else {
            while (i < line.size() && !isSpace(line[i])) word.text += line[i++];
        }
        // Moves on with every word and so ends up after the last one, a closing quote included:
        // for `type "x y"  # note` it is 10.
        end = i;
        words.push_back(std::move(word));
    }
    return words;
}

std::string usageOf(const std::string& head, const Verb& verb) {
    return verb.usage.empty() ? "`" + head + "` takes nothing after it"
                              : "`" + head + "` takes " + std::string(verb.usage);
}

// The count covers only the words after the verb; for an `in` line the form and the action are
// already taken off.
void checkCount(const std::string& head, const Verb& verb, size_t count) {
    if (count < verb.minArgs) throw LineFault(usageOf(head, verb));
    if (count > verb.maxArgs) {
        std::string reason = usageOf(head, verb);
        // Unquoted spaces split one text into several words, hence the hint, which is left out for
        // a verb that takes nothing.
        if (!verb.usage.empty()) reason += "; quote a text with spaces";
        throw LineFault(reason);
    }
}

// Needs at least one word, and `end` as an offset into `text` just past the last word. Both
// callers see to the first: parseScript skips lines without words, and parseWords refuses an empty
// list.
ScriptLine parseLine(std::string_view text, std::vector<Word> words, size_t end) {
    ScriptLine line;
    size_t start = 0;
    while (start < text.size() && isSpace(text[start])) ++start;
    line.text = std::string(text.substr(start, end - start));

    std::string head = words.front().text;
    words.erase(words.begin());
    if (head == "in" || head == "In" || head == "IN") {
        if (words.size() < 2) throw LineFault("`in` takes FORM and what to do on it");
        line.form = words[0].text;
        // From here on messages name the whole action, form included, instead of just `in`.
        head = "in " + line.form + " " + words[1].text;
        line.verb = findFormVerb(words[1].text);
        if (!line.verb) throw LineFault("unknown form action `" + words[1].text + "`");
        // Drops the form and the action, so args holds only what follows them, as it does for a
        // plain verb.
        words.erase(words.begin(), words.begin() + 2);
    } else {
        line.verb = findVerb(head);
        if (!line.verb) throw LineFault("unknown action `" + head + "`");
    }
    checkCount(head, *line.verb, words.size());
    // Comes after checkCount, so a verb's own check can count on having between minArgs and
    // maxArgs words.
    if (line.verb->check) line.verb->check(words);
    line.args = std::move(words);
    return line;
}

/// A word as a script writes it: quoted when it is empty, has spaces, quotes, a leading `#` or
/// characters that need an escape.
std::string writtenWord(const Word& w) {
    // A word that came quoted stays quoted even if it has no need of it, because "3" and 3 can
    // mean different things.
    const bool plain = !w.quoted && !w.text.empty() && w.text.front() != '#' &&
                       w.text.find_first_of(" \t\n\"\\") == std::string::npos;
    if (plain) return w.text;
    std::string q = "\"";
    // These escapes mirror the ones splitLine reads, so splitting the written line again gives the
    // same texts.
    for (char c : w.text) {
        switch (c) {
        case '"': q += "\\\""; break;
        case '\\': q += "\\\\"; break;
        case '\n': q += "\\n"; break;
        case '\t': q += "\\t"; break;
        default: q += c;
        }
    }
    return q + "\"";
}

} // namespace

ScriptLine parseWords(std::vector<Word> words) {
    if (words.empty()) throw LineFault("an action needs a verb");
    std::string text;
    // An empty word is written as two quotes, so `text` is empty only before the first word and
    // the separator test holds.
    for (const Word& w : words) text += (text.empty() ? "" : " ") + writtenWord(w);
    // The text is built here without a comment, so its whole length is the end.
    return parseLine(text, std::move(words), text.size());
}

const std::string& ScriptLine::arg(size_t i) const {
    // Static, so that the reference returned for a missing argument outlives the call.
    static const std::string none;
    return i < args.size() ? args[i].text : none;
}

std::vector<Word> splitWords(std::string_view line) {
    size_t end = 0;
    return splitLine(line, end);
}

Script parseScript(std::string_view text, std::string name) {
    Script script;
    script.name = std::move(name);
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first word and make
    // its verb unknown.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    while (!text.empty() || number == 0) {
        ++number;
        size_t nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        // Without a further newline the rest is used up, which ends the loop; a newline at the
        // very end of the text adds no extra line.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        // Typed into a field, such bytes would leave a workbook that cannot be saved.
        if (!vb::isValidUtf8(raw)) throw ScriptError(number, "the line is not UTF-8 text");
        try {
            size_t end = 0;
            std::vector<Word> words = splitLine(raw, end);
            // The line has been counted already, so the numbers in messages still match the file.
            if (words.empty()) continue;
            ScriptLine line = parseLine(raw, std::move(words), end);
            line.number = number;
            script.lines.push_back(std::move(line));
        } catch (const LineFault& fault) {
            throw ScriptError(number, fault.what());
        }
    }
    return script;
}

Script readScript(const std::filesystem::path& path) {
    return parseScript(files::readWholeFile(path, files::kMaxScriptBytes, "a script"), path.filename().string());
}

} // namespace user
