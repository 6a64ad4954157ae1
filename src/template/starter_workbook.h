#pragma once
// The starter voucher-template workbook: the instructions, the parameter sheet with its
// settings cells, tool-button masters and measuring page, the company data with a few sample
// accounts, one empty voucher sheet, and the workbook's macro code.

#include <memory>

namespace host {
class Application;
class Workbook;
}

namespace voucher_template {

/// The name of the empty voucher sheet the starter workbook carries.
inline constexpr const char* kFirstVoucherSheet = "电汇凭证";

/// Adds the starter workbook to `app` and makes it the active workbook (and ThisWorkbook).
std::shared_ptr<host::Workbook> buildStarterWorkbook(host::Application& app);

} // namespace voucher_template
