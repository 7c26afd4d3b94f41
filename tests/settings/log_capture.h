// Collects the wxLogError messages of a test (and restores the previous log target after).
#pragma once

#include <string>
#include <vector>

#include <wx/log.h>

class LogCapture : public wxLog {
public:
    LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        if (level == wxLOG_Error)
            errors.push_back(msg.ToStdString());
    }

private:
    wxLog* m_previous;
};
