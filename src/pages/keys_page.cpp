/*
 * Builds the keys page: one row per entry of KeyRows, each a translated label beside a drop-down
 * that lists every game action by its translated name. Each drop-down starts at the position
 * DefaultKeyPosition gives for its setting. It is then tied to that setting with ShowsSetting,
 * given the row's help text and named after its label. The banner, layout and Save, Save and Close
 * and Close buttons come from ListPage::Build. IdCount gives ahead of time how many ids the page
 * takes.
 */
#include "pages/keys_page.h"

#include <iterator>

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include "platform/accessibility.h"
#include "resources/pictures.h"
#include "settings/key_codes.h"

namespace {

// A row of the list: the function's label, the key setting its drop-down shows, and what the
// title line says while the pointer is over the drop-down.
struct KeyRow {
    // Untranslated, marked by wxTRANSLATE; AddLabelledRow translates it when the row is made.
    const char* label;
    // Name of the key setting, as both ShowsSetting and SettingOf take it.
    const char* setting;
    // Also untranslated; it is handed to Describe as it stands.
    const char* help;
};

// Row order is both the order on the page and the order ids are taken; each row added or removed
// changes IdCount by two.
const KeyRow KeyRows[] = {
    {wxTRANSLATE("Possession Key"), "SwapKey",
     wxTRANSLATE(
         "While aiming at a Ped, press this button and you will get its appearance.\nIf the \"Swap "
         "Mode\" option is enabled, both can swap their skins")},
    {wxTRANSLATE("Possess Dead Peds Key"), "DeadPossessionKey",
     wxTRANSLATE(
         "Stand on a dead pedestrian and press this button for a few moments and you will possess "
         "his body")},
    {wxTRANSLATE("Swap to CJ Key"), "CJkey",
     wxTRANSLATE(
         "Press this button for a few moments to restore your default skin...\n...CJ's skin, "
         "obviously, right? :P\n\nOk, this doesn't make any sense if you have the Quorlette "
         "(Remastered?) Mod or something similar installed ('^^)")},
    {wxTRANSLATE("Flight Key"), "FlightKey",
     wxTRANSLATE("While in the air, press this button to fly...\n\nYes, you are a God, a Devil, a "
                 "Superhero... an Alien? Ok, ok, whatever you want... but whatever you are, you "
                 "couldn't be "
                 "if you don't fly >BD")},
    {wxTRANSLATE("Flight High Speed Key"), "FlightHighKey",
     wxTRANSLATE(
         "If you press it (just once!) while flying, you switch between slow speed and high speed, "
         "with the latter you can fly to the point of producing flames... yes, flames >BD\n\nNote: "
         "it "
         "only works with the Gamepad Flight Mode disabled, if you enable it, the flight speed is "
         "limited by the joystick...")},
    {wxTRANSLATE("Increase Height Key"), "IncreaseHeightKey",
     wxTRANSLATE("Press this key to increase your height while flying...")},
    {wxTRANSLATE("Decrease Height Key"), "DecreaseHeightKey",
     wxTRANSLATE("Press this key to decrease your height while flying...")},
    {wxTRANSLATE("Exit Flight Mode Key"), "ExitFlightModeKey",
     wxTRANSLATE("Press while flying to exit flight mode...")},
};

// The list takes all spare width with proportion 1 while the side column keeps only its own width;
// the columns get no spare height in the page.
const ListPageLayout KeysLayout{.listProportion = 1,
                                .listFlag = wxTOP | wxBOTTOM | wxEXPAND,
                                .dividerFlag = wxLEFT | wxRIGHT | wxEXPAND,
                                .titleBorder = 6,
                                .sideProportion = 0,
                                .sideFlag = wxALL | wxEXPAND,
                                .columnsProportion = 0};

// Built in KeyActions() order, so an item's position in each drop-down is the action's position in
// KeyActions().
wxArrayString ActionNames() {
    wxArrayString names;
    for (const KeyAction& action : KeyActions()) {
        names.Add(wxGetTranslation(action.name));
    }
    return names;
}

} // namespace

KeysPage::KeysPage(wxWindow* frame, IdSequence& ids, PageHost& host, SettingsFile& settings)
    : ListPage(frame, ids, host, settings, PageId::Keys) {
    // Translated once, outside the loop, and shared by all eight drop-downs.
    const wxArrayString actions = ActionNames();
    Build(KeysBannerBitmap(), wxTRANSLATE("Configure the Dravelink: Korrith Mod keys"), KeysLayout,
          [&](wxSizer* list) {
              for (const KeyRow& row : KeyRows) {
                  wxChoice* choice = nullptr;
                  wxStaticText* label =
                      AddLabelledRow(list, row.label, wxALL, wxEXPAND, [&]() -> wxWindow* {
                          // NextId is called here, after AddLabelledRow has taken the label's id,
                          // so each drop-down's id follows its label's.
                          choice = new wxChoice(this, NextId(), wxDefaultPosition, wxDefaultSize,
                                                actions);
                          choice->SetSelection(DefaultKeyPosition(SettingOf(row.setting)));
                          return choice;
                      });
                  // choice was set by the make lambda, which AddLabelledRow has already run, so it
                  // is not null here.
                  ShowsSetting(choice, row.setting);
                  Describe(choice, row.help);
                  NameAfterLabel(choice, label);
              }
          });
}

int KeysPage::IdCount() {
    // Eight own ids plus two per row: 8 + 2 × 8 = 24. This must match the number of NextId calls
    // the constructor makes.
    return OwnIdCount() + 2 * static_cast<int>(std::size(KeyRows)); // a label and a drop-down each
}

wxSize KeysPage::DesignSize() const {
    // In device-independent pixels.
    return {546, 314};
}
