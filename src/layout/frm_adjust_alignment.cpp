// frmAdjust's commands that act on the chosen fields as a group: one height, one width, one
// bottom line, a horizontal chain, and a step in the stacking order.
#include "layout/frm_adjust.h"

#include <memory>

#include "core/qxr_share.h"
#include "platform/forms/list_box.h"
#include "platform/host/application.h"
#include "platform/host/range.h"
#include "platform/host/shape.h"
#include "platform/host/shape_range.h"
#include "platform/host/shapes.h"
#include "platform/host/worksheet.h"
#include "platform/vb/error.h"
#include "platform/vb/variant.h"

namespace {

// Gap between two chained fields, in points.
constexpr double kChainGap = 0.2;

host::ShapeRange& selectedShapes() {
    auto range = std::dynamic_pointer_cast<host::ShapeRange>(QXRShare::xlApp()->Selection());
    if (!range) vb::raise(vb::Err::NotSupported);
    return *range;
}

void alignSelection(host::Worksheet& sheet, const std::vector<std::string>& names, int command) {
    sheet.Shapes().Range(names)->Select();
    selectedShapes().Align(command, false);
}

} // namespace

void frmAdjust::CmdHeight_Click() {
    if (!anySelected()) return;
    host::ShapeCollection& shapes = QXRShare::activeSheet().Shapes();
    const std::vector<int32_t> rows = selectedRows();
    const double height = shapes.Item(slot(rows.front()))->Height();
    for (size_t i = 1; i < rows.size(); ++i) shapes.Item(slot(rows[i]))->setHeight(height);
}

void frmAdjust::CmdWidth_Click() {
    if (!anySelected()) return;
    host::ShapeCollection& shapes = QXRShare::activeSheet().Shapes();
    const std::vector<int32_t> rows = selectedRows();
    const double width = shapes.Item(slot(rows.front()))->Width();
    for (size_t i = 1; i < rows.size(); ++i) shapes.Item(slot(rows[i]))->setWidth(width);
}

void frmAdjust::CmdBottom_Click() {
    if (!anySelected()) return;
    host::Worksheet& sheet = QXRShare::activeSheet();
    std::vector<std::string> names;
    for (int32_t row : selectedRows()) names.push_back(slot(row));
    alignSelection(sheet, names, host::msoAlignBottoms);
    sheet.Range("A1")->Select();
}

// The sheet sorts the fields by their left edge in columns AA and AB, which voucher sheets
// keep free for this; the host's sort decides between equal edges.
void frmAdjust::CmdSyS_Click() {
    if (!anySelected()) return;
    host::Worksheet& sheet = QXRShare::activeSheet();
    std::vector<std::vector<vb::Variant>> pairs;
    for (int32_t row : selectedRows()) {
        const std::string& name = slot(row);
        pairs.push_back({vb::Variant(name), vb::Variant(sheet.Shapes().Item(name)->Left())});
    }
    const std::string n = std::to_string(pairs.size());
    sheet.Range("AA:AB")->Clear();
    sheet.Range("AA1:AB" + n)->setValues(pairs);
    sheet.Range("AA:AB")->Sort(*sheet.Range("AB1"), host::SortOrder::Ascending, host::SortHeader::No);
    std::vector<std::string> chain;
    for (const auto& cells : sheet.Range("AA1:AA" + n)->Values()) chain.push_back(cells.front().toString());

    for (size_t k = 1; k < chain.size(); ++k) {
        const host::Shape& before = *sheet.Shapes().Item(chain[k - 1]);
        sheet.Shapes().Item(chain[k])->setLeft(before.Left() + before.Width() + kChainGap);
    }
    sheet.Range("AA:AB")->Clear();
    alignSelection(sheet, chain, host::msoAlignMiddles);
}

// Sending the fields back from the top row down keeps two neighbouring chosen rows in their
// order. The top row chosen means there is no row above: nothing moves at all.
void frmAdjust::Commandup_Click() {
    if (!anySelected()) return;
    forms::ListBox& list = listBox("ListBox1");
    if (list.Selected(0)) return;
    host::ShapeCollection& shapes = QXRShare::activeSheet().Shapes();
    std::vector<bool> moved(names_.size(), false);
    for (int32_t row : selectedRows()) {
        shapes.Item(slot(row))->ZOrder(host::msoSendBackward);
        moved[row] = true;
    }
    TxbInit();
    for (size_t i = 0; i < moved.size(); ++i)
        if (moved[i]) list.setSelected(static_cast<int32_t>(i) - 1, true);
}

void frmAdjust::Commanddown_Click() {
    if (!anySelected()) return;
    forms::ListBox& list = listBox("ListBox1");
    if (list.Selected(list.ListCount() - 1)) return;
    host::ShapeCollection& shapes = QXRShare::activeSheet().Shapes();
    std::vector<bool> moved(names_.size(), false);
    const std::vector<int32_t> rows = selectedRows();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        shapes.Item(slot(*row))->ZOrder(host::msoBringForward);
        moved[*row] = true;
    }
    TxbInit();
    for (size_t i = 0; i + 1 < moved.size(); ++i)
        if (moved[i]) list.setSelected(static_cast<int32_t>(i) + 1, true);
}
