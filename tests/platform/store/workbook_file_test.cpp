/*
 * Drives the workbook store through real files and through its in-memory text form. Most fixture
 * tests build a sample workbook in one host application, save it into a temporary folder and open
 * it in a second application, so what they compare has travelled through the file. The
 * parameterised tests need no file: they take the sample's JSON text, damage one spot and check
 * the place and problem the error names. Other tests pin what a failure leaves behind: the earlier
 * file, the open workbooks, the name and the saved flag. Places such as sheets[3] depend on the
 * layout of the sample.
 */
#include "platform/store/workbook_file.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/files/atomic_file.h"
#include "platform/host/range.h"
#include "platform/store/base64.h"
#include "platform/store/document_reader.h"
#include "platform/store/host_bridge.h"
#include "platform/store/json_reader.h"
#include "platform/store/store_error.h"
#include "sample_workbook.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/picture_files.h"
#include "support/temp_folder.h"

namespace store {
namespace {

using qxtest::TempFolder;

// A text Variant picks the sheet by name, where the integer Variants further down pick it by
// position. Callers that keep only a reference from *sheetOf(...) rely on the workbook still
// owning the sheet, since the returned pointer is gone at the end of their statement.
std::shared_ptr<host::Worksheet> sheetOf(host::Workbook& book, const std::string& name) {
    return book.Sheets(vb::Variant(name));
}

// GoogleTest constructs a new fixture for each test, so a test starts with its own application and
// folder and cannot meet a workbook or file left by another.
class WorkbookFile : public ::testing::Test {
protected:
    std::shared_ptr<host::Application> app = std::make_shared<host::Application>();
    TempFolder dir;
};

// Compares two generations of the file: a member the reader drops, or the writer orders
// differently the second time, shows as a byte difference. State the writer never writes would
// pass here; the host-state test below catches that for what it compares, by comparing objects.
TEST_F(WorkbookFile, SaveLoadSaveGivesTheSameBytes) {
    auto original = storetest::buildSampleWorkbook(*app, "first.json");
    saveWorkbook(*original, dir / "first.json");
    std::string first = qxtest::fileText(dir / "first.json");

    // A second application is needed because the first still has first.json open, and an
    // application refuses a second workbook of the same name.
    host::Application other;
    auto loaded = openWorkbook(other, dir / "first.json");
    saveWorkbook(*loaded, dir / "second.json");
    EXPECT_EQ(qxtest::fileText(dir / "second.json"), first);
    // The two workbooks were saved under different file names, so this holds only while the text
    // does not depend on the path last saved to.
    EXPECT_EQ(workbookText(*loaded), workbookText(*original));
}

// Saving replaces the file's content, not the file: who may read it and where a link points
// stay as the user set them.
TEST_F(WorkbookFile, SavingKeepsTheFilesModeAndSavesThroughALink) {
    auto book = storetest::buildSampleWorkbook(*app, "book.json");
    std::filesystem::create_directory(dir / "kept");
    const auto real = dir / "kept" / "book.json";
    saveWorkbook(*book, real);
    ::chmod(real.c_str(), 0600);
    std::filesystem::create_symlink(real, dir / "link.json");
    // The edit makes the second save differ from the first, so the last check can tell a write
    // that went through the link from one that never reached the real file.
    sheetOf(*book, "电汇凭证")->Range("B2")->setValue(vb::Variant("changed"));
    saveWorkbook(*book, dir / "link.json");

    // is_symlink looks at the link itself. A save that renamed its new file over the link's own
    // path would leave a regular file here.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.json"));
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    // The mask drops the file-type bits of st_mode and keeps the permissions. 0600 was set between
    // the two saves, so a replacement file created with a default mode would fail here.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    host::Application other;
    EXPECT_EQ(sheetOf(*openWorkbook(other, dir / "link.json"), "电汇凭证")->Range("B2")->Value().toString(), "changed");
}

TEST_F(WorkbookFile, ADocumentLargerThanADocumentMayBeIsRefusedUnread) {
    try {
        // /dev/zero never ends, so the limit has to stop the call; a reader that went on to the
        // end of the file would never return.
        readWorkbookDocument("/dev/zero");
        FAIL() << "not refused";
    } catch (const StoreError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot read /dev/zero: it is larger than the 64 MB a workbook document may have");
    }
}

// Moves protection, visibility, zoom and the tab bar to known settings before saving, then walks
// both workbooks side by side. The hidden sheet is not the voucher sheet, which must be the active
// one after loading.
TEST_F(WorkbookFile, TheLoadedHostStateIsTheSavedOne) {
    auto original = storetest::buildSampleWorkbook(*app, "book.json");
    host::Worksheet& voucher = *sheetOf(*original, "电汇凭证");
    host::ProtectOptions lock;
    lock.Password = "abc";
    lock.UserInterfaceOnly = true;
    voucher.Protect(lock);
    sheetOf(*original, "说明")->setVisible(host::SheetVisibility::Hidden);
    voucher.view().Zoom = 85;
    original->window().setDisplayWorkbookTabs(false);
    saveWorkbook(*original, dir / "book.json");

    host::Application other;
    auto loaded = openWorkbook(other, dir / "book.json");
    // Compares pointers: opening makes the new workbook the active one of its application, and the
    // caller gets that same object, not a copy.
    EXPECT_EQ(other.ActiveWorkbook(), loaded);
    EXPECT_EQ(loaded->Name(), "book.json");
    EXPECT_EQ(loaded->ActiveSheet()->Name(), "电汇凭证");
    // ASSERT, not EXPECT, because the loop below indexes four sheets in both workbooks and must
    // not start if one is absent.
    ASSERT_EQ(loaded->Sheets().Count(), 4);
    // Host collections count from 1 and JSON arrays from 0, so sheet 4 here is $.sheets[3] in the
    // fault table.
    for (int i = 1; i <= 4; ++i) {
        auto a = original->Sheets(vb::Variant(int32_t{i}));
        auto b = loaded->Sheets(vb::Variant(int32_t{i}));
        EXPECT_EQ(b->Name(), a->Name());
        EXPECT_EQ(b->CodeName(), a->CodeName());
        EXPECT_EQ(b->Visible(), a->Visible());
        EXPECT_EQ(b->protection(), a->protection());
        EXPECT_EQ(b->view(), a->view());
        EXPECT_EQ(b->columnWidths(), a->columnWidths());
        EXPECT_EQ(b->PageSetup().PrintArea(), a->PageSetup().PrintArea());
        // Stops the test on unequal counts, since the inner loop uses the original's count to
        // index the loaded shapes too.
        ASSERT_EQ(b->Shapes().Count(), a->Shapes().Count());
        for (int s = 1; s <= a->Shapes().Count(); ++s) {
            host::ShapeState x = a->Shapes().Item(s)->state(), y = b->Shapes().Item(s)->state();
            EXPECT_EQ(y.name, x.name);
            EXPECT_EQ(y.type, x.type);
            EXPECT_EQ(y.printObject, x.printObject);
            EXPECT_EQ(y.onAction, x.onAction);
            EXPECT_EQ(y.field, x.field) << x.name;
            if (x.picture) {
                ASSERT_TRUE(y.picture);
                // Pictures are compared by pixels, so the check does not depend on how the PNG
                // bytes were encoded.
                EXPECT_TRUE(y.picture->samePixels(*x.picture));
            }
        }
    }
    host::Worksheet& back = *sheetOf(*loaded, "电汇凭证");
    EXPECT_NO_THROW(back.Unprotect("abc"));  // the salted hash came back, not a password
    // The grid takes row, then column, both from 1: (1, 1) is A1, and (5, 6) on the next line is
    // F5.
    EXPECT_EQ(back.grid().value(1, 1).stringValue(), "|现金|");
    EXPECT_EQ(sheetOf(*loaded, "参数管理")->grid().value(5, 6).toDouble(), 32.0);
    EXPECT_FALSE(loaded->window().DisplayWorkbookTabs());
    EXPECT_EQ(loaded->BuiltinDocumentProperties("Company")->Value().stringValue(), "澜坤银行");
    EXPECT_EQ(loaded->Names().find("凭证区域")->RefersTo(), "=电汇凭证!$A$1:$AP$20");

    // project() gives a more general pointer; the cast yields null for any other kind of project,
    // and the ASSERT then ends the test before the pointer is used.
    auto project = std::dynamic_pointer_cast<macro::VBProject>(loaded->project());
    ASSERT_TRUE(project);
    // A document module is found by its sheet's code name, Sheet4, not by the name 电汇凭证 that
    // sheetOf uses.
    EXPECT_EQ(project->documentModule("Sheet4")->code().lines(), storetest::voucherModuleLines());
    ASSERT_TRUE(project->component("Template"));
    EXPECT_EQ(project->component("Template")->code().lines(), storetest::templateModuleLines());
}

// JSON has fewer kinds of value than Variant, so the kind has to survive along with the number:
// 3.0 must not return as an integer, nor "0012" as the number 12.
TEST_F(WorkbookFile, ValuesComeBackOfTheKindTheyWereSavedAs) {
    auto book = storetest::buildSampleWorkbook(*app, "values.json");
    host::CellGrid& grid = sheetOf(*book, "说明")->grid();
    // Date{46382.25} carries a time of day as well, 2026-12-26 at 06:00, so a store that kept
    // whole days only would fail.
    std::vector<vb::Variant> values = {vb::Variant(int16_t{7}),   vb::Variant(int32_t{70000}), vb::Variant(2.5),
                                       vb::Variant(3.0),          vb::Variant(vb::Date{46382.25}), vb::Variant(true),
                                       vb::Variant(vb::Null{}),   vb::Variant(vb::ErrorValue{2042}),
                                       vb::Variant("0012")};
    // Indexes run from 0 and columns from 1, so the nine values fill A10 to I10.
    for (std::size_t i = 0; i < values.size(); ++i) grid.setValue(10, static_cast<int>(i) + 1, values[i]);
    saveWorkbook(*book, dir / "values.json");
    host::Application other;
    auto loaded = openWorkbook(other, dir / "values.json");
    for (std::size_t i = 0; i < values.size(); ++i) {
        vb::Variant back = sheetOf(*loaded, "说明")->grid().value(10, static_cast<int>(i) + 1);
        EXPECT_TRUE(back.sameAs(values[i])) << "column " << i + 1;
    }
}

TEST_F(WorkbookFile, APaperOfTheSheetsOwnComesBackInMillimetres) {
    auto book = storetest::buildSampleWorkbook(*app, "paper.json");
    sheetOf(*book, "电汇凭证")->PageSetup().setCustomPaper(210, 93.5);
    saveWorkbook(*book, dir / "paper.json");
    std::ifstream in(dir / "paper.json");
    // Reads the raw JSON as well as loading it: a round trip alone would also succeed if writer
    // and reader agreed on some other unit.
    const Json saved = Json::parse(in);
    EXPECT_EQ(saved["sheets"][3]["pageSetup"]["paperSize"], (Json{{"width", 210.0}, {"height", 93.5}}));
    host::Application other;
    // The pointer from openWorkbook ends with this statement; the reference stays usable because
    // the application other still holds the workbook.
    host::PageSetup& back = sheetOf(*openWorkbook(other, dir / "paper.json"), "电汇凭证")->PageSetup();
    // paper::User marks a size that is not one of the named papers; the measures themselves come
    // from customPaper().
    EXPECT_EQ(back.PaperSize(), host::paper::User);
    EXPECT_DOUBLE_EQ(back.customPaper().width, 210);
    EXPECT_DOUBLE_EQ(back.customPaper().height, 93.5);
}

// A mutation of the sample document, and the fault it must be reported as.
struct Fault {
    // Also becomes part of the test's name once its blanks are underscores, so it must be unique
    // in the table and otherwise hold only letters, digits and underscores.
    const char* name;
    // Edits the parsed document in place. Each test parses a new one, so a change need not be
    // undone.
    std::function<void(Json&)> change;
    // Path from the root $, with array indexes from 0. A missing member is reported at the object
    // that lacks it, an unknown member at its own path.
    std::string place;
    // Compared as a whole text, so rewording a message in the store means changing its row here.
    std::string problem;
};

Json& voucherSheet(Json& doc) { return doc["sheets"][3]; }
// In the sample's voucher sheet shapes[0] carries the picture and shapes[1] the field; rows that
// damage a picture therefore index shapes[0] themselves.
Json& firstField(Json& doc) { return voucherSheet(doc)["shapes"][1]; }

// The table is a local static, built on the first call, so it is ready whether the instantiation,
// the name generator or a test asks first. Each row makes one fault in an otherwise valid
// document, which is what lets the test expect one exact place.
const std::vector<Fault>& faults() {
    static const std::vector<Fault> table = {
        {"unknown version", [](Json& d) { d["version"] = 2; }, "$.version",
         "unknown version 2 (this program reads version 1)"},
        {"wrong type", [](Json& d) { d["sheets"][1]["name"] = 5; }, "$.sheets[1].name", "expected a text, found a number"},
        {"duplicate sheet name ignoring case",
         [](Json& d) {
             // Sheets 0 and 2 get names that differ in letter case only. The later one is reported
             // as the fault, and the message points back to the earlier.
             d["sheets"][0]["name"] = "Voucher";
             d["sheets"][2]["name"] = "VOUCHER";
         },
         "$.sheets[2].name",
         "the sheet name \"VOUCHER\" is already used at $.sheets[0].name (names are compared ignoring case)"},
        {"code module of a missing sheet",
         [](Json& d) {
             // Finds the module by name and renames it to a code name no sheet has; the expected
             // place shows it is the fifth module in the sample.
             for (Json& m : d["macroModules"])
                 if (m["name"] == "Sheet4") m["name"] = "Sheet9";
         },
         "$.macroModules[4].name",
         "a document module is named after its sheet's code name, and no sheet has the code name \"Sheet9\""},
        {"active sheet missing", [](Json& d) { d["activeSheet"] = "转账凭证"; }, "$.activeSheet",
         "no sheet is named \"转账凭证\""},
        {"bad cell address", [](Json& d) { voucherSheet(d)["cells"]["A0"] = Json{{"value", "x"}}; },
         "$.sheets[3].cells.A0", "expected the address of one cell, such as \"B2\""},
        {"bad colour", [](Json& d) { firstField(d)["field"]["backColor"] = "FFC0FFFF"; },
         "$.sheets[3].shapes[1].field.backColor",
         "expected an RGB colour (00BBGGRR) or a system colour (80000000 to 80000018), found \"FFC0FFFF\""},
        {"colour not hex", [](Json& d) { firstField(d)["field"]["foreColor"] = "blue"; },
         "$.sheets[3].shapes[1].field.foreColor",
         "expected a colour as hexadecimal digits, such as \"00C0FFFF\" or \"80000005\", found \"blue\""},
        {"font size out of range", [](Json& d) { firstField(d)["field"]["font"]["size"] = 0; },
         "$.sheets[3].shapes[1].field.font.size", "expected a number from 1 to 2048, found 0"},
        {"bad print area", [](Json& d) { voucherSheet(d)["pageSetup"]["printArea"] = "B2:?"; },
         "$.sheets[3].pageSetup.printArea", "expected a cell reference such as \"$B$2:$K$30\", found \"B2:?\""},
        {"own paper too small",
         [](Json& d) { voucherSheet(d)["pageSetup"]["paperSize"] = Json{{"width", 210}, {"height", 5}}; },
         "$.sheets[3].pageSetup.paperSize.height", "expected a number from 10 to 2000, found 5"},
        {"own paper without height", [](Json& d) { voucherSheet(d)["pageSetup"]["paperSize"] = Json{{"width", 210}}; },
         "$.sheets[3].pageSetup.paperSize", "missing member \"height\""},
        {"duplicate shape name", [](Json& d) { firstField(d)["name"] = "凭证影像"; }, "$.sheets[3].shapes[1].name",
         "the shape name \"凭证影像\" is already used at $.sheets[3].shapes[0].name (names are compared ignoring case)"},
        {"caret beyond the text", [](Json& d) { firstField(d)["field"]["selStart"] = 99; },
         "$.sheets[3].shapes[1].field.selStart", "the caret lies beyond the text's 4 characters"},
        {"picture not base64", [](Json& d) { voucherSheet(d)["shapes"][0]["picture"]["png"] = "not base64!"; },
         "$.sheets[3].shapes[0].picture.png", "expected a PNG picture in base64"},
        // A few bytes whose header claims more pixels than a picture may have.
        {"a picture claiming 20000 pixels a side",
         [](Json& d) { voucherSheet(d)["shapes"][0]["picture"]["png"] = encodeBase64(qxtest::pngClaiming(20000, 20000)); },
         "$.sheets[3].shapes[0].picture.png",
         "the picture is 20000 × 20000 pixels, more than the 16384 pixels a side a picture may have"},
        {"unknown member", [](Json& d) { voucherSheet(d)["colour"] = 3; }, "$.sheets[3].colour", "unknown member"},
        {"missing member", [](Json& d) { voucherSheet(d).erase("pageSetup"); }, "$.sheets[3]",
         "missing member \"pageSetup\""},
        {"unknown document property", [](Json& d) { d["documentProperties"]["Colour"] = "red"; },
         "$.documentProperties.Colour", "not a built-in document property of the host"},
        {"bad sheet name", [](Json& d) { d["sheets"][1]["name"] = "参数/管理"; }, "$.sheets[1].name",
         "a sheet name cannot hold any of : \\ / ? * [ ]"},
        {"no sheets", [](Json& d) { d["sheets"] = Json::array(); }, "$.sheets", "a workbook has at least one sheet"},
        {"bad defined name", [](Json& d) { d["names"][0]["name"] = "A1"; }, "$.names[0].name",
         "the host does not take \"A1\" as a defined name"},
        // A pasted page in a name or a key: the message shows its beginning and its length.
        {"a defined name of 3 MB", [](Json& d) { d["names"][0]["name"] = std::string(3 << 20, 'n'); }, "$.names[0].name",
         "the host does not take \"" + std::string(80, 'n') + "...\" (3145728 characters) as a defined name"},
        {"a long unknown member", [](Json& d) { voucherSheet(d)[std::string(5000, 'k')] = 1; },
         "$.sheets[3][\"" + std::string(80, 'k') + "...\" (5000 characters)]", "unknown member"},
        {"a long colour", [](Json& d) { firstField(d)["field"]["backColor"] = std::string(200, 'z'); },
         "$.sheets[3].shapes[1].field.backColor",
         "expected a colour as hexadecimal digits, such as \"00C0FFFF\" or \"80000005\", found \"" + std::string(80, 'z') +
             "...\" (200 characters)"},
    };
    return table;
}

// The parameter is an index into faults(), by which the test and the name generator find the same
// row.
class WorkbookFaults : public ::testing::TestWithParam<std::size_t> {};

// Dumps the changed document back to text, so the parser works from characters as it would for a
// file. An error of another type than FormatError is not caught and fails the test too.
TEST_P(WorkbookFaults, NameThePlaceAndWhatWasExpected) {
    const Fault& f = faults()[GetParam()];
    host::Application app;
    Json doc = Json::parse(workbookText(*storetest::buildSampleWorkbook(app)));
    f.change(doc);
    try {
        parseWorkbookDocument(doc.dump(2));
        FAIL() << f.name << " was accepted";
    } catch (const FormatError& e) {
        EXPECT_EQ(e.place(), f.place) << f.name;
        EXPECT_EQ(e.problem(), f.problem) << f.name;
    }
}

// Range leaves out its end, so indexes run from 0 to size() - 1 and a row added to the table is
// tested without a change here.
INSTANTIATE_TEST_SUITE_P(Document, WorkbookFaults, ::testing::Range<std::size_t>(0, faults().size()),
                         [](const auto& info) {
                             std::string n = faults()[info.param].name;
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name: "wrong type" becomes wrong_type.
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST_F(WorkbookFile, AFaultyFileChangesNothing) {
    auto open = storetest::buildSampleWorkbook(*app, "open.json");
    saveWorkbook(*open, dir / "good.json");
    std::string good = qxtest::fileText(dir / "good.json");
    // Two ways to be faulty: the first text is cut in half and fails as JSON, the second is valid
    // JSON that breaks a rule of workbooks, as 参数管理 is renamed to the existing 说明. Neither file is
    // named open.json, so the refusal cannot come from a clash with the open workbook.
    struct Broken {
        const char* file;
        std::string text;
    } broken[] = {{"truncated.json", good.substr(0, good.size() / 2)},
                  {"duplicate.json", [&] {
                       Json d = Json::parse(good);
                       d["sheets"][1]["name"] = "说明";
                       return d.dump();
                   }()}};
    for (const Broken& b : broken) {
        files::writeFileAtomically(dir / b.file, b.text, files::FileAccess::Shared);
        EXPECT_THROW(openWorkbook(*app, dir / b.file), FormatError) << b.file;
        // Checked after each refusal: a half-loaded workbook left in the application would raise
        // the count or take over as the active one.
        EXPECT_EQ(app->Workbooks().Count(), 1) << b.file;
        EXPECT_EQ(app->ActiveWorkbook(), open) << b.file;
    }
    // Opens the file once more to look inside the exception; the loop has already checked that
    // this call throws.
    try {
        openWorkbook(*app, dir / "truncated.json");
    } catch (const FormatError& e) {
        EXPECT_EQ(e.file(), (dir / "truncated.json").string());
        EXPECT_EQ(e.problem(), "the document ends early (is the file truncated?)");
    }
}

TEST_F(WorkbookFile, TheHostOpensNoTwoWorkbooksOfOneName) {
    auto book = storetest::buildSampleWorkbook(*app, "same.json");
    saveWorkbook(*book, dir / "same.json");
    // The file itself is good, having just been saved; it is refused because book is still open in
    // app under the same name.
    EXPECT_THROW(openWorkbook(*app, dir / "same.json"), StoreError);
    EXPECT_EQ(app->Workbooks().Count(), 1);
}

TEST_F(WorkbookFile, AFailedSaveLeavesThePreviousFileAndTheWorkbook) {
    auto book = storetest::buildSampleWorkbook(*app, "kept.json");
    saveWorkbook(*book, dir / "kept.json");
    std::string before = qxtest::fileText(dir / "kept.json");
    // Makes the new content differ from the file, so the comparison with before would notice a
    // save that got through.
    sheetOf(*book, "说明")->grid().setValue(30, 1, vb::Variant("新的内容"));
    // Set by hand after the good save, so the check at the end starts from a known value.
    book->setSaved(false);
    {
        // The workbook has only gained a cell, so its text cannot fit in half the earlier size and
        // the write breaks off midway. The inner braces end the limit's lifetime before the
        // checks.
        qxtest::FileSizeLimit limit(before.size() / 2);
        // One save aims at a path with no file yet, where no partial file may stay, and one at the
        // existing file, which must keep its bytes.
        EXPECT_THROW(saveWorkbook(*book, dir / "elsewhere.json"), StoreError);
        EXPECT_THROW(saveWorkbook(*book, dir / "kept.json"), StoreError);
    }
    EXPECT_EQ(qxtest::fileText(dir / "kept.json"), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere.json"));
    EXPECT_FALSE(book->Saved());
    // The first failed save aimed at elsewhere.json, so a workbook that took its new name before
    // the write succeeded would be caught here.
    EXPECT_EQ(book->Name(), "kept.json");
}

TEST_F(WorkbookFile, AnObjectInACellIsRefusedWithItsPlace) {
    auto book = storetest::buildSampleWorkbook(*app, "object.json");
    saveWorkbook(*book, dir / "object.json");
    std::string before = qxtest::fileText(dir / "object.json");
    // The cell holds its own workbook: a cycle that only the test itself may break.
    sheetOf(*book, "参数管理")->grid().setValue(2, 3, vb::Variant(std::static_pointer_cast<vb::Object>(book)));
    try {
        saveWorkbook(*book, dir / "object.json");
        // ADD_FAILURE lets the test go on, where FAIL would return and skip the last line, which
        // breaks the cycle.
        ADD_FAILURE() << "a workbook in a cell was saved";
    } catch (const FormatError& e) {
        // The place names the cell as a user would: row 2, column 3 is C2.
        EXPECT_EQ(e.place(), "$.sheets[1].cells.C2.value");
    }
    EXPECT_EQ(qxtest::fileText(dir / "object.json"), before);
    // Emptying the cell drops the workbook's reference to itself; otherwise its count would never
    // reach zero and it would never be freed.
    sheetOf(*book, "参数管理")->grid().setValue(2, 3, vb::Variant());
}

// examples/sample.json is this sample as the store writes it; QXRVCH_UPDATE_SAMPLES=1 rewrites it.
TEST(SampleDocument, IsWhatTheStoreWritesForTheSampleWorkbook) {
    host::Application app;
    std::string text = workbookText(*storetest::buildSampleWorkbook(app));
    std::filesystem::path sample = std::filesystem::path(QX_SOURCE_DIR) / "examples" / "sample.json";
    // Only the exact value "1" rewrites the file. The rewrite comes before the comparison, so an
    // updating run compares against the text it has just written.
    if (const char* update = std::getenv("QXRVCH_UPDATE_SAMPLES"); update && std::string(update) == "1")
        files::writeFileAtomically(sample, text, files::FileAccess::Shared);
    ASSERT_TRUE(std::filesystem::exists(sample));
    EXPECT_EQ(qxtest::fileText(sample), text) << "run the store tests with QXRVCH_UPDATE_SAMPLES=1 to refresh it";
}

} // namespace
} // namespace store
