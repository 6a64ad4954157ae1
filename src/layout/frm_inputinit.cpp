#include "layout/frm_inputinit.h"

#include <string>

#include "core/qxr_share.h"
#include "layout/adjust_field_looks.h"
#include "layout/measure_filter.h"
#include "platform/forms/label.h"
#include "platform/forms/list_view.h"
#include "platform/forms/text_box.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/worksheet.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"
#include "platform/vb/variant.h"

namespace {

// Label2 reads its design caption until a row has been chosen.
constexpr const char* kNoRowChosen = "栏位显示名称";

struct Column {
    const char* heading;
    double width;
};

// The leading blank of every heading but the first is part of its text; the full name's
// column has no width, so it is there for the code and not for the eye.
constexpr Column kColumns[] = {
    {"序号", 30},   {" 栏位全名", 0}, {" 栏位显示名称", 80}, {" 上边距", 56},
    {" 左边距", 56}, {" 高度", 56},    {" 宽度", 56},
};

// The four measures in the order of the boxes, of the list's cells 3 to 6 and of applying.
struct Measure {
    const char* box;
    int32_t cell;
    double (host::OLEObject::*get)() const;
    void (host::OLEObject::*set)(double);
};

constexpr Measure kMeasures[] = {
    {"TextBox2", 3, &host::OLEObject::Top, &host::OLEObject::setTop},
    {"TextBox3", 4, &host::OLEObject::Left, &host::OLEObject::setLeft},
    {"TextBox4", 5, &host::OLEObject::Height, &host::OLEObject::setHeight},
    {"TextBox5", 6, &host::OLEObject::Width, &host::OLEObject::setWidth},
};

std::string centimetres(double points) { return vb::Format(vb::Variant(QXRShare::PtToCm(points)), "#0.00"); }

} // namespace

frmInputinit::frmInputinit() : UserForm(frmInputinitDesign()) {
    bindEvents<frmInputinit>({
        {"UserForm", "Activate", &frmInputinit::UserForm_Activate},
        {"UserForm", "QueryClose", &frmInputinit::UserForm_QueryClose},
        {"ListView1", "Click", &frmInputinit::ListView1_Click},
        {"TextBox2", "Change", &frmInputinit::TextBox2_Change},
        {"TextBox3", "Change", &frmInputinit::TextBox3_Change},
        {"TextBox4", "Change", &frmInputinit::TextBox4_Change},
        {"TextBox5", "Change", &frmInputinit::TextBox5_Change},
        {"CommandButton1", "Click", &frmInputinit::CommandButton1_Click},
    });
}

void frmInputinit::UserForm_Activate() {
    QXRShare::GetApp(QXRShare::xlApp());
    forms::ListView& list = listView("ListView1");
    list.ListItems().Clear();
    list.ColumnHeaders().Clear();
    // The list view's display options by their dispatch ids: 26 and 27 on (whole rows are
    // chosen, with grid lines between the cells), 5 off (the chosen row stays marked while
    // the person types into the boxes).
    list.setFullRowSelect(true);
    list.setGridlines(true);
    list.setHideSelection(false);
    for (const Column& c : kColumns)
        list.ColumnHeaders().Add(std::nullopt, "", c.heading, c.width, forms::lvwColumnLeft);
    list.setView(forms::lvwReport);

    for (const auto& o : QXRShare::activeSheet().OLEObjects().items()) {
        if (o->ProgId() != "Forms.TextBox.1") continue;
        forms::ListItem& row = list.ListItems().Add(std::nullopt, "", std::to_string(list.ListItems().Count() + 1));
        row.setSubItems(1, o->Name());
        row.setSubItems(2, QXRShare::NamePart(o->Name(), 0));
        for (const Measure& m : kMeasures) row.setSubItems(m.cell, centimetres(((*o).*m.get)()));
    }
}

// A click on the list with no row under it (an empty list) has nothing to show.
void frmInputinit::ListView1_Click() {
    forms::ListItem* row = listView("ListView1").SelectedItem();
    if (!row) return;
    layout::showChosenField(QXRShare::activeSheet(), row->SubItems(1));
    label("Label1").setCaption(row->Text());
    label("Label3").setCaption(row->SubItems(1));
    label("Label2").setCaption(row->SubItems(2));
    for (const Measure& m : kMeasures) textBox(m.box).setText(row->SubItems(m.cell));
}

void frmInputinit::TextBox2_Change() { layout::filterMeasureBox(textBox("TextBox2")); }
void frmInputinit::TextBox3_Change() { layout::filterMeasureBox(textBox("TextBox3")); }
void frmInputinit::TextBox4_Change() { layout::filterMeasureBox(textBox("TextBox4")); }
void frmInputinit::TextBox5_Change() { layout::filterMeasureBox(textBox("TextBox5")); }

// The filter lets texts such as "." or "1.." through; they are no length, so such a box is
// passed over like an empty one rather than read as 0 or 1 and put a field out of sight.
void frmInputinit::CommandButton1_Click() {
    if (label("Label2").Caption() == kNoRowChosen) return;
    auto field = QXRShare::activeSheet().OLEObjects().Item(label("Label3").Caption());
    // The row that was chosen, whatever the list shows as selected now.
    forms::ListItem& row = listView("ListView1").ListItems().Item(vb::CLng(vb::Variant(label("Label1").Caption())));
    for (const Measure& m : kMeasures) {
        const std::string& text = textBox(m.box).Text();
        if (text.empty() || !vb::IsNumeric(vb::Variant(text))) continue;
        ((*field).*m.set)(QXRShare::CmToPt(vb::Val(text)));
        row.setSubItems(m.cell, text);
    }
}

void frmInputinit::UserForm_QueryClose(int16_t&, int16_t) {
    layout::resetFieldLooks(QXRShare::activeSheet());
    QXRShare::xlApp().reset();
}
