#pragma once
// The event procedures the field generator writes for a field into its sheet's code module.
// The text is fixed per type code; the field name (and a password cell's group) is filled in.

#include <string>
#include <vector>

namespace designer {

/// The lines of the event procedures of the field `name`, in the order they are written;
/// empty for a name whose type code has no template.
std::vector<std::string> EventLines(const std::string& name);

/// The text appended to a run's event text for the field `name`: every line preceded by CR LF.
std::string EventText(const std::string& name);

} // namespace designer
