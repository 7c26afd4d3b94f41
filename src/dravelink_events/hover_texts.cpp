/*
 * Maps each described control's window id to the page it lies on and its help text, which is kept
 * untranslated. wxTRANSLATE only marks each string for extraction, and the hover handler
 * translates the text when it shows it. The 44 rows live in a constexpr array sorted by id, and a
 * compile-time check enforces that order. FindHoverText relies on the order for a binary search,
 * while HoverTexts hands out the whole table. Adding a description means adding a row in id order.
 * A 45th row will not compile until the array size is raised.
 */
#include "dravelink_events/hover_texts.h"

#include <algorithm>
#include <array>

#include <wx/intl.h>

#include "window_ids.h"

namespace {

using enum HoverPage;
using namespace WindowId;

// Kept sorted by window id so FindHoverText can search it.
constexpr std::array<HoverText, 44> Table{{
    {CheckEnableMod, Main, wxTRANSLATE("Enable/Disable this mod")},
    {ButtonSetKeys, Main, wxTRANSLATE("Open the key selector window")},
    {ButtonMore, Main, wxTRANSLATE("More Options")},
    {CheckUseGamepad, Main,
     wxTRANSLATE("If enabled, you can control Flight Speed + Direction with the joystick")},
    {CheckSwapMode, Main,
     wxTRANSLATE(
         "If enabled, you and the ped swap their skins, if disabled, you will only copy the ped's "
         "skin")},
    {CheckPedPersonality, Main,
     wxTRANSLATE("If enabled, you can walk as the ped type of your current skin")},
    {CheckPossessCurse, Main,
     wxTRANSLATE("If enabled, after the skin swap, the ped will be your bodyguard")},
    {CheckInmortalPossessCurse, Main, wxTRANSLATE("If enabled, your bodyguards become immortal")},
    {CheckDeadEffect, Main,
     wxTRANSLATE("If enabled, while dead the game slows down and plays a song")},
    {StaticTextDeadEffectSpeed, Main,
     wxTRANSLATE("Speed of the Dead Effect. 1.0 is the normal speed of the game")},
    {ChoicePossessionMode, Main,
     wxTRANSLATE("Copy: only copy the Ped aspect | Replace: Replace the Ped existence | Delete: "
                 "The ped dies "
                 "after swap")},
    {CheckOldCJSwapFailAnim, Main,
     wxTRANSLATE(
         "If enabled, if you press the Swap to CJ key while you are CJ, you will see the old "
         "animation from v1.0")},
    {CheckSetLastSkinOnLoad, Main,
     wxTRANSLATE("Restore the last skin after loading the game (disable it if you start a new game "
                 "to avoid "
                 "mesh deformations))")},
    {CheckLegalAssassinMode, Main,
     wxTRANSLATE(
         "If enabled, if you change your skin to that of a policeman or other, you will no longer "
         "have a wanted level")},
    {CheckFlightFireEffect, Main, wxTRANSLATE("A fire effect while flying at high speed")},
    {CheckFlightSetImmunities, Main, wxTRANSLATE("If enabled, you can be immortal while flying")},
    {CheckCJPedBehaviorMode, Main,
     wxTRANSLATE(
         "You can interact with the other peds as one of them (limited to ped type/gender)")},
    {CheckRemovePedGenderLimits, Main,
     wxTRANSLATE("Remove Ped gender limit from CJ Ped behavior mode")},
    {ButtonSelectSkin, Main,
     wxTRANSLATE(
         "Select the skin to be used after loading the game (only works if the \"Set last skin "
         "after...\" option is enabled!)")},
    {ButtonCredits, Main, wxTRANSLATE("Open my Fennomod profile page")},
    {ButtonSaveMain, Main, wxTRANSLATE("Save without closing")},
    {ButtonSaveCloseMain, Main, wxTRANSLATE("Save and close")},
    {ButtonCloseMain, Main, wxTRANSLATE("Close without saving")},

    {ChoiceSwapKey, Keys,
     wxTRANSLATE(
         "While aiming at a Ped, press this button and you will get its appearance.\nIf the \"Swap "
         "Mode\" option is enabled, both can swap their skins")},
    {ChoiceDeadPossessionKey, Keys,
     wxTRANSLATE(
         "Stand on a dead pedestrian and press this button for a few moments and you will possess "
         "his body")},
    {ChoiceCJKey, Keys,
     wxTRANSLATE(
         "Press this button for a few moments to restore your default skin...\n...CJ's skin, "
         "obviously, right? :P\n\nOk, this doesn't make any sense if you have the Quorlette "
         "(Remastered?) Mod or something similar installed ('^^)")},
    {ChoiceFlightKey, Keys,
     wxTRANSLATE("While in the air, press this button to fly...\n\nYes, you are a God, a Devil, a "
                 "Superhero... an Alien? Ok, ok, whatever you want... but whatever you are, you "
                 "couldn't be "
                 "if you don't fly >BD")},
    {ChoiceFlightHighKey, Keys,
     wxTRANSLATE(
         "If you press it (just once!) while flying, you switch between slow speed and high speed, "
         "with the latter you can fly to the point of producing flames... yes, flames >BD\n\nNote: "
         "it "
         "only works with the Gamepad Flight Mode disabled, if you enable it, the flight speed is "
         "limited by the joystick...")},
    {ChoiceIncreaseHeightKey, Keys,
     wxTRANSLATE("Press this key to increase your height while flying...")},
    {ChoiceDecreaseHeightKey, Keys,
     wxTRANSLATE("Press this key to decrease your height while flying...")},
    {ChoiceExitFlightModeKey, Keys, wxTRANSLATE("Press while flying to exit flight mode...")},
    {ButtonSaveKeys, Keys, wxTRANSLATE("Save without closing this page")},
    {ButtonSaveCloseKeys, Keys, wxTRANSLATE("Save and close this page")},
    {ButtonCloseKeys, Keys, wxTRANSLATE("Close this page without saving")},

    {StaticTextFlightSpeedMult, Other,
     wxTRANSLATE("The mod multiplies this value with the base speed to adjust the flight "
                 "speed.\n1.0 is the "
                 "base speed.\nHigher values make flight much faster, but the fire/underwater "
                 "effect can show "
                 "up far behind the character...\n\nRecommended = 2.0 or as you want...")},
    {StaticTextFlightDirectionLimit, Other,
     wxTRANSLATE(
         "The mod divides this value with the base speed to adjust the steering speed during "
         "flight.\n1.0 is the base speed, but it's super fast.\nHigher values reduce steering "
         "speed\n\nRecommended = 10.0")},
    {StaticTextFlightElevationMult, Other,
     wxTRANSLATE("The mod multiplies this value with the base speed to adjust the flight lift "
                 "speed.\n1.0 is "
                 "the base speed.\nWith higher values, you can increase and decrease your height "
                 "much faster "
                 "during flight\n\nRecommended = 5.0")},
    {StaticTextFlightHSFXEnabledAt, Other,
     wxTRANSLATE(
         "The mod shows the fire effect if the flight speed is equal to or greater than this "
         "value.\nPress the F11 button while flying to get some flight data\n\nThis value must be "
         "less than the maximum flight speed or you will not be able to see them!")},
    {StaticTextFlightDistGrndDSP, Other,
     wxTRANSLATE(
         "The mod sets the lift speed to this value if you are close to the ground (avoid landing "
         "impact damage)\nThe value 0.0 disables this\n\nRecommended = -4.0")},
    {CheckUseFlightCamera, Other,
     wxTRANSLATE(
         "Use Dravelink's automatic camera while flying.\nIf you disable this, you need to control "
         "the camera manually using the mouse\n\nRecommended = Your choise...")},
    {CheckPedMode18Plus, Other,
     wxTRANSLATE(
         "Change the \"Kiss\" interaction with \"Blowjobs\". If the Ped give you a blowjob you "
         "will "
         "lose between $20 and $100, if you do it (if you are a girl or \"Remove Ped Gender...\" "
         "is "
         "enabled) you will earn the same.\nWithout gender limits, if you interact with someone of "
         "the same gender, whoever does the blowjob will be randomly selected")},
    {ButtonSaveOther, Other, wxTRANSLATE("Save without closing this page")},
    {ButtonSaveCloseOther, Other, wxTRANSLATE("Save and close this page")},
    {ButtonCloseOther, Other, wxTRANSLATE("Close this page without saving")},
}};

// Orders rows by numeric window id alone; the page and text play no part, so two rows with the
// same id still count as sorted.
constexpr bool ById(const HoverText& a, const HoverText& b) {
    return a.windowId < b.windowId;
}
// Checked at compile time: a row placed out of id order stops the build instead of making
// FindHoverText silently miss entries. Equal neighbouring ids pass this check, but lower_bound
// then finds only the first of them, so a second row for the same id would never be shown.
static_assert(std::ranges::is_sorted(Table, ById));

} // namespace

// Exposes every row without copying; the span points into static storage, so it stays valid for
// the life of the program and lists the rows in id order.
std::span<const HoverText> HoverTexts() {
    return Table;
}

// Called on every enter event, so it uses a binary search: over 44 rows, lower_bound needs at most
// six comparisons.
const HoverText* FindHoverText(int windowId) {
    // The projection compares each row's windowId with the requested id, and lower_bound returns
    // the first row whose id is not less than it. An id that falls between two table ids lands on
    // the larger one, and an id beyond the last row yields end.
    const auto it = std::ranges::lower_bound(Table, windowId, {}, &HoverText::windowId);
    // Both tests are needed: end means the id exceeds every row, and an unequal id means it fell
    // into a gap. Either way the window has no description, and the hover handler leaves the title
    // as it is.
    return (it != Table.end() && it->windowId == windowId) ? &*it : nullptr;
}
