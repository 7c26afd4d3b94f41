#include "settings/save_plan.h"

namespace {

// A key's stored text as the mod would read it; a missing key reads as a line end, which no
// stored value can hold.
const char* const Missing = "\n";
std::string StoredText(const ini::Snapshot& file, const ini::KeyWrite& key) {
    constexpr std::size_t WholeValue = 1 << 16;
    return file.ReadString(key.section, key.key, Missing, WholeValue);
}

bool SameKey(const ini::KeyWrite& a, const ini::KeyWrite& b) {
    return a.section == b.section && a.key == b.key;
}

// Whether the user changed the i-th value since the file was known.
bool UserChanged(const KnownSettingsFile& known, std::size_t i, const ini::KeyWrite& value) {
    return i >= known.values.size() || !SameKey(known.values[i], value) ||
           known.values[i].value != value.value;
}

ini::Snapshot KnownText(const KnownSettingsFile& known) {
    return ini::Snapshot::FromText(known.existed ? known.bytes : "");
}

// The keys another program changed and the user did not, by their place in `current`.
std::vector<std::size_t> ChangedOnlyOnDisk(const KnownSettingsFile& known, const std::string& now,
                                           const std::vector<ini::KeyWrite>& current) {
    std::vector<std::size_t> changed;
    const ini::Snapshot before = KnownText(known);
    const ini::Snapshot after = ini::Snapshot::FromText(now);
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (!UserChanged(known, i, current[i]) &&
            StoredText(before, current[i]) != StoredText(after, current[i])) {
            changed.push_back(i);
        }
    }
    return changed;
}

} // namespace

SavePlan PlanSave(const KnownSettingsFile& known, const std::string* now,
                  const std::vector<ini::KeyWrite>& current) {
    SavePlan plan;
    if (now == nullptr || (known.existed && *now == known.bytes)) {
        plan.writes = current;
        return plan;
    }
    const std::vector<std::size_t> theirs = ChangedOnlyOnDisk(known, *now, current);
    auto next = theirs.begin();
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (next != theirs.end() && *next == i) {
            plan.keptFromFile.push_back(current[i].key);
            ++next;
        } else {
            plan.writes.push_back(current[i]);
        }
    }
    return plan;
}

bool IsWholeRead(const KnownSettingsFile& known, const std::string& now,
                 const std::vector<ini::KeyWrite>& current) {
    // A rewrite in place empties the file and writes it again from the start, so a read
    // meanwhile ends early: in the middle of a line, or before keys that are still to come.
    const bool knownEndedLine = !known.existed || known.bytes.empty() || known.bytes.back() == '\n';
    if (!now.empty() && now.back() != '\n' && knownEndedLine) {
        return false;
    }
    const ini::Snapshot before = KnownText(known);
    const ini::Snapshot after = ini::Snapshot::FromText(now);
    for (const ini::KeyWrite& key : current) {
        if (StoredText(before, key) != Missing && StoredText(after, key) == Missing) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> KeysToTake(const KnownSettingsFile& known, const std::string& now,
                                    const std::vector<ini::KeyWrite>& current) {
    std::vector<std::string> keys;
    for (const std::size_t i : ChangedOnlyOnDisk(known, now, current)) {
        keys.push_back(current[i].key);
    }
    return keys;
}
