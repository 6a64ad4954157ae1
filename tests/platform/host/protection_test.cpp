/*
 * Checks sheet protection: what Protect stores, how passwords are compared, and what code and the
 * user may change while the lock is on. Each test gets a new two-sheet host and a simulated user
 * whose message boxes are recorded. Code that the lock stops gets error 1004, whereas a refused
 * user entry returns Refused and shows a message box.
 */
#include <gtest/gtest.h>

#include "platform/host/range.h"
#include "platform/host/worksheet.h"
#include "support/host_builder.h"
#include "support/test_user.h"
#include "support/vb_expect.h"

namespace {

const char* const kWrongPassword =
    "The password you supplied is not correct. Verify that the CAPS LOCK key is off and make sure "
    "you are using the correct capitalization.";

// The lock the add-in puts on every voucher sheet.
host::ProtectOptions voucherLock(const std::string& password) {
    // Designated initializers must follow the order in which ProtectOptions declares its members,
    // so an added flag goes in its declared place. UserInterfaceOnly is the one that leaves the
    // sheet open to code.
    return {.Password = password,
            .DrawingObjects = true,
            .Contents = true,
            .Scenarios = true,
            .UserInterfaceOnly = true,
            .AllowFormattingCells = true,
            .AllowFormattingColumns = false,
            .AllowFormattingRows = false,
            .AllowInsertingColumns = false,
            .AllowInsertingRows = false,
            .AllowDeletingColumns = false};
}

// The order of the members matters: sheet refers into h and scope uses user, so each must come
// after what it needs. Destruction runs in reverse, which ends the scope before the user is gone.
class Protection : public testing::Test {
protected:
    qxtest::TestHost h = qxtest::makeHost({"电汇凭证", "说明"});
    host::Worksheet& sheet = h.sheet("电汇凭证");
    qxtest::TestUser user;
    vb::UserScope scope{user};
};

TEST_F(Protection, ProtectKeepsTheFlagsAndOnlyASaltedHash) {
    sheet.Protect(voucherLock("abcdefghijklmno"));
    EXPECT_TRUE(sheet.ProtectContents());
    EXPECT_TRUE(sheet.ProtectDrawingObjects());
    EXPECT_TRUE(sheet.ProtectScenarios());
    EXPECT_TRUE(sheet.ProtectionMode());
    const host::ProtectionState& s = sheet.protection();
    EXPECT_TRUE(s.AllowFormattingCells);
    EXPECT_FALSE(s.AllowInsertingRows);
    EXPECT_EQ(s.salt.size(), 32u);
    EXPECT_EQ(s.hash.size(), 64u);
    EXPECT_EQ(s.hash.find("abcdefghijklmno"), std::string::npos);
    // Hashing the password with the stored salt must give the stored hash again, since that is all
    // there is to check a password against.
    EXPECT_EQ(s.hash, host::passwordHash("abcdefghijklmno", s.salt));
    // Same password on another sheet: another salt, another hash.
    h.sheet("说明").Protect(voucherLock("abcdefghijklmno"));
    EXPECT_NE(h.sheet("说明").protection().salt, s.salt);
    EXPECT_NE(h.sheet("说明").protection().hash, s.hash);
}

TEST_F(Protection, WrongPasswordIsRefusedWithTheHostsText) {
    sheet.Protect(voucherLock("secret"));
    // Only the case of one letter differs. Leaving the password out counts as a wrong one too, and
    // neither attempt takes the lock off.
    EXPECT_VB_ERROR_TEXT(sheet.Unprotect("Secret"), 1004, kWrongPassword);
    EXPECT_VB_ERROR_TEXT(sheet.Unprotect(), 1004, kWrongPassword);
    EXPECT_TRUE(sheet.ProtectContents());
    sheet.Unprotect("secret");
    EXPECT_FALSE(sheet.ProtectContents());
    EXPECT_FALSE(sheet.ProtectionMode());
    sheet.Unprotect("anything");  // an unprotected sheet takes any password
}

TEST_F(Protection, ALockWithoutPasswordOpensWithAnyText) {
    // Empty options leave Password unset, so no hash is stored and Unprotect has nothing to
    // compare.
    sheet.Protect({});
    EXPECT_TRUE(sheet.protection().hash.empty());
    sheet.Unprotect("whatever");
    EXPECT_FALSE(sheet.ProtectContents());
}

TEST_F(Protection, RestoredStateOpensWithThePasswordAlone) {
    sheet.Protect(voucherLock("pw"));
    host::ProtectionState saved = sheet.protection();
    // The copied state carries salt and hash together. The second sheet therefore opens with the
    // first one's password although Protect was never called on it.
    h.sheet("说明").setProtection(saved);
    EXPECT_VB_ERROR(h.sheet("说明").Unprotect("wrong"), 1004);
    h.sheet("说明").Unprotect("pw");
    EXPECT_FALSE(h.sheet("说明").ProtectContents());
}

TEST_F(Protection, WithoutUserInterfaceOnlyCodeCannotChangeLockedCells) {
    auto unlocked = sheet.Range("B2");
    // B2 is unlocked before the lock goes on. Cells start out locked, as the refusal for A1 shows.
    unlocked->setLocked(false);
    sheet.Protect({.Password = std::string("pw")});
    EXPECT_FALSE(sheet.ProtectionMode());
    EXPECT_VB_ERROR(sheet.Range("A1")->setValue(vb::Variant("x")), 1004);
    // The block contains the unlocked B2 as well, but one locked cell is enough to refuse the
    // whole operation.
    EXPECT_VB_ERROR(sheet.Range("A1:C3")->ClearContents(), 1004);
    EXPECT_VB_ERROR(sheet.Cells()->Interior()->setColorIndex(37), 1004);
    EXPECT_VB_ERROR(sheet.Range("A5:C5")->Insert(host::InsertShift::Down), 1004);
    unlocked->setValue(vb::Variant("ok"));
    EXPECT_EQ(unlocked->Value().toString(), "ok");
}

TEST_F(Protection, UserInterfaceOnlyLetsCodeChangeWhileTheUserIsRefused) {
    sheet.Protect(voucherLock("pw"));
    // The same kinds of change raised 1004 in the test above; here UserInterfaceOnly lets them
    // through.
    sheet.Range("A1")->setValue(vb::Variant("code"));
    sheet.Cells()->Interior()->setColorIndex(37);
    EXPECT_EQ(sheet.Range("A1")->Value().toString(), "code");

    EXPECT_EQ(sheet.Range("A1")->userEnter("typed"), host::UserEdit::Refused);
    EXPECT_EQ(sheet.Range("A1")->Value().toString(), "code");
    ASSERT_EQ(user.msgBoxes().size(), 1u);
    EXPECT_NE(user.lastMsgBox().prompt.find("protected and therefore read-only"), std::string::npos);

    sheet.Unprotect("pw");
    // An accepted entry is read as the user's typing, so the text 8888.03 arrives as a Double.
    EXPECT_EQ(sheet.Range("A1")->userEnter("8888.03"), host::UserEdit::Accepted);
    EXPECT_EQ(sheet.Range("A1")->Value().type(), vb::VarType::Double);
}

TEST_F(Protection, ProtectingAgainNeedsTheSamePassword) {
    sheet.Protect(voucherLock("pw"));
    // Without this check, code could replace an unknown password by simply protecting the sheet
    // again.
    EXPECT_VB_ERROR_TEXT(sheet.Protect(voucherLock("other")), 1004, kWrongPassword);
    sheet.Protect(voucherLock("pw"));
    EXPECT_TRUE(sheet.ProtectContents());
}

TEST_F(Protection, EnableSelectionAsTheHostNumbersIt) {
    EXPECT_EQ(sheet.EnableSelection(), host::EnableSelection::NoRestrictions);
    sheet.setEnableSelection(host::EnableSelection::UnlockedCells);
    // The values are compared as plain integers, so renumbering the enum fails here.
    EXPECT_EQ(static_cast<int>(sheet.EnableSelection()), 1);
    EXPECT_EQ(static_cast<int>(host::EnableSelection::NoSelection), -4142);
}

} // namespace
