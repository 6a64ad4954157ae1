#include "core/qxrvch_server.h"

#include <strings.h>

#include "core/library.h"
#include "core/qxr_voucher.h"
#include "platform/com/class_factory.h"
#include "platform/com/class_registry.h"

namespace core {

HRESULT DllRegisterServer() {
    com::ClassRegistry::instance().add({kVoucherProgId, kVoucherClassId, kLibraryName, [] {
                                            std::shared_ptr<com::ClassFactory> factory;
                                            DllGetClassObject(kVoucherClassId, factory);
                                            return factory;
                                        }});
    return S_OK;
}

HRESULT DllUnregisterServer() {
    com::ClassRegistry::instance().remove(kVoucherClassId);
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
