// The designer's "凭证影像": the voucher picture replaced from a file, with the tool buttons
// copied beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "designer/designer_fixture.h"
#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shape_clipboard.h"
#include "platform/host/shapes.h"
#include "platform/vb/picture.h"
#include "support/picture_files.h"

namespace {

namespace fs = std::filesystem;
using qxtest::DesignerFixture;

// Presses the designer's picture button and checks what it leaves on the voucher, on the parameter
// sheet and in the messages to the user. TempFolder supplies the picture files; its name carries
// the process id, so test processes running side by side do not share it, and its destructor
// deletes the files, so a path is good only while the fixture lives. PictureFixture prepares the
// button masters. A test queues its answers, calls pressPicture() and then compares the shapes.
struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("qxrvch-voucher-picture-" + std::to_string(::getpid()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
    /// A scan of the blank voucher: 800 × 400 pixels, 600 × 300 points.
    std::string scan(const std::string& name = "voucher.jpg") const {
        // The bytes are PNG under a name ending in .jpg, and the tests below still expect the
        // picture to go in: the ending does not decide the format.
        const std::string bytes = vb::Picture(800, 400).toPngBytes();
        return write(name, bytes);
    }
    std::string write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path / name, std::ios::binary) << bytes;
        return (path / name).string();
    }
};

// The masters start hidden on a protected sheet, so the tests can tell whether a press reached
// them: after a successful one the sheet is open and the masters are shown.
struct PictureFixture : DesignerFixture {
    TempFolder files;

    PictureFixture() {
        host::ShapeClipboard::clear();
        host::Worksheet& param = f.host.sheet("参数管理");
        const char* const macros[] = {"DiryShow", "AjstShow", "TxbClear", "PrintBT"};
        int i = 0;
        for (const char* name : {"目录", "栏位调整", "清空", "打印"}) {
            auto b = param.Shapes().AddShape(1, 700, 10 + 40.0 * i, 60, 22);
            b->setName(name);
            // The index goes up here, after the top above has used it, so the masters stand at 10,
            // 50, 90 and 130. These differ from the tops expected on the voucher, so a copy that
            // merely kept its master's place would be noticed.
            b->setOnAction(macros[i++]);
            b->setPrintObject(false);
            b->setVisible(false);
        }
        // Protection comes last, after the masters have been drawn and set up.
        param.Protect({.Password = f.library.settings().sheetPassword});
    }

    host::Worksheet& param() const { return f.host.sheet("参数管理"); }
    std::shared_ptr<host::Shape> shape(const std::string& name) const { return sheet().Shapes().find(name); }
    // The tests read this order as back to front, with the picture expected first.
    std::vector<std::string> shapeNames() const {
        std::vector<std::string> names;
        for (const auto& s : sheet().Shapes().items()) names.push_back(s->Name());
        return names;
    }
    std::shared_ptr<host::Shape> addPicture(const std::string& name) const {
        auto p = sheet().Shapes().AddPicture(std::make_shared<vb::Picture>(10, 10), 30, 30);
        p->setName(name);
        return p;
    }
    /// Presses "凭证影像" with the panel expanded.
    void pressPicture() {
        // The checks stand inside the callback because they look at the form while it is still
        // open. The click has run to its end by then, dialogs included, so a test must queue its
        // answers before calling this.
        design([](frmModel& m) {
            expand(m);
            m.commandButton("CmdPic").userClick();
            EXPECT_TRUE(m.Visible());  // the designer stays open ...
            EXPECT_TRUE(m.commandButton("CmdTxb").Visible());  // ... collapsed
            // 1125 twips are 56.25 points, at 20 twips to the point.
            EXPECT_DOUBLE_EQ(m.heightTwips(), 1125);
        });
    }
    // The selection may be shapes instead of cells; the cast then gives null and a fixed text is
    // returned, so a comparison with an address fails without a crash.
    std::string selectedCell(host::Worksheet& s) const {
        auto r = std::dynamic_pointer_cast<host::Range>(s.selection());
        return r ? r->Address() : "(shapes)";
    }
};

TEST(VoucherPicture, ReplacesEveryPictureAndPutsTheToolButtonsBesideIt) {
    PictureFixture d;
    d.addPicture("凭证影像");
    // A picture with another name has to go as well, while the field added next must stay.
    d.addPicture("Logo");
    // The field is there before the new picture, which would cover it if it stayed on top where
    // new shapes land.
    qxtest::existingField(d.sheet(), "日_Xri_1");
    d.f.user.answerMsgBox(vb::MsgResult::Yes).answerFile(d.files.scan());
    d.pressPicture();

    ASSERT_EQ(d.f.user.msgBoxes().size(), 1u);
    EXPECT_EQ(d.f.user.msgBoxes()[0].prompt, "确定后将清空当前页凭证影像");
    EXPECT_EQ(d.f.user.msgBoxes()[0].title, "确认清空");
    EXPECT_EQ(d.f.user.msgBoxes()[0].buttons, 36);
    ASSERT_EQ(d.f.user.fileDialogs().size(), 1u);
    EXPECT_EQ(d.f.user.fileDialogs()[0].title, "请选择凭证影像");
    EXPECT_EQ(d.f.user.fileDialogs()[0].filter, "jpg(*.jpg),*.jpg");

    // One picture, at the back, behind the field.
    EXPECT_EQ(d.shapeNames(), (std::vector<std::string>{"凭证影像", "日_Xri_1", "目录", "栏位调整", "清空", "打印"}));
    auto picture = d.shape("凭证影像");
    EXPECT_EQ(picture->Type(), host::ShapeType::Picture);
    EXPECT_EQ(picture->ZOrderPosition(), 1);
    EXPECT_DOUBLE_EQ(picture->Left(), 0);
    EXPECT_DOUBLE_EQ(picture->Top(), 0);
    // 800 × 400 pixels at 96 to the inch come to 600 × 300 points.
    EXPECT_DOUBLE_EQ(picture->Width(), 600);
    EXPECT_DOUBLE_EQ(picture->Height(), 300);
    EXPECT_EQ(picture->ShadowType(), 21);
    EXPECT_FALSE(picture->PrintObject());
    EXPECT_EQ(picture->Placement(), host::Placement::FreeFloating);

    const std::pair<const char*, double> tops[] = {{"目录", 20}, {"栏位调整", 75}, {"清空", 125}, {"打印", 175}};
    for (const auto& [name, top] : tops) {
        auto b = d.shape(name);
        ASSERT_TRUE(b) << name;
        // The buttons stand 25 points to the right of the picture's edge at 600.
        EXPECT_DOUBLE_EQ(b->Left(), 625) << name;
        EXPECT_DOUBLE_EQ(b->Top(), top) << name;
        EXPECT_TRUE(b->Visible()) << name;
        EXPECT_FALSE(b->PrintObject()) << name;
        // The macro must come along with the copy, or the button on the voucher would do nothing.
        EXPECT_EQ(b->OnAction(), d.param().Shapes().Item(std::string(name))->OnAction()) << name;
    }
    EXPECT_EQ(d.f.host.active().Name(), qxtest::kVoucher);
    EXPECT_EQ(d.selectedCell(d.sheet()), "$A$1");
    EXPECT_TRUE(d.f.host.app->ScreenUpdating());
    // The parameter sheet is left open, its masters shown, its A1 selected.
    EXPECT_FALSE(d.param().ProtectContents());
    EXPECT_TRUE(d.param().Shapes().Item(std::string("打印"))->Visible());
    EXPECT_EQ(d.selectedCell(d.param()), "$A$1");
}

// The refusal comes before the question and the file dialog, which is why no answers are queued
// and one message is expected. pressPicture() still expects the designer to stay open and
// collapsed.
TEST(VoucherPicture, TheSpecialSheetsAreRefused) {
    for (const char* special : {"参数管理", "单位基本信息"}) {
        PictureFixture d;
        d.f.host.sheet(special).Activate();
        d.pressPicture();
        ASSERT_EQ(d.f.user.msgBoxes().size(), 1u) << special;
        EXPECT_EQ(d.f.user.lastMsgBox().prompt, "该工作表不允许添加凭证影像，请重新选择凭证！");
        EXPECT_EQ(d.f.user.lastMsgBox().title, "添加凭证影像");
        EXPECT_EQ(d.f.user.lastMsgBox().buttons, 16);
        EXPECT_TRUE(d.f.user.fileDialogs().empty());
    }
}

TEST(VoucherPicture, NoOrACancelledDialogChangesNothing) {
    for (bool answerNo : {true, false}) {
        PictureFixture d;
        d.addPicture("凭证影像");
        if (answerNo)
            d.f.user.answerMsgBox(vb::MsgResult::No);
        else
            d.f.user.answerMsgBox(vb::MsgResult::Yes).cancelFile();
        d.pressPicture();
        EXPECT_EQ(d.shapeNames(), (std::vector<std::string>{"凭证影像"}));
        // After No the file dialog must not open at all; when cancelled, it has been shown once.
        EXPECT_EQ(d.f.user.fileDialogs().size(), answerNo ? 0u : 1u);
        EXPECT_TRUE(d.f.host.app->ScreenUpdating());
        // Protection still in place shows that the parameter sheet was not opened for a press that
        // came to nothing.
        EXPECT_TRUE(d.param().ProtectContents());
    }
}

// The old picture goes only once the new one is in: a file the host cannot read, or one that
// claims more pixels than a picture may have, leaves the voucher as it was, and the
// administrator is told.
TEST(VoucherPicture, AnUnreadableFileKeepsTheOldPicture) {
    // The first file holds no picture at all. The other two claim 3.6 billion and 400 million
    // pixels, one as JPEG and one as PNG under a .jpg name.
    const std::pair<const char*, std::string> files[] = {
        {"broken.jpg", "no picture here"},
        {"huge.jpg", qxtest::jpegClaiming(60000, 60000)},
        {"huge.png.jpg", qxtest::pngClaiming(20000, 20000)},
    };
    for (const auto& [name, bytes] : files) {
        PictureFixture d;
        auto old = d.addPicture("凭证影像");
        d.f.user.answerMsgBox(vb::MsgResult::Yes).answerFile(d.files.write(name, bytes));
        d.pressPicture();
        EXPECT_EQ(d.shapeNames(), (std::vector<std::string>{"凭证影像"})) << name;
        // It must be the same shape object, not the old picture removed and put back.
        EXPECT_EQ(d.shape("凭证影像"), old) << name;
        // The question first, then the refusal.
        ASSERT_EQ(d.f.user.msgBoxes().size(), 2u) << name;
        EXPECT_EQ(d.f.user.lastMsgBox().prompt, "所选文件无法作为凭证影像插入，原凭证影像保持不变！") << name;
        EXPECT_EQ(d.f.user.lastMsgBox().title, "添加凭证影像");
        EXPECT_EQ(d.f.user.lastMsgBox().buttons, 16);
        EXPECT_TRUE(d.f.host.app->ScreenUpdating());
    }
}

// The second press meets a changed state: the parameter sheet is already open, its masters are
// shown and the voucher has its buttons. Despite its name, the second file has the same size as
// the first.
TEST(VoucherPicture, ReplacingAgainKeepsOneOfEachToolButton) {
    PictureFixture d;
    d.f.user.answerMsgBox(vb::MsgResult::Yes).answerFile(d.files.scan());
    d.pressPicture();
    d.f.user.answerMsgBox(vb::MsgResult::Yes).answerFile(d.files.scan("wider.jpg"));
    d.pressPicture();
    EXPECT_EQ(d.shapeNames(), (std::vector<std::string>{"凭证影像", "目录", "栏位调整", "清空", "打印"}));
}

} // namespace
