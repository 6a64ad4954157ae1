#pragma once
// A component's code: its lines, and the procedures found in them. The PascalCase members are
// the project model that code reaches (and the host's trust switch guards); the lowerCamelCase
// ones are for the platform itself (the interpreter, saving and loading).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/macro/procedure_scan.h"

namespace macro {

class VBProject;

class CodeModule : public com::DispatchObject<CodeModule> {
public:
    /// `project`, when given, is asked for access before every member of the model runs.
    explicit CodeModule(const VBProject* project = nullptr) : project_(project) {}

    std::string typeName() const override { return "CodeModule"; }
    static const com::DispatchTable<CodeModule>& dispatchTable();

    int32_t CountOfLines() const;
    /// `count` lines from `startLine`, joined by CR LF; lines past the end are left out.
    /// Error 5 for a start line below 1 or a negative count.
    std::string Lines(int32_t startLine, int32_t count) const;
    /// Puts the lines of `text` (split at CR LF, LF or CR) before line `line`; a line past
    /// the end appends. An empty text is one empty line. Error 5 for a line below 1.
    void InsertLines(int32_t line, const std::string& text);
    /// Removes `count` lines from `startLine`; error 5 when any of them does not exist.
    void DeleteLines(int32_t startLine, int32_t count = 1);
    /// First line of the procedure, the blank and comment lines above it included;
    /// error 35 when the module has no procedure of that name and kind.
    int32_t ProcStartLine(const std::string& procName, int kind) const;
    /// Lines of the procedure from its start line (see ProcStartLine) to its `End` line.
    int32_t ProcCountLines(const std::string& procName, int kind) const;
    /// The line of the procedure's head.
    int32_t ProcBodyLine(const std::string& procName, int kind) const;

    // --- the platform's own access, never guarded ---------------------------------------
    const std::vector<std::string>& lines() const { return lines_; }
    /// All lines joined by CR LF.
    std::string text() const;
    void setText(const std::string& text);
    /// Changes with every edit, so that a parse of the text knows when it is stale.
    uint64_t revision() const { return revision_; }
    const std::vector<ProcedureSpan>& procedures() const;

private:
    void checkAccess() const;
    const ProcedureSpan& procedure(const std::string& procName, int kind) const;
    void changed();

    const VBProject* project_;
    std::vector<std::string> lines_;
    uint64_t revision_ = 0;
    mutable std::vector<ProcedureSpan> procedures_;
    mutable uint64_t scannedRevision_ = UINT64_MAX;
};

/// The lines of `text`, split at CR LF, LF or CR (an empty text is one empty line).
std::vector<std::string> splitLines(const std::string& text);

} // namespace macro
