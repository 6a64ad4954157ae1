/*
 * Turns error numbers into VbError exceptions that carry the runtime's text. Both raise functions
 * and the number-only constructor end in the constructor taking number and text; when the caller
 * gives no text, errorText supplies it.
 */
#include "platform/vb/error.h"

#include <map>

namespace vb {

std::string errorText(int number) {
    static const std::map<int, std::string> texts = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {13, "Type mismatch"},
        {28, "Out of stack space"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {67, "Too many files"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {93, "Invalid pattern string"},
        {94, "Invalid use of Null"},
        {424, "Object required"},
        {429, "ActiveX component can't create object"},
        {438, "Object doesn't support this property or method"},
        {449, "Argument not optional"},
        {1004, "Application-defined or object-defined error"},
        {35601, "Element not found"},
        {35602, "Key is not unique in collection"},
    };
    auto it = texts.find(number);
    // A number outside the table gives an empty text instead of an error, so a VbError can be made
    // from any number.
    return it == texts.end() ? std::string() : it->second;
}

VbError::VbError(int number) : VbError(number, errorText(number)) {}

// The text is kept twice: in the base class, so that what() shows it to a plain std::exception
// handler, and in description_.
VbError::VbError(int number, const std::string& description)
    : std::runtime_error(description), number_(number), description_(description) {}

void raise(Err number) { throw VbError(number); }

void raise(Err number, const std::string& description) { throw VbError(number, description); }

} // namespace vb
