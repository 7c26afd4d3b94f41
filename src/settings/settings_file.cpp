#include "settings/settings_file.h"

#include <utility>

SettingsFile::SettingsFile(std::string path) : m_path(std::move(path)) {}

std::vector<std::string> SettingsFile::Load() {
    const ini::Snapshot file = ini::Snapshot::Load(m_path);
    std::vector<std::string> errors = LoadSettings(file, m_record);
    m_known = {file.Found(), file.Text(), ComposeSave(m_record).writes};
    return errors;
}

void SettingsFile::RememberValues(const ModSettingsRecord& values) {
    m_known.values = ComposeSave(values).writes;
}

SettingsFile::SaveResult SettingsFile::Save(const ModSettingsRecord& values) {
    SaveResult result;
    // All keys in one replacement of the file, so a failure leaves the old file whole. The
    // keys to write are chosen on the bytes the write replaces.
    SettingsWrites save = ComposeSave(values);
    result.errors = std::move(save.errors);
    SavePlan plan;
    const ini::WriteResult write = ini::UpdateStrings(
        m_path,
        [&](const std::string* now) {
            plan = PlanSave(m_known, now, save.writes);
            return plan.writes;
        },
        &result.written);
    result.ok = write.ok;
    result.error = write.error;
    if (!result.ok) {
        return result;
    }
    m_known.existed = true;
    m_known.bytes = result.written;
    if (!plan.keptFromFile.empty()) {
        std::vector<std::string> errors =
            LoadSettings(ini::Snapshot::FromText(result.written), m_record);
        result.errors.insert(result.errors.end(), errors.begin(), errors.end());
        result.keptFromFile = std::move(plan.keptFromFile);
    }
    return result;
}
