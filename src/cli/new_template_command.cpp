#include <cstdio>
#include <filesystem>

#include "cli/commands.h"
#include "platform/host/application.h"
#include "platform/store/workbook_file.h"
#include "template/starter_workbook.h"

namespace cli {

int runNewTemplate(const Args& args) {
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-')
        return usageError("new-template", "expected one FILE to write");
    // A host of our own that no macro can find: building the workbook runs no code.
    auto app = std::make_shared<host::Application>();
    auto book = voucher_template::buildStarterWorkbook(*app);
    store::saveWorkbook(*book, args[0]);
    std::printf("wrote %s\n", args[0].c_str());
    return 0;
}

} // namespace cli
