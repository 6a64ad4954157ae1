#pragma once
// A worksheet's page setup: margins in points, paper, zoom and the print area.

#include <string>

#include "platform/host/xl_constants.h"
#include "platform/vb/object.h"

namespace host {

class Worksheet;

/// A paper of the sheet's own (paper size 256), upright, in millimetres; 0 by 0 for none.
struct CustomPaper {
    double width = 0;
    double height = 0;
    bool given() const { return width > 0 && height > 0; }
};

/// Everything the page setup holds; the margins default to the host's (1 inch top and bottom,
/// 0.75 inch left and right, 0.5 inch header and footer).
struct PageSetupState {
    double LeftMargin = 54;
    double RightMargin = 54;
    double TopMargin = 72;
    double BottomMargin = 72;
    double HeaderMargin = 36;
    double FooterMargin = 36;
    int PaperSize = paper::A4;
    /// The size the sheet's paper has when `PaperSize` is 256.
    CustomPaper CustomPaperSize;
    /// Percent, or False when the page is fitted to a number of pages.
    vb::Variant Zoom = vb::Variant(int32_t{100});
    host::Orientation Orientation = host::Orientation::Portrait;
    bool CenterHorizontally = false;
    bool CenterVertically = false;
    /// Absolute A1 form ("$B$2:$K$30"), empty for none.
    std::string PrintArea;
};

class PageSetup : public vb::Object {
public:
    explicit PageSetup(Worksheet& sheet) : sheet_(sheet) {}
    std::string typeName() const override { return "PageSetup"; }

    /// Margins read in points; set from a number or a numeric text ("46.23"), error 13 for
    /// other text, 1004 for a negative value.
    double LeftMargin() const { return state_.LeftMargin; }
    double RightMargin() const { return state_.RightMargin; }
    double TopMargin() const { return state_.TopMargin; }
    double BottomMargin() const { return state_.BottomMargin; }
    double HeaderMargin() const { return state_.HeaderMargin; }
    double FooterMargin() const { return state_.FooterMargin; }
    void setLeftMargin(const vb::Variant& points);
    void setRightMargin(const vb::Variant& points);
    void setTopMargin(const vb::Variant& points);
    void setBottomMargin(const vb::Variant& points);
    void setHeaderMargin(const vb::Variant& points);
    void setFooterMargin(const vb::Variant& points);

    /// The host's paper-size code; 1004 for a code it does not know.
    int PaperSize() const { return state_.PaperSize; }
    void setPaperSize(const vb::Variant& code);
    /// Paper of the sheet's own, upright, in millimetres: sets it and paper size 256 (user
    /// defined); 1004 for a side outside the host's limits. Kept while another size is chosen,
    /// so that choosing 256 again brings it back.
    const CustomPaper& customPaper() const { return state_.CustomPaperSize; }
    void setCustomPaper(double widthMm, double heightMm);
    /// Percent from 10 to 400, or False (fit to pages); 1004 otherwise.
    vb::Variant Zoom() const { return state_.Zoom; }
    void setZoom(const vb::Variant& zoom);
    host::Orientation Orientation() const { return state_.Orientation; }
    void setOrientation(host::Orientation o) { state_.Orientation = o; }
    bool CenterHorizontally() const { return state_.CenterHorizontally; }
    void setCenterHorizontally(bool b) { state_.CenterHorizontally = b; }
    bool CenterVertically() const { return state_.CenterVertically; }
    void setCenterVertically(bool b) { state_.CenterVertically = b; }

    /// The print area in absolute A1 form, "" for none.
    const std::string& PrintArea() const { return state_.PrintArea; }
    /// Takes any A1 reference (relative or absolute, several areas); "" removes the print area;
    /// text that is no reference raises 1004.
    void setPrintArea(const std::string& reference);

    Worksheet& Parent() const { return sheet_; }
    const PageSetupState& state() const { return state_; }
    void setState(const PageSetupState& s) { state_ = s; }

private:
    Worksheet& sheet_;
    PageSetupState state_;
};

} // namespace host
