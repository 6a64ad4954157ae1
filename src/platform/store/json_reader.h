#pragma once
// Reading a parsed JSON document with every check naming its place: each value travels with
// its path from the root (`$.sheets[2].fields[0].font.size`), so the first fault found can say
// where it is and what was expected there.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace store {

/// Documents keep their members in the order they were written, so saving is byte-stable.
using Json = nlohmann::ordered_json;

/// Parses `text` as JSON; text that is not JSON, or that ends early, gives a FormatError
/// placed at its line and column. The message never quotes the text itself.
Json parseJson(std::string_view text);

/// The same value `JsonNode::describe` would call it ("a text", "a number", "a list" ...).
std::string describeJsonType(const Json& value);

/// One value of a document with its path. A member or item keeps its parent's path and its
/// own key or index, and writes out its whole path only when a fault names it: a document has
/// a value for every property of every field.
class JsonNode {
public:
    JsonNode(const Json& value, std::string path);

    const Json& value() const noexcept { return *value_; }
    std::string path() const;
    /// The member `key` of this object, `value` its value; `key` must live as long as the node
    /// (the document's own key does).
    JsonNode member(const Json& value, std::string_view key) const;
    /// Item `index` of this list.
    JsonNode item(const Json& value, std::size_t index) const;

    std::string text() const;
    /// A text of at least `minLength` and at most `maxLength` characters (code points).
    std::string text(std::size_t minLength, std::size_t maxLength) const;
    double number() const;
    /// A whole number from `min` to `max`.
    int64_t integer(int64_t min, int64_t max) const;
    bool flag() const;
    /// The elements of a list, each with its own path.
    std::vector<JsonNode> items() const;

    /// A FormatError at this place: "expected <what>, found <the kind of value found>".
    [[noreturn]] void expected(std::string_view what) const;
    /// A FormatError at this place with `problem` as its text.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    enum class Place { Whole, Member, Item };
    JsonNode(const Json& value, std::shared_ptr<const std::string> base, Place place, std::string_view key, std::size_t index);
    /// The path of this node as a shared text, for its children to start from.
    std::shared_ptr<const std::string> anchor() const;

    const Json* value_;
    std::shared_ptr<const std::string> base_;  ///< the whole path, or the parent's
    Place place_ = Place::Whole;
    std::string_view key_;
    std::size_t index_ = 0;
};

/// The members of one object, read by name. `finish` refuses a member nobody asked for, so
/// a misspelt key is reported rather than silently dropped on the next save.
class JsonObject {
public:
    /// Error at `node` unless it is an object.
    explicit JsonObject(const JsonNode& node);

    const JsonNode& node() const noexcept { return node_; }
    bool has(std::string_view key) const;
    /// The member `key`; its absence is a fault ("missing member "key"").
    JsonNode required(std::string_view key);
    /// The member `key` when present.
    std::optional<JsonNode> optional(std::string_view key);
    /// Faults the first member that was not asked for.
    void finish() const;

private:
    /// The value of member `key`, marked as asked for; null when there is none.
    const Json* lookUp(std::string_view key);

    JsonNode node_;
    std::vector<bool> asked_;  ///< by the members' places
    std::size_t cursor_ = 0;   ///< where the next search starts
    std::string_view memberKey_;  ///< the document's own key of the member found last
};

/// The path of member `key` below `path`: `.key` for plain names, `["key"]` otherwise.
std::string memberPath(const std::string& path, std::string_view key);

} // namespace store
