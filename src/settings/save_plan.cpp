#include "settings/save_plan.h"

namespace {

// A key's stored text as the mod would read it; a missing key reads as a line end, which no
// stored value can hold.
std::string StoredText(const ini::Snapshot& file, const ini::KeyWrite& key) {
    constexpr std::size_t WholeValue = 1 << 16;
    return file.ReadString(key.section, key.key, "\n", WholeValue);
}

bool SameKey(const ini::KeyWrite& a, const ini::KeyWrite& b) {
    return a.section == b.section && a.key == b.key;
}

} // namespace

SavePlan PlanSave(const KnownSettingsFile& known, const std::string* now,
                  const std::vector<ini::KeyWrite>& current) {
    SavePlan plan;
    if (now == nullptr || (known.existed && *now == known.bytes)) {
        plan.writes = current;
        return plan;
    }
    const ini::Snapshot before = ini::Snapshot::FromText(known.existed ? known.bytes : "");
    const ini::Snapshot after = ini::Snapshot::FromText(*now);
    for (std::size_t i = 0; i < current.size(); ++i) {
        const ini::KeyWrite& value = current[i];
        const bool userChanged = i >= known.values.size() || !SameKey(known.values[i], value) ||
                                 known.values[i].value != value.value;
        if (!userChanged && StoredText(before, value) != StoredText(after, value)) {
            plan.keptFromFile.push_back(value.key);
        } else {
            plan.writes.push_back(value);
        }
    }
    return plan;
}
