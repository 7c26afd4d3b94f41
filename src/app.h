// The application object: creates the hidden main window and hands over to its start-up timer.
#pragma once

#include <wx/app.h>

class DravCfgApp : public wxApp {
public:
    DravCfgApp();
    ~DravCfgApp() override;
    bool OnInit() override;
};

// Creates the main window as the application does, hidden, and returns it.
class DravCfg;
DravCfg* CreateMainWindow();
