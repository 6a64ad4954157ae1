#pragma once
// Where the procedures of a module's text lie, as the host's project model counts them: a
// procedure runs from its head to its `End` line, and its lines take in the blank and comment
// lines directly above it (back to the previous procedure or the declarations).

#include <string>
#include <string_view>
#include <vector>

namespace macro {

/// The kinds of procedure `ProcStartLine` and `ProcCountLines` tell apart (`vbext_ProcKind`);
/// subs and functions are both kind 0.
enum ProcKind : int { vbext_pk_Proc = 0, vbext_pk_Let = 1, vbext_pk_Set = 2, vbext_pk_Get = 3 };

/// One procedure of a module; line numbers from 1.
struct ProcedureSpan {
    std::string name;
    ProcKind kind = vbext_pk_Proc;
    int startLine = 0;  ///< first line, the blank and comment lines above the head included
    int headLine = 0;   ///< the `Sub`/`Function`/`Property` line
    int endLine = 0;    ///< the `End` line (the module's last line when it has none)
};

/// The procedures of `lines`, in the order they stand.
std::vector<ProcedureSpan> scanProcedures(const std::vector<std::string>& lines);

/// The procedure's name and kind when `line` is a procedure head, else an empty name.
ProcedureSpan procedureHead(std::string_view line);
/// Whether `line` ends a procedure (`End Sub`, `End Function`, `End Property`).
bool isProcedureEnd(std::string_view line);
/// Whether `line` holds nothing to run: blanks only, or a comment.
bool isBlankOrComment(std::string_view line);

/// Identifiers compare as the language compares them: ASCII letters without case, every other
/// character exactly.
bool sameName(std::string_view a, std::string_view b);

} // namespace macro
