// The other options page: the flight values and two switches.
#pragma once

#include "pages/list_page.h"

class OtherPage : public ListPage {
public:
    OtherPage(wxWindow* frame, IdSequence& ids, PageHost& host, SettingsFile& settings);
    // The ids the page takes: its own and its controls'.
    static int IdCount();
    wxSize DesignSize() const override;
};
