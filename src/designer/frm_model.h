#pragma once
// frmModel: the administrator's designer of the active voucher sheet. A toolbar holds the
// steps of designing a voucher in working order; below it, a panel of field types whose ticks,
// counts and texts the generator behind "新增" turns into fields with their event code. The
// form's own rules keep the count lists in step with the ticks.

#include <cstdint>
#include <string>

#include "platform/forms/user_form.h"

class frmModel : public forms::UserForm {
public:
    frmModel();

    void UserForm_Initialize();
    /// Closing the designer lets go of the host reference.
    void UserForm_QueryClose(int16_t& Cancel, int16_t CloseMode);

    // The toolbar.
    /// Expands the form to its field-type panel.
    void CmdTxb_Click();
    /// The field generator: checks, confirmation, the new fields and their code.
    void CmdAdd_Click();
    void CmdDel_Click();
    void CmdVoucher_Click();
    void Cmdpic_Click();
    void CmdAdjust_Click();
    void CmdPage_Click();

    // The mode options: the chosen one is highlighted.
    void OptAdd_Click();
    void Optnew_Click();

    // Count rules: a ticked field type has a count, an unticked one none.
    void Xnian_Click();
    void Dnian_Click();
    void fkrmc_Click();
    void fkrzh_Click();
    void fkhmc_Click();
    void fkhh_Click();
    void skrmc_Click();
    void skrzh_Click();
    void skhmc_Click();
    void skhh_Click();
    void X11_Click();
    void dxje_Click();
    void mxje_Click();
    void hjje_Click();
    void xxje_Click();
    void Z16_Click();
    void zfmm_Click();
    void 单选_dx_1_Change();
    void 单选_dx_2_Change();
    void 单选_dx_3_Change();
    void 单选_dx_4_Change();
    void 单选_dx_5_Change();
    void 单选_dx_6_Change();
    void 单选_dx_7_Change();
    void 单选_dx_8_Change();
    void 单选_dx_9_Change();

    /// Gives the new field `name` of the active sheet the standard look of a voucher field;
    /// a setting the host refuses is skipped.
    void TxtBoxSet(const std::string& name);

    /// Collapsed: toolbar only; expanded: the whole field-type panel.
    void collapse();
    void expand();

private:
    /// The count rule of the check box `box`.
    void tickChanged(const std::string& box);
    /// The option count rule.
    void optionChanged();
};

/// The designer's design values.
const forms::FormDesign& frmModelDesign();
