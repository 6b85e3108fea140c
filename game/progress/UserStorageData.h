/*
 * Plain data with no rules of its own: the fields are public, and the class adds only its
 * conversion to and from JSON and a way to make an empty record.
 */
#pragma once
#include <map>
#include <set>
#include <vector>

#include "game/progress/StorageData.h"
#include "game/shared/CurrencyType.h"
#include "game/shared/ExhibitType.h"
#include "game/shared/FossilPartType.h"
#include "game/shared/ProposalType.h"
#include "game/shared/SkinColorType.h"
#include "game/shared/SkinModelType.h"
#include "game/shared/SkinPartType.h"
#include "game/shared/TutorialType.h"
#include "game/shared/UpgradePerkType.h"

namespace game
{
// The stored form of the player's progress. Member names are the stored names; the default record
// (a new player) is all zero, false and empty.
class UserStorageData : public StorageData
{
public:
    // Written out as text, so renaming or moving the C++ class does not change it.
    static constexpr const char* TYPE_NAME = "Project.Meta.UserStorageData";

    int LevelIndex = 0;
    int DestroyedWallCount = 0;
    float Fuel = 0.0f;
    int MoneyCount = 0;
    int GemCount = 0;
    int BoeringSession = 0;
    bool IsMinePurchased = false;
    // std::map iterates in key order, so equal contents are visited in the same order however they
    // were filled.
    std::map<UpgradePerkType, int> Upgrades;
    std::map<CurrencyType, int> DeliveredCurrencyOnMine;
    // A vector keeps insertion order and accepts duplicates, unlike the fossil sets below; whoever
    // adds an entry must check for an existing one.
    std::vector<TutorialType> CompletedTutorials;
    std::vector<ExhibitType> AvailableExhibitGifts;
    std::vector<ProposalType> ActivatedProposals;
    std::map<ExhibitType, std::set<FossilPartType>> CollectedFossils;
    std::map<ExhibitType, std::set<FossilPartType>> DeliveredFossils;
    std::map<SkinModelType, std::vector<SkinPartType>> UnlockedSkins;
    std::map<SkinModelType, SkinPartType> AppliedSkins;
    std::map<SkinModelType, std::vector<SkinColorType>> UnlockedSkinColors;
    std::map<SkinModelType, SkinColorType> AppliedSkinColor;

    nlohmann::ordered_json ToJson() const override;
    void ReadJson(const nlohmann::json& json) override;
    // Builds a new record from the field initialisers and copies nothing from this object.
    std::unique_ptr<StorageData> CreateDefault() const override
    {
        return std::make_unique<UserStorageData>();
    }
};
} // namespace game
