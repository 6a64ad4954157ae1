// The picture buttons of the field adjustment form as the user meets them: hover looks and
// their marks, pressed looks until the next move, the reset over the free surface that touches
// only the marked buttons, the arrow frames lit by their arrow pictures, and clicks that still
// run their commands.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "layout/adjust_fixture.h"
#include "platform/vb/picture.h"

namespace {

using qxtest::AdjustFixture;
using qxtest::FieldSpec;

// With one field the list has only row 0, and the click test works out its expected values from
// these measures: 30 high, 120 wide, 80 from the top.
const std::vector<FieldSpec> kField = {
    {.name = "付款人全称_fkrmc_1", .left = 200, .top = 80, .width = 120, .height = 30},
};

// Returns the shared pointer itself, so a comparison with holder() asks whether label and holder
// share one picture object, not whether two pictures look alike. Two null pointers would also
// compare equal; the size test below requires a picture in each holder named in the tables.
const std::shared_ptr<vb::Picture>& shown(frmAdjust& form, const std::string& button) {
    return form.label(button).Picture();
}
const std::shared_ptr<vb::Picture>& holder(frmAdjust& form, const std::string& image) {
    return form.image(image).Picture();
}
// The tag is the hover mark: empty until the first hover, "1" after a hover, "0" once a reset has
// cleared it.
const std::string& tag(frmAdjust& form, const std::string& button) { return form.Controls(button).Tag(); }

/// A command label and the holders of its looks; no pressed holder: it has no pressed look.
struct Command {
    const char* name;
    // The three looks are names of image controls on the form; the label shows the picture of one
    // of them at a time.
    const char* normal;
    const char* hover;
    // Null where a press leaves the hover look in place, as with CmdSyS.
    const char* pressed;
};

// One set of holders serves several labels, for example ImageUD_N for four of them, so a changed
// holder name or picture affects its whole group.
const Command kCommands[] = {
    {"CommandUp", "ImageUD_N", "ImageUD_O", "ImageUD_D"},
    {"CommandDown", "ImageUD_N", "ImageUD_O", "ImageUD_D"},
    {"CommandMore", "ImageUD_N", "ImageUD_O", "ImageUD_D"},
    {"CommandButn", "ImageUD_N", "ImageUD_O", "ImageUD_D"},
    {"CmdHeight", "ImageExp_N", "ImageExp_O", "ImageExp_D"},
    {"CmdWidth", "ImageExp_N", "ImageExp_O", "ImageExp_D"},
    {"CmdBottom", "ImageExp_N", "ImageExp_O", nullptr},
    {"CmdSyS", "ImageExp_N", "ImageExp_O", nullptr},
    {"Label6", "ImageExp_N", "ImageExp_O", nullptr},
    {"Label7", "ImageExp_N", "ImageExp_O", nullptr},
    {"CommandButton10", "ImageExp_N", "ImageExp_O", nullptr},
    {"CommandButton1", "ImagePlus_N", "ImagePlus_O", "ImagePlus_D"},
    {"CommandButton2", "ImagePlus_N", "ImagePlus_O", "ImagePlus_D"},
    {"CommandButton3", "ImagePlus_N", "ImagePlus_O", "ImagePlus_D"},
    {"CommandButton7", "ImageMinus_N", "ImageMinus_O", "ImageMinus_D"},
    {"CommandButton8", "ImageMinus_N", "ImageMinus_O", "ImageMinus_D"},
    {"CommandButton9", "ImageMinus_N", "ImageMinus_O", "ImageMinus_D"},
};

// Compares by content, because one side is a std::string. A name outside the table gives an empty
// string, which names no holder, so callers must pass names from kCommands.
const char* normalOf(const std::string& button) {
    for (const Command& c : kCommands)
        if (c.name == button) return c.normal;
    return "";
}

/// An arrow picture and the frame label behind it.
struct Arrow {
    // The picture receives the mouse, but the look and the mark are kept on the frame label, so
    // the tests move over one and inspect the other.
    const char* image;
    const char* frame;
};

const Arrow kArrows[] = {
    {"Image1", "Label_up"},
    {"Image2", "Label_left"},
    {"Image3", "Label_right"},
    {"Image4", "Label_down"},
};

// Runs on the compact form on purpose: the buttons of the right-hand column must have their
// pictures from the start too, before anyone widens the form.
TEST(AdjustPictureButtons, EveryButtonOpensWithTheHoldersNormalPictureAndNoMark) {
    AdjustFixture a(kField);
    a.adjust([](frmAdjust& form) {
        for (const Command& c : kCommands) {
            EXPECT_EQ(shown(form, c.name), holder(form, c.normal)) << c.name;
            EXPECT_EQ(tag(form, c.name), "") << c.name;
        }
        for (const Arrow& arrow : kArrows) {
            EXPECT_EQ(shown(form, arrow.frame), holder(form, "ImageArr_N")) << arrow.frame;
            EXPECT_EQ(tag(form, arrow.frame), "") << arrow.frame;
        }
    });
}

TEST(AdjustPictureButtons, TheHoldersCarryTheFacesAtTheirSizes) {
    struct Size {
        const char* holder;
        int width, height;
    };
    // The sizes are in pixels and belong to the pictures, not to the labels. ImageExp_N is one
    // pixel wider than its two companions, so the sets cannot be checked with one size each.
    const Size sizes[] = {
        {"ImageUD_N", 57, 36},    {"ImageUD_O", 57, 36},    {"ImageUD_D", 57, 36},    {"ImageExp_N", 101, 40},
        {"ImageExp_O", 100, 40},  {"ImageExp_D", 100, 40},  {"ImagePlus_N", 55, 55},  {"ImagePlus_O", 55, 55},
        {"ImagePlus_D", 55, 55},  {"ImageMinus_N", 55, 55}, {"ImageMinus_O", 55, 55}, {"ImageMinus_D", 55, 55},
        {"ImageArr_N", 55, 52},   {"ImageArr_O", 55, 52},
    };
    AdjustFixture a(kField);
    a.adjust([&](frmAdjust& form) {
        // Widened first, so that a holder found unreachable is not merely lying outside the
        // compact width.
        AdjustFixture::widen(form);
        for (const Size& s : sizes) {
            const auto& picture = holder(form, s.holder);
            // Leaves only this lambda when it fails; the fixture still closes the form afterwards.
            // It must come before the size checks, which dereference the pointer.
            ASSERT_NE(picture, nullptr) << s.holder;
            EXPECT_EQ(picture->pixelWidth(), s.width) << s.holder;
            EXPECT_EQ(picture->pixelHeight(), s.height) << s.holder;
            EXPECT_NE(form.image(s.holder).unreachableReason(), "") << s.holder << " is seen by nobody";
        }
        // The three looks of a set differ, so a swap can be seen.
        EXPECT_NE(holder(form, "ImagePlus_N")->rgba(), holder(form, "ImagePlus_O")->rgba());
        // Pixels are compared here, unlike in the other tests: distinct picture objects with equal
        // pixels would let a wrong look pass unseen by the user.
        EXPECT_NE(holder(form, "ImagePlus_N")->rgba(), holder(form, "ImagePlus_D")->rgba());
        EXPECT_NE(holder(form, "ImageArr_N")->rgba(), holder(form, "ImageArr_O")->rgba());
    });
}

// Takes each command through hover, press, move with the button held, release and leaving. The
// look follows the last move or press, so a held button goes back to its hover look as soon as the
// mouse moves.
TEST(AdjustPictureButtons, HoverMarksThePressedLookLastsUntilTheNextMove) {
    AdjustFixture a(kField);
    a.adjust([](frmAdjust& form) {
        AdjustFixture::widen(form);
        for (const Command& c : kCommands) {
            forms::Label& button = form.label(c.name);
            button.userMouseMove();
            EXPECT_EQ(shown(form, c.name), holder(form, c.hover)) << c.name << ": the holder's own picture";
            EXPECT_EQ(tag(form, c.name), "1") << c.name;
            button.userMouseDown();
            // Without a pressed holder the expected look is the hover one: CommandButton1 turns to
            // ImagePlus_D, CmdSyS stays on ImageExp_O.
            EXPECT_EQ(shown(form, c.name), holder(form, c.pressed ? c.pressed : c.hover)) << c.name;
            button.userMouseMove(1);
            EXPECT_EQ(shown(form, c.name), holder(form, c.hover)) << c.name << ": moving with the button held";
            button.userMouseUp();
            EXPECT_EQ(shown(form, c.name), holder(form, c.hover)) << c.name << ": releasing changes nothing";
            // Leaves the button over the free surface, so the next command starts with the
            // previous one reset.
            form.userMouseMove();
        }
    });
}

// CommandUp and CommandDown put each other back to normal directly, without a move over the free
// surface between them. This covers only the look; the mark stays for the next full reset.
TEST(AdjustPictureButtons, StraightFromOneStackingOrderButtonOntoTheOther) {
    AdjustFixture a(kField);
    a.adjust([](frmAdjust& form) {
        form.label("CommandUp").userMouseMove();
        form.label("CommandDown").userMouseMove();
        EXPECT_EQ(shown(form, "CommandUp"), holder(form, "ImageUD_N"));
        EXPECT_EQ(shown(form, "CommandDown"), holder(form, "ImageUD_O"));
        // So "1" means hovered since the last reset, not lit at this moment. CommandUp already
        // shows its normal picture here and is still marked.
        EXPECT_EQ(tag(form, "CommandUp"), "1") << "its neighbour's reset keeps the mark";
        form.label("CommandDown").userMouseDown();
        form.label("CommandUp").userMouseMove();
        EXPECT_EQ(shown(form, "CommandDown"), holder(form, "ImageUD_N")) << "also from its pressed look";
        EXPECT_EQ(shown(form, "CommandUp"), holder(form, "ImageUD_O"));
        // Other buttons that merely lie near keep their hover look.
        form.label("CommandButton1").userMouseMove();
        form.label("CommandButton7").userMouseMove();
        EXPECT_EQ(shown(form, "CommandButton1"), holder(form, "ImagePlus_O"));
    });
}

// The free surface and the background picture behind the controls reset alike.
TEST(AdjustPictureButtons, TheResetGivesOnlyMarkedButtonsTheirNormalLookAndTheTagZero) {
    struct Surface {
        const char* what;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*move)(frmAdjust&);
    };
    const Surface surfaces[] = {
        {"the form", [](frmAdjust& form) { form.userMouseMove(); }},
        {"Image12", [](frmAdjust& form) { form.image("Image12").userMouseMove(); }},
    };
    for (const Surface& s : surfaces) {
        // A new fixture for each surface, so every tag starts empty and nothing is left over from
        // the previous surface.
        AdjustFixture a(kField);
        a.adjust([&](frmAdjust& form) {
            AdjustFixture::widen(form);
            form.label("CommandButton1").userMouseMove();
            form.label("CmdSyS").userMouseMove();
            form.image("Image3").userMouseMove();
            form.label("CommandUp").userMouseMove();
            form.label("CommandDown").userMouseMove();
            // Pressed without moving first: looks pressed, yet never marked.
            form.label("CommandButton7").userMouseDown();
            // At this point four commands and the frame Label_right carry "1", while
            // CommandButton7 looks pressed with an empty tag. The reset goes by the tag alone, so
            // it must pass CommandButton7 over.
            s.move(form);
            for (const char* marked : {"CommandButton1", "CmdSyS", "CommandUp", "CommandDown"}) {
                EXPECT_EQ(tag(form, marked), "0") << s.what << " " << marked;
                EXPECT_EQ(shown(form, marked), holder(form, normalOf(marked))) << s.what << " " << marked;
            }
            EXPECT_EQ(tag(form, "Label_right"), "0") << s.what;
            EXPECT_EQ(shown(form, "Label_right"), holder(form, "ImageArr_N")) << s.what;
            // Empty rather than "0": the reset writes "0" only where it found a mark, so the tag
            // still tells a button never hovered from one that was reset.
            EXPECT_EQ(tag(form, "CommandButton7"), "") << s.what << ": never hovered";
            EXPECT_EQ(shown(form, "CommandButton7"), holder(form, "ImageMinus_D")) << s.what << ": left alone";
            EXPECT_EQ(tag(form, "CommandButton9"), "") << s.what;

            // A button reset before, pressed again, is no longer marked and keeps its look.
            form.label("CommandButton1").userMouseDown();
            s.move(form);
            // The press changed the picture but not the tag, so the second reset finds "0" and
            // leaves the pressed look in place.
            EXPECT_EQ(tag(form, "CommandButton1"), "0") << s.what;
            EXPECT_EQ(shown(form, "CommandButton1"), holder(form, "ImagePlus_D")) << s.what;

            // Marks come back with the next hover, and the next reset clears them again.
            form.label("CommandButton1").userMouseMove();
            EXPECT_EQ(tag(form, "CommandButton1"), "1") << s.what;
            // Called directly here, with the same effect on the button as moving over either
            // surface.
            form.ButnInit();
            EXPECT_EQ(shown(form, "CommandButton1"), holder(form, "ImagePlus_N")) << s.what;
            EXPECT_EQ(tag(form, "CommandButton1"), "0") << s.what;
        });
    }
}

// Each arrow is tested with a second one lit before it. The frames behave as a group in which one
// at most is lit, but a frame put out by its neighbour keeps its mark until the reset.
TEST(AdjustPictureButtons, AnArrowPictureLightsItsFrameAndNeverPressesIt) {
    for (const Arrow& arrow : kArrows) {
        AdjustFixture a(kField);
        a.adjust([&](frmAdjust& form) {
            // Another arrow lit first: moving onto this one puts that one out.
            const Arrow& other = &arrow == &kArrows[0] ? kArrows[3] : kArrows[0];
            // The other arrow is always a different one: Image4 goes with Image1, and Image1 with
            // the remaining three.
            form.image(other.image).userMouseMove();
            form.image(arrow.image).userMouseMove();
            // Must loop by reference, since the entries are told apart by address; a copy would
            // never equal arrow or other.
            for (const Arrow& each : kArrows) {
                const char* look = &each == &arrow ? "ImageArr_O" : "ImageArr_N";
                EXPECT_EQ(shown(form, each.frame), holder(form, look)) << arrow.image << " " << each.frame;
            }
            EXPECT_EQ(tag(form, arrow.frame), "1") << arrow.frame;
            EXPECT_EQ(tag(form, other.frame), "1") << other.frame << " keeps its mark";

            form.image(arrow.image).userMouseDown();
            // The arrows have no pressed picture: a press puts the frame back to normal, and the
            // next move lights it again even with the button held.
            EXPECT_EQ(shown(form, arrow.frame), holder(form, "ImageArr_N")) << arrow.frame;
            form.image(arrow.image).userMouseMove(1);
            EXPECT_EQ(shown(form, arrow.frame), holder(form, "ImageArr_O")) << arrow.frame;

            form.userMouseMove();
            for (const Arrow& each : kArrows) {
                EXPECT_EQ(shown(form, each.frame), holder(form, "ImageArr_N")) << each.frame;
                // Only the two arrows hovered in this run were marked, so only their tags become
                // "0". With Image2 tested, those are Label_left and Label_up, and the other two
                // stay empty.
                const char* mark = &each == &arrow || &each == &other ? "0" : "";
                EXPECT_EQ(tag(form, each.frame), mark) << each.frame;
            }
        });
    }
}

// Sends the full series of mouse events a real click brings, to show that changing looks on the
// way neither swallows the command nor runs it twice.
TEST(AdjustPictureButtons, AClickAfterTheLooksStillRunsItsCommand) {
    struct Case {
        const char* pressed;  // the control that takes the mouse
        // Runs while the form is still open, so it sees the effect of the click itself and not of
        // closing.
        std::function<void(AdjustFixture&, frmAdjust&)> check;
    };
    // The form opens at level 2, a step of 3.5 points: height 30 + 3.5 = 33.5, width 120 - 3.5 =
    // 116.5, top 80 - 3.5 = 76.5. A command run twice would miss these values.
    const Case cases[] = {
        {"CommandButton1",
         [](AdjustFixture& a, frmAdjust&) { EXPECT_DOUBLE_EQ(a.shape(kField[0].name).Height(), 33.5); }},
        {"CommandButton8",
         [](AdjustFixture& a, frmAdjust&) { EXPECT_DOUBLE_EQ(a.shape(kField[0].name).Width(), 116.5); }},
        {"Image1", [](AdjustFixture& a, frmAdjust&) { EXPECT_DOUBLE_EQ(a.shape(kField[0].name).Top(), 76.5); }},
        {"CommandMore",
         [](AdjustFixture&, frmAdjust& form) {
             EXPECT_DOUBLE_EQ(form.widthTwips(), 5895) << "widened first, back to compact";
             EXPECT_EQ(form.label("CommandMore").Caption(), "更多");
         }},
    };
    for (const Case& c : cases) {
        AdjustFixture a(kField);
        a.adjust([&](frmAdjust& form) {
            AdjustFixture::widen(form);
            // The field commands need a chosen row; without it they would only show a message box,
            // which the check after closing rules out.
            AdjustFixture::pick(form, {0});
            // Taken as a general control, because the cases mix labels with the picture Image1.
            forms::Control& target = form.Controls(c.pressed);
            target.userMouseMove();
            target.userMouseDown();
            target.userMouseMove(1);
            target.userMouseUp();
            target.userClick();
            c.check(a, form);
        });
        EXPECT_TRUE(a.f.user.msgBoxes().empty()) << c.pressed;
    }
}

} // namespace
