#pragma once
// A started host with one workbook of named sheets, for tests of every layer above the host.
// Header-only so that test programs without the host need not link it.

#include <memory>
#include <string>
#include <vector>

#include "platform/host/application.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/host/worksheet.h"

namespace qxtest {

/// Whether the test host appears in the running-object table as "Excel.Application".
enum class HostRegistration { Running, Private };

struct TestHost {
    std::shared_ptr<host::Application> app;
    std::shared_ptr<host::Workbook> book;

    /// A sheet of the workbook by name; error 9 when missing.
    host::Worksheet& sheet(const std::string& name) const { return *book->Sheets(vb::Variant(name)); }
    host::Worksheet& active() const { return *book->ActiveSheet(); }
};

/// A host with one workbook ("Book1", also `ThisWorkbook`) holding `sheetNames` in this order
/// (code names "Sheet1", "Sheet2", ...); the first sheet is active.
inline TestHost makeHost(const std::vector<std::string>& sheetNames = {"Sheet1"},
                         HostRegistration registration = HostRegistration::Running) {
    TestHost h;
    h.app = registration == HostRegistration::Running ? host::Application::start()
                                                      : std::make_shared<host::Application>();
    h.book = h.app->Workbooks().addBlank("Book1");
    for (size_t i = 0; i < sheetNames.size(); ++i)
        h.book->Sheets().addRestored(sheetNames[i], "Sheet" + std::to_string(i + 1));
    h.book->Sheets().Item(vb::Variant(int32_t{1}))->Activate();
    h.app->setThisWorkbook(h.book);
    return h;
}

} // namespace qxtest
