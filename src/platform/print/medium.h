#pragma once
// What a sheet is drawn for: paper leaves out what the host does not print (gridlines, shapes
// marked not printed, the look of controls that only the screen shows).

namespace print {

enum class Medium { Paper, Screen };

} // namespace print
