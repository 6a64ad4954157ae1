#pragma once
// QXRShare: the add-in's shared module. Its procedures live in the subsystem folders that use
// them; this header declares them all.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class Application;
class Worksheet;
}
namespace vb {
class Variant;
}

namespace QXRShare {

/// `xlApp`: the module's reference to the running host (empty until `GetApp` binds it).
std::shared_ptr<host::Application>& xlApp();

/// Binds `app` to the running host registered as "Excel.Application"; never starts one.
/// When none runs, shows "GetApp Error!" and leaves `app` as it was.
void GetApp(std::shared_ptr<host::Application>& app);

/// Stamps the host's caption and the running workbook's document properties; never reports.
void SetDocInfo();

/// The host's active sheet, through `xlApp`; error 91 while the reference is empty.
host::Worksheet& activeSheet();

// Field names and field counting: every field carries its meaning in its name.

/// Part `i` of a field name split at "_", or "" when the name has fewer parts; error 9 for i < 0.
std::string NamePart(const std::string& sName, int16_t i);
/// The same part as a view into `sName`, for loops over every field of a sheet.
std::string_view namePartView(std::string_view sName, int16_t i);
/// iPart -1: how many fields of the type the active sheet holds; otherwise the highest number
/// found in part iPart of those fields (0 when none).
int16_t TypeMaxNo(const std::string& sType, int16_t iPart);
/// How many gridded password cells group `grp` has.
int16_t Z16Count(int16_t grp);
/// How many input fields the active sheet holds, hidden ones included.
int16_t TxbCount();
// Extents of the visible input fields, in points (a fixed start value when there is none).
double TxbMaxTop();
double TxbMinTop();
double TxbMinLeft();
double TxbMaxBottom();
double TxbMaxRight();
/// Fits the named field's font between 8 and 12 points to its height.
void FitFont(const std::string& sName);

// Length units and the print area: the host measures in points, users see centimetres.

/// Rounded to two decimals the way the runtime formats "#0.00".
double Round2(double x);
double PtToCm(double x);
double CmToPt(double x);
/// Left edge of the active sheet's print area in points (0 without a print area).
double AreaLeft();
/// Top edge in centimetres.
double AreaTop();
/// Right edge in points.
double AreaRight();
/// Bottom edge in centimetres.
double AreaBottom();

// Sheet protection, window display and the hidden-cell colouring.

/// The sheets that are no vouchers: the parameter sheet, the instructions and the company data.
inline constexpr const char* kParamSheet = "参数管理";
inline constexpr const char* kHelpSheet = "说明";
inline constexpr const char* kCompanySheet = "单位基本信息";
bool isSpecialSheet(const std::string& sheetName);
/// Colour indexes of the hidden-cell colouring: cell texts hidden (filling in) or shown.
inline constexpr int16_t kCellsHidden = 37;
inline constexpr int16_t kCellsShown = 2;
/// Gives every cell of the active sheet interior and font colour `colorIndex`, then selects A1;
/// a special sheet is left as it is.
void colourCells(int16_t colorIndex);
/// The window display of the filling-in face (b False) or the administrator's face (b True).
void DisplaySet(bool b);

// The designer's name and code checks, and the administrator password gate.

/// True when the host refuses `text` as a defined name (the designer's test of option texts
/// and list types); the test leaves the workbook's names as they were.
bool IsBadName(const std::string& text);
/// The first line of the active sheet's code module (in the running workbook's project) that
/// contains `text`, 0 when none does.
int32_t FindCodeLine(const std::string& text);
/// The first line of that module holding the head of one of the field's procedures (a
/// procedure name beginning with the field's name and "_", case ignored), 0 when none does.
int32_t FieldCodeLine(const std::string& fieldName);
/// The highest copy number among the active sheet's fields of this display name and type
/// code (ignoring case, as the host compares names), 0 when there is none: a new list field of that type takes the next one.
int16_t TxbMaxNo(const std::string& displayName, const std::string& typeCode);
/// Shows the administrator password form: 1 when the password was given, else 0.
int16_t PwdCheck();

// Amount and date assistants: the capital amount, the digit grid's size and the date fields.

/// The amount in capital numerals with its 元/角/分/整 endings, "" for an empty M or an amount
/// that rounds to zero; error 13 for a text that is not a number. Needs no host reference.
std::string MoneyToDx(const vb::Variant& M);
/// Cells of the active sheet's first gridded amount (the lowest group that has any), 0 without one.
int16_t X11Count();
/// Writes the date sDate ("2024-05-06" or "2024/5/6") into every date field of the active sheet,
/// in digits and in capitals; error 13 at the first date field when sDate is no date.
void FillDate(const std::string& sDate);

// Voucher sheet names.

/// Names the active sheet as a new voucher sheet (column width 2.5 throughout), asking until
/// the name is free; on Cancel the sheet is deleted again.
void NameNewSheet();

// The delete-field form's list.

/// `gNames`: the full field names behind the rows of the delete-field list, row k's at index
/// k - 1; emptied and refilled each time the list is built.
std::vector<std::string>& gNames();

} // namespace QXRShare
