#pragma once
// A loaded voucher library on a started host with a test user at the keyboard: the ground of
// the add-in's tests. Header-only so that test programs below the add-in need not link it.

#include <memory>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/qxrvch_server.h"
#include "support/host_builder.h"
#include "support/test_user.h"
#include "platform/vb/user.h"

namespace qxtest {

/// Settings with known texts and no secrets worth keeping.
inline store::Settings testSettings() {
    store::Settings s;
    s.caption = "测试填单";
    s.author = "测试作者";
    s.sheetPassword = "abcdefghijklmno";
    s.successMarker = "wxyz";
    return s;
}

struct AddinFixture {
    explicit AddinFixture(const std::vector<std::string>& sheets = {"电汇凭证"},
                          HostRegistration registration = HostRegistration::Running)
        : userScope(user), library(testSettings()), host(makeHost(sheets, registration)) {
        core::DllRegisterServer();
    }
    ~AddinFixture() { core::DllUnregisterServer(); }

    TestUser user;
    vb::UserScope userScope;
    core::Library library;
    TestHost host;
};

} // namespace qxtest
