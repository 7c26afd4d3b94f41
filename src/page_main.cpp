// The main options page: banner, title, two boxed columns of switches and the footer.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "main_window.h"
#include "page_widgets.h"
#include "pictures.h"
#include "window_ids.h"

void DravCfg::BuildMainPage(wxBoxSizer* sizerFrame) {
    using namespace WindowId;
    m_panelMain = new wxPanel(this, PanelMain, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxPanel* page = m_panelMain;
    auto* sizerMain = new wxBoxSizer(wxVERTICAL);

    m_bitmapMainHeader =
        new wxStaticBitmap(page, BitmapMainHeader, ScaledWithDisplay(MainBannerBitmap()));
    m_bitmapMainHeader->SetMinSize(FromDIP(wxSize(500, -1)));
    // The banner is stretched to the page's width; some toolkits fill the margin beside the
    // picture with the system colour instead of the window's black.
    m_bitmapMainHeader->SetBackgroundColour(wxColour(0, 0, 0));
    sizerMain->Add(m_bitmapMainHeader, 0, wxEXPAND, 0);

    m_staticLineMain1 = MakeLine(page, StaticLineMain1, wxLI_HORIZONTAL);
    sizerMain->Add(m_staticLineMain1, 0, wxEXPAND, 5);

    m_staticTextMainTitle = MakeWhiteText(page, StaticTextMainTitle, _("Mod Options"),
                                          wxALIGN_CENTER_HORIZONTAL | wxST_NO_AUTORESIZE);
    sizerMain->Add(m_staticTextMainTitle, 0, wxEXPAND, 5);

    m_staticLineMain2 = MakeLine(page, StaticLineMain2, wxLI_HORIZONTAL);
    sizerMain->Add(m_staticLineMain2, 0, wxEXPAND, 5);

    auto* sizerMainColumns = new wxBoxSizer(wxHORIZONTAL);
    auto* sizerMainLeft = new wxBoxSizer(wxVERTICAL);
    auto* sizerMainLeftFrame = new wxBoxSizer(wxHORIZONTAL);

    m_staticLineMain3 = MakeLine(page, StaticLineMain3, wxLI_VERTICAL);
    m_staticLineMain3->SetForegroundColour(wxColour(255, 255, 255));
    sizerMainLeftFrame->Add(m_staticLineMain3, 0, wxEXPAND, 5);

    auto* sizerMainLeftFrameInner = new wxBoxSizer(wxVERTICAL);
    m_staticLineMain4 = MakeLine(page, StaticLineMain4, wxLI_HORIZONTAL);
    sizerMainLeftFrameInner->Add(m_staticLineMain4, 0, wxEXPAND, 1);

    auto* sizerMainEnableRow = new wxBoxSizer(wxHORIZONTAL);
    m_checkEnableMod = MakeWhiteCheck(page, CheckEnableMod, _("Enable mod"));
    sizerMainEnableRow->Add(m_checkEnableMod, 1, wxALL, FromDIP(5));
    m_staticLineMain5 = MakeLine(page, wxID_ANY, wxLI_VERTICAL);
    sizerMainEnableRow->Add(m_staticLineMain5, 0, wxEXPAND, 5);
    sizerMainEnableRow->Add(FromDIP(5), 0, 0, wxEXPAND, 5);
    m_buttonSetKeys = MakeButton(page, ButtonSetKeys, _("Set Keys"), wxSize(60, 23));
    sizerMainEnableRow->Add(m_buttonSetKeys, 0, wxALIGN_CENTER, 1);
    sizerMainEnableRow->Add(FromDIP(5), 0, 0, wxEXPAND, 5);
    m_staticLineMain6 = MakeLine(page, StaticLineMain6, wxLI_VERTICAL);
    sizerMainEnableRow->Add(m_staticLineMain6, 0, wxEXPAND, 5);
    sizerMainEnableRow->Add(FromDIP(5), 0, 0, wxEXPAND, 5);
    m_buttonMore = MakeButton(page, ButtonMore, _("More..."), wxSize(60, 23));
    sizerMainEnableRow->Add(m_buttonMore, 0, wxALIGN_CENTER, 5);
    sizerMainEnableRow->Add(FromDIP(5), 0, 0, wxEXPAND, 5);
    sizerMainLeftFrameInner->Add(sizerMainEnableRow, 1, wxEXPAND, 0);

    m_staticLineMain7 = MakeLine(page, StaticLineMain7, wxLI_HORIZONTAL);
    sizerMainLeftFrameInner->Add(m_staticLineMain7, 0, wxEXPAND, 5);
    m_checkUseGamepad = MakeWhiteCheck(page, CheckUseGamepad, _("Gamepad Flight Mode"));
    sizerMainLeftFrameInner->Add(m_checkUseGamepad, 0, wxALL, FromDIP(5));
    m_staticLineMain8 = MakeLine(page, StaticLineMain8, wxLI_HORIZONTAL);
    sizerMainLeftFrameInner->Add(m_staticLineMain8, 0, wxEXPAND, 5);
    sizerMainLeftFrame->Add(sizerMainLeftFrameInner, 1, wxEXPAND, 5);

    m_staticLineMain9 = MakeLine(page, StaticLineMain9, wxLI_VERTICAL);
    sizerMainLeftFrame->Add(m_staticLineMain9, 0, wxEXPAND, 5);
    sizerMainLeft->Add(sizerMainLeftFrame, 0, wxEXPAND, 5);

    m_checkSwapMode = MakeWhiteCheck(page, CheckSwapMode, _("Swap Mode"));
    sizerMainLeft->Add(m_checkSwapMode, 0, wxALL, FromDIP(5));
    m_checkPedPersonality = MakeWhiteCheck(page, CheckPedPersonality, _("Use Ped Personality"));
    sizerMainLeft->Add(m_checkPedPersonality, 0, wxALL, FromDIP(5));
    m_checkPossessCurse = MakeWhiteCheck(page, CheckPossessCurse, _("Possession Curse"));
    sizerMainLeft->Add(m_checkPossessCurse, 0, wxALL, FromDIP(5));
    m_checkInmortalPossessCurse =
        MakeWhiteCheck(page, CheckInmortalPossessCurse, _("Possession Curse Inmortal Mode"));
    sizerMainLeft->Add(m_checkInmortalPossessCurse, 0, wxALL, FromDIP(5));

    auto* sizerMainDeadEffectRow = new wxBoxSizer(wxHORIZONTAL);
    m_checkDeadEffect = MakeWhiteCheck(page, CheckDeadEffect, _("New Slow Death Effect"));
    sizerMainDeadEffectRow->Add(m_checkDeadEffect, 0, wxLEFT | wxALIGN_CENTER, FromDIP(5));
    sizerMainDeadEffectRow->Add(FromDIP(20), 0, 0, wxEXPAND, 8);
    m_staticTextDeadEffectSpeed = MakeWhiteText(page, StaticTextDeadEffectSpeed, _("Speed"));
    sizerMainDeadEffectRow->Add(m_staticTextDeadEffectSpeed, 0, wxALIGN_CENTER, 20);
    m_spinDeadEffectSpeed = MakeDecimalSpin(
        page, SpinDeadEffectSpeed, wxSP_ARROW_KEYS | wxBORDER_SUNKEN, 60, 0.1, 1.0, 0.2, 0.1);
    sizerMainDeadEffectRow->Add(m_spinDeadEffectSpeed, 0, wxLEFT | wxALIGN_CENTER, FromDIP(6));
    sizerMainLeft->Add(sizerMainDeadEffectRow, 1, wxEXPAND, 5);

    auto* sizerMainPossessionRow = new wxBoxSizer(wxHORIZONTAL);
    sizerMainPossessionRow->Add(FromDIP(10), 0, 0, wxEXPAND, 5);
    m_staticLineMain10 = MakeLine(page, StaticLineMain10, wxLI_VERTICAL, wxSize(-1, -1));
    sizerMainPossessionRow->Add(m_staticLineMain10, 0, wxEXPAND, 3);
    sizerMainPossessionRow->Add(FromDIP(8), 0, 0, wxEXPAND, 5);
    m_staticTextPossessionMode =
        MakeWhiteText(page, StaticTextPossessionMode, _("Possession Mode"));
    sizerMainPossessionRow->Add(m_staticTextPossessionMode, 0, wxALIGN_CENTER, 2);
    const wxString possessionModes[] = {_("Copy the Ped Skin"), _("Replace the Ped"),
                                        _("Kill Ped After Swap")};
    m_choicePossessionMode = new wxChoice(page, ChoicePossessionMode, wxDefaultPosition,
                                          wxDefaultSize, 3, possessionModes);
    SetDesignSize(m_choicePossessionMode, wxSize(138, -1));
    m_choicePossessionMode->SetSelection(0);
    sizerMainPossessionRow->Add(m_choicePossessionMode, 0, wxLEFT | wxALIGN_CENTER, FromDIP(15));
    sizerMainLeft->Add(sizerMainPossessionRow, 0, wxEXPAND, 7);
    sizerMainColumns->Add(sizerMainLeft, 1, wxALL, FromDIP(6));

    auto* sizerMainRight = new wxBoxSizer(wxVERTICAL);
    auto* sizerMainRightFrame = new wxBoxSizer(wxHORIZONTAL);
    m_staticLineMain11 = MakeLine(page, StaticLineMain11, wxLI_VERTICAL);
    sizerMainRightFrame->Add(m_staticLineMain11, 0, wxEXPAND, 5);
    auto* sizerMainRightFrameInner = new wxBoxSizer(wxVERTICAL);
    m_staticLineMain12 = MakeLine(page, StaticLineMain12, wxLI_HORIZONTAL);
    sizerMainRightFrameInner->Add(m_staticLineMain12, 0, wxEXPAND, 5);
    m_checkOldCJSwapFailAnim =
        MakeWhiteCheck(page, CheckOldCJSwapFailAnim, _("Old CJ SwapFail Animation"));
    sizerMainRightFrameInner->Add(m_checkOldCJSwapFailAnim, 0, wxALL, FromDIP(5));
    m_staticLineMain13 = MakeLine(page, StaticLineMain13, wxLI_HORIZONTAL);
    sizerMainRightFrameInner->Add(m_staticLineMain13, 0, wxEXPAND, 1);
    m_checkSetLastSkinOnLoad =
        MakeWhiteCheck(page, CheckSetLastSkinOnLoad, _("Set the Last Skin After Loading the Game"));
    sizerMainRightFrameInner->Add(m_checkSetLastSkinOnLoad, 0, wxALL, FromDIP(5));
    m_staticLineMain14 = MakeLine(page, StaticLineMain14, wxLI_HORIZONTAL);
    sizerMainRightFrameInner->Add(m_staticLineMain14, 0, wxEXPAND, 5);
    sizerMainRightFrame->Add(sizerMainRightFrameInner, 1, wxEXPAND, 5);
    m_staticLineMain15 = MakeLine(page, StaticLineMain15, wxLI_VERTICAL);
    sizerMainRightFrame->Add(m_staticLineMain15, 0, wxEXPAND, 5);
    sizerMainRight->Add(sizerMainRightFrame, 0, wxEXPAND, 5);

    m_checkLegalAssassinMode =
        MakeWhiteCheck(page, CheckLegalAssassinMode, _("Legal Assassin Mode"));
    sizerMainRight->Add(m_checkLegalAssassinMode, 0, wxALL, FromDIP(5));
    m_checkFlightFireEffect = MakeWhiteCheck(page, CheckFlightFireEffect, _("Flight Fire Effect"));
    sizerMainRight->Add(m_checkFlightFireEffect, 0, wxALL, FromDIP(5));
    m_checkFlightSetImmunities =
        MakeWhiteCheck(page, CheckFlightSetImmunities, _("Flight Inmunities"));
    sizerMainRight->Add(m_checkFlightSetImmunities, 0, wxALL, FromDIP(5));
    m_checkCJPedBehaviorMode =
        MakeWhiteCheck(page, CheckCJPedBehaviorMode, _("CJ Ped Behavior Mode"));
    sizerMainRight->Add(m_checkCJPedBehaviorMode, 0, wxALL, FromDIP(5));
    m_checkRemovePedGenderLimits =
        MakeWhiteCheck(page, CheckRemovePedGenderLimits, _("Remove Ped Gender Interaction Limits"));
    sizerMainRight->Add(m_checkRemovePedGenderLimits, 0, wxALL, FromDIP(5));

    auto* sizerMainLastSkinRow = new wxBoxSizer(wxHORIZONTAL);
    sizerMainLastSkinRow->Add(FromDIP(10), 0, 0, wxEXPAND, 5);
    m_staticLineMain16 = MakeLine(page, StaticLineMain16, wxLI_VERTICAL, wxSize(-1, -1));
    sizerMainLastSkinRow->Add(m_staticLineMain16, 0, wxEXPAND, 3);
    sizerMainLastSkinRow->Add(FromDIP(8), 0, 0, wxEXPAND, 5);
    m_staticTextLastSkin = MakeWhiteText(page, StaticTextLastSkin, _("Last Skin ID"));
    sizerMainLastSkinRow->Add(m_staticTextLastSkin, 0, wxALIGN_CENTER, 5);
    m_textLastSkin = new wxTextCtrl(page, TextLastSkin, _("0 [ PLAYER ]"), wxDefaultPosition,
                                    wxDefaultSize, wxTE_READONLY | wxTE_WORDWRAP | wxBORDER_SUNKEN);
    SetDesignSize(m_textLastSkin, wxSize(140, 22));
    sizerMainLastSkinRow->Add(m_textLastSkin, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, FromDIP(18));
    m_buttonSelectSkin = MakeButton(page, ButtonSelectSkin, _("..."), wxSize(23, 22));
    sizerMainLastSkinRow->Add(m_buttonSelectSkin, 0, wxALIGN_CENTER_VERTICAL, 0);
    sizerMainRight->Add(sizerMainLastSkinRow, 0, wxEXPAND, 7);
    sizerMainColumns->Add(sizerMainRight, 1, wxALL, FromDIP(6));
    sizerMain->Add(sizerMainColumns, 1, wxEXPAND, 3);

    auto* sizerMainFooter = new wxBoxSizer(wxVERTICAL);
    m_staticLineMain17 = MakeLine(page, StaticLineMain17, wxLI_HORIZONTAL);
    sizerMainFooter->Add(m_staticLineMain17, 0, wxEXPAND, 5);
    auto* sizerMainButtons = new wxBoxSizer(wxHORIZONTAL);
    sizerMainButtons->SetMinSize(FromDIP(wxSize(558, -1)));
    m_buttonCredits = MakeButton(page, ButtonCredits,
                                 _("Dravelink: Korrith Config Tool  -  by the Dravelink Team"),
                                 wxSize(-1, 20), wxBORDER_NONE);
    m_buttonCredits->SetForegroundColour(wxColour(255, 0, 0));
    m_buttonCredits->SetBackgroundColour(wxColour(0, 0, 0));
    sizerMainButtons->Add(m_buttonCredits, 1, 0, 5);
    m_buttonSaveMain = MakeButton(page, ButtonSaveMain, _("Save"), wxSize(90, 22));
    sizerMainButtons->Add(m_buttonSaveMain, 0, wxALIGN_CENTER, 5);
    m_buttonSaveCloseMain =
        MakeButton(page, ButtonSaveCloseMain, _("Save and Close"), wxSize(90, 22));
    sizerMainButtons->Add(m_buttonSaveCloseMain, 0, wxALIGN_CENTER, 5);
    m_buttonCloseMain = MakeButton(page, ButtonCloseMain, _("Close"), wxSize(90, 22));
    sizerMainButtons->Add(m_buttonCloseMain, 0, wxALIGN_CENTER, 5);
    sizerMainFooter->Add(sizerMainButtons, 1, wxEXPAND, 5);
    sizerMain->Add(sizerMainFooter, 0, wxEXPAND, 5);

    AddPageToFrame(sizerFrame, page, sizerMain, 0, wxEXPAND | wxFIXED_MINSIZE);
}
