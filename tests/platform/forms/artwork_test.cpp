#include "platform/forms/artwork.h"

#include <gtest/gtest.h>

#include "platform/vb/picture.h"

namespace {

using namespace forms::artwork;

constexpr uint32_t kOpaqueBlue = 0xFFFF0000;  // 0xAABBGGRR of 0x0000FF
constexpr uint32_t kClear = 0x00000000;

TEST(Artwork, PicturesHaveTheSizesTheDesignsAskFor) {
    EXPECT_EQ(face(85, 43, 0x3366CC)->pixelWidth(), 85);
    EXPECT_EQ(face(85, 43, 0x3366CC)->pixelHeight(), 43);
    EXPECT_EQ(sign(55, 55, 0x0000FF, Sign::Plus)->pixelWidth(), 55);
    EXPECT_EQ(arrow(55, 52, 0x0000FF, Direction::Up)->pixelHeight(), 52);
}

TEST(Artwork, FacesHaveRoundedCornersAndAFilledMiddle) {
    auto p = face(40, 20, 0x0000FF, 6);
    EXPECT_EQ(p->pixel(0, 0), kClear);
    EXPECT_EQ(p->pixel(20, 19) >> 24, 0xFFu);
    // Lighter at the top: more red mixed into the blue.
    EXPECT_GT(p->pixel(20, 1) & 0xFF, p->pixel(20, 19) & 0xFF);
}

TEST(Artwork, PlusHasAStemAndMinusHasNone) {
    auto plus = sign(55, 55, 0x0000FF, Sign::Plus);
    auto minus = sign(55, 55, 0x0000FF, Sign::Minus);
    EXPECT_EQ(plus->pixel(27, 27), kOpaqueBlue);
    EXPECT_EQ(minus->pixel(27, 27), kOpaqueBlue);
    EXPECT_EQ(plus->pixel(27, 16), kOpaqueBlue);
    EXPECT_EQ(minus->pixel(27, 16), kClear);
}

TEST(Artwork, ArrowsPointWhereAsked) {
    // The head is the wide end: across the picture near its tip side there is paint off-centre.
    auto right = arrow(40, 40, 0x0000FF, Direction::Right);
    auto left = arrow(40, 40, 0x0000FF, Direction::Left);
    EXPECT_EQ(right->pixel(22, 12), kOpaqueBlue);
    EXPECT_EQ(right->pixel(8, 12), kClear);
    EXPECT_EQ(left->pixel(17, 12), kOpaqueBlue);
    EXPECT_EQ(left->pixel(31, 12), kClear);
}

} // namespace
