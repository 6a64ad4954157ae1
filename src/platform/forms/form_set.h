#pragma once
// The loaded forms of one add-in: one default instance per form class, made on first reference
// (`get`, which runs Initialize) and forgotten when unloaded, so the next reference makes a
// fresh one with its design values. The add-in keeps its loaded state in one object that owns
// a FormSet, so a test starts from nothing by making a new one.

#include <any>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/forms/user_form.h"

namespace forms {

class FormSet {
public:
    FormSet();
    /// Forgets the forms without running their events (destructors never raise them).
    ~FormSet();
    FormSet(const FormSet&) = delete;
    FormSet& operator=(const FormSet&) = delete;

    /// The default instance of form class F, made and initialised on first reference. F is
    /// made with F(FormSet&) when it has such a constructor, else with F().
    template <class F>
    F& get() {
        if (UserForm* f = findType(typeid(F))) return static_cast<F&>(*f);
        std::shared_ptr<F> made;
        if constexpr (std::is_constructible_v<F, FormSet&>) made = std::make_shared<F>(*this);
        else made = std::make_shared<F>();
        return static_cast<F&>(load(typeid(F), made));
    }
    template <class F>
    bool isLoaded() const {
        return findType(typeid(F)) != nullptr;
    }
    /// `Unload F`: a form that is not loaded is made (Initialize) and unloaded at once, as
    /// naming it in the statement does.
    template <class F>
    void unload() {
        Unload(get<F>());
    }
    /// QueryClose with `mode`; unless cancelled, hide, Terminate, and forget the instance.
    void Unload(UserForm& form, CloseMode mode = CloseMode::Code);

    /// The loaded form of that class name, ignoring letter case; null when none is loaded.
    UserForm* find(std::string_view className) const;
    /// The loaded forms, in the order they were made.
    std::vector<UserForm*> loaded() const;
    /// The innermost form whose modal Show is waiting; null when none.
    UserForm* modalForm() const;

    /// Makes `owner` (the add-in's state object) reachable from every form of the set.
    template <class T>
    void setOwner(T& owner) {
        owner_ = &owner;
    }
    /// The owner set with setOwner; std::bad_any_cast when it is of another type or unset.
    template <class T>
    T& owner() const {
        return *std::any_cast<T*>(owner_);
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<UserForm> form;
    };

    UserForm* findType(std::type_index type) const;
    UserForm& load(std::type_index type, std::shared_ptr<UserForm> form);

    std::vector<Entry> entries_;
    std::any owner_;
};

} // namespace forms
