#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/form_openers.h"
#include "core/qxr_share.h"
#include "designer/event_code.h"
#include "designer/toolbar_forms.h"
#include "layout/frm_deltextbox.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/host/application.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/range.h"
#include "platform/host/worksheet.h"
#include "platform/macro/code_module.h"
#include "support/addin_fixture.h"
#include "support/voucher_sheet.h"

namespace {

using qxtest::FieldSpec;
using vb::MsgResult;

constexpr const char* kVoucher = "电汇凭证";
constexpr const char* kOther = "转账凭证";

/// A voucher sheet whose fields carry their event code, a common-information table, access to
/// the macro project trusted; `open` shows the delete-field form and lets a test act on it.
struct DeleteFixture {
    qxtest::AddinFixture f{{"参数管理", "单位基本信息", kVoucher, kOther}};
    qxtest::VoucherSheet v{f.host, kVoucher};

    explicit DeleteFixture(const std::vector<FieldSpec>& fields) {
        f.host.app->setTrustVBProjectAccess(true);
        v.addAll(fields);
        table().Range("A1")->setValue(vb::Variant("凭证"));
        table().Range("B1")->setValue(vb::Variant("类别"));
        table().Range("C1")->setValue(vb::Variant("内容"));
    }

    host::Worksheet& sheet() const { return f.host.sheet(kVoucher); }
    host::Worksheet& table() const { return f.host.sheet("参数管理"); }
    frmDeltextbox& form() const { return core::form<frmDeltextbox>(); }
    forms::ListBox& list() const { return form().listBox("ListBox1"); }
    macro::CodeModule& code() const { return v.project().documentModule(sheet().CodeName())->code(); }

    /// Rows of the common-information table from row 3: "sheet|type|item".
    void setRows(const std::vector<std::vector<std::string>>& rows) const {
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t c = 0; c < rows[i].size(); ++c)
                table().Cells(static_cast<int>(i) + 3, static_cast<int>(c) + 1)->setValue(vb::Variant(rows[i][c]));
    }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int r = 3; !table().Cells(r, 1)->Text().empty(); ++r)
            out.push_back(table().Cells(r, 1)->Text() + "|" + table().Cells(r, 2)->Text() + "|" + table().Cells(r, 3)->Text());
        return out;
    }
    std::vector<std::string> listRows() const {
        std::vector<std::string> out;
        for (int i = 0; i < list().ListCount(); ++i) out.push_back(list().List(i));
        return out;
    }
    std::vector<std::string> fieldNames() const {
        std::vector<std::string> names;
        for (const auto& o : sheet().OLEObjects().items()) names.push_back(o->Name());
        return names;
    }
    /// How many lines of the code module belong to the procedures of `name`.
    int codeLinesOf(const std::string& name) const {
        const auto& lines = code().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(name + "_") != std::string::npos;
        }));
    }
    host::Field& box(const std::string& name) const { return qxtest::field(sheet(), name); }

    /// Shows the form modally; `act` runs while it waits, then it is closed by its close box.
    void open(const std::function<void()>& act) {
        f.user.onModal("frmDeltextbox", [this, act] {
            act();
            if (f.library.forms().isLoaded<frmDeltextbox>()) form().userClose();
        });
        form().Show(forms::ShowMode::Modal);
    }
    void choose(int row) const { list().userSelectIndex({row}); }
    void pressDelete() const { form().label("CommandButton1").userClick(); }
};

const std::vector<FieldSpec> kThree = {
    {.name = "付款人全称_fkrmc_1"},
    {.name = "用途_list_1", .visible = false},
    {.name = "年_Xnian_1"},
};

void expectPlain(const host::Field& b) {
    EXPECT_EQ(b.BorderStyle(), host::fmBorderStyleNone);
    EXPECT_EQ(b.BackStyle(), host::fmBackStyleTransparent);
    EXPECT_EQ(b.BackColor(), host::kColorWindowBackground);
}

TEST(DeleteFieldForm, ListsEveryInputFieldHiddenOnesIncludedWithItsRunningNumber) {
    DeleteFixture d(kThree);
    d.sheet().OLEObjects().Add("Forms.CommandButton.1", 0, 0, 20, 20);  // no input field: not listed
    d.open([&] {
        EXPECT_EQ(d.listRows(), (std::vector<std::string>{"1_付款人全称", "2_用途", "3_年"}));
        EXPECT_EQ(QXRShare::gNames(), (std::vector<std::string>{"付款人全称_fkrmc_1", "用途_list_1", "年_Xnian_1"}));
        EXPECT_EQ(d.list().ListIndex(), -1);
    });
}

TEST(DeleteFieldForm, ChoosingARowFramesEveryFieldAndShowsTheChosenOneOpaque) {
    DeleteFixture d(kThree);
    d.open([&] {
        d.choose(1);
        for (const char* name : {"付款人全称_fkrmc_1", "年_Xnian_1"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(d.box(name).BorderStyle(), host::fmBorderStyleSingle);
            EXPECT_EQ(d.box(name).BackStyle(), host::fmBackStyleTransparent);
            EXPECT_EQ(d.box(name).BackColor(), host::kColorWindowBackground);
        }
        host::Field& hidden = d.box("用途_list_1");
        EXPECT_EQ(hidden.BorderStyle(), host::fmBorderStyleSingle);
        EXPECT_EQ(hidden.BackStyle(), host::fmBackStyleOpaque);
        EXPECT_EQ(hidden.BackColor(), host::kColorActiveCaption);
        EXPECT_TRUE(d.f.host.app->ScreenUpdating());
    });
}

TEST(DeleteFieldForm, DeletesTheChosenFieldWithItsProceduresAndChoosesTheRowAbove) {
    DeleteFixture d(kThree);
    const int kept = d.codeLinesOf("付款人全称_fkrmc_1") + d.codeLinesOf("用途_list_1");
    d.open([&] {
        d.choose(2);
        d.f.user.answerMsgBox(MsgResult::Yes);
        d.pressDelete();

        EXPECT_EQ(d.fieldNames(), (std::vector<std::string>{"付款人全称_fkrmc_1", "用途_list_1"}));
        EXPECT_EQ(d.codeLinesOf("年_Xnian_1"), 0);
        EXPECT_EQ(d.codeLinesOf("付款人全称_fkrmc_1") + d.codeLinesOf("用途_list_1"), kept);
        EXPECT_EQ(d.listRows(), (std::vector<std::string>{"1_付款人全称", "2_用途"}));
        EXPECT_EQ(d.list().ListIndex(), 1);
        EXPECT_EQ(d.box("用途_list_1").BackStyle(), host::fmBackStyleOpaque);
        EXPECT_EQ(d.box("付款人全称_fkrmc_1").BackStyle(), host::fmBackStyleTransparent);
    });
    ASSERT_EQ(d.f.user.msgBoxes().size(), 1u);
    const auto& question = d.f.user.msgBoxes()[0];
    EXPECT_EQ(question.prompt, "删除【3_年】输入栏位！");
    EXPECT_EQ(question.buttons, vb::mb::YesNo + vb::mb::Question);
    EXPECT_EQ(question.title, "删除输入栏位");
}

TEST(DeleteFieldForm, AfterTheFirstRowNoRowIsChosenAndTheListIsRenumbered) {
    DeleteFixture d(kThree);
    d.open([&] {
        d.choose(0);
        d.f.user.answerMsgBox(MsgResult::Yes);
        d.pressDelete();
        EXPECT_EQ(d.listRows(), (std::vector<std::string>{"1_用途", "2_年"}));
        EXPECT_EQ(d.list().ListIndex(), -1);
        // The running numbers are positions: row 1 now means the hidden list field.
        d.choose(0);
        d.f.user.answerMsgBox(MsgResult::Yes);
        d.pressDelete();
    });
    EXPECT_EQ(d.fieldNames(), (std::vector<std::string>{"年_Xnian_1"}));
    EXPECT_EQ(d.f.user.msgBoxPrompts(), (std::vector<std::string>{"删除【1_付款人全称】输入栏位！", "删除【1_用途】输入栏位！"}));
}

TEST(DeleteFieldForm, NoOrNoChosenRowDeletesNothing) {
    DeleteFixture d(kThree);
    const size_t lines = d.code().lines().size();
    d.open([&] {
        d.pressDelete();  // no row chosen: nothing asked
        d.choose(1);
        d.f.user.answerMsgBox(MsgResult::No);
        d.pressDelete();
        EXPECT_EQ(d.list().ListIndex(), 1);
    });
    EXPECT_EQ(d.fieldNames().size(), 3u);
    EXPECT_EQ(d.code().lines().size(), lines);
    EXPECT_EQ(d.f.user.msgBoxPrompts(), (std::vector<std::string>{"删除【2_用途】输入栏位！"}));
}

TEST(DeleteFieldForm, WithoutAccessToTheMacroProjectTheFieldGoesAndItsProceduresStaySilently) {
    DeleteFixture d(kThree);
    d.f.host.app->setTrustVBProjectAccess(false);
    const size_t lines = d.code().lines().size();
    d.open([&] {
        d.choose(2);
        d.f.user.answerMsgBox(MsgResult::Yes);
        d.pressDelete();
    });
    EXPECT_EQ(d.fieldNames().size(), 2u);
    EXPECT_EQ(d.code().lines().size(), lines);
    EXPECT_EQ(d.f.user.msgBoxes().size(), 1u);  // the question only
}

TEST(DeleteFieldForm, RemovesAHandWrittenClickProcedureAndLeavesThoseOfLongerNames) {
    DeleteFixture d({{.name = "年_Xnian_1"}, {.name = "年_Xnian_10"}});
    d.code().setText(d.code().text() + "\r\n' added by hand\r\nPrivate Sub 年_Xnian_1_Click()\r\nEnd Sub");
    const int longer = d.codeLinesOf("年_Xnian_10");
    d.open([&] {
        d.choose(0);
        d.f.user.answerMsgBox(MsgResult::Yes);
        d.pressDelete();
    });
    EXPECT_EQ(d.codeLinesOf("年_Xnian_1"), 0);
    EXPECT_EQ(d.codeLinesOf("年_Xnian_10"), longer);
    for (const std::string& line : d.code().lines()) EXPECT_EQ(line.find("added by hand"), std::string::npos);
}

struct TableCase {
    const char* what;
    std::vector<FieldSpec> fields;
    int row;  ///< the row deleted
    std::vector<std::string> rowsAfter;
};

TEST(DeleteFieldForm, TheLastFieldOfItsNameAndTypeTakesThisSheetsTableRowsOfItsDisplayName) {
    const std::vector<std::vector<std::string>> table = {
        {kVoucher, "用途", "货款"}, {kVoucher, "用途", "工资"}, {kOther, "用途", "差旅"},
        {kVoucher, "摘要", "其他"}, {kVoucher, "用途", "运费"}, {kVoucher, "付款人全称", "某公司"},
    };
    const std::vector<std::string> all = {"电汇凭证|用途|货款", "电汇凭证|用途|工资", "转账凭证|用途|差旅",
                                          "电汇凭证|摘要|其他", "电汇凭证|用途|运费", "电汇凭证|付款人全称|某公司"};
    const TableCase cases[] = {
        {"last list field of its type",
         {{.name = "用途_list_1"}},
         0,
         {"转账凭证|用途|差旅", "电汇凭证|摘要|其他", "电汇凭证|付款人全称|某公司"}},
        {"another copy remains", {{.name = "用途_list_1"}, {.name = "用途_list_2", .visible = false}}, 0, all},
        {"a field of the same name and another type does not keep them",
         {{.name = "用途_dx_1_1"}, {.name = "用途_list_1"}},
         1,
         {"转账凭证|用途|差旅", "电汇凭证|摘要|其他", "电汇凭证|付款人全称|某公司"}},
        {"a field of another type goes by its display name too",
         {{.name = "付款人全称_fkrmc_1"}},
         0,
         {"电汇凭证|用途|货款", "电汇凭证|用途|工资", "转账凭证|用途|差旅", "电汇凭证|摘要|其他", "电汇凭证|用途|运费"}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFixture d(c.fields);
        d.setRows(table);
        for (int r = 1; r <= 9; ++r) d.table().Cells(r, 6)->setValue(vb::Variant("F" + std::to_string(r)));
        d.open([&] {
            d.choose(c.row);
            d.f.user.answerMsgBox(MsgResult::Yes);
            d.pressDelete();
            EXPECT_EQ(d.f.host.app->ActiveSheet()->Name(), kVoucher);
            EXPECT_TRUE(d.f.host.app->ScreenUpdating());
        });
        EXPECT_EQ(d.rows(), c.rowsAfter);
        for (int r = 1; r <= 9; ++r) EXPECT_EQ(d.table().Cells(r, 6)->Text(), "F" + std::to_string(r));
        EXPECT_EQ(d.table().Range("A1")->Text(), "凭证");
    }
}

TEST(DeleteFieldForm, AFieldTheSheetRefusesToDeleteKeepsItsCodeAndRowsAndTheUserIsTold) {
    DeleteFixture d({{.name = "用途_list_1"}});
    d.setRows({{kVoucher, "用途", "货款"}});
    d.sheet().Protect({});
    const size_t lines = d.code().lines().size();
    d.open([&] {
        d.choose(0);
        d.f.user.answerMsgBox(MsgResult::Yes);
        d.pressDelete();
        EXPECT_EQ(d.list().ListIndex(), 0);
    });
    EXPECT_EQ(d.fieldNames(), (std::vector<std::string>{"用途_list_1"}));
    EXPECT_EQ(d.code().lines().size(), lines);
    EXPECT_EQ(d.rows(), (std::vector<std::string>{"电汇凭证|用途|货款"}));
    ASSERT_EQ(d.f.user.msgBoxes().size(), 2u);
    EXPECT_EQ(d.f.user.msgBoxes()[1].prompt.rfind("【1_用途】输入栏位未能删除：", 0), 0u);
    EXPECT_EQ(d.f.user.msgBoxes()[1].buttons, vb::mb::Critical);
    EXPECT_EQ(d.f.user.msgBoxes()[1].title, "删除输入栏位");
}

TEST(DeleteFieldForm, ClosingTakesFramesAndHighlightOffEveryFieldAndReleasesTheHost) {
    DeleteFixture d(kThree);
    d.box("年_Xnian_1").setBackStyle(host::fmBackStyleOpaque);  // never framed by the form
    d.open([&] { d.choose(0); });
    for (const auto& spec : kThree) {
        SCOPED_TRACE(spec.name);
        expectPlain(d.box(spec.name));
    }
    EXPECT_EQ(QXRShare::xlApp(), nullptr);
    EXPECT_FALSE(d.f.library.forms().isLoaded<frmDeltextbox>());
}

TEST(DeleteFieldForm, ASheetWithoutFieldsGivesAnEmptyListAndTheButtonFindsNothing) {
    DeleteFixture d({});
    d.open([&] {
        EXPECT_EQ(d.list().ListCount(), 0);
        d.pressDelete();
    });
    EXPECT_TRUE(QXRShare::gNames().empty());
    EXPECT_TRUE(d.f.user.msgBoxes().empty());
}

TEST(DeleteFieldForm, TheDeleteButtonSwapsItsPictures) {
    DeleteFixture d(kThree);
    d.open([&] {
        frmDeltextbox& form = d.form();
        forms::Label& button = form.label("CommandButton1");
        auto look = [&](const char* holder) { return button.Picture() == form.image(holder).Picture(); };
        EXPECT_TRUE(look("Image_default"));
        button.userMouseMove();
        EXPECT_TRUE(look("Image_over"));
        button.userMouseDown();
        EXPECT_TRUE(look("Image_down"));
        d.list().userMouseMove();
        EXPECT_TRUE(look("Image_default"));
        button.userMouseMove();
        form.image("Image1").userMouseMove();
        EXPECT_TRUE(look("Image_default"));
    });
}

TEST(DeleteFieldForm, IsTheFormTheDesignersDeleteCommandOpens) {
    DeleteFixture d({});
    const designer::FormReference& reference = designer::toolbarForm(designer::ToolbarForm::DeleteField);
    ASSERT_TRUE(reference);
    EXPECT_EQ(&reference(), &d.form());
}

} // namespace
