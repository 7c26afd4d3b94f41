/*
 * Builds, once, the table that says which window id, event type and handler belong together.
 * MakeTable walks the pages in the order their windows are created and appends rows through small
 * lambdas. The hover lambda adds an enter-window row for OnControlHover, the drag lambda adds the
 * press, release and motion rows that move the frame, and the button lambda adds a wxEVT_BUTTON
 * row. BindingTable keeps the result in a function-local static, so the constructor and the
 * destructor walk the same rows in the same order.
 */
#include "bindings.h"

#include <wx/timer.h>

#include "main_window.h"
#include "window_ids.h"

namespace {

// Each macro yields one Binding whose handler is cast to the generic event-function type and whose
// name is the handler's name made into a string, so handlerName always matches the handler.
#define DRAV_MOUSE(id, type, fn)                                                                   \
    { id, type, wxMouseEventHandler(DravCfg::fn), #fn }
#define DRAV_TIMER(id, fn)                                                                         \
    { id, wxEVT_TIMER, wxTimerEventHandler(DravCfg::fn), #fn }

// Rows follow the creation order of the windows; within a window the command event comes
// first, then enter, then leave.
std::vector<Binding> MakeTable() {
    using namespace WindowId;
    std::vector<Binding> rows;
    auto hover = [&rows](int id) {
        rows.push_back(DRAV_MOUSE(id, wxEVT_ENTER_WINDOW, OnControlHover));
    };
    auto button = [&rows](int id, wxObjectEventFunction fn, const char* name) {
        rows.push_back({id, wxEVT_BUTTON, fn, name});
    };
    auto drag = [&rows](int id) {
        // A drag surface needs all three rows: the press captures the mouse and records the
        // offset, the motion moves the frame, and the release gives the capture back.
        rows.push_back(DRAV_MOUSE(id, wxEVT_LEFT_DOWN, OnDragStart));
        rows.push_back(DRAV_MOUSE(id, wxEVT_LEFT_UP, OnDragEnd));
        rows.push_back(DRAV_MOUSE(id, wxEVT_MOTION, OnDragMove));
    };
    auto hoverButton = [&](int id, wxObjectEventFunction fn, const char* name) {
        button(id, fn, name);
        hover(id);
    };
// Expands to two initialisers, the command handler and its name, so one call fills the last two
// fields of a row.
#define DRAV_FN(fn) wxCommandEventHandler(DravCfg::fn), #fn

    hover(Frame);

    // main page
    drag(BitmapMainHeader);
    // The main banner ends up with four rows: the three drag rows and a right press that toggles
    // the presentation setting.
    rows.push_back(DRAV_MOUSE(BitmapMainHeader, wxEVT_RIGHT_DOWN, OnTogglePresentation));
    hover(CheckEnableMod);
    hoverButton(ButtonSetKeys, DRAV_FN(OnSetKeys));
    hoverButton(ButtonMore, DRAV_FN(OnMoreOptions));
    for (int id : {CheckUseGamepad, CheckSwapMode, CheckPedPersonality, CheckPossessCurse,
                   CheckInmortalPossessCurse, CheckDeadEffect, StaticTextDeadEffectSpeed,
                   ChoicePossessionMode, CheckOldCJSwapFailAnim, CheckSetLastSkinOnLoad,
                   CheckLegalAssassinMode, CheckFlightFireEffect, CheckFlightSetImmunities,
                   CheckCJPedBehaviorMode, CheckRemovePedGenderLimits}) {
        hover(id);
    }
    hoverButton(ButtonSelectSkin, DRAV_FN(OnSelectSkin));
    hoverButton(ButtonCredits, DRAV_FN(OnProfileLink));
    // Only the main page's footer buttons also report the pointer leaving them.
    auto footerButton = [&](int id, wxObjectEventFunction fn, const char* name) {
        hoverButton(id, fn, name);
        // The leave row goes to the same handler, which only restarts the title timer on a leave
        // event and keeps the text as it is.
        rows.push_back(DRAV_MOUSE(id, wxEVT_LEAVE_WINDOW, OnControlHover));
    };
    footerButton(ButtonSaveMain, DRAV_FN(OnSave));
    footerButton(ButtonSaveCloseMain, DRAV_FN(OnSaveAndClose));
    footerButton(ButtonCloseMain, DRAV_FN(OnClose));

    // keys page
    drag(BitmapKeysHeader);
    for (int id :
         {ChoiceSwapKey, ChoiceDeadPossessionKey, ChoiceCJKey, ChoiceFlightKey, ChoiceFlightHighKey,
          ChoiceIncreaseHeightKey, ChoiceDecreaseHeightKey, ChoiceExitFlightModeKey}) {
        hover(id);
    }
    hoverButton(ButtonSaveKeys, DRAV_FN(OnSave));
    hoverButton(ButtonSaveCloseKeys, DRAV_FN(OnSaveAndClose));
    hoverButton(ButtonCloseKeys, DRAV_FN(OnClose));

    // other options page
    drag(BitmapOtherHeader);
    for (int id : {StaticTextFlightSpeedMult, StaticTextFlightDirectionLimit,
                   StaticTextFlightElevationMult, StaticTextFlightHSFXEnabledAt,
                   StaticTextFlightDistGrndDSP, CheckUseFlightCamera, CheckPedMode18Plus}) {
        hover(id);
    }
    hoverButton(ButtonSaveOther, DRAV_FN(OnSave));
    hoverButton(ButtonSaveCloseOther, DRAV_FN(OnSaveAndClose));
    hoverButton(ButtonCloseOther, DRAV_FN(OnClose));

    // skin page
    drag(PanelSkin);
    // The skin page's logo button acts as its cancel; OnClose tells it apart from the other close
    // buttons by its id.
    button(BpButtonSkinLogo, DRAV_FN(OnClose));
    drag(StaticTextSkinTitle);
    drag(StaticTextSkinHelp);
    rows.push_back({ChoicePedType, wxEVT_CHOICE, DRAV_FN(OnPedTypeChoice)});
    rows.push_back({ListSkins, wxEVT_LISTBOX, DRAV_FN(OnSkinListSelect)});
    button(BpButtonSkinPreview, DRAV_FN(OnAcceptSkin));

    // The timer rows come last, keyed by timer id rather than window id.
    rows.push_back(DRAV_TIMER(TimerStart, OnStartTimer));
    rows.push_back(DRAV_TIMER(TimerTitle, OnTitleTimer));
#undef DRAV_FN
    return rows;
}

#undef DRAV_MOUSE
#undef DRAV_TIMER

} // namespace

const std::vector<Binding>& BindingTable() {
    // Initialised on the first call only, and thread-safely by the language's rules for
    // function-local statics; later calls return the same vector, so the returned reference stays
    // valid for the rest of the program.
    static const std::vector<Binding> table = MakeTable();
    return table;
}
