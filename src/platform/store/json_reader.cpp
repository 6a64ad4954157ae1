#include "platform/store/json_reader.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "platform/store/store_error.h"
#include "platform/vb/message_text.h"

namespace store {

namespace {

bool isPlainName(std::string_view key) {
    if (key.empty()) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!letter(key[0])) return false;
    return std::all_of(key.begin(), key.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

std::size_t codePoints(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The line and column of byte `offset` (0-based), both counted from 1, columns in characters.
std::string lineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds the document as nlohmann's own reader does, with two differences. Members are
// appended to their object: the ordered objects would search all earlier members on every
// insert, which makes an object of many members (a sheet's cells) cost the square of its size.
// And a member given twice is a fault at its path rather than one of the two kept silently:
// a document that says the same thing twice is more likely wrong than right.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Json& root) : root_(root) {}

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(Json::number_integer_t v) { return put(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return put(v); }
    bool number_float(Json::number_float_t v, const std::string&) { return put(v); }
    bool string(std::string& v) { return put(std::move(v)); }
    bool binary(Json::binary_t& v) { return put(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return open(Json::object(), false); }
    bool start_array(std::size_t) { return open(Json::array(), true); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& key) {
        Frame& top = frames_.back();
        auto& members = top.value->get_ref<Json::object_t&>();
        if (given(top, members, key)) throw FormatError(pathHere(key), "the member is given twice");
        members.emplace_back(std::move(key), nullptr);
        member_ = &members.back().second;
        return true;
    }

    /// The path of the value being read: each object at its last member.
    std::string pathNow() const {
        if (frames_.empty() || frames_.back().array) return pathHere({});
        const auto& members = frames_.back().value->get_ref<const Json::object_t&>();
        return members.empty() ? pathHere({}) : pathHere(members.back().first);
    }

    // Rethrown as the type the library's own reader throws, which the caller tells apart.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        switch (e.id / 100) {
        case 1: throw *static_cast<const Json::parse_error*>(&e);
        case 2: throw *static_cast<const Json::invalid_iterator*>(&e);
        case 3: throw *static_cast<const Json::type_error*>(&e);
        case 4: throw *static_cast<const Json::out_of_range*>(&e);
        default: throw *static_cast<const Json::other_error*>(&e);
        }
    }

private:
    struct Frame {
        Json* value;
        bool array;
        std::size_t index;
        /// The keys of an object of many members; a small one is searched as it stands.
        std::unique_ptr<std::unordered_set<std::string>> keys;
    };

    static constexpr std::size_t kSearchedMembers = 16;
    static constexpr std::size_t kReservedMembers = 64;

    /// The number of members of the object last closed at `depth` (0 the outermost).
    std::size_t& lastSize(std::size_t depth) {
        if (lastSizes_.size() <= depth) lastSizes_.resize(depth + 1, 0);
        return lastSizes_[depth];
    }

    /// Whether `key` is a member already, remembering it when it is not.
    static bool given(Frame& frame, const Json::object_t& members, const std::string& key) {
        if (!frame.keys) {
            for (const auto& member : members)
                if (member.first == key) return true;
            if (members.size() < kSearchedMembers) return false;
            frame.keys = std::make_unique<std::unordered_set<std::string>>();
            for (const auto& member : members) frame.keys->insert(member.first);
        }
        return !frame.keys->insert(key).second;
    }

    /// Places `v` where the document is now: the root, the next item of a list, or the value
    /// of the member just named.
    template <class V>
    Json* place(V&& v) {
        if (frames_.empty()) {
            root_ = Json(std::forward<V>(v));
            return &root_;
        }
        Frame& top = frames_.back();
        if (top.array) {
            auto& items = top.value->get_ref<Json::array_t&>();
            items.emplace_back(std::forward<V>(v));
            return &items.back();
        }
        *member_ = Json(std::forward<V>(v));
        return member_;
    }

    template <class V>
    bool put(V&& v) {
        place(std::forward<V>(v));
        next();
        return true;
    }

    bool open(Json empty, bool array) {
        Json* value = place(std::move(empty));
        // Growing an object's list of members copies every name, which the list holds as
        // constants; objects side by side (the shapes of a sheet, its cells) mostly have as many
        // members as the one before, so that much room is made at once.
        if (!array) value->get_ref<Json::object_t&>().reserve(std::min(lastSize(frames_.size()), kReservedMembers));
        frames_.push_back({value, array, 0, nullptr});
        return true;
    }

    bool close() {
        if (!frames_.back().array) lastSize(frames_.size() - 1) = frames_.back().value->get_ref<const Json::object_t&>().size();
        frames_.pop_back();
        next();
        return true;
    }

    void next() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }

    /// The path of member `key` of the innermost object; the outer ones are at their last member.
    std::string pathHere(const std::string& key) const {
        std::string path = "$";
        for (const Frame& f : frames_) {
            if (f.array) {
                path += "[" + std::to_string(f.index) + "]";
                continue;
            }
            const auto& members = f.value->get_ref<const Json::object_t&>();
            if (&f == &frames_.back())
                path = memberPath(path, key);
            else if (!members.empty())
                path = memberPath(path, members.back().first);
        }
        return path;
    }

    Json& root_;
    Json* member_ = nullptr;
    std::vector<Frame> frames_;
    std::vector<std::size_t> lastSizes_;
};

} // namespace

Json parseJson(std::string_view text) {
    Json document;
    DocumentBuilder builder(document);
    try {
        Json::sax_parse(text.begin(), text.end(), &builder);
        return document;
    } catch (const Json::out_of_range&) {
        // A number too large for a double (1e999): the value being read is the one at fault.
        throw FormatError(builder.pathNow(), "expected a number a double can hold, found one too large");
    } catch (const Json::parse_error& e) {
        // The parser's own message quotes what it read last, which may be a secret; only the
        // position is taken from it. `byte` counts from 1 and runs one past the end on early end.
        std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        bool endsEarly = e.byte > text.size() || text.find_first_not_of(" \t\r\n", std::min(offset, text.size())) == std::string_view::npos;
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
            throw FormatError("line 1, column 1", "the document is empty");
        if (endsEarly)
            throw FormatError(lineAndColumn(text, text.size()), "the document ends early (is the file truncated?)");
        throw FormatError(lineAndColumn(text, offset), "not valid JSON here");
    }
}

std::string describeJsonType(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "something else";
    }
}

std::string memberPath(const std::string& path, std::string_view key) {
    if (isPlainName(key) && key.size() <= vb::kMessageTextLength) return path + "." + std::string(key);
    const std::string written = Json(std::string(key)).dump();
    if (written.size() <= vb::kMessageTextLength + 2) return path + "[" + written + "]";
    // A key pasted as a whole page would bury the message: its beginning and its length say it.
    return path + "[" + vb::quoted(written.substr(1, written.size() - 2)) + "]";
}

JsonNode::JsonNode(const Json& value, std::string path)
    : value_(&value), base_(std::make_shared<const std::string>(std::move(path))) {}

JsonNode::JsonNode(const Json& value, std::shared_ptr<const std::string> base, Place place, std::string_view key,
                   std::size_t index)
    : value_(&value), base_(std::move(base)), place_(place), key_(key), index_(index) {}

std::string JsonNode::path() const {
    switch (place_) {
    case Place::Member: return memberPath(*base_, key_);
    case Place::Item: return *base_ + "[" + std::to_string(index_) + "]";
    case Place::Whole: break;
    }
    return *base_;
}

std::shared_ptr<const std::string> JsonNode::anchor() const {
    return place_ == Place::Whole ? base_ : std::make_shared<const std::string>(path());
}

JsonNode JsonNode::member(const Json& value, std::string_view key) const {
    return JsonNode(value, anchor(), Place::Member, key, 0);
}

JsonNode JsonNode::item(const Json& value, std::size_t index) const {
    return JsonNode(value, anchor(), Place::Item, {}, index);
}

void JsonNode::expected(std::string_view what) const {
    throw FormatError(path(), "expected " + std::string(what) + ", found " + describeJsonType(*value_));
}

void JsonNode::fail(std::string_view problem) const { throw FormatError(path(), std::string(problem)); }

std::string JsonNode::text() const {
    if (!value_->is_string()) expected("a text");
    return value_->get<std::string>();
}

std::string JsonNode::text(std::size_t minLength, std::size_t maxLength) const {
    if (!value_->is_string()) {
        expected(minLength > 0 ? "a text of " + std::to_string(minLength) + " to " + std::to_string(maxLength) + " characters"
                               : "a text of at most " + std::to_string(maxLength) + " characters");
    }
    std::string s = value_->get<std::string>();
    std::size_t n = codePoints(s);
    if (n < minLength || n > maxLength) {
        fail(minLength > 0 ? "expected a text of " + std::to_string(minLength) + " to " + std::to_string(maxLength) +
                                 " characters, found one of " + std::to_string(n)
                           : "expected a text of at most " + std::to_string(maxLength) + " characters, found one of " +
                                 std::to_string(n));
    }
    return s;
}

double JsonNode::number() const {
    if (!value_->is_number()) expected("a number");
    return value_->get<double>();
}

int64_t JsonNode::integer(int64_t min, int64_t max) const {
    std::string range = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    if (value_->is_number_float()) fail("expected " + range + ", found " + value_->dump());
    if (!value_->is_number_integer()) expected(range);
    if (value_->is_number_unsigned() && value_->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        fail("expected " + range + ", found " + value_->dump());
    int64_t v = value_->get<int64_t>();
    if (v < min || v > max) fail("expected " + range + ", found " + std::to_string(v));
    return v;
}

bool JsonNode::flag() const {
    if (!value_->is_boolean()) expected("true or false");
    return value_->get<bool>();
}

std::vector<JsonNode> JsonNode::items() const {
    if (!value_->is_array()) expected("a list");
    std::vector<JsonNode> out;
    out.reserve(value_->size());
    const std::shared_ptr<const std::string> base = anchor();
    for (std::size_t i = 0; i < value_->size(); ++i) out.push_back(JsonNode((*value_)[i], base, Place::Item, {}, i));
    return out;
}

JsonObject::JsonObject(const JsonNode& node) : node_(node.value(), node.path()) {
    if (!node.value().is_object()) node.expected("an object");
    asked_.assign(node.value().size(), false);
}

// Members are mostly asked for in the order they were written, so the search starts behind the
// member found last: reading an object costs a look at each member rather than at all of them
// for each.
const Json* JsonObject::lookUp(std::string_view key) {
    const auto& members = node_.value().get_ref<const Json::object_t&>();
    const std::size_t n = members.size();
    for (std::size_t k = 0, i = cursor_; k < n; ++k, i = i + 1 == n ? 0 : i + 1) {
        const auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(i));
        if (member.first != key) continue;
        asked_[i] = true;
        cursor_ = i + 1 == n ? 0 : i + 1;
        memberKey_ = member.first;
        return &member.second;
    }
    return nullptr;
}

bool JsonObject::has(std::string_view key) const { return node_.value().contains(key); }

JsonNode JsonObject::required(std::string_view key) {
    const Json* value = lookUp(key);
    if (!value) node_.fail("missing member \"" + std::string(key) + "\"");
    return node_.member(*value, memberKey_);
}

std::optional<JsonNode> JsonObject::optional(std::string_view key) {
    const Json* value = lookUp(key);
    if (!value) return std::nullopt;
    return node_.member(*value, memberKey_);
}

void JsonObject::finish() const {
    std::size_t i = 0;
    for (auto it = node_.value().begin(); it != node_.value().end(); ++it, ++i)
        if (!asked_[i]) throw FormatError(memberPath(node_.path(), it.key()), "unknown member");
}

} // namespace store
