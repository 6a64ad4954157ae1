#pragma once
// The one window-manager call the add-in makes, `SetWindowPos` from user32, over the windows of
// our forms: it keeps a form above all others (HWND_TOPMOST) and can move and size it.

#include <cstdint>

namespace forms {

class UserForm;

inline constexpr int32_t HWND_TOPMOST = -1;
inline constexpr int32_t HWND_NOTOPMOST = -2;
inline constexpr int32_t SWP_NOSIZE = 1;
inline constexpr int32_t SWP_NOMOVE = 2;

/// Places window `hWnd`: topmost for HWND_TOPMOST, no longer for HWND_NOTOPMOST; moves it to
/// (X, Y) unless SWP_NOMOVE and sizes it to cx by cy unless SWP_NOSIZE (pixels, 0.75 points
/// each). Returns 1, or 0 when no form has that window handle.
int32_t SetWindowPos(int32_t hWnd, int32_t hWndInsertAfter, int32_t X, int32_t Y, int32_t cx, int32_t cy,
                     int32_t wFlags);

/// A fresh window handle for `form`, known to SetWindowPos until released.
int32_t registerWindow(UserForm& form);
void releaseWindow(int32_t hWnd);
/// The form with that window handle; null when none.
UserForm* windowForm(int32_t hWnd);

} // namespace forms
