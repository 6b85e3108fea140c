#pragma once
#include <string>
#include <vector>

#include "game/museum/FossilPreset.h"
#include "game/museum/GiftPreset.h"
#include "game/shared/ExhibitType.h"

namespace game
{
// A fact of the museum window, revealed once enough parts of the exhibit are delivered.
struct ExhibitRandomFact
{
    int FossilCountToUnlock = 0;
    std::string InterestingFact;
};

// One skeleton of the museum and the parts it is assembled from.
struct ExhibitPreset
{
    ExhibitType Type = ExhibitType::Mammoth;
    std::string ExhibitName;
    std::string ExhibitSprite; // picture names
    std::string OutlineAnnouncerIcon;
    std::string ExhibitAnnouncerIcon;
    std::vector<ExhibitRandomFact> Facts;
    // Chance (0..1) that a part of this exhibit is placed in a wall that offers room for one.
    float SpawnProbability = 1.0f;
    // One per part; its length is the exhibit's part count.
    std::vector<FossilPreset> FossilPresets;
    GiftPreset FossilGift;
    GiftPreset ExhibitGift;
};
} // namespace game
