#pragma once
// The class object a library hands out for one of its classes (`IClassFactory`): it makes
// instances, and its `LockServer` keeps the library loaded between creations.

#include <functional>
#include <memory>
#include <string>

#include "platform/vb/object.h"

namespace com {

class ModuleUsage;

/// `LockServer`'s argument.
enum class ServerLock { Lock, Unlock };

class ClassFactory : public vb::Object {
public:
    using Creator = std::function<std::shared_ptr<vb::Object>()>;

    /// `usage`, when given, is the library's count that `LockServer` changes; it must outlive
    /// the factory.
    explicit ClassFactory(Creator creator, ModuleUsage* usage = nullptr);

    std::string typeName() const override { return "ClassFactory"; }

    /// A new instance of the class; error 429 when the creator gives none.
    std::shared_ptr<vb::Object> CreateInstance() const;
    void LockServer(ServerLock lock) const;

private:
    Creator creator_;
    ModuleUsage* usage_;
};

} // namespace com
