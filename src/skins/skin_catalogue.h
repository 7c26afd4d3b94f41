// The fixed catalogue of selectable skins: list texts, picture numbers and the encoding of a
// choice in the settings values LastSkin / LastSPSkin. Constant tables and pure functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class PedType : int { Player = 0, Normal = 1, Special = 2, NudeGirlfriend = 3 };

struct NamedSkin {
    const char* displayName; // shown in the list and the "Last Skin ID" box
    const char* modelName;   // stored in LastSPSkin
};

extern const char* const PlayerSkinText;       // "The Player Skin... Nothing to show here..."
extern const char* const NormalSkinTable[265]; // "7 [male01]" ... "288 [dsher]"
extern const NamedSkin SpecialSkinTable[40];
extern const NamedSkin GirlfriendSkinTable[6];

struct StoredSkin {
    int LastSkin = 0;
    std::string LastSPSkin;
};

struct SkinChoice {
    PedType type = PedType::Player;
    int position = 0;
};

std::vector<std::string> GetSkinListTexts(PedType type);
int GetNormalSkinId(int position);
int GetNormalSkinPosition(int modelId);
std::string GetSpecialSkinModel(int position);
std::string GetGirlfriendSkinModel(int position);
int GetSpecialSkinPosition(std::string_view modelName);
int GetGirlfriendSkinPosition(std::string_view modelName);
bool IsGirlfriendModel(std::string_view modelName);
int GetSkinPictureNumber(PedType type, int position);
std::string GetSkinPictureName(PedType type, int position);
std::string FormatSkinPictureName(int pictureNumber); // "SKIN%03d"
StoredSkin EncodeSkinChoice(PedType type, int position, const StoredSkin& current);
SkinChoice DecodeStoredSkin(int lastSkin, std::string_view lastSPSkin);
std::string FormatLastSkinText(PedType type, int position);

// The settings that store the skin, by key, and whether a list of keys names one of them.
extern const char* const StoredSkinKeys[2]; // "LastSkin", "LastSPSkin"
bool NamesStoredSkin(const std::vector<std::string>& keys);
// "Last Skin ID" for the skin these values store.
std::string StoredSkinText(int lastSkin, std::string_view lastSPSkin);
