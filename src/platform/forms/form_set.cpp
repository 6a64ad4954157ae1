#include "platform/forms/form_set.h"

#include <algorithm>

#include "platform/forms/names.h"

namespace forms {

FormSet::FormSet() = default;

FormSet::~FormSet() {
    for (Entry& e : entries_) e.form->load(nullptr);
}

UserForm* FormSet::findType(std::type_index type) const {
    for (const Entry& e : entries_)
        if (e.type == type) return e.form.get();
    return nullptr;
}

UserForm& FormSet::load(std::type_index type, std::shared_ptr<UserForm> form) {
    // Registered before Initialize, so that Initialize referring to its own form finds it.
    entries_.push_back({type, form});
    try {
        form->load(this);
    } catch (...) {
        std::erase_if(entries_, [&](const Entry& e) { return e.form == form; });
        throw;
    }
    return *form;
}

void FormSet::Unload(UserForm& form, CloseMode mode) {
    auto keep = form.hold();
    if (!form.isLoaded()) return;
    if (!form.runUnload(mode)) return;
    std::erase_if(entries_, [&](const Entry& e) { return e.form.get() == &form; });
}

UserForm* FormSet::find(std::string_view className) const {
    for (const Entry& e : entries_)
        if (sameName(e.form->Name(), className)) return e.form.get();
    return nullptr;
}

std::vector<UserForm*> FormSet::loaded() const {
    std::vector<UserForm*> forms;
    for (const Entry& e : entries_) forms.push_back(e.form.get());
    return forms;
}

UserForm* FormSet::modalForm() const {
    UserForm* innermost = nullptr;
    for (const Entry& e : entries_)
        if (e.form->shownModally() && e.form->Visible() &&
            (!innermost || e.form->modalOrder() > innermost->modalOrder()))
            innermost = e.form.get();
    return innermost;
}

} // namespace forms
