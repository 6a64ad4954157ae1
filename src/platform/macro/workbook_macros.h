#pragma once
// A workbook's macros: giving it a project, finding that project again, and running one of
// its macros by name (for `Workbook_Open`, a tool button's or a command bar button's OnAction,
// the host's `Run`, a script's `macro NAME`).

#include <memory>
#include <string>

#include "platform/macro/run.h"

namespace host {
class Workbook;
}

namespace macro {

class VBProject;

/// Gives `workbook` a fresh macro project: `ThisWorkbook`, a document module for each sheet by
/// its code name (and for sheets added later, on the next look-up), code's access to the
/// project model guarded by the application's trust switch (`TrustVBProjectAccess`, off as
/// the host ships unless the settings turn it on: every access from code then fails with 1004
/// "Programmatic access to Visual Basic Project is not trusted"), and the host bindings.
/// Replaces a project the workbook had; the workbook owns the project and must outlive it.
std::shared_ptr<VBProject> attachProject(host::Workbook& workbook);
/// The workbook's project for the platform's own use, unchecked; null when it has none.
VBProject* projectOf(const host::Workbook& workbook);

/// Runs the macro `name` of `workbook`: a public procedure of its standard modules, or
/// "Module.Procedure" for a procedure of that component ("Book1!" before the name is allowed).
/// The workbook becomes the host's `ThisWorkbook`. A name that names no macro shows the host's
/// "Cannot run the macro 'NAME'. ..." box, or, from inside running macro code, raises it as
/// error 1004.
RunOutcome run(host::Workbook& workbook, const std::string& name);
/// Runs `ThisWorkbook.Workbook_Open` when the workbook has it; Completed when it has none.
RunOutcome runWorkbookOpen(host::Workbook& workbook);

/// The host's text for a macro it cannot run.
std::string cannotRunText(const std::string& name);

} // namespace macro
