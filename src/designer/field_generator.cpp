#include "designer/field_generator.h"

#include <algorithm>
#include <cmath>

#include "core/qxr_share.h"
#include "designer/digit_places.h"
#include "designer/event_code.h"
#include "designer/field_request.h"
#include "designer/frm_model.h"
#include "designer/list_registration.h"
#include "designer/request_checks.h"
#include "designer/type_groups.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/string_functions.h"
#include "platform/vb/variant.h"

namespace designer {

namespace {

constexpr const char* kTextBox = "Forms.TextBox.1";

std::string number(int n) { return std::to_string(n); }

// Positions are the host's 16-bit points.
int16_t position(int32_t points) {
    if (points > kLastPosition || points < -32768) vb::raise(vb::Err::Overflow);
    return static_cast<int16_t>(points);
}

// What a run does: make the fields, or only work out where their rows would lie, so that a
// run that would go past the sheet's last position is refused before anything changes.
enum class Pass { Make, Plan };

class Generation {
public:
    Generation(const FieldRequest& request, frmModel* form, Pass pass, int32_t plannedBase = 0)
        : request_(request), form_(form), pass_(pass), lowest_(plannedBase) {}

    std::string run() {
        newBase();
        for (const TypeGroup& g : typeGroups())
            if (asked(g)) group(g);
        if (request_.hasOptions()) radioOptions();
        if (request_.hasListTypes()) listFields();
        return eventText_;
    }

    int32_t lowestTop() const { return lowest_; }

private:
    bool making() const { return pass_ == Pass::Make; }

    bool asked(const TypeGroup& g) const {
        return std::any_of(g.ticks.begin(), g.ticks.end(), [&](const std::string& b) { return request_.isTicked(b); });
    }

    // The lowest field on the sheet, to the nearest whole point (halves to even), as it is now:
    // the rows just made count too. Planning, the rows it would have made are that field.
    void newBase() {
        base_ = making() ? position(static_cast<int32_t>(std::nearbyint(QXRShare::TxbMaxTop()))) : lowest_;
        row_ = 0;
    }

    void placeRows(const TypeGroup& g) {
        switch (g.base) {
        case RowBase::Keep: row_ = 0; break;
        case RowBase::New: newBase(); break;
        case RowBase::NewUnlessTicked: request_.isTicked(g.besideTick) ? void(row_ = 0) : newBase(); break;
        case RowBase::NewUnlessDetails: detailSum_ != 0 ? void(row_ = 0) : newBase(); break;
        }
    }

    int32_t nextRowTop() {
        ++row_;
        const int32_t top = base_ + kRowPitch * row_;
        lowest_ = std::max(lowest_, top);
        return top;
    }

    int count(const std::string& list) const { return vb::CInt(vb::Variant(request_.value(list))); }

    void group(const TypeGroup& g) {
        placeRows(g);
        int16_t n = 0;
        for (const std::string& code : g.codes) n = std::max(n, QXRShare::TypeMaxNo(code, g.part));
        const int copies = count(g.countList);
        for (int i = n + 1; i <= n + copies; ++i) {
            const int32_t top = nextRowTop();
            switch (g.grid) {
            case Grid::None: plainCopy(g, i, top); break;
            case Grid::Amount: amountGrid(i, top); break;
            case Grid::Password: passwordGrid(i, top); break;
            }
        }
    }

    void plainCopy(const TypeGroup& g, int i, int32_t top) {
        for (const PlainField& f : g.fields) {
            if (f.ownTick && !request_.isTicked(f.code)) continue;
            make(f.display + "_" + f.code + "_" + number(i), f.left, top, f.width, sample(f, i));
        }
    }

    vb::Variant sample(const PlainField& f, int i) {
        switch (f.sample) {
        case Sample::Fixed: return vb::Variant(f.text);
        case Sample::NameAndCopy: return vb::Variant(f.display + number(i));
        case Sample::DetailAmount: detailSum_ += i; return vb::Variant("8888.0" + number(i));
        case Sample::TotalAmount: return vb::Variant(8888 + detailSum_ / 100.0);
        }
        return {};
    }

    // The highest place picked is the grid's first cell; the last is always "分".
    void amountGrid(int g, int32_t top) {
        const std::string highest = request_.value("X11C");
        auto first = std::find(kDigitPlaces.begin(), kDigitPlaces.end(), highest);
        if (first == kDigitPlaces.end()) vb::raise(vb::Err::InvalidCall);
        int p = 0;
        for (auto place = first; place != kDigitPlaces.end(); ++place) {
            ++p;
            const std::string name(*place);
            make(name + "_X11_" + number(p) + "_" + number(g), cellLeft(p), top, 12, vb::Variant(name), true);
        }
    }

    void passwordGrid(int g, int32_t top) {
        const int cells = passwordCellCount(request_);
        for (int p = 1; p <= cells; ++p)
            make("支付密码" + number(p) + "_Z16_" + number(p) + "_" + number(g), cellLeft(p), top, 12,
                 vb::Variant(int32_t{p}), true);
    }

    static int32_t cellLeft(int p) { return 20 + 16 * (p - 1); }

    // One new radio group, one row a copy; empty option boxes leave no gap.
    void radioOptions() {
        const int g = QXRShare::TypeMaxNo("dx", 3) + 1;
        const int copies = count("ComboBox12");
        for (int copy = 1; copy <= copies; ++copy) {
            newBase();
            const int32_t top = nextRowTop();
            int m = 0;
            for (const std::string& t : request_.options) {
                if (t.empty()) continue;
                ++m;
                make(t + "_dx_" + number(copy) + "_" + number(g), 20 + 70 * (m - 1), top, 50, vb::Variant(t));
            }
        }
    }

    // All in one row, each in the place of its box. The copy number is counted per list type
    // once the new object is on the sheet under the host's default name, so it does not count.
    void listFields() {
        newBase();
        const int32_t top = nextRowTop();
        if (!making()) return;
        for (size_t box = 0; box < request_.listTypes.size(); ++box) {
            const std::string& t = request_.listTypes[box];
            if (t.empty()) continue;
            auto o = add(20 + 100 * static_cast<int32_t>(box), top, 80);
            const std::string listType = vb::Trim(t);
            const std::string name = listType + "_list_" + number(QXRShare::TxbMaxNo(listType, "list") + 1);
            finish(*o, name, vb::Variant(t), false);
            registerListType(QXRShare::NamePart(name, 0));
        }
    }

    std::shared_ptr<host::OLEObject> add(int32_t left, int32_t top, int16_t width) {
        return QXRShare::activeSheet().OLEObjects().Add(kTextBox, position(left), position(top), width, kFieldHeight);
    }

    void make(const std::string& name, int32_t left, int32_t top, int16_t width, const vb::Variant& sample,
              bool gridCell = false) {
        if (making()) finish(*add(left, top, width), name, sample, gridCell);
    }

    // The code is looked up by the final name at the start of a procedure name, so that neither
    // the procedures of 年_Xnian_10 count for 年_Xnian_1 nor those of 款项来源_list_1 for 来源_list_1.
    void finish(host::OLEObject& o, const std::string& name, const vb::Variant& sample, bool gridCell) {
        o.setName(name);
        auto box = o.field();
        if (!box) vb::raise(vb::Err::NotSupported);
        box->setValue(sample);
        if (gridCell) box->setMaxLength(1);
        form_->TxtBoxSet(name);
        if (QXRShare::FieldCodeLine(name) == 0) eventText_ += EventText(name);
    }

    const FieldRequest& request_;
    frmModel* form_;
    Pass pass_;
    int32_t lowest_;
    int32_t base_ = 0;
    int row_ = 0;
    int detailSum_ = 0;
    std::string eventText_;
};

} // namespace

std::string generateFields(const FieldRequest& request, frmModel& form) {
    return Generation(request, &form, Pass::Make).run();
}

int32_t lowestNewTop(const FieldRequest& request) {
    const int32_t base = request.mode == GenerateMode::Initialise
                             ? 0
                             : static_cast<int32_t>(std::nearbyint(QXRShare::TxbMaxTop()));
    Generation plan(request, nullptr, Pass::Plan, base);
    plan.run();
    return plan.lowestTop();
}

} // namespace designer
