// The yardstick for the tool's start-up: the same toolkit showing an empty frame of the tool's
// size at once, with nothing else to build or load.
#include <wx/app.h>
#include <wx/frame.h>

namespace {

class BareFrameApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame =
            new wxFrame(nullptr, wxID_ANY, wxS("Bare Frame"), wxDefaultPosition, wxSize(580, 382));
        frame->Show();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(BareFrameApp);
