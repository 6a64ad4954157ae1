/*
 * Turns a sheet name and a moment into a file name and claims that name on disk. The sheet name is
 * filtered one code point at a time, the time is appended to it, and the writer then tries
 * numbered variants until one is new. File errors leave as the host's print error.
 */
#include "platform/print/job_files.h"

#include <cstdio>

#include "platform/files/atomic_file.h"
#include "platform/files/file_error.h"
#include "platform/vb/date_time.h"
#include "platform/print/print_error.h"
#include "platform/vb/utf8.h"

namespace print {

namespace {

bool keptInFileName(char32_t c) {
    if (c >= 0xA0)
        return c != 0xFEFF && !(c >= 0x2000 && c <= 0x206F); // no invisible spaces or marks
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'_' ||
           c == U'-' || c == U'.';
}

} // namespace

std::string safeFileStem(const std::string& sheetName) {
    std::u32string out;
    // Each code point gives exactly one, so "Sales/Q1" becomes "Sales_Q1", and the result is empty
    // only for an empty name.
    for (char32_t c : vb::toCodePoints(sheetName))
        out += keptInFileName(c) ? c : U'_';
    if (out.empty())
        return "sheet";
    if (out.front() == U'.')
        out.front() = U'_';
    return vb::fromCodePoints(out);
}

std::string jobStem(const std::string& sheetName, vb::Date when) {
    const vb::DateParts p = vb::dateParts(when);
    char moment[32];
    std::snprintf(moment, sizeof moment, "-%04d%02d%02d-%02d%02d%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return safeFileStem(sheetName) + moment;
}

std::filesystem::path writeNewFile(const std::filesystem::path& folder, const std::string& stem,
                                   const std::string& extension, const std::string& bytes) {
    // Printouts carry accounts and payment passwords: the folders made for them and the files
    // are their owner's alone.
    try {
        files::makeFolders(folder, 0700);
        // There is no upper limit: the loop ends with the first free name or with a FileError.
        for (int n = 1;; ++n) {
            const std::string name = n == 1 ? stem + extension : stem + "-" + std::to_string(n) + extension;
            const std::filesystem::path path = folder / name;
            // A false result means the name is taken, so the next number is tried.
            if (files::writeFileAtomically(path, bytes, files::FileAccess::OwnerOnly, files::ExistingFile::Keep))
                return path;
        }
    } catch (const files::FileError& e) {
        printFailed(e.what());
    }
}

} // namespace print
