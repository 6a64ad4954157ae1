#pragma once
// The designer's "凭证影像": the active voucher sheet gets a picture file as its voucher
// picture, at the back of the sheet, with the tool-button shapes beside it.

class frmModel;

namespace designer {

/// Replaces the active sheet's voucher picture with a file the administrator picks, once asked;
/// the designer collapses and stays open. A file the host cannot insert leaves the old picture
/// in place and says so.
void replaceVoucherPicture(frmModel& designer);

} // namespace designer
