#include "core/qxrvch_server.h"

#include <strings.h>

#include "core/library.h"
#include "core/qxr_voucher.h"
#include "platform/com/class_factory.h"
#include "platform/com/class_registry.h"

namespace core {

// The class, the type library that describes it and its dual interface, as the library's
// callers find them: by programmatic identifier, by library id, by interface id.
HRESULT DllRegisterServer() {
    com::ClassRegistry& registry = com::ClassRegistry::instance();
    registry.addTypeLib({kLibraryId, kLibraryName});
    registry.addInterface({kVoucherInterfaceId, kVoucherInterfaceName, kLibraryId});
    registry.add({kVoucherProgId, kVoucherClassId, kLibraryName,
                  [] {
                      std::shared_ptr<com::ClassFactory> factory;
                      DllGetClassObject(kVoucherClassId, factory);
                      return factory;
                  },
                  kLibraryId});
    return S_OK;
}

HRESULT DllUnregisterServer() {
    com::ClassRegistry& registry = com::ClassRegistry::instance();
    registry.remove(kVoucherClassId);
    registry.removeInterface(kVoucherInterfaceId);
    registry.removeTypeLib(kLibraryId);
    return S_OK;
}

HRESULT DllGetClassObject(const std::string& clsid, std::shared_ptr<com::ClassFactory>& factory) {
    factory.reset();
    if (strcasecmp(clsid.c_str(), kVoucherClassId) != 0 || !Library::isLoaded()) return CLASS_E_CLASSNOTAVAILABLE;
    factory = std::make_shared<com::ClassFactory>([] { return std::make_shared<QXRVoucher>(); },
                                                  &Library::current().usage());
    return S_OK;
}

HRESULT DllCanUnloadNow() {
    return Library::isLoaded() && !Library::current().usage().canUnloadNow() ? S_FALSE : S_OK;
}

} // namespace core
