#include "platform/com/class_factory.h"

#include "platform/com/module_usage.h"
#include "platform/vb/error.h"

namespace com {

ClassFactory::ClassFactory(Creator creator, ModuleUsage* usage)
    : creator_(std::move(creator)), usage_(usage) {}

std::shared_ptr<vb::Object> ClassFactory::CreateInstance() const {
    std::shared_ptr<vb::Object> object = creator_ ? creator_() : nullptr;
    if (!object) vb::raise(vb::Err::CannotCreateObject);
    return object;
}

void ClassFactory::LockServer(ServerLock lock) const {
    if (!usage_) return;
    if (lock == ServerLock::Lock)
        usage_->addLock();
    else
        usage_->releaseLock();
}

} // namespace com
