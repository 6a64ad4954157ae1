/*
 * Checks how forms built from a design table hold pictures: an image list finds its pictures by
 * key or by index counted from 1, and a label takes over the picture object of an image control.
 * Each test builds its own form from one shared constant design.
 */
#include "platform/forms/image_list.h"

#include <gtest/gtest.h>

#include "platform/forms/artwork.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/user_form.h"
#include "platform/vb/picture.h"
#include "support/vb_expect.h"

namespace {

using forms::ControlKind;

// Built on the first call and kept for the whole run, so the returned reference stays valid for
// both tests.
const forms::FormDesign& pictureDesign() {
    static const forms::FormDesign design{
        .name = "frmPictures",
        .insideWidth = 100,
        .insideHeight = 100,
        .controls = {
            {.kind = ControlKind::ImageList, .name = "ImageList1",
             .images = {{.key = "sheet", .picture = forms::artwork::solid(32, 32, 0x336699)}}},
            {.kind = ControlKind::Image, .name = "Image_default", .left = 0, .top = 200, .width = 64, .height = 32,
             .picture = forms::artwork::face(85, 43, 0x3366CC)},
            {.kind = ControlKind::Label, .name = "CmdAdd", .left = 0, .top = 0, .width = 62, .height = 30,
             .caption = "编 辑"},
        }};
    return design;
}

TEST(ImageList, PicturesAreReachedByKeyOrIndexAndKeysAreUnique) {
    forms::UserForm form(pictureDesign());
    forms::ImageList& list = form.imageList("ImageList1");
    EXPECT_EQ(list.ListImages()("sheet").Picture()->pixelWidth(), 32);
    // Comparing addresses shows that index 1 and the key lead to one and the same entry.
    EXPECT_EQ(&list.ListImages()(1), &list.ListImages()("sheet"));
    EXPECT_EQ(list.ImageWidth(), 32);
    EXPECT_VB_ERROR(list.ListImages().Add({}, "sheet", forms::artwork::solid(1, 1, 0)), 35602);
    EXPECT_VB_ERROR(list.ListImages()("none"), 35601);
    // The list holds one picture, so 2 is the first index past its end.
    EXPECT_VB_ERROR(list.ListImages()(2), 35600);
}

TEST(PictureButton, ALabelShowsTheHoldersPictureObjectItselfNotACopy) {
    forms::UserForm form(pictureDesign());
    forms::Label& button = form.label("CmdAdd");
    EXPECT_EQ(button.Picture(), nullptr);
    button.setPicture(form.image("Image_default").Picture());
    // Raw pointers are compared, so an equal copy of the picture would fail here.
    EXPECT_EQ(button.Picture().get(), form.image("Image_default").Picture().get());
}

} // namespace
