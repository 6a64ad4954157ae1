// Typing into a voucher field: every character runs the field's generated change procedure
// through the macro interpreter, which forwards to the add-in's handler.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/library.h"
#include "core/qxrvch_server.h"
#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/macro/event_router.h"
#include "platform/store/settings.h"
#include "platform/store/workbook_file.h"
#include "platform/vb/user.h"

namespace {

// Nobody answers: the typing raises no dialog.
class NoUser : public vb::User {
public:
    vb::MsgResult msgBox(const vb::MsgBoxRequest&) override { return vb::MsgResult::OK; }
    std::optional<std::string> inputBox(const vb::InputBoxRequest&) override { return std::nullopt; }
    bool printDialog(const std::string&) override { return false; }
    std::optional<std::string> fileOpenDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
    void modalLoop(const std::string&, const std::function<bool()>&) override {}
};

void BM_TypePayerName(benchmark::State& state) {
    NoUser user;
    vb::UserScope scope(user);
    store::Settings settings;
    settings.caption = "bench";
    core::Library library(settings);
    core::DllRegisterServer();
    auto app = host::Application::start();
    macro::EventRouter router(*app);
    auto book = store::openWorkbook(*app, std::filesystem::path(QX_SOURCE_DIR) / "examples" / "voucher.json");
    auto sheet = book->Sheets(vb::Variant("电汇凭证"));
    sheet->Activate();
    auto field = sheet->OLEObjects().Item("付款人全称_fkrmc_1")->field();
    for (auto _ : state) {
        field->setText("");
        field->userType("北京某某贸易有限公司");
    }
    core::DllUnregisterServer();
}
BENCHMARK(BM_TypePayerName)->Unit(benchmark::kMillisecond);

} // namespace
