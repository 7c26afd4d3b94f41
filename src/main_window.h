// The tool's only window: a caption-less frame holding four pages as sibling panels.
#pragma once

#include <memory>

#include <wx/frame.h>
#include <wx/timer.h>

#include "settings/save_plan.h"

class wxBitmap;
class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxEventFilter;
class wxListBox;
class wxPanel;
class wxSpinCtrlDouble;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class wxMouseEvent;

class DravCfg : public wxFrame {
public:
    // Parent, id, position and style are fixed by the window itself; only the title, the
    // size and the name are taken from the caller.
    DravCfg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
            const wxSize& size, long style, const wxString& name);
    ~DravCfg() override;

    // The five window pictures, each decoded once on first use.
    static const wxBitmap& MainBannerBitmap();
    static const wxBitmap& KeysBannerBitmap();
    static const wxBitmap& OtherBannerBitmap();
    static const wxBitmap& SkinStripBitmap();
    static const wxBitmap& PlaceholderBitmap();

    // Page change with the fade / resize / expand transition. Width and height are the page's
    // design size in device-independent pixels (see PageWindowSize).
    void SwitchPage(wxPanel* pageLeft, wxPanel* pageEntered, int width, int height);
    // The three steps of a page change, for paths that act between them: fade the window out
    // and hide the page; resize the (invisible) window for the page entered and centre it;
    // show the page and expand.
    void LeavePage(wxPanel* page);
    void ResizeAndCentre(wxPanel* page, int width, int height);
    // The window's outer size while the page is shown: the design size (device-independent
    // pixels) scaled for the display, or more where the page's content needs it, so that no
    // control is cut or overlapped whatever the font, the scale or the length of its texts.
    wxSize PageWindowSize(wxPanel* page, const wxSize& design) const;
    void EnterPage(wxPanel* page);
    // Stops the title timer if it runs, then starts it one-shot with the interval.
    void RestartTitleTimer(int milliseconds);
    // Sets the label's text only when it differs from the current one.
    static void SetLabelIfChanged(wxStaticText* label, const wxString& text);

    // Skin selector operations shared by the start-up load and the skin page.
    void RestoreSkinSelection();
    void ShowLastSkinText();
    void ShowSkinPicture(int pictureNumber);

    // Event handlers, connected at run time from the binding table.
    void OnStartTimer(wxTimerEvent& event);
    void OnTitleTimer(wxTimerEvent& event);
    void OnControlHover(wxMouseEvent& event);
    void OnDragStart(wxMouseEvent& event);
    void OnDragMove(wxMouseEvent& event);
    void OnDragEnd(wxMouseEvent& event);
    void OnTogglePresentation(wxMouseEvent& event);
    void OnSetKeys(wxCommandEvent& event);
    void OnMoreOptions(wxCommandEvent& event);
    void OnSelectSkin(wxCommandEvent& event);
    void OnProfileLink(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAndClose(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnPedTypeChoice(wxCommandEvent& event);
    void OnSkinListSelect(wxCommandEvent& event);
    void OnAcceptSkin(wxCommandEvent& event);

    // Pages
    wxPanel* m_panelMain = nullptr;
    wxPanel* m_panelKeys = nullptr;
    wxPanel* m_panelOther = nullptr;
    wxPanel* m_panelSkin = nullptr;

    // Main page
    wxStaticBitmap* m_bitmapMainHeader = nullptr;
    wxStaticLine* m_staticLineMain1 = nullptr;
    wxStaticText* m_staticTextMainTitle = nullptr;
    wxStaticLine* m_staticLineMain2 = nullptr;
    wxStaticLine* m_staticLineMain3 = nullptr;
    wxStaticLine* m_staticLineMain4 = nullptr;
    wxCheckBox* m_checkEnableMod = nullptr;
    wxStaticLine* m_staticLineMain5 = nullptr;
    wxButton* m_buttonSetKeys = nullptr;
    wxStaticLine* m_staticLineMain6 = nullptr;
    wxButton* m_buttonMore = nullptr;
    wxStaticLine* m_staticLineMain7 = nullptr;
    wxCheckBox* m_checkUseGamepad = nullptr;
    wxStaticLine* m_staticLineMain8 = nullptr;
    wxStaticLine* m_staticLineMain9 = nullptr;
    wxCheckBox* m_checkSwapMode = nullptr;
    wxCheckBox* m_checkPedPersonality = nullptr;
    wxCheckBox* m_checkPossessCurse = nullptr;
    wxCheckBox* m_checkInmortalPossessCurse = nullptr;
    wxCheckBox* m_checkDeadEffect = nullptr;
    wxStaticText* m_staticTextDeadEffectSpeed = nullptr;
    wxSpinCtrlDouble* m_spinDeadEffectSpeed = nullptr;
    wxStaticLine* m_staticLineMain10 = nullptr;
    wxStaticText* m_staticTextPossessionMode = nullptr;
    wxChoice* m_choicePossessionMode = nullptr;
    wxStaticLine* m_staticLineMain11 = nullptr;
    wxStaticLine* m_staticLineMain12 = nullptr;
    wxCheckBox* m_checkOldCJSwapFailAnim = nullptr;
    wxStaticLine* m_staticLineMain13 = nullptr;
    wxCheckBox* m_checkSetLastSkinOnLoad = nullptr;
    wxStaticLine* m_staticLineMain14 = nullptr;
    wxStaticLine* m_staticLineMain15 = nullptr;
    wxCheckBox* m_checkLegalAssassinMode = nullptr;
    wxCheckBox* m_checkFlightFireEffect = nullptr;
    wxCheckBox* m_checkFlightSetImmunities = nullptr;
    wxCheckBox* m_checkCJPedBehaviorMode = nullptr;
    wxCheckBox* m_checkRemovePedGenderLimits = nullptr;
    wxStaticLine* m_staticLineMain16 = nullptr;
    wxStaticText* m_staticTextLastSkin = nullptr;
    wxTextCtrl* m_textLastSkin = nullptr;
    wxButton* m_buttonSelectSkin = nullptr;
    wxStaticLine* m_staticLineMain17 = nullptr;
    wxButton* m_buttonCredits = nullptr;
    wxButton* m_buttonSaveMain = nullptr;
    wxButton* m_buttonSaveCloseMain = nullptr;
    wxButton* m_buttonCloseMain = nullptr;

    // Keys page
    wxStaticBitmap* m_bitmapKeysHeader = nullptr;
    wxStaticLine* m_staticLineKeys1 = nullptr;
    wxStaticText* m_staticTextSwapKey = nullptr;
    wxChoice* m_choiceSwapKey = nullptr;
    wxStaticText* m_staticTextDeadPossessionKey = nullptr;
    wxChoice* m_choiceDeadPossessionKey = nullptr;
    wxStaticText* m_staticTextCJKey = nullptr;
    wxChoice* m_choiceCJKey = nullptr;
    wxStaticText* m_staticTextFlightKey = nullptr;
    wxChoice* m_choiceFlightKey = nullptr;
    wxStaticText* m_staticTextFlightHighKey = nullptr;
    wxChoice* m_choiceFlightHighKey = nullptr;
    wxStaticText* m_staticTextIncreaseHeightKey = nullptr;
    wxChoice* m_choiceIncreaseHeightKey = nullptr;
    wxStaticText* m_staticTextDecreaseHeightKey = nullptr;
    wxChoice* m_choiceDecreaseHeightKey = nullptr;
    wxStaticText* m_staticTextExitFlightModeKey = nullptr;
    wxChoice* m_choiceExitFlightModeKey = nullptr;
    wxStaticLine* m_staticLineKeys2 = nullptr;
    wxStaticText* m_staticTextKeysTitle = nullptr;
    wxButton* m_buttonSaveKeys = nullptr;
    wxButton* m_buttonSaveCloseKeys = nullptr;
    wxButton* m_buttonCloseKeys = nullptr;

    // Other options page
    wxStaticBitmap* m_bitmapOtherHeader = nullptr;
    wxStaticLine* m_staticLineOther1 = nullptr;
    wxStaticText* m_staticTextFlightSpeedMult = nullptr;
    wxSpinCtrlDouble* m_spinFlightSpeedMult = nullptr;
    wxStaticText* m_staticTextFlightDirectionLimit = nullptr;
    wxSpinCtrlDouble* m_spinFlightDirectionLimit = nullptr;
    wxStaticText* m_staticTextFlightElevationMult = nullptr;
    wxSpinCtrlDouble* m_spinFlightElevationMult = nullptr;
    wxStaticText* m_staticTextFlightHSFXEnabledAt = nullptr;
    wxSpinCtrlDouble* m_spinFlightHSFXEnabledAt = nullptr;
    wxStaticText* m_staticTextFlightDistGrndDSP = nullptr;
    wxSpinCtrlDouble* m_spinFlightDistGrndDSP = nullptr;
    wxStaticLine* m_staticLineOther2 = nullptr;
    wxCheckBox* m_checkUseFlightCamera = nullptr;
    wxCheckBox* m_checkPedMode18Plus = nullptr;
    wxStaticLine* m_staticLineOther3 = nullptr;
    wxStaticText* m_staticTextOtherTitle = nullptr;
    wxButton* m_buttonSaveOther = nullptr;
    wxButton* m_buttonSaveCloseOther = nullptr;
    wxButton* m_buttonCloseOther = nullptr;

    // Skin page
    wxBitmapButton* m_bpButtonSkinLogo = nullptr;
    wxStaticText* m_staticTextSkinTitle = nullptr;
    wxStaticText* m_staticTextSkinHelp = nullptr;
    wxStaticText* m_staticTextPedType = nullptr;
    wxChoice* m_choicePedType = nullptr;
    wxStaticText* m_staticTextSkinSelector = nullptr;
    wxListBox* m_listSkins = nullptr;
    wxBitmapButton* m_bpButtonSkinPreview = nullptr;

    wxTimer m_timerStart;
    wxTimer m_timerTitle;

    // Pointer position minus window position at the last press on a drag surface.
    wxPoint m_dragOffset{0, 0};

    // The settings file as last loaded or written, to notice a change by another program.
    KnownSettingsFile m_knownSettingsFile;

private:
    void BuildMainPage(wxBoxSizer* sizerFrame);
    void BuildKeysPage(wxBoxSizer* sizerFrame);
    void BuildOtherPage(wxBoxSizer* sizerFrame);
    void BuildSkinPage(wxBoxSizer* sizerFrame);

    // Puts the keys and other-options pages back to the committed values.
    void ResetKeysPage();
    void ResetOtherPage();
    // Back from the keys or other-options page to the main page, putting the titles back
    // (and running whileHidden, if given) while the window is faded out.
    void ReturnToMain(wxPanel* page, void (DravCfg::*whileHidden)() = nullptr);
    // Writes all 34 keys (those another program changed meanwhile, and the user did not, it
    // takes from the file instead); false (after telling the user) when the file could not be
    // written.
    bool WriteSettingsFile();
    // Sets every control from ModSettings, as the start-up load does.
    void FillControls();
    // Remembers the file's bytes (as just loaded or written) and the values the tool has now.
    void RememberSettingsFile(bool existed, std::string bytes);
    wxWindow* BindingWindow(int id);

    // Enter and leave events for the labels and drop-downs, where the toolkit gives them none.
    std::unique_ptr<wxEventFilter> m_windowlessCrossing;

public:
    // Connect / disconnect every row of the binding table; each returns how many rows it
    // found to (dis)connect. The constructor and the destructor call them.
    int ConnectHandlers();
    int DisconnectHandlers();
};
