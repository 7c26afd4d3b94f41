// The controls of the keys and other-options pages and the settings fields they edit. These
// pages are editors over ModSettings: "Save and Close" copies the controls into the fields,
// "Close" copies the fields back into the controls, both in the order of these tables.
#pragma once

#include <array>
#include <string>

#include "main_window.h"
#include "settings/mod_settings.h"

namespace page_fields {

struct KeyChoiceField {
    wxChoice* DravCfg::*control;
    int ModSettingsRecord::*position;
};

struct DecimalField {
    wxSpinCtrlDouble* DravCfg::*control;
    std::string ModSettingsRecord::*text;
};

struct FlagField {
    wxCheckBox* DravCfg::*control;
    bool ModSettingsRecord::*flag;
};

using R = ModSettingsRecord;

inline constexpr std::array<KeyChoiceField, 8> KeysPageChoices{{
    {&DravCfg::m_choiceSwapKey, &R::SwapKey},
    {&DravCfg::m_choiceDeadPossessionKey, &R::DeadPossessionKey},
    {&DravCfg::m_choiceCJKey, &R::CJkey},
    {&DravCfg::m_choiceFlightKey, &R::FlightKey},
    {&DravCfg::m_choiceFlightHighKey, &R::FlightHighKey},
    {&DravCfg::m_choiceIncreaseHeightKey, &R::IncreaseHeightKey},
    {&DravCfg::m_choiceDecreaseHeightKey, &R::DecreaseHeightKey},
    {&DravCfg::m_choiceExitFlightModeKey, &R::ExitFlightModeKey},
}};

inline constexpr std::array<DecimalField, 5> OtherPageDecimals{{
    {&DravCfg::m_spinFlightSpeedMult, &R::FlightSpeedMult},
    {&DravCfg::m_spinFlightDirectionLimit, &R::FlightDirectionLimit},
    {&DravCfg::m_spinFlightElevationMult, &R::FlightElevationMult},
    {&DravCfg::m_spinFlightHSFXEnabledAt, &R::FlightHSFXEnabledAt},
    {&DravCfg::m_spinFlightDistGrndDSP, &R::FlightDistGrndDSP},
}};

inline constexpr std::array<FlagField, 2> OtherPageFlags{{
    {&DravCfg::m_checkUseFlightCamera, &R::UseFlightCamera},
    {&DravCfg::m_checkPedMode18Plus, &R::PedMode18Plus},
}};

} // namespace page_fields
