#pragma once
// Late-bound dispatch: a class names its members and their dispatch ids once, as rows of a
// table, and callers reach them by name (`GetIDsOfNames`, then `Invoke`) or straight by id.
// Arguments are pointers to the caller's variants, so a member that takes an argument by
// reference writes the new value back through it; a by-value argument is a pointer to a copy.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vb/object.h"
#include "platform/vb/variant.h"

namespace com {

using DispId = int32_t;
using Args = std::vector<vb::Variant*>;

/// The id of a class's default member (`DISPID_VALUE`).
inline constexpr DispId kDispIdValue = 0;

/// An object that dispatches by id; reaching it by name goes through its ids.
class Dispatchable : public vb::Object {
public:
    /// `GetIDsOfNames`: the id of `member` (case ignored; "" is the default member); error 438
    /// when the class has no such member.
    virtual DispId GetIDsOfNames(std::string_view member) const = 0;
    /// `Invoke`: error 438 for an id the class does not have.
    virtual vb::Variant Invoke(DispId id, vb::CallKind kind, const Args& args) = 0;

    vb::Variant invoke(std::string_view member, vb::CallKind kind, const Args& args) final;
};

/// Calls `object` by dispatch id; error 438 when the object offers no dispatch ids.
vb::Variant invokeById(vb::Object& object, DispId id, vb::CallKind kind, const Args& args);
/// The dispatch id of `member` of `object`; error 438 when it has none.
DispId dispIdOf(const vb::Object& object, std::string_view member);

/// The argument at `index` (0-based); error 449 when the caller passed fewer.
vb::Variant& argument(const Args& args, size_t index);

namespace detail {
bool sameMemberName(std::string_view a, std::string_view b);
[[noreturn]] void unknownMember();
/// Refuses a table that names a member or an id twice (a fault of the class, found at start).
void checkUnique(const std::vector<std::pair<std::string_view, DispId>>& rows);
} // namespace detail

/// The members of the class `T` as data: one row per member with its name, its dispatch id
/// and the code that runs when it is invoked.
template <class T>
class DispatchTable {
public:
    using Handler = std::function<vb::Variant(T& self, vb::CallKind kind, const Args& args)>;
    struct Row {
        std::string name;
        DispId id;
        Handler handler;
    };

    explicit DispatchTable(std::vector<Row> rows) : rows_(std::move(rows)) {
        std::vector<std::pair<std::string_view, DispId>> keys;
        for (const Row& r : rows_) keys.emplace_back(r.name, r.id);
        detail::checkUnique(keys);
    }

    /// The id of `name`, case ignored; "" means the member with id 0. Error 438 when unknown.
    DispId idOf(std::string_view name) const {
        if (name.empty() && find(kDispIdValue)) return kDispIdValue;
        for (const Row& r : rows_)
            if (detail::sameMemberName(r.name, name)) return r.id;
        detail::unknownMember();
    }
    /// The row of `id`, or null.
    const Row* find(DispId id) const {
        for (const Row& r : rows_)
            if (r.id == id) return &r;
        return nullptr;
    }
    vb::Variant invoke(T& self, DispId id, vb::CallKind kind, const Args& args) const {
        const Row* row = find(id);
        if (!row) detail::unknownMember();
        return row->handler(self, kind, args);
    }
    vb::Variant invoke(T& self, std::string_view name, vb::CallKind kind, const Args& args) const {
        return invoke(self, idOf(name), kind, args);
    }
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

/// A row for a method without a result; called as a method or read as a property (the way
/// late-bound callers reach methods), assigning to it is error 438.
template <class T>
typename DispatchTable<T>::Row method(std::string name, DispId id, std::function<void(T&, const Args&)> body) {
    return {std::move(name), id, [body = std::move(body)](T& self, vb::CallKind kind, const Args& args) {
                if (kind == vb::CallKind::Let || kind == vb::CallKind::Set) detail::unknownMember();
                body(self, args);
                return vb::Variant();
            }};
}

/// A row for a method with a result.
template <class T>
typename DispatchTable<T>::Row function(std::string name, DispId id,
                                        std::function<vb::Variant(T&, const Args&)> body) {
    return {std::move(name), id, [body = std::move(body)](T& self, vb::CallKind kind, const Args& args) {
                if (kind == vb::CallKind::Let || kind == vb::CallKind::Set) detail::unknownMember();
                return body(self, args);
            }};
}

/// A row for a property read with `get` and assigned with `let` (the assigned value is the
/// last argument); without `let` it is read-only and assigning to it is error 438. Arguments
/// given when it is read go to the default member of the object it gives.
template <class T>
typename DispatchTable<T>::Row property(std::string name, DispId id, std::function<vb::Variant(T&)> get,
                                        std::function<void(T&, const vb::Variant&)> let = {}) {
    return {std::move(name), id,
            [get = std::move(get), let = std::move(let)](T& self, vb::CallKind kind, const Args& args) {
                if (kind == vb::CallKind::Let || kind == vb::CallKind::Set) {
                    if (!let || kind == vb::CallKind::Set) detail::unknownMember();
                    if (args.empty() || !args.back()) argument(args, 0);
                    let(self, *args.back());
                    return vb::Variant();
                }
                vb::Variant value = get(self);
                // Arguments given to a property that takes none belong to the default member
                // of what it gives: `VBComponents("Sheet1")` is `VBComponents.Item("Sheet1")`.
                if (!args.empty() && value.isObject()) return value.toObject()->invoke("", kind, args);
                return value;
            }};
}

/// The base of an automation class whose members are the rows of
/// `static const DispatchTable<Derived>& Derived::dispatchTable()`.
template <class Derived>
class DispatchObject : public Dispatchable {
public:
    DispId GetIDsOfNames(std::string_view member) const override {
        return Derived::dispatchTable().idOf(member);
    }
    vb::Variant Invoke(DispId id, vb::CallKind kind, const Args& args) override {
        return Derived::dispatchTable().invoke(static_cast<Derived&>(*this), id, kind, args);
    }
};

} // namespace com
