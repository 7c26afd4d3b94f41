// Help texts in the title line while the pointer is over a described control.
#include <wx/intl.h>
#include <wx/stattext.h>

#include "dravelink_events/hover_texts.h"
#include "main_window.h"
#include "seams.h"

namespace {

// How long a help text stays after the last enter or leave event.
constexpr int HoverTitleMs = 4000;

wxStaticText* TitleLabel(DravCfg& window, HoverPage page) {
    switch (page) {
    case HoverPage::Main:
        return window.m_staticTextMainTitle;
    case HoverPage::Keys:
        return window.m_staticTextKeysTitle;
    case HoverPage::Other:
        return window.m_staticTextOtherTitle;
    }
    return nullptr;
}

} // namespace

void DravCfg::OnControlHover(wxMouseEvent& event) {
    // Every bound event costs this short pause, even when nothing changes.
    seams::Pause(10);
    if (event.Entering()) {
        if (const HoverText* entry = FindHoverText(event.GetId())) {
            SetLabelIfChanged(TitleLabel(*this, entry->page), wxGetTranslation(entry->text));
        }
    }
    // Enter and leave events alike keep the help text up for another few seconds.
    RestartTitleTimer(HoverTitleMs);
}
