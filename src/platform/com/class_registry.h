#pragma once
// The component registry: programmatic identifiers, class ids and, for each class, the way to
// reach its library's class object; the type libraries and the interfaces they describe. A
// library's `DllRegisterServer` adds its entries here and `DllUnregisterServer` takes them out;
// `CreateObject` creates through it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vb/object.h"

namespace com {

class ClassFactory;

/// What a library writes for one class when it registers itself.
struct ClassRegistration {
    std::string progId;       ///< "QXRVCH.QXRVoucher"
    std::string clsid;        ///< "{2271E6C9-6B52-44E3-8BA3-1916B18303FB}"
    std::string description;  ///< the class's readable name
    /// The library's `DllGetClassObject` for this class: its class factory, or null when the
    /// library cannot give one.
    std::function<std::shared_ptr<ClassFactory>()> classObject;
    /// The library id of the type library that describes the class; empty when none does.
    std::string typeLib = {};
};

/// A type library as registered: its library id and its readable name.
struct TypeLibRegistration {
    std::string libid;  ///< "{EFE91061-CE04-4F87-9BFE-5B1E306BC964}"
    std::string name;   ///< "QXR Voucher Print Library"
};

/// An interface as registered: its interface id, its name and the type library that
/// describes it, through which calls on it are marshalled.
struct InterfaceRegistration {
    std::string iid;      ///< "{EE72C4AC-0E24-4692-96C3-8EF2B862205C}"
    std::string name;     ///< "_QXRVoucher"
    std::string typeLib;  ///< the library id
};

class ClassRegistry {
public:
    /// The registry of this machine (one per process here).
    static ClassRegistry& instance();

    /// Adds a class; an earlier entry with the same identifier or class id is replaced, so
    /// registering twice is harmless.
    void add(ClassRegistration registration);
    /// Removes the class with this class id (case ignored); false when there was none.
    bool remove(const std::string& clsid);

    /// `CLSIDFromProgID`: the class id registered for `progId` (case ignored).
    std::optional<std::string> clsidOf(const std::string& progId) const;
    /// The programmatic identifier registered for `clsid`.
    std::optional<std::string> progIdOf(const std::string& clsid) const;
    bool isRegistered(const std::string& progId) const { return clsidOf(progId).has_value(); }
    /// Every registered class, in the order registered.
    const std::vector<ClassRegistration>& entries() const { return entries_; }

    /// Adds a type library; an earlier entry with the same library id is replaced.
    void addTypeLib(TypeLibRegistration registration);
    /// Removes the type library with this id (case ignored); false when there was none.
    bool removeTypeLib(const std::string& libid);
    /// The type library registered under `libid` (case ignored).
    std::optional<TypeLibRegistration> typeLibOf(const std::string& libid) const;

    /// Adds an interface; an earlier entry with the same interface id is replaced.
    void addInterface(InterfaceRegistration registration);
    /// Removes the interface with this id (case ignored); false when there was none.
    bool removeInterface(const std::string& iid);
    /// The interface registered under `iid` (case ignored).
    std::optional<InterfaceRegistration> interfaceOf(const std::string& iid) const;

    /// `CoGetClassObject`: the class factory of `clsid`; error 429 when the class is not
    /// registered or its library gives no factory.
    std::shared_ptr<ClassFactory> classObject(const std::string& clsid) const;
    /// Creates an instance of the class registered as `progId`; error 429 when there is none.
    std::shared_ptr<vb::Object> create(const std::string& progId) const;

private:
    const ClassRegistration* findClsid(const std::string& clsid) const;

    std::vector<ClassRegistration> entries_;
    std::vector<TypeLibRegistration> typeLibs_;
    std::vector<InterfaceRegistration> interfaces_;
};

/// The runtime's `CreateObject(progId)`, through the machine's registry; error 429 when no
/// registered class can create the object.
std::shared_ptr<vb::Object> createObject(const std::string& progId);

/// Keeps a class registered for the lifetime of the scope (tests, and code that registers
/// classes of its own for a while); the class is removed again at the end.
class ScopedClassRegistration {
public:
    explicit ScopedClassRegistration(ClassRegistration registration);
    ~ScopedClassRegistration();
    ScopedClassRegistration(const ScopedClassRegistration&) = delete;
    ScopedClassRegistration& operator=(const ScopedClassRegistration&) = delete;

private:
    std::string clsid_;
};

} // namespace com
