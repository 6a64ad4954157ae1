#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "layout/adjust_fixture.h"
#include "layout/layout_backup.h"
#include "platform/host/field.h"
#include "platform/host/page_setup.h"
#include "platform/host/workbook.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace {

using qxtest::AdjustFixture;
using qxtest::FieldSpec;

namespace fs = std::filesystem;

struct BackupFixture : AdjustFixture {
    explicit BackupFixture(const std::vector<FieldSpec>& fields) : AdjustFixture(fields) {
        f.host.book->setFile(folder.path().string(), "凭证.xls");
    }
    fs::path file() const { return folder / "备份" / "电汇凭证.dat"; }
    std::string content() const {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write(const std::string& text) {
        fs::create_directories(folder / "备份");
        std::ofstream(file(), std::ios::binary) << text;
    }
    void backup() {
        f.user.answerMsgBox(vb::MsgResult::Yes);
        adjust([](frmAdjust& form) {
            AdjustFixture::widen(form);
            form.label("Label6").userClick();
        });
    }
    void restore() {
        f.user.answerMsgBox(vb::MsgResult::Yes);
        adjust([](frmAdjust& form) {
            AdjustFixture::widen(form);
            form.label("Label7").userClick();
        });
    }
    qxtest::TempFolder folder;
};

const std::vector<FieldSpec> kFields = {
    {.name = "年_Xnian_1", .left = 100, .top = 50, .width = 40.5, .height = 20},
    {.name = "付款人全称_fkrmc_1", .left = 200.25, .top = 80, .width = 120, .height = 30, .visible = false},
};

TEST(LayoutBackup, NamesShiftTheirTailByPosition) {
    struct Case {
        std::string name;
        std::optional<std::string> encoded;
    } cases[] = {
        {"x_abc", "x_bdf"},
        {"年_Xnian_1", "年_Yplese8"},
        {"分_X11_11_1", "分_Y34c67f9"},
        {"abc", "bdf"},            // no "_": the whole name is the tail
        {"", ""},
        {"x_+", std::nullopt},      // would become ","
        {"^", std::nullopt},        // would become "_" in a name without a head
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout::EncodeName(c.name), c.encoded) << c.name;
        if (c.encoded) {
            EXPECT_EQ(layout::DecodeName(*c.encoded), c.name) << c.name;
        }
    }
}

TEST(LayoutBackup, TheFileSitsBesideTheWorkbookAndASheetNameCannotLeaveTheFolder) {
    EXPECT_EQ(layout::backupFolder("/data/books"), "/data/books\\备份");
    EXPECT_EQ(layout::backupFolder(""), std::nullopt);
    EXPECT_EQ(layout::backupFile("F", "电汇凭证"), "F\\电汇凭证.dat");
    for (const char* bad : {"..", ".", "a/b", "a\\b", "", "a\nb"}) EXPECT_EQ(layout::backupFile("F", bad), std::nullopt) << bad;
    EXPECT_EQ(layout::backupFile("F", "..a"), "F\\..a.dat");
}

TEST(LayoutBackup, WritesThePageSetupAndEveryFieldHiddenOnesToo) {
    BackupFixture b(kFields);
    b.sheet().PageSetup().setPrintArea("$B$2:$K$30,$M$1:$N$2");
    b.sheet().PageSetup().setTopMargin(vb::Variant(46.23));
    qxtest::field(b.sheet(), "年_Xnian_1").Font().setSize(14.5);
    b.backup();
    EXPECT_EQ(b.content(),
              "54,54,46.23,72,36,36,9,100,$B$2:$K$30,$M$1:$N$2\r\n"
              "年_Yplese8,20,40.5,50,100,14.5\r\n"
              "付款人全称_gmuqhe8,30,120,80,200.25,9\r\n");
    EXPECT_EQ(b.f.user.msgBoxPrompts(),
              (std::vector<std::string>{"将覆盖以前栏位属性的备份,确定继续？", "已备份到：备份\\电汇凭证.dat"}));
    EXPECT_EQ(b.f.user.msgBoxes()[0].buttons, 36);
    EXPECT_EQ(b.f.user.msgBoxes()[0].title, "备份当前凭证所有栏位属性");
    EXPECT_EQ(b.f.user.lastMsgBox().title, "栏位属性备份");
}

TEST(LayoutBackup, RestorePutsLayoutAndPageSetupBackButNotTheOrderOrTheTexts) {
    BackupFixture b(kFields);
    b.backup();
    host::Shape& year = b.shape("年_Xnian_1");
    year.setLeft(5);
    year.setHeight(99);
    qxtest::field(b.sheet(), "年_Xnian_1").setText("2024");
    b.shape("付款人全称_fkrmc_1").setTop(1);
    b.sheet().PageSetup().setPrintArea("$A$1");
    b.sheet().PageSetup().setLeftMargin(vb::Variant(0));
    b.restore();
    EXPECT_DOUBLE_EQ(year.Left(), 100);
    EXPECT_DOUBLE_EQ(year.Height(), 20);
    EXPECT_DOUBLE_EQ(b.shape("付款人全称_fkrmc_1").Top(), 80);
    EXPECT_EQ(qxtest::field(b.sheet(), "年_Xnian_1").Text(), "2024");
    EXPECT_EQ(b.sheet().PageSetup().PrintArea(), "");
    EXPECT_DOUBLE_EQ(b.sheet().PageSetup().LeftMargin(), 54);
    EXPECT_EQ(b.f.user.lastMsgBox().prompt, "恢复完成！");
    EXPECT_EQ(b.f.user.lastMsgBox().title, "栏位属性恢复");
    EXPECT_EQ(b.f.user.msgBoxes()[2].title, "重置当前栏位属性");
}

TEST(LayoutBackup, ASheetWithoutEmbeddedObjectsHasNothingToBackUp) {
    BackupFixture b({});
    b.adjust([](frmAdjust& form) {
        AdjustFixture::widen(form);
        form.label("Label6").userClick();
    });
    EXPECT_EQ(b.f.user.lastMsgBox().prompt, "没有需要备份的栏位!");
    EXPECT_EQ(b.f.user.lastMsgBox().title, "栏位备份");
    EXPECT_FALSE(fs::exists(b.folder / "备份"));
}

TEST(LayoutBackup, NoLeavesTheOldBackupAndTheSheetAlone) {
    BackupFixture b(kFields);
    b.write("old");
    b.f.user.answerMsgBox(vb::MsgResult::No).answerMsgBox(vb::MsgResult::No);
    b.adjust([](frmAdjust& form) {
        AdjustFixture::widen(form);
        form.label("Label6").userClick();
        form.label("Label7").userClick();
    });
    EXPECT_EQ(b.content(), "old");
    EXPECT_EQ(b.f.user.msgBoxes().size(), 2u);
}

TEST(LayoutBackup, FailuresAreNamedAndNothingIsReportedDone) {
    struct Case {
        const char* what;
        std::function<void(BackupFixture&)> arrange;
        const char* backupMessage;
        const char* restoreMessage;
    } cases[] = {
        {"never saved", [](BackupFixture& b) { b.f.host.book->setFile("", "Book1"); }, "无法创建备份文件夹!",
         "无法打开备份文件!"},
        {"folder in a missing folder",
         [](BackupFixture& b) { b.f.host.book->setFile((b.folder / "gone").string(), "凭证.xls"); },
         "无法创建备份文件夹!", "无法打开备份文件!"},
        {"sheet name no file can have", [](BackupFixture& b) { b.sheet().setName("电汇|凭证"); },
         "无法创建备份文件!", "无法打开备份文件!"},
        {"a plain file where the folder goes", [](BackupFixture& b) { std::ofstream(b.folder / "备份") << "x"; },
         "无法创建备份文件夹!", "无法打开备份文件!"},
    };
    for (const Case& c : cases) {
        BackupFixture b(kFields);
        c.arrange(b);
        b.f.user.answerMsgBox(vb::MsgResult::Yes).answerMsgBox(vb::MsgResult::Yes);
        b.adjust([](frmAdjust& form) {
            AdjustFixture::widen(form);
            form.label("Label6").userClick();
            form.label("Label7").userClick();
        });
        const auto& boxes = b.f.user.msgBoxes();
        ASSERT_EQ(boxes.size(), 4u) << c.what;
        EXPECT_EQ(boxes[1].prompt, c.backupMessage) << c.what;
        EXPECT_EQ(boxes[1].title, "栏位备份") << c.what;
        EXPECT_EQ(boxes[1].buttons, 16) << c.what;
        EXPECT_EQ(boxes[3].prompt, c.restoreMessage) << c.what;
        EXPECT_EQ(boxes[3].title, "恢复失败") << c.what;
        EXPECT_EQ(boxes[3].buttons, 16) << c.what;
    }
}

// The new backup replaces the old one only once it is written whole.
TEST(LayoutBackup, ABackupThatCannotBeWrittenLeavesTheOldOneAsItWas) {
    BackupFixture b(kFields);
    b.write("old backup\r\n");
    {
        qxtest::FileSizeLimit limit(16);  // fewer bytes than the page setup's line
        b.backup();
    }
    ASSERT_EQ(b.f.user.msgBoxes().size(), 2u);
    EXPECT_EQ(b.f.user.lastMsgBox().prompt, "无法创建备份文件!");
    EXPECT_EQ(b.f.user.lastMsgBox().title, "栏位备份");
    EXPECT_EQ(b.f.user.lastMsgBox().buttons, 16);
    EXPECT_EQ(b.content(), "old backup\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(b.folder / "备份"), fs::directory_iterator()), 1) << "a temporary is left";

    b.backup();
    EXPECT_EQ(b.f.user.lastMsgBox().prompt, "已备份到：备份\\电汇凭证.dat");
    EXPECT_NE(b.content().find("年_"), std::string::npos) << b.content();
}

// Every member of a line takes effect on its own; what did not is named by field and member.
TEST(LayoutBackup, RestoreAppliesWhatItCanAndNamesWhatItCouldNotByFieldAndMember) {
    BackupFixture b(kFields);
    b.write("10,11,12,13,14,15,99999,False,$A$1:$C$3\r\n"  // no paper has the size code 99999
            "gone_field,1,2,3,4,5\r\n"                      // a field the sheet no longer has
            "年_Yplese8,25,40\r\n"                           // a line cut short
            "付款人全称_gmuqhe8,31,121,81,201,0\r\n"         // the host refuses a font size of 0
            "年_Yplese8,abc,1,2,3,4\r\n");                   // a height that is no number
    b.restore();
    const host::PageSetup& setup = b.sheet().PageSetup();
    EXPECT_DOUBLE_EQ(setup.LeftMargin(), 10);
    EXPECT_DOUBLE_EQ(setup.FooterMargin(), 15);
    EXPECT_EQ(setup.PaperSize(), 9);
    EXPECT_TRUE(setup.Zoom().isBoolean());
    EXPECT_EQ(setup.PrintArea(), "$A$1:$C$3");
    host::Shape& payer = b.shape("付款人全称_fkrmc_1");
    EXPECT_DOUBLE_EQ(payer.Height(), 31);
    EXPECT_DOUBLE_EQ(payer.Width(), 121);
    EXPECT_DOUBLE_EQ(payer.Top(), 81);
    EXPECT_DOUBLE_EQ(payer.Left(), 201);
    EXPECT_DOUBLE_EQ(qxtest::field(b.sheet(), "付款人全称_fkrmc_1").Font().Size(), 9);
    host::Shape& year = b.shape("年_Xnian_1");
    EXPECT_DOUBLE_EQ(year.Height(), 25);
    EXPECT_DOUBLE_EQ(year.Width(), 1);
    EXPECT_DOUBLE_EQ(year.Left(), 3);
    EXPECT_DOUBLE_EQ(qxtest::field(b.sheet(), "年_Xnian_1").Font().Size(), 4);
    EXPECT_EQ(b.f.user.lastMsgBox().prompt,
              "以下栏位属性未能恢复：\r\n"
              "【页面设置】纸张大小\r\n"
              "【年_Xnian_1】上边距、左边距、字体大小\r\n"
              "【付款人全称_fkrmc_1】字体大小\r\n"
              "【年_Xnian_1】高度\r\n"
              "其余栏位属性已恢复！");
    EXPECT_EQ(b.f.user.lastMsgBox().buttons, 16);
    EXPECT_EQ(b.f.user.lastMsgBox().title, "栏位属性恢复");
    // The file was closed: it can be written again at once.
    b.backup();
    EXPECT_EQ(b.f.user.lastMsgBox().prompt, "已备份到：备份\\电汇凭证.dat");
}

TEST(LayoutBackup, ABackupNoneOfWhoseFieldsIsLeftSaysSo) {
    BackupFixture b(kFields);
    b.write("10,11,12,13,14,15,9,100,\r\n"
            "旧栏位_Yplese8,20,40,50,100,14.5\r\n"
            "\r\n"
            "另一个_gmuqhe8,30,120,80,200.25,9\r\n");
    b.restore();
    EXPECT_DOUBLE_EQ(b.sheet().PageSetup().LeftMargin(), 10) << "the page setup is restored all the same";
    EXPECT_EQ(b.f.user.lastMsgBox().prompt, "备份文件中的栏位在当前凭证上都已不存在，未恢复任何栏位！");
    EXPECT_EQ(b.f.user.lastMsgBox().buttons, 16);
}

TEST(LayoutBackup, AnEmptyFileOrOnlyThePageSetupRestoresWithoutComplaint) {
    for (const char* text : {"", "54,54,72,72,36,36,9,100,\r\n"}) {
        BackupFixture b(kFields);
        b.sheet().PageSetup().setPrintArea("$A$1");
        b.write(text);
        b.restore();
        EXPECT_EQ(b.f.user.lastMsgBox().prompt, "恢复完成！") << text;
        EXPECT_EQ(b.sheet().PageSetup().PrintArea(), *text ? "" : "$A$1") << text;
    }
}

} // namespace
