#pragma once
// The in-process server entry points of the library QXRVCH: self-registration, the class
// object of QXRVoucher, and whether the host may unload the library.

#include <cstdint>
#include <memory>
#include <string>

namespace com {
class ClassFactory;
}

namespace core {

inline constexpr const char* kLibraryName = "QXR Voucher Print Library";
inline constexpr const char* kLibraryId = "{EFE91061-CE04-4F87-9BFE-5B1E306BC964}";
inline constexpr const char* kVoucherClassId = "{2271E6C9-6B52-44E3-8BA3-1916B18303FB}";
inline constexpr const char* kVoucherInterfaceId = "{EE72C4AC-0E24-4692-96C3-8EF2B862205C}";
inline constexpr const char* kVoucherInterfaceName = "_QXRVoucher";
inline constexpr const char* kVoucherProgId = "QXRVCH.QXRVoucher";

/// Result codes as the component model numbers them.
using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);

/// Writes the library's class, its type library and its interface into the machine's registry.
HRESULT DllRegisterServer();
/// Takes it out again.
HRESULT DllUnregisterServer();
/// The class object of `clsid`; CLASS_E_CLASSNOTAVAILABLE for a class the library lacks.
HRESULT DllGetClassObject(const std::string& clsid, std::shared_ptr<com::ClassFactory>& factory);
/// S_OK when no object of the library is alive and no class object is locked, else S_FALSE.
HRESULT DllCanUnloadNow();

} // namespace core
