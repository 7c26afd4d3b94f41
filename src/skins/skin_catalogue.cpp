// The skin catalogue: the constant tables the selector shows and the pure look-ups that turn a
// choice into the settings pair LastSkin / LastSPSkin and back.
#include "skins/skin_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// These counts drive every loop and range check below, so they must equal the table sizes.
constexpr int NormalSkinCount = 265;
constexpr int SpecialSkinCount = 40;
constexpr int GirlfriendSkinCount = 6;

// LastSkin value that says "look at LastSPSkin" (special and girlfriend entries).
constexpr int NamedSkinId = 290;
// Model name handed out for a special or girlfriend position that does not exist.
constexpr const char* FallbackModel = "ANDRE";

// Pictures form one sequence: 0 is the player, 1–265 are normal skins, 266–305 are special skins
// and 306–311 are girlfriend skins.
constexpr int FirstSpecialPicture = 1 + NormalSkinCount;
constexpr int FirstGirlfriendPicture = FirstSpecialPicture + SpecialSkinCount;

// The id is the decimal number in front of the blank; the table text is the only record of it.
constexpr int ParseLeadingId(const char* text) {
    // Reads digits up to the first non-digit, so "10 [BFOST]" gives 10. Text with no leading digit
    // gives 0.
    int id = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        id = id * 10 + (*text - '0');
    }
    return id;
}

// Linear, case-sensitive search that returns -1 when the name is absent. N comes from the table's
// own array size.
template <int N> int FindModel(const NamedSkin (&table)[N], std::string_view modelName) {
    for (int i = 0; i < N; ++i) {
        if (modelName == table[i].modelName) {
            return i;
        }
    }
    return -1;
}

// Copies the first `count` display names into owned strings, in table order.
std::vector<std::string> DisplayNames(const NamedSkin* table, int count) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        texts.emplace_back(table[i].displayName);
    }
    return texts;
}

} // namespace

const char* const PlayerSkinText = "The Player Skin... Nothing to show here...";

// The number before the blank is what LastSkin stores. The whole entry is shown as it is in the
// list and in the "Last Skin ID" box.
const char* const NormalSkinTable[265] = {
    "7 [male01]",    "9 [BFORI]",     "10 [BFOST]",    "11 [VBFYCRP]",  "12 [BFYRI]",
    "13 [BFYST]",    "14 [BMORI]",    "15 [BMOST]",    "16 [BMYAP]",    "17 [BMYBU]",
    "18 [BMYBE]",    "19 [BMYDJ]",    "20 [BMYRI]",    "21 [BMYCR]",    "22 [BMYST]",
    "23 [WMYBMX]",   "24 [WBDYG1]",   "25 [WBDYG2]",   "26 [WMYBP]",    "27 [WMYCON]",
    "28 [BMYDRUG]",  "29 [WMYDRUG]",  "30 [HMYDRUG]",  "31 [DWFOLC]",   "32 [DWMOLC1]",
    "33 [DWMOLC2]",  "34 [DWMYLC1]",  "35 [HMOGAR]",   "36 [WMYGOL1]",  "37 [WMYGOL2]",
    "38 [HFORI]",    "39 [HFOST]",    "40 [HFYRI]",    "41 [HFYST]",    "43 [HMORI]",
    "44 [HMOST]",    "45 [HMYBE]",    "46 [HMYRI]",    "47 [HMYCR]",    "48 [HMYST]",
    "49 [OMOKUNG]",  "50 [WMYMECH]",  "51 [BMYMOUN]",  "52 [WMYMOUN]",  "53 [OFORI]",
    "54 [OFOST]",    "55 [OFYRI]",    "56 [OFYST]",    "57 [OMORI]",    "58 [OMOST]",
    "59 [OMYRI]",    "60 [OMYST]",    "61 [WMYPLT]",   "62 [WMOPJ]",    "63 [BFYPRO]",
    "64 [HFYPRO]",   "66 [BMYPOL1]",  "67 [BMYPOL2]",  "68 [WMOPREA]",  "69 [SBFYST]",
    "70 [WMOSCI]",   "71 [WMYSGRD]",  "72 [SWMYHP1]",  "73 [SWMYHP2]",  "75 [SWFOPRO]",
    "76 [WFYSTEW]",  "77 [SWMOTR1]",  "78 [WMOTR1]",   "79 [BMOTR1]",   "80 [VBMYBOX]",
    "81 [VWMYBOX]",  "82 [VHMYELV]",  "83 [VBMYELV]",  "84 [VIMYELV]",  "85 [VWFYPRO]",
    "87 [VWFYST1]",  "88 [WFORI]",    "89 [WFOST]",    "90 [WFYJG]",    "91 [WFYRI]",
    "92 [WFYRO]",    "93 [WFYST]",    "94 [WMORI]",    "95 [WMOST]",    "96 [WMYJG]",
    "97 [WMYLG]",    "98 [WMYRI]",    "99 [WMYRO]",    "100 [WMYCR]",   "101 [WMYST]",
    "102 [BALLAS1]", "103 [BALLAS2]", "104 [BALLAS3]", "105 [FAM1]",    "106 [FAM2]",
    "107 [FAM3]",    "108 [LSV1]",    "109 [LSV2]",    "110 [LSV3]",    "111 [MAFFA]",
    "112 [MAFFB]",   "113 [MAFBOSS]", "114 [VLA1]",    "115 [VLA2]",    "116 [VLA3]",
    "117 [TRIADA]",  "118 [TRIADB]",  "120 [TRIBOSS]", "121 [DNB1]",    "122 [DNB2]",
    "123 [DNB3]",    "124 [VMAFF1]",  "125 [VMAFF2]",  "126 [VMAFF3]",  "127 [VMAFF4]",
    "128 [DNMYLC]",  "129 [DNFOLC1]", "130 [DNFOLC2]", "131 [DNFYLC]",  "132 [DNMOLC1]",
    "133 [DNMOLC2]", "134 [SBMOTR2]", "135 [SWMOTR2]", "136 [SBMYTR3]", "137 [SWMOTR3]",
    "138 [WFYBE]",   "139 [BFYBE]",   "140 [HFYBE]",   "141 [SOFYBU]",  "142 [SBMYST]",
    "143 [SBMYCR]",  "144 [BMYCG]",   "145 [WFYCRK]",  "146 [HMYCM]",   "147 [WMYBU]",
    "148 [BFYBU]",   "150 [WFYBU]",   "151 [DWFYLC1]", "152 [WFYPRO]",  "153 [WMYCONB]",
    "154 [WMYBE]",   "155 [WMYPIZZ]", "156 [BMOBAR]",  "157 [CWFYHB]",  "158 [CWMOFR]",
    "159 [CWMOHB1]", "160 [CWMOHB2]", "161 [CWMYFR]",  "162 [CWMYHB1]", "163 [BMYBOUN]",
    "164 [WMYBOUN]", "165 [WMOMIB]",  "166 [BMYMIB]",  "167 [WMYBELL]", "168 [BMOCHIL]",
    "169 [SOFYRI]",  "170 [SOMYST]",  "171 [VWMYBJD]", "172 [VWFYCRP]", "173 [SFR1]",
    "174 [SFR2]",    "175 [SFR3]",    "176 [BMYBAR]",  "177 [WMYBAR]",  "178 [WFYSEX]",
    "179 [WMYAMMO]", "180 [BMYTATT]", "181 [VWMYCR]",  "182 [VBMOCD]",  "183 [VBMYCR]",
    "184 [VHMYCR]",  "185 [SBMYRI]",  "186 [SOMYRI]",  "187 [SOMYBU]",  "188 [SWMYST]",
    "189 [WMYVA]",   "190 [COPGRL3]", "191 [GUNGRL3]", "192 [MECGRL3]", "193 [NURGRL3]",
    "194 [CROGRL3]", "195 [GANGRL3]", "196 [CWFOFR]",  "197 [CWFOHB]",  "198 [CWFYFR1]",
    "199 [CWFYFR2]", "200 [CWMYHB2]", "201 [DWFYLC2]", "202 [DWMYLC2]", "203 [OMYKARA]",
    "204 [WMYKARA]", "205 [WFYBURG]", "206 [VWMYCD]",  "207 [VHFYPRO]", "209 [OMONOOD]",
    "210 [OMOBOAT]", "211 [WFYCLOT]", "212 [VWMOTR1]", "213 [VWMOTR2]", "214 [VWFYWAI]",
    "215 [SBFORI]",  "216 [SWFYRI]",  "217 [WMYCLOT]", "218 [SBFOST]",  "219 [SBFYRI]",
    "220 [SBMOCD]",  "221 [SBMORI]",  "222 [SBMOST]",  "223 [SHMYCR]",  "224 [SOFORI]",
    "225 [SOFOST]",  "226 [SOFYST]",  "227 [SOMOBU]",  "228 [SOMORI]",  "229 [SOMOST]",
    "230 [SWMOTR5]", "231 [SWFORI]",  "232 [SWFOST]",  "233 [SWFYST]",  "234 [SWMOCD]",
    "235 [SWMORI]",  "236 [SWMOST]",  "237 [SHFYPRO]", "238 [SBFYPRO]", "239 [SWMOTR4]",
    "240 [SWMYRI]",  "241 [SMYST]",   "242 [SMYST2]",  "243 [SFYPRO]",  "244 [VBFYST2]",
    "245 [VBFYPRO]", "246 [VHFYST3]", "247 [BIKERA]",  "248 [BIKERB]",  "249 [BMYPIMP]",
    "250 [SWMYCR]",  "251 [WFYLG]",   "252 [WMYVA2]",  "253 [BMOSEC]",  "254 [BIKDRUG]",
    "255 [WMYCH]",   "256 [SBFYSTR]", "257 [SWFYSTR]", "258 [HECK1]",   "259 [HECK2]",
    "260 [BMYCON]",  "261 [WMYCD1]",  "262 [BMOCD]",   "263 [VWFYWA2]", "264 [WMOICE]",
    "274 [laemt1]",  "275 [lvemt1]",  "276 [sfemt1]",  "277 [lafd1]",   "278 [lvfd1]",
    "279 [sffd1]",   "280 [lapd1]",   "281 [sfpd1]",   "282 [lvpd1]",   "283 [csher]",
    "284 [lapdm1]",  "285 [swat]",    "286 [fbi]",     "287 [army]",    "288 [dsher]",
};
// The array index is the Special list position, and modelName is the value written to LastSPSkin.
const NamedSkin SpecialSkinTable[40] = {
    {"Andre", "ANDRE"},
    {"Big Bear", "BBTHIN"},
    {"Big Bear (Fat)", "BB"},
    {"Catalina", "CAT"},
    {"Cesar", "CESAR"},
    {"Barbara Sexy Outfit", "COPGRL2"},
    {"Claude", "CLAUDE"},
    {"Millie Sexy Outfit", "CROGRL2"},
    {"Dwayne", "DWAYNE"},
    {"Emmet", "EMMET"},
    {"Forelli", "FORELLI"},
    {"Mechanic", "JANITOR"},
    {"Jethro", "JETHRO"},
    {"Jizzy", "JIZZY"},
    {"Hernandez", "HERN"},
    {"Denise Sexy Outfit", "GANGRL2"},
    {"Helena Sexy Outfit", "GUNGRL2"},
    {"Kendl", "KENDL"},
    {"Maccer", "MACCER"},
    {"Madd Dogg", "MADDOGG"},
    {"Michelle Sexy Outfit", "MECGRL2"},
    {"Katie Sexy Outfit", "NURGRL2"},
    {"OG Loc", "OGLOC"},
    {"Kent Paul", "PAUL"},
    {"Pulaski", "PULASKI"},
    {"Ken Rosenberg", "ROSE"},
    {"Ryder 1", "RYDER1"},
    {"Ryder 2", "RYDER2"},
    {"Ryder 3", "RYDER3"},
    {"Sindaco", "SINDACO"},
    {"Big Smoke", "SMOKE"},
    {"Big Smoke (with armour)", "SMOKEV"},
    {"Suzie", "SUZIE"},
    {"Sweet", "SWEET"},
    {"T Bone", "TBONE"},
    {"Tenpeni", "TENPEN"},
    {"Torino", "TORINO"},
    {"Truth", "TRUTH"},
    {"Wu Zi", "WUZIMU"},
    {"Zero", "ZERO"},
};
const NamedSkin GirlfriendSkinTable[6] = {
    {"Barbara", "GANGRL1"}, {"Millie", "CROGRL1"},   {"Denise", "COPGRL1"},
    {"Helena", "GUNGRL1"},  {"Michelle", "MECGRL1"}, {"Katie", "NURGRL1"},
};

// Each list follows its table's order, so a list position is a table index for every look-up
// below. An enum value outside the four cases gives an empty list.
std::vector<std::string> GetSkinListTexts(PedType type) {
    switch (type) {
    case PedType::Player:
        return {PlayerSkinText};
    case PedType::Normal:
        return {std::begin(NormalSkinTable), std::end(NormalSkinTable)};
    case PedType::Special:
        return DisplayNames(SpecialSkinTable, SpecialSkinCount);
    case PedType::NudeGirlfriend:
        return DisplayNames(GirlfriendSkinTable, GirlfriendSkinCount);
    }
    return {};
}

// An out-of-range position gives 0, which DecodeStoredSkin reads as the player skin.
int GetNormalSkinId(int position) {
    if (position < 0 || position >= NormalSkinCount) {
        return 0;
    }
    return ParseLeadingId(NormalSkinTable[position]);
}

// Parses every entry until one matches. An id with no entry, such as 8 (the table goes 7, 9), maps
// to position 0.
int GetNormalSkinPosition(int modelId) {
    for (int i = 0; i < NormalSkinCount; ++i) {
        if (ParseLeadingId(NormalSkinTable[i]) == modelId) {
            return i;
        }
    }
    return 0;
}

// An invalid position stores FallbackModel, which is special position 0, so it decodes back to
// Special 0.
std::string GetSpecialSkinModel(int position) {
    if (position < 0 || position >= SpecialSkinCount) {
        return FallbackModel;
    }
    return SpecialSkinTable[position].modelName;
}

// An invalid position also stores FallbackModel. That name is not a girlfriend model, so it
// decodes as Special position 0, not as a girlfriend.
std::string GetGirlfriendSkinModel(int position) {
    if (position < 0 || position >= GirlfriendSkinCount) {
        return FallbackModel;
    }
    return GirlfriendSkinTable[position].modelName;
}

// An unknown name falls back to position 0 instead of failing. IsGirlfriendModel is the membership
// test.
int GetSpecialSkinPosition(std::string_view modelName) {
    const int found = FindModel(SpecialSkinTable, modelName);
    return found < 0 ? 0 : found;
}

int GetGirlfriendSkinPosition(std::string_view modelName) {
    const int found = FindModel(GirlfriendSkinTable, modelName);
    return found < 0 ? 0 : found;
}

bool IsGirlfriendModel(std::string_view modelName) {
    return FindModel(GirlfriendSkinTable, modelName) >= 0;
}

// The position is not range-checked here. For example, Special position 2 gives 266 + 2 = 268, and
// Normal position 0 gives 1.
int GetSkinPictureNumber(PedType type, int position) {
    switch (type) {
    case PedType::Player:
        return 0;
    case PedType::Normal:
        return 1 + position;
    case PedType::Special:
        return FirstSpecialPicture + position;
    case PedType::NudeGirlfriend:
        return FirstGirlfriendPicture + position;
    }
    return 0;
}

std::string FormatSkinPictureName(int pictureNumber) {
    char name[16];
    // Zero-padded to three digits: 7 gives "SKIN007" and 268 gives "SKIN268". snprintf keeps the
    // result within the 16-byte buffer.
    std::snprintf(name, sizeof name, "SKIN%03d", pictureNumber);
    return name;
}

std::string GetSkinPictureName(PedType type, int position) {
    return FormatSkinPictureName(GetSkinPictureNumber(type, position));
}

StoredSkin EncodeSkinChoice(PedType type, int position, const StoredSkin& current) {
    // Starting from `current` keeps fields a type does not set. Player and Normal change only
    // LastSkin and leave LastSPSkin as it was.
    StoredSkin next = current;
    switch (type) {
    case PedType::Player:
        next.LastSkin = 0;
        break;
    case PedType::Normal:
        next.LastSkin = GetNormalSkinId(position);
        break;
    case PedType::Special:
        // Special and girlfriend choices both store the marker 290. Only the model name tells them
        // apart when decoding.
        next.LastSkin = NamedSkinId;
        next.LastSPSkin = GetSpecialSkinModel(position);
        break;
    case PedType::NudeGirlfriend:
        next.LastSkin = NamedSkinId;
        next.LastSPSkin = GetGirlfriendSkinModel(position);
        break;
    }
    return next;
}

// Reverses EncodeSkinChoice. Normal position 1 encodes to 9, and 9 decodes back to position 1.
SkinChoice DecodeStoredSkin(int lastSkin, std::string_view lastSPSkin) {
    if (lastSkin == 0) {
        return {PedType::Player, 0};
    }
    // Below the marker value the stored name is stale and ignored, negatives included.
    if (lastSkin < NamedSkinId) {
        return {PedType::Normal, GetNormalSkinPosition(lastSkin)};
    }
    // Girlfriend names are checked first. A name found in neither table decodes as special
    // position 0, so any LastSkin of 290 or above gives a Special or girlfriend choice.
    if (IsGirlfriendModel(lastSPSkin)) {
        return {PedType::NudeGirlfriend, GetGirlfriendSkinPosition(lastSPSkin)};
    }
    return {PedType::Special, GetSpecialSkinPosition(lastSPSkin)};
}

// Text for the "Last Skin ID" box. An out-of-range position gives an empty string, not a fallback
// entry.
std::string FormatLastSkinText(PedType type, int position) {
    switch (type) {
    case PedType::Player:
        return "0 [PLAYER]";
    case PedType::Normal:
        if (position < 0 || position >= NormalSkinCount) {
            return {};
        }
        return NormalSkinTable[position];
    case PedType::Special:
        if (position < 0 || position >= SpecialSkinCount) {
            return {};
        }
        return std::string("[SPECIAL] ") + SpecialSkinTable[position].displayName;
    case PedType::NudeGirlfriend:
        if (position < 0 || position >= GirlfriendSkinCount) {
            return {};
        }
        return std::string("[NUDEGF] ") + GirlfriendSkinTable[position].displayName;
    }
    return {};
}

const char* const StoredSkinKeys[2] = {"LastSkin", "LastSPSkin"};

// True when any key exactly equals "LastSkin" or "LastSPSkin", case included. An empty list gives
// false.
bool NamesStoredSkin(const std::vector<std::string>& keys) {
    return std::ranges::any_of(keys, [](const std::string& key) {
        return std::ranges::find(StoredSkinKeys, key) != std::end(StoredSkinKeys);
    });
}

// Decodes, then formats, so values with no matching entry show the fallback's text. LastSkin 8
// shows "7 [male01]", and LastSkin 290 with an unknown name shows "[SPECIAL] Andre".
std::string StoredSkinText(int lastSkin, std::string_view lastSPSkin) {
    const SkinChoice stored = DecodeStoredSkin(lastSkin, lastSPSkin);
    return FormatLastSkinText(stored.type, stored.position);
}
