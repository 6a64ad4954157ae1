// The voucher pictures shown and hidden from the cell menu.
#include <gtest/gtest.h>

#include <memory>

#include "core/qxr_voucher.h"
#include "platform/host/ole_object.h"
#include "platform/host/shape.h"
#include "platform/host/shapes.h"
#include "platform/vb/picture.h"
#include "support/addin_fixture.h"
#include "support/voucher_builder.h"

namespace {

using qxtest::AddinFixture;

// The button and the field are there to catch a hide that goes by position or takes in the whole
// collection. The button is looked at again after ShowPic, so showing must not disturb it either.
TEST(VoucherPictures, EveryPictureGoesAndComesTogetherOtherShapesStay) {
    AddinFixture f;
    host::ShapeCollection& shapes = f.host.active().Shapes();
    auto picture = shapes.AddPicture(std::make_shared<vb::Picture>(4, 4), 0, 0);
    picture->setName("凭证影像");
    // It is not given the first picture's name, so hiding by that name alone would miss it.
    auto second = shapes.AddPicture(std::make_shared<vb::Picture>(4, 4), 10, 10);  // inserted twice
    auto button = shapes.AddShape(1, 300, 20, 60, 20);
    button->setName("打印");
    auto field = qxtest::addField(f.host.active(), {.name = "日_Xri_1"});

    QXRVoucher qxr;
    qxr.HidePic();
    EXPECT_FALSE(picture->Visible());
    EXPECT_FALSE(second->Visible());
    EXPECT_TRUE(button->Visible());
    EXPECT_TRUE(field->Visible());
    qxr.ShowPic();
    EXPECT_TRUE(picture->Visible());
    EXPECT_TRUE(second->Visible());
    EXPECT_TRUE(button->Visible());
}

// The shape is restored from a state because its type has to be LinkedPicture, which a test for
// embedded pictures alone would pass over. The picture data is supplied directly along with the
// link.
TEST(VoucherPictures, LinkedPicturesCountToo) {
    AddinFixture f;
    host::ShapeState linked;
    linked.name = "旧影像";
    linked.type = host::ShapeType::LinkedPicture;
    linked.width = linked.height = 10;
    linked.picture = std::make_shared<vb::Picture>(2, 2);
    linked.linkedFile = "/nowhere/old.jpg";
    auto shape = f.host.active().Shapes().restore(linked);
    QXRVoucher qxr;
    qxr.HidePic();
    EXPECT_FALSE(shape->Visible());
    qxr.ShowPic();
    EXPECT_TRUE(shape->Visible());
}

// The field starts hidden, so a ShowPic that reached beyond pictures would reveal it. Neither call
// may report that it found nothing.
TEST(VoucherPictures, ASheetWithoutPicturesStaysAsItIs) {
    AddinFixture f;
    auto field = qxtest::addField(f.host.active(), {.name = "日_Xri_1", .visible = false});
    QXRVoucher qxr;
    qxr.ShowPic();
    EXPECT_FALSE(field->Visible());
    qxr.HidePic();
    EXPECT_FALSE(field->Visible());
    EXPECT_TRUE(f.user.msgBoxes().empty());
}

} // namespace
