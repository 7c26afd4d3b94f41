// The application object: creates the hidden main window and hands over to its start-up timer.
#pragma once

#include <wx/app.h>

class DravCfgApp : public wxApp {
public:
    DravCfgApp();
    ~DravCfgApp() override;
    bool OnInit() override;

protected:
    // What the process needs before the window: its working folder, the picture formats and
    // the user's language.
    static void PrepareProcess();
};

// Creates the main window as the application does, hidden, and returns it.
class DravCfg;
DravCfg* CreateMainWindow();
