#pragma once
// The slots of the automation class's interface. Their order fixes every method's dispatch id
// (0x60030000 + slot), which workbooks compiled against the library rely on.

#include <cstdint>
#include <string_view>

namespace core {

inline constexpr int32_t kFirstMethodId = 0x60030000;
inline constexpr int32_t kAcctTypeId = 0x40030000;
inline constexpr int32_t kListNameId = 0x40030001;

/// The methods in slot order.
inline constexpr std::string_view kVoucherSlots[] = {
    "DiryForm_Load", "WelcForm_Load", "WelcForm_UnLoad", "AcctForm_Load", "AcctForm_UnLoad",
    "BankForm_Load", "BankForm_UnLoad", "ListForm_Load",  "CaldForm_Load", "MoneyForm_Load",
    "凭证影像_Click", "AjstForm_Load",  "TxbClear",        "CheckZfmm",     "ManualFormat",
    "SumAmount",     "SyncText",       "Radio",           "FillZfmm",      "PrintBT",
    "SyncShtName",   "LockSheet",      "MouseRKey",       "LockS",         "UnlockS",
    "SyncSht",       "AddTxb",         "ShowPic",         "HidePic",       "CopyRight",
    "NewSheet",      "Display",        "InTxb",           "OutTxb",        "ChkTxb",
    "PageSet",
};

/// The dispatch id of the method `name`; a logic error for a name that has no slot.
int32_t methodId(std::string_view name);

} // namespace core
