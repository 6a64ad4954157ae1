#pragma once
// A voucher sheet with fields, and the adjustment form opened on it by the class's method, so
// tests act on the form as a person would and look at the sheet afterwards. Header-only.

#include <functional>
#include <string>
#include <vector>

#include "core/form_openers.h"
#include "core/qxr_voucher.h"
#include "layout/frm_adjust.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "support/addin_fixture.h"
#include "support/voucher_builder.h"

namespace qxtest {

struct AdjustFixture {
    explicit AdjustFixture(const std::vector<FieldSpec>& fields) {
        for (const FieldSpec& spec : fields) addField(sheet(), spec);
    }

    host::Worksheet& sheet() { return f.host.sheet("电汇凭证"); }
    host::Shape& shape(const std::string& name) { return *sheet().Shapes().Item(name); }

    /// Opens frmAdjust through AjstForm_Load, runs `act` on it and closes it with its close box.
    void adjust(const std::function<void(frmAdjust&)>& act) {
        f.user.onModal("frmAdjust", [act] {
            frmAdjust& form = core::form<frmAdjust>();
            auto keep = form.hold();  // the form may unload itself while it acts
            act(form);
            if (form.isLoaded() && form.Visible()) form.userClose();
        });
        QXRVoucher v;
        v.AjstForm_Load();
    }

    /// Picks the step level's row ("-", "1" ... "8").
    static void level(frmAdjust& form, const std::string& row) { form.listBox("ListBox2").userSelect({row}); }
    /// Selects rows of the field list by index, as clicks with Ctrl do.
    static void pick(frmAdjust& form, const std::vector<int>& rows) { form.listBox("ListBox1").userSelectIndex(rows); }
    /// Widens the form so that the right-hand column of commands can be reached.
    static void widen(frmAdjust& form) { form.label("CommandMore").userClick(); }

    AddinFixture f{{"电汇凭证"}};
};

} // namespace qxtest
