// What the designer makes, the document keeps: an administrator walks the whole toolbar of the
// designer on the starter template (the voucher picture, every kind of new field, the voucher
// directory, the delete-field form, the adjustment form with its precise placement, the print
// setup), saves, and the workbook opened again from that file is the one in memory.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/host/application.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/page_setup.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/worksheet.h"
#include "platform/store/workbook_file.h"
#include "platform/vb/picture.h"
#include "support/designer_session.h"
#include "support/temp_folder.h"
#include "user/script.h"
#include "user/session.h"
#include "user/transcript.h"

namespace {

// Every button of the designer's toolbar, each opened form doing what changes the workbook.
std::string toolbarWalk(const std::string& picture, const std::string& saved) {
    return R"(new-template
activate 电汇凭证
menu 界面设计
in frmPassword type TextBox1 Secret7
in frmPassword key TextBox1 Enter
in frmModel click CmdPic
answer Yes
file ")" + picture + R"("
in frmModel click CmdTxb
in frmModel check Xnian
in frmModel check Dnian
in frmModel check fkrmc
in frmModel check fkrzh
in frmModel check fkhmc
in frmModel check fkhh
in frmModel check skrmc
in frmModel check skrzh
in frmModel check skhmc
in frmModel check skhh
in frmModel check X11
in frmModel check dxje
in frmModel check mxje
in frmModel check xxje
in frmModel check Z16
in frmModel check zfmm
in frmModel type 单选_dx_1 加急
in frmModel type 单选_dx_2 普通
in frmModel type TextBox1 用途
in frmModel type TextBox2 款项来源
in frmModel click CmdAdd
answer Yes
in frmModel click CmdVoucher
in frmDirectory click CmdNew
input 信汇凭证
in frmDirectory select ListView1 电汇凭证
in frmDirectory click ListView1
in frmDirectory close
in frmModel click CmdTxb
in frmModel click CmdDel
in frmDeltextbox select ListBox1 1
in frmDeltextbox click CommandButton1
answer Yes
in frmDeltextbox close
in frmModel click CmdAdjust
in frmAdjust click CommandMore
in frmAdjust select ListBox1 1 2 3
in frmAdjust click CmdSyS
in frmAdjust click CommandButn
in frmAdjust click CommandButton10
in frmInputinit select ListView1 2
in frmInputinit click ListView1
in frmInputinit set TextBox2 1.5
in frmInputinit click CommandButton1
in frmInputinit close
in frmAdjust close
in frmModel click CmdPage
in frmPagesetup type TextBox6 0.5
in frmPagesetup type TextBox8 0.3
in frmPagesetup click CmdUpdate
in frmPagesetup close
in frmModel close
save ")" + saved + "\"\n";
}

TEST(DesignerRoundTrip, TheWholeToolbarsWorkSurvivesASaveAndAnOpen) {
    qxtest::TempFolder tmp;
    const std::string picture = (tmp.path() / "voucher.jpg").string();
    std::ofstream(picture, std::ios::binary) << vb::Picture(400, 200).toPngBytes();
    const std::string saved = (tmp.path() / "designed.json").string();

    user::Session session(qxtest::designerSettings(tmp.path() / "printouts"));
    qxtest::buildStarterOnNewTemplate(session);
    std::ostringstream transcript;
    user::Transcript out(transcript);
    ASSERT_NO_THROW(session.run(user::parseScript(toolbarWalk(picture, saved), "walk"), out,
                                user::Strictness::AcknowledgeOkOnly))
        << transcript.str();

    host::Application other;
    std::shared_ptr<host::Workbook> reopened;
    ASSERT_NO_THROW(reopened = store::openWorkbook(other, saved)) << transcript.str();
    host::Workbook& inMemory = *session.application().ActiveWorkbook();
    EXPECT_EQ(store::workbookText(*reopened), store::workbookText(inMemory));

    // The walk did its work: what it made is there in the reopened workbook.
    host::Worksheet& voucher = *reopened->Sheets(vb::Variant("电汇凭证"));
    auto scan = voucher.Shapes().find("凭证影像");
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(scan->ShadowType(), 21);
    for (const char* name : {"年_Xnian_1", "日_Dri_1", "付款行行号_fkhh_1", "收款人账号_skrzh_1", "分_X11_11_1",
                             "大写金额_dxje_1", "合计金额_hjje_1", "支付密码16_Z16_16_1", "支付密码_zfmm_1",
                             "加急_dx_1_1", "款项来源_list_1"})
        EXPECT_NE(voucher.OLEObjects().find(name), nullptr) << name;
    EXPECT_EQ(voucher.OLEObjects().find("月_Xyue_1"), nullptr) << "deleted in the delete-field form";
    EXPECT_NE(reopened->Sheets().find("信汇凭证"), nullptr);
    EXPECT_NE(voucher.PageSetup().TopMargin(), 72) << "set in the print setup";
}

} // namespace
