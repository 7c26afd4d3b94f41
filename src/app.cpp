#include "app.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "frame/main_frame.h"
#include "platform/start_folder.h"
#include "resources/translations.h"

DravCfgApp::DravCfgApp() {
    // Release behaviour: no assertion boxes, and the error and fatal-error logs reach the user
    // while debug output does not.
    wxSetAssertHandler(nullptr);
    wxLog::SetLogLevel(wxLOG_Info);
}

DravCfgApp::~DravCfgApp() = default;

DravCfg* CreateMainWindow() {
    return new DravCfg(nullptr, wxID_ANY, _("Dravelink Config Tool"), wxDefaultPosition,
                       wxSize(580, 382), 0, wxS("DravelMainFrame"));
}

void DravCfgApp::PrepareProcess() {
    UseProgramFolderWhenStartedElsewhere();
    wxInitAllImageHandlers();
    UseSystemLanguage();
}

bool DravCfgApp::OnInit() {
    PrepareProcess();
    // The frame stays hidden: its start-up timer shows it once the checks have passed.
    SetTopWindow(CreateMainWindow());
    return true;
}
