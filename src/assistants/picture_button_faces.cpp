/*
 * Draws the button pictures in memory from a few blues. faces builds plain sets and signFaces sets
 * with a plus or minus; both pass the lighter picture through outlined to get the hover look. The
 * exported functions only choose sizes, and two of them depart from the common pattern: wideFaces
 * replaces its normal picture, and arrowFrameFaces leaves the pressed one null.
 */
#include "assistants/picture_button_faces.h"

#include "platform/forms/artwork.h"
#include "platform/vb/picture.h"

namespace assistants {

namespace {

constexpr uint32_t kBlue = 0x2F6FD0;
constexpr uint32_t kLightBlue = 0x5A96E8;
constexpr uint32_t kDarkBlue = 0x1E4C96;
constexpr uint32_t kOutline = 0x9CD2FF;

/// 0xRRGGBB as the picture's opaque 0xAABBGGRR.
uint32_t opaque(uint32_t rgb) {
    // Red and blue change places and green stays: 0x2F6FD0 becomes 0xFFD06F2F.
    return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// The hover look stands out by a thin outline along the face's edge: every painted pixel with
// an unpainted neighbour (or on the picture's border) takes the outline colour.
std::shared_ptr<vb::Picture> outlined(std::shared_ptr<vb::Picture> p) {
    const int w = p->pixelWidth(), h = p->pixelHeight();
    // The range tests come first, so pixel is not asked for a point outside the picture, and such
    // a point counts as unpainted. A pixel counts as painted as soon as its top byte, the alpha,
    // is not zero.
    auto painted = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && (p->pixel(x, y) >> 24) != 0; };
    auto out = std::make_shared<vb::Picture>(w, h, p->rgba());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (painted(x, y) && !(painted(x - 1, y) && painted(x + 1, y) && painted(x, y - 1) && painted(x, y + 1)))
                out->setPixel(x, y, opaque(kOutline));
    return out;
}

/// A face with a sign or an arrow on it.
std::shared_ptr<vb::Picture> overlay(std::shared_ptr<vb::Picture> ground, const vb::Picture& mark) {
    // Draws into ground itself and returns it. Both loops end at the smaller picture, and a mark
    // pixel with any alpha replaces the ground pixel without blending.
    for (int y = 0; y < mark.pixelHeight() && y < ground->pixelHeight(); ++y)
        for (int x = 0; x < mark.pixelWidth() && x < ground->pixelWidth(); ++x)
            if ((mark.pixel(x, y) >> 24) != 0) ground->setPixel(x, y, mark.pixel(x, y));
    return ground;
}

ButtonFaces faces(int w, int h, int hoverW, int hoverH, bool pressable) {
    using forms::artwork::face;
    return {face(w, h, kBlue), outlined(face(hoverW, hoverH, kLightBlue)),
            pressable ? face(w, h, kDarkBlue) : nullptr};
}

ButtonFaces signFaces(forms::artwork::Sign which) {
    using forms::artwork::face;
    using forms::artwork::sign;
    // Each call makes a new ground, because overlay changes the one it gets. The outline is added
    // after the sign and so follows the edge of the finished picture.
    auto marked = [&](uint32_t ground) { return overlay(face(55, 55, ground, 10), *sign(55, 55, 0xFFFFFF, which)); };
    return {marked(kBlue), outlined(marked(kLightBlue)), marked(kDarkBlue)};
}

} // namespace

ButtonFaces pickListExitFaces() { return faces(80, 30, 78, 28, true); }

std::shared_ptr<vb::Picture> pickListExitDesignFace() { return forms::artwork::face(78, 28, 0x3573D2); }

ButtonFaces commandFaces() { return faces(85, 43, 85, 43, true); }

ButtonFaces upDownFaces() { return faces(57, 36, 57, 36, true); }

ButtonFaces wideFaces() {
    ButtonFaces f = faces(100, 40, 100, 40, true);
    // faces gives the normal and pressed looks one common size, so the normal face, one pixel
    // wider, is put in afterwards.
    f.normal = forms::artwork::face(101, 40, kBlue);
    return f;
}

ButtonFaces plusFaces() { return signFaces(forms::artwork::Sign::Plus); }

ButtonFaces minusFaces() { return signFaces(forms::artwork::Sign::Minus); }

ButtonFaces arrowFrameFaces() { return faces(55, 52, 55, 52, false); }

} // namespace assistants
