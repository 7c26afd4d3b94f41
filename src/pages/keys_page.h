// The keys page: a drop-down of game actions for each of the mod's functions.
#pragma once

#include "pages/list_page.h"

class KeysPage : public ListPage {
public:
    KeysPage(wxWindow* frame, IdSequence& ids, PageHost& host, SettingsFile& settings);
    // The ids the page takes: its own and its controls'.
    static int IdCount();
    wxSize DesignSize() const override;
};
