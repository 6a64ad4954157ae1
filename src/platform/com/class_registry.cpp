#include "platform/com/class_registry.h"

#include <algorithm>
#include <strings.h>

#include "platform/com/class_factory.h"
#include "platform/vb/error.h"

namespace com {

namespace {
// Identifiers and class ids are looked up as the registry does: letter case does not count.
bool sameId(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }
} // namespace

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(ClassRegistration registration) {
    std::erase_if(entries_, [&](const ClassRegistration& e) {
        return sameId(e.progId, registration.progId) || sameId(e.clsid, registration.clsid);
    });
    entries_.push_back(std::move(registration));
}

bool ClassRegistry::remove(const std::string& clsid) {
    return std::erase_if(entries_, [&](const ClassRegistration& e) { return sameId(e.clsid, clsid); }) > 0;
}

std::optional<std::string> ClassRegistry::clsidOf(const std::string& progId) const {
    for (const ClassRegistration& e : entries_)
        if (sameId(e.progId, progId)) return e.clsid;
    return std::nullopt;
}

std::optional<std::string> ClassRegistry::progIdOf(const std::string& clsid) const {
    if (const ClassRegistration* e = findClsid(clsid)) return e->progId;
    return std::nullopt;
}

const ClassRegistration* ClassRegistry::findClsid(const std::string& clsid) const {
    for (const ClassRegistration& e : entries_)
        if (sameId(e.clsid, clsid)) return &e;
    return nullptr;
}

void ClassRegistry::addTypeLib(TypeLibRegistration registration) {
    removeTypeLib(registration.libid);
    typeLibs_.push_back(std::move(registration));
}

bool ClassRegistry::removeTypeLib(const std::string& libid) {
    return std::erase_if(typeLibs_, [&](const TypeLibRegistration& e) { return sameId(e.libid, libid); }) > 0;
}

std::optional<TypeLibRegistration> ClassRegistry::typeLibOf(const std::string& libid) const {
    for (const TypeLibRegistration& e : typeLibs_)
        if (sameId(e.libid, libid)) return e;
    return std::nullopt;
}

void ClassRegistry::addInterface(InterfaceRegistration registration) {
    removeInterface(registration.iid);
    interfaces_.push_back(std::move(registration));
}

bool ClassRegistry::removeInterface(const std::string& iid) {
    return std::erase_if(interfaces_, [&](const InterfaceRegistration& e) { return sameId(e.iid, iid); }) > 0;
}

std::optional<InterfaceRegistration> ClassRegistry::interfaceOf(const std::string& iid) const {
    for (const InterfaceRegistration& e : interfaces_)
        if (sameId(e.iid, iid)) return e;
    return std::nullopt;
}

std::shared_ptr<ClassFactory> ClassRegistry::classObject(const std::string& clsid) const {
    const ClassRegistration* e = findClsid(clsid);
    std::shared_ptr<ClassFactory> factory = e && e->classObject ? e->classObject() : nullptr;
    if (!factory) vb::raise(vb::Err::CannotCreateObject);
    return factory;
}

std::shared_ptr<vb::Object> ClassRegistry::create(const std::string& progId) const {
    std::optional<std::string> clsid = clsidOf(progId);
    if (!clsid) vb::raise(vb::Err::CannotCreateObject);
    return classObject(*clsid)->CreateInstance();
}

std::shared_ptr<vb::Object> createObject(const std::string& progId) {
    return ClassRegistry::instance().create(progId);
}

ScopedClassRegistration::ScopedClassRegistration(ClassRegistration registration)
    : clsid_(registration.clsid) {
    ClassRegistry::instance().add(std::move(registration));
}

ScopedClassRegistration::~ScopedClassRegistration() { ClassRegistry::instance().remove(clsid_); }

} // namespace com
