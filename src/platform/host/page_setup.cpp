/*
 * Checks values for a sheet's page setup and stores them in state_. Each setter converts its
 * input, tests it against the shared limits and assigns last, so a raised error leaves the earlier
 * setting in place.
 */
#include "platform/host/page_setup.h"

#include "platform/host/address.h"
#include "platform/host/member_limits.h"
#include "platform/vb/error.h"

namespace host {

namespace {

double marginPoints(const vb::Variant& v, const char* member) {
    double points = v.toDouble();  // numeric text is read, other text raises 13
    // Raising here, before the caller's assignment, keeps the old margin. The member name is
    // passed in only to word the error.
    if (!limits::kMargin.holds(points))
        vb::raise(vb::Err::HostError, std::string("Unable to set the ") + member + " property of the PageSetup class");
    return points;
}

} // namespace

void PageSetup::setLeftMargin(const vb::Variant& v) { state_.LeftMargin = marginPoints(v, "LeftMargin"); }
void PageSetup::setRightMargin(const vb::Variant& v) { state_.RightMargin = marginPoints(v, "RightMargin"); }
void PageSetup::setTopMargin(const vb::Variant& v) { state_.TopMargin = marginPoints(v, "TopMargin"); }
void PageSetup::setBottomMargin(const vb::Variant& v) { state_.BottomMargin = marginPoints(v, "BottomMargin"); }
void PageSetup::setHeaderMargin(const vb::Variant& v) { state_.HeaderMargin = marginPoints(v, "HeaderMargin"); }
void PageSetup::setFooterMargin(const vb::Variant& v) { state_.FooterMargin = marginPoints(v, "FooterMargin"); }

void PageSetup::setPaperSize(const vb::Variant& code) {
    int c = code.toLong();
    if (!limits::isPaperSize(c)) vb::raise(vb::Err::HostError, "Unable to set the PaperSize property of the PageSetup class");
    state_.PaperSize = c;
}

void PageSetup::setCustomPaper(double widthMm, double heightMm) {
    // Both sides are tested before either is stored, so size and paper code change together or not
    // at all.
    if (!limits::kCustomPaperSide.holds(widthMm) || !limits::kCustomPaperSide.holds(heightMm))
        vb::raise(vb::Err::HostError, "Unable to set the PaperSize property of the PageSetup class");
    state_.CustomPaperSize = {widthMm, heightMm};
    state_.PaperSize = paper::User;
}

void PageSetup::setZoom(const vb::Variant& zoom) {
    // Booleans are handled before toLong, which would turn them into numbers and lose the meaning
    // of False. True has no meaning as a zoom and raises.
    if (zoom.type() == vb::VarType::Boolean) {
        if (zoom.boolValue()) vb::raise(vb::Err::HostError, "Unable to set the Zoom property of the PageSetup class");
        state_.Zoom = vb::Variant(false);
        return;
    }
    int z = zoom.toLong();
    if (!limits::kPageZoom.holds(z)) vb::raise(vb::Err::HostError, "Unable to set the Zoom property of the PageSetup class");
    state_.Zoom = vb::Variant(int32_t{z});
}

void PageSetup::setPrintArea(const std::string& reference) {
    // The view lets leading spaces and one "=" be skipped without copying: " =B2:K30" is parsed as
    // "B2:K30". A text with nothing left after that removes the print area.
    std::string_view text = reference;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty() && text.front() == '=') text.remove_prefix(1);
    if (text.empty()) {
        state_.PrintArea.clear();
        return;
    }
    auto areas = tryParseAddress(text);
    if (!areas) vb::raise(vb::Err::HostError, "Unable to set the PrintArea property of the PageSetup class");
    std::string area = formatAddress(*areas, AddressForm::Absolute);
    // The limit applies to the absolute form that is stored, not to the text passed in: "B2:K30"
    // has 6 characters, "$B$2:$K$30" has 10.
    if (!limits::kPrintArea.holds(area.size()))
        vb::raise(vb::Err::HostError, "Unable to set the PrintArea property of the PageSetup class");
    state_.PrintArea = std::move(area);
}

} // namespace host
