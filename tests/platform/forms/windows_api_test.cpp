/*
 * Moves, sizes and raises forms through SetWindowPos, which finds a form by its window number and
 * takes pixels where the form keeps points.
 */
#include "platform/forms/windows_api.h"

#include <gtest/gtest.h>

#include "platform/forms/sample_forms.h"

namespace {

TEST(SetWindowPos, TopmostWithoutMovingOrSizingAsTheDirectoryAsks) {
    sample::frmInner form;
    form.setHeightTwips(8325);
    const double left = form.Left(), height = form.Height();
    EXPECT_EQ(forms::SetWindowPos(form.hWnd(), forms::HWND_TOPMOST, 0, 0, 0, 0, forms::SWP_NOSIZE | forms::SWP_NOMOVE), 1);
    EXPECT_TRUE(form.topmost());
    EXPECT_DOUBLE_EQ(form.Left(), left);
    EXPECT_DOUBLE_EQ(form.Height(), height);
    // The 3 is SWP_NOSIZE (1) and SWP_NOMOVE (2) together, so only the topmost state changes.
    forms::SetWindowPos(form.hWnd(), forms::HWND_NOTOPMOST, 0, 0, 0, 0, 3);
    EXPECT_FALSE(form.topmost());
}

TEST(SetWindowPos, MovesAndSizesInPixels) {
    sample::frmInner form;
    forms::SetWindowPos(form.hWnd(), 0, 100, 40, 400, 300, 0);
    // A pixel is 0.75 point: 100 pixels become 75 points and 400 become 300.
    EXPECT_DOUBLE_EQ(form.Left(), 75);
    EXPECT_DOUBLE_EQ(form.Top(), 30);
    EXPECT_DOUBLE_EQ(form.Width(), 300);
    EXPECT_DOUBLE_EQ(form.Height(), 225);
}

TEST(SetWindowPos, AnUnknownWindowIsLeftAloneWithResult0) {
    int32_t gone = 0;
    {
        sample::frmInner form;
        // Only the number outlives the block; the form it named is destroyed there.
        gone = form.hWnd();
    }
    EXPECT_EQ(forms::SetWindowPos(gone, forms::HWND_TOPMOST, 0, 0, 0, 0, 3), 0);
    EXPECT_EQ(forms::windowForm(gone), nullptr);
}

} // namespace
