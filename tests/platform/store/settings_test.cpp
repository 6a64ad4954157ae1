/*
 * Checks how settings are created, saved, read, validated and refused. Most tests start from
 * freshSettings or loadOrCreateSettings, change one thing and look at the result or at the exact
 * error. Faults in the content are expected as FormatError with a place and a problem, and
 * unsuitable files as StoreError with a reason. Passwords are hashed at the minimum cost, and
 * error messages are searched to see that no secret appears in them.
 */
#include "platform/store/settings.h"

#include <cstdlib>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/files/atomic_file.h"
#include "platform/store/json_reader.h"
#include "platform/store/store_error.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

namespace store {
namespace {

using qxtest::TempFolder;

// Masking with 0777 drops the file type and keeps the permission bits. The check is an EXPECT
// because ASSERT can only be used in functions that return nothing.
mode_t modeOf(const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 0777;
}

// An empty text passes too, so callers check the length as well.
bool allLowercase(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

TEST(Settings, AMissingFileIsMadeFreshAndPrivate) {
    TempFolder dir;
    // Neither folder exists yet, so the call has to make both as well as the file.
    auto file = dir / "config/qxrvch/settings.json";
    Settings made = loadOrCreateSettings(file);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(dir / "config/qxrvch"), 0700u);
    EXPECT_EQ(made.sheetPassword.size(), 15u);
    EXPECT_TRUE(allLowercase(made.sheetPassword));
    EXPECT_EQ(made.successMarker.size(), 4u);
    // "null" is also four lowercase letters, so the length alone would not rule it out.
    // parseSettings refuses it as a marker.
    EXPECT_NE(made.successMarker, "null");
    EXPECT_TRUE(made.adminPasswordHashes.empty());
    EXPECT_FALSE(made.trustMacroProjectAccess);
    EXPECT_EQ(made.caption, "澜坤银行对公客户填单软件");
    EXPECT_EQ(loadOrCreateSettings(file), made);  // the second call reads what the first made
}

TEST(Settings, EachNewFileDrawsItsOwnSheetPassword) {
    TempFolder dir;
    Settings a = loadOrCreateSettings(dir / "a.json");
    Settings b = loadOrCreateSettings(dir / "b.json");
    EXPECT_NE(a.sheetPassword, b.sheetPassword);
}

TEST(Settings, RoundTripThroughTheFile) {
    TempFolder dir;
    Settings s = freshSettings();
    s.caption = "标题";
    s.print = {PrintDestination::Kind::Queue, "柜台打印机"};
    s.trustMacroProjectAccess = true;
    ASSERT_EQ(addAdminPassword(s, "abcdefg", AdminPasswords::Add, HashCost::Minimum), PasswordRefusal::None);
    saveSettings(s, dir / "s.json");
    EXPECT_EQ(modeOf(dir / "s.json"), 0600u);
    Settings back = readSettings(dir / "s.json");
    EXPECT_EQ(back, s);
    // Comparing the text as well as the values shows that reading a file and writing it again
    // would not change a byte.
    EXPECT_EQ(settingsText(back), qxtest::fileText(dir / "s.json"));
}

TEST(Settings, AdministratorPasswordsAreAListOfHashes) {
    Settings s = freshSettings();
    EXPECT_FALSE(s.verifyAdminPassword("abcdefg"));
    EXPECT_EQ(addAdminPassword(s, "abcdefg", AdminPasswords::Add, HashCost::Minimum), PasswordRefusal::None);
    EXPECT_EQ(addAdminPassword(s, "hijklm", AdminPasswords::Add, HashCost::Minimum), PasswordRefusal::None);
    EXPECT_TRUE(s.verifyAdminPassword("abcdefg"));
    EXPECT_TRUE(s.verifyAdminPassword("hijklm"));
    EXPECT_FALSE(s.verifyAdminPassword("Abcdefg"));
    // An empty password must not match even though the list now holds hashes.
    EXPECT_FALSE(s.verifyAdminPassword(""));
    for (const std::string& h : s.adminPasswordHashes) {
        EXPECT_EQ(h.find("abcdefg"), std::string::npos);
        EXPECT_EQ(h.find("hijklm"), std::string::npos);
    }
    // ReplaceAll drops both earlier hashes, so the old password stops working and the list has one
    // entry.
    EXPECT_EQ(addAdminPassword(s, "nopqrstu", AdminPasswords::ReplaceAll, HashCost::Minimum), PasswordRefusal::None);
    EXPECT_FALSE(s.verifyAdminPassword("abcdefg"));
    EXPECT_TRUE(s.verifyAdminPassword("nopqrstu"));
    EXPECT_EQ(s.adminPasswordHashes.size(), 1u);
}

TEST(Settings, UnfitAdministratorPasswordsAreRefusedAndChangeNothing) {
    Settings s = freshSettings();
    addAdminPassword(s, "abcdefg", AdminPasswords::Add, HashCost::Minimum);
    // The starting state already accepts "abcdefg", which is what makes the last case below a
    // duplicate.
    Settings before = s;
    struct Case {
        const char* text;
        PasswordRefusal refusal;
    } cases[] = {
        {"", PasswordRefusal::Empty},
        {"abcdefghijk", PasswordRefusal::TooLong},
        {"一二三四五六七八九十", PasswordRefusal::None},  // ten characters fit the box, whatever their bytes
        {"ab\ncd", PasswordRefusal::LineBreak},
        {"abcdefg", PasswordRefusal::AlreadyAccepted},
    };
    for (const Case& c : cases) {
        // Each case works on its own copy; otherwise the accepted ten-character password would
        // still be in the list for the cases after it.
        Settings copy = before;
        EXPECT_EQ(addAdminPassword(copy, c.text, AdminPasswords::Add, HashCost::Minimum), c.refusal) << c.text;
        if (c.refusal != PasswordRefusal::None) {
            EXPECT_EQ(copy, before) << c.text;
        }
        // The explanation must not quote the password. Searching for an empty text would succeed
        // at position 0 in any message, so for that case a control character is searched for
        // instead.
        EXPECT_EQ(describe(c.refusal).find(c.text[0] ? c.text : "\x01"), std::string::npos);
    }
}

// One way to spoil a valid document, with the error it must cause. Place and problem are compared
// whole, so a reworded message has to be changed here too. As null stands for removal, a member
// set to null cannot be expressed.
struct SettingsFault {
    const char* name;
    const char* member;  // replaced in a valid document ...
    Json value;          // ... by this (null: removed)
    const char* place;
    const char* problem;
};

class SettingsFaults : public ::testing::TestWithParam<SettingsFault> {};

TEST_P(SettingsFaults, NameThePlaceAndNeverTheSecret) {
    const SettingsFault& f = GetParam();
    Settings s = freshSettings();
    // The secrets here contain the word "secret", as do several of the faulty values, so one
    // search of the message covers them all.
    s.sheetPassword = "secretsheetpass";
    // A drawn marker could be any four letters of a message's own words ("pass", "hash"):
    // one that no message holds keeps the test from failing by chance.
    s.successMarker = "zqxj";
    s.adminPasswordHashes = {hashPassword("secret", HashCost::Minimum)};
    Json doc = Json::parse(settingsText(s));
    // Assigning to a member that does not exist adds it. The misspelt case therefore keeps the
    // correct sheetPassword as well, and the complaint is about an unknown member and not a
    // missing one.
    if (f.value.is_null()) doc.erase(f.member);
    else doc[f.member] = f.value;
    try {
        parseSettings(doc.dump(2));
        // Reached only if the faulty document was accepted.
        FAIL() << f.name;
    } catch (const FormatError& e) {
        EXPECT_EQ(e.place(), f.place) << f.name;
        EXPECT_EQ(e.problem(), f.problem) << f.name;
        std::string what = e.what();
        EXPECT_EQ(what.find("secret"), std::string::npos) << f.name;
        // A stored hash does not contain the password it was made from, so quoting one is caught
        // by its algorithm name.
        EXPECT_EQ(what.find("argon"), std::string::npos) << f.name;
        EXPECT_EQ(what.find(s.successMarker), std::string::npos) << f.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsFaults,
    ::testing::Values(
        SettingsFault{"unknown version", "version", 2, "$.version", "unknown version 2 (this program reads version 1)"},
        SettingsFault{"wrong format", "format", "qxrvch-workbook", "$.format", "expected \"qxrvch-settings\""},
        SettingsFault{"caption a number", "caption", 7, "$.caption", "expected a text of at most 255 characters, found a number"},
        SettingsFault{"no sheet password", "sheetPassword", nullptr, "$", "missing member \"sheetPassword\""},
        SettingsFault{"empty sheet password", "sheetPassword", "", "$.sheetPassword", "expected a text of 1 to 255 characters"},
        SettingsFault{"marker too long", "successMarker", "secrets", "$.successMarker", "expected a text of 4 characters"},
        SettingsFault{"marker the placeholder", "successMarker", "null", "$.successMarker",
                      "expected four lowercase letters other than the password form's own placeholder"},
        SettingsFault{"a password in the clear", "adminPasswordHashes", Json::array({"secret"}),
                      "$.adminPasswordHashes[0]", "expected a password hash as \"qxrvch passwd\" writes it"},
        SettingsFault{"hashes not a list", "adminPasswordHashes", "secret", "$.adminPasswordHashes",
                      "expected a list, found a text"},
        SettingsFault{"two destinations", "print", Json{{"folder", "a"}, {"queue", "b"}}, "$.print",
                      "expected exactly one of \"folder\" and \"queue\""},
        SettingsFault{"trust a text", "trustMacroProjectAccess", "yes", "$.trustMacroProjectAccess",
                      "expected true or false, found a text"},
        SettingsFault{"misspelt member", "sheetPasword", "secretsheetpass", "$.sheetPasword", "unknown member"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "caption a number" becomes
        // "caption_a_number". The names must also stay unique after this.
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST(Settings, AFaultyFileNamesItselfAndIsLeftAsItWas) {
    TempFolder dir;
    auto file = dir / "s.json";
    // The document lacks its closing brace. Creating fresh settings is only for a missing file: an
    // existing one that cannot be read must be reported and kept, or the passwords in it would be
    // lost.
    files::writeFileAtomically(file, "{\"format\": \"qxrvch-settings\", \"version\": 1", files::FileAccess::OwnerOnly);
    try {
        loadOrCreateSettings(file);
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_EQ(e.file(), file.string());
        EXPECT_EQ(e.problem(), "the document ends early (is the file truncated?)");
    }
    EXPECT_EQ(qxtest::fileText(file), "{\"format\": \"qxrvch-settings\", \"version\": 1");
}

// Settings decide where printouts go and which passwords open the designer.
TEST(Settings, AFileOthersMayWriteOrThatIsAnotherUsersIsRefusedSayingWhy) {
    TempFolder dir;
    auto file = dir / "s.json";
    saveSettings(freshSettings(), file);
    // Reads the file anew on each call and returns the reason. If nothing is thrown, the text "not
    // refused" lacks the expected words, so the check fails with a readable message.
    auto refusal = [&] {
        try {
            readSettings(file);
        } catch (const StoreError& e) {
            return std::string(e.what());
        }
        return std::string("not refused");
    };
    // Write permission for the group, for others, and for both: each alone is enough for a
    // refusal.
    for (mode_t mode : {0620, 0602, 0666}) {
        ::chmod(file.c_str(), mode);
        EXPECT_NE(refusal().find("others may write it"), std::string::npos) << std::oct << mode << ": " << refusal();
    }
    ::chmod(file.c_str(), 0644);
    EXPECT_NO_THROW(readSettings(file)) << "others may read it: it is still the user's own";
    // Only root can give a file to another user, so this part is skipped for everyone else. The
    // mode is still 0644, so the refusal can come only from the owner.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(file.c_str(), 4321, 4321), 0);
        EXPECT_NE(refusal().find("belongs to another user (uid 4321)"), std::string::npos) << refusal();
    }
}

TEST(Settings, AFileLargerThanSettingsMayBeIsRefused) {
    TempFolder dir;
    auto file = dir / "s.json";
    // 1,048,577 bytes, one more than the limit. The access is right, so that check does not get in
    // first, and the message is compared because a file of blanks would be no valid document
    // either.
    files::writeFileAtomically(file, std::string((std::size_t{1} << 20) + 1, ' '), files::FileAccess::OwnerOnly);
    try {
        readSettings(file);
        FAIL() << "not refused";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than the 1 MB a settings file may have"), std::string::npos) << e.what();
    }
}

TEST(Settings, DefaultPlacesFollowTheXdgVariables) {
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied before the variable is changed, because setenv may make the pointer from getenv
    // invalid. After that the old pointer serves only to tell whether the variable was set at all.
    std::string saved = oldConfig ? oldConfig : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(defaultSettingsPath(), std::filesystem::path("/tmp/cfg/qxrvch/settings.json"));
    ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    // A relative path in the variable is ignored and the folder under HOME is used, so HOME must
    // be set when this test runs.
    EXPECT_EQ(defaultSettingsPath(), std::filesystem::path(std::getenv("HOME")) / ".config/qxrvch/settings.json");
    // The environment belongs to the whole process, so later tests would otherwise see the changed
    // value. A variable that was not set is removed again, not left empty.
    if (oldConfig) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
} // namespace store
