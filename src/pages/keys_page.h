// The keys page: a drop-down of game actions for each of the mod's functions.
#pragma once

#include "pages/list_page.h"

class KeysPage : public ListPage {
public:
    KeysPage(wxWindow* frame, IdSequence& ids, PageHost& host, SettingsFile& settings);
    wxSize DesignSize() const override;
};
