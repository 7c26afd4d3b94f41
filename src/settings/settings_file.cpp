/*
 * Holds the record the tool edits beside m_known: the file's bytes and composed values as last
 * loaded or written. These are compared with save_plan's rules to merge another program's changes.
 * Load replaces all of m_known; Save and TakeOutsideChanges update its bytes and existence;
 * RememberValues and RememberValuesOf refresh its values. Because the user's changes are told
 * apart by comparison with m_known.values, the caller must remember values after each load, save
 * or take.
 */
#include "settings/settings_file.h"

#include "settings/any_case.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

SettingsFile::SettingsFile(std::string path) : m_path(std::move(path)) {}

std::string SettingsFile::Path() const {
    // Resolved again on every call, so each read or write uses the letter case of the names on
    // disk at that moment.
    return ini::FindAnyCase(m_path);
}

namespace {

bool EntryExists(const std::string& path, std::error_code& error) {
    return std::filesystem::exists(ini::PathFromUtf8(path), error);
}

} // namespace

std::vector<std::string> SettingsFile::Load() {
    const ini::Snapshot file = ini::Snapshot::Load(Path());
    std::vector<std::string> errors = LoadSettings(file, m_record);
    // Values are composed from the record just loaded, so a later comparison sees no user change
    // for any key.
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
    const std::string path = Path();
    // The planner runs on the bytes the write replaces (null when there is no file). `plan` is
    // captured by reference so keptFromFile can be read after the write.
    const ini::WriteResult write = ini::UpdateStrings(
        path,
        [&](const std::string* now) {
            plan = PlanSave(m_known, now, save.writes);
            return plan.writes;
        },
        &result.written);
    result.ok = write.ok;
    result.error = write.error;
    result.refused = write.refused;
    if (!result.ok) {
        // The user hears of the failed save; a file gone meanwhile is not news after it.
        std::error_code error;
        // Cleared only when the check succeeds and finds no entry; a failed check leaves m_known
        // as it was.
        if (!EntryExists(path, error) && !error) {
            m_known.existed = false;
            m_known.bytes.clear();
        }
        return result;
    }
    m_known.existed = true;
    m_known.bytes = result.written;
    if (!plan.keptFromFile.empty()) {
        // Reloads every key from the written bytes, so kept keys take the other program's values;
        // the user's own values come back unchanged, since the file now holds them.
        std::vector<std::string> errors =
            LoadSettings(ini::Snapshot::FromText(result.written), m_record);
        result.errors.insert(result.errors.end(), errors.begin(), errors.end());
        result.keptFromFile = std::move(plan.keptFromFile);
    }
    return result;
}

SettingsFile::OutsideChange SettingsFile::TakeOutsideChanges(const ModSettingsRecord& values) {
    using Kind = OutsideChange::Kind;
    OutsideChange change;
    const std::string path = Path();
    const ini::Snapshot file = ini::Snapshot::Load(path);
    if (!file.Found()) {
        std::error_code error;
        // When the file is present or the check fails, m_known stays as it was, so a later call
        // compares against the same bytes.
        if (EntryExists(path, error) || error) {
            change.kind = Kind::Unsettled; // there, but not readable now
        } else if (m_known.existed) {
            change.kind = Kind::Gone;
            m_known.existed = false;
            m_known.bytes.clear();
        }
        return change;
    }
    // The tool's own last write reads back equal and reports None.
    if (m_known.existed && file.Text() == m_known.bytes) {
        return change;
    }
    const std::vector<ini::KeyWrite> current = ComposeSave(values).writes;
    // A half-read file leaves m_known untouched, so the next call can retry against the same known
    // state.
    if (!IsWholeRead(m_known, file.Text(), current)) {
        change.kind = Kind::Unsettled;
        return change;
    }
    change.kind = Kind::Read;
    change.taken = KeysToTake(m_known, file.Text(), current);
    for (const std::string& key : change.taken) {
        if (const SettingsKey* setting = FindSettingsKey(key)) {
            // Only the taken keys are reloaded; every other field keeps the record's value.
            std::string error = LoadSetting(file, *setting, m_record);
            if (!error.empty()) {
                change.errors.push_back(std::move(error));
            }
        }
    }
    m_known.existed = true;
    m_known.bytes = file.Text();
    return change;
}

void SettingsFile::RememberValuesOf(const ModSettingsRecord& values,
                                    const std::vector<std::string>& keys) {
    std::vector<ini::KeyWrite> now = ComposeSave(values).writes;
    // When nothing has been remembered yet, for example an empty list before any load, all values
    // are replaced.
    if (m_known.values.size() != now.size()) {
        m_known.values = std::move(now);
        return;
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        // Index i refers to the same key in both lists because both follow table order.
        if (std::ranges::find(keys, now[i].key) != keys.end()) {
            m_known.values[i] = std::move(now[i]);
        }
    }
}
