#pragma once
// Where printed sheets go: the print layer installs a printer on the application.

namespace host {

class Worksheet;

class Printer {
public:
    virtual ~Printer() = default;
    /// Prints the sheet's print area as one job.
    virtual void print(Worksheet& sheet) = 0;
};

} // namespace host
