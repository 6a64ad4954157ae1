/*
 * Hands out integer handles for forms and applies window placement calls to the form behind a
 * handle. A single static table links the two: registering adds an entry, releasing removes it,
 * and a lookup without an entry gives null.
 */
#include "platform/forms/windows_api.h"

#include <map>

#include "platform/forms/user_form.h"
#include "platform/vb/picture.h"

namespace forms {

namespace {

struct Windows {
    // The forms are borrowed, so each must be released before it is destroyed.
    std::map<int32_t, UserForm*> byHandle;
    // Handles look like the system's: even numbers well away from 0.
    int32_t next = 0x00010010;
};

Windows& windows() {
    static Windows w;
    return w;
}

} // namespace

int32_t registerWindow(UserForm& form) {
    Windows& w = windows();
    int32_t h = w.next;
    // Released numbers are not handed out again, so a stale handle finds no newer form.
    w.next += 2;
    w.byHandle[h] = &form;
    return h;
}

void releaseWindow(int32_t hWnd) { windows().byHandle.erase(hWnd); }

UserForm* windowForm(int32_t hWnd) {
    auto it = windows().byHandle.find(hWnd);
    return it == windows().byHandle.end() ? nullptr : it->second;
}

int32_t SetWindowPos(int32_t hWnd, int32_t hWndInsertAfter, int32_t X, int32_t Y, int32_t cx, int32_t cy,
                     int32_t wFlags) {
    UserForm* form = windowForm(hWnd);
    if (!form) return 0;
    if (hWndInsertAfter == HWND_TOPMOST) form->setTopmost(true);
    if (hWndInsertAfter == HWND_NOTOPMOST) form->setTopmost(false);
    if (!(wFlags & SWP_NOMOVE)) {
        // At 0.75 points per pixel, X = 100 gives a left edge of 75 points.
        form->setLeft(X * vb::kPointsPerPixel);
        form->setTop(Y * vb::kPointsPerPixel);
    }
    if (!(wFlags & SWP_NOSIZE)) {
        form->setWidth(cx * vb::kPointsPerPixel);
        form->setHeight(cy * vb::kPointsPerPixel);
    }
    return 1;
}

} // namespace forms
