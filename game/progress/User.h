/*
 * Keeps the live progress in reactive values and serves them through three interfaces, so the
 * wallet, the exhibits and the level counters all sit in one object. Readers get references to the
 * live values and can subscribe to them, while changes are requested through the methods; the mine
 * flag alone is handed out writable. Behind the live values stands a UserStorageData record,
 * reached through Record(), with one private step to fill the values from it and another to carry
 * later changes back. Construct supplies the collaborators, whose pointers are null until then.
 */
#pragma once
// [SECTION] User: the player's progress, restored from its stored record at start and written back
// on every observed change.
#include <memory>

#include "engine/core/Random.h"
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/progress/ILevelData.h"
#include "game/progress/IProgressData.h"
#include "game/progress/IUser.h"
#include "game/progress/StorageObject.h"
#include "game/progress/UserStorageData.h"

namespace game
{
class ExhibitController;
class IAnalyticsService;
class IRemoteConfigService;
class LevelFlowController;

// The base class ties the object to one record type, and the interfaces split the same state by
// audience. A new piece of progress therefore needs a live member here, a field in
// UserStorageData, and handling in both the restore and the write-back.
class User final : public TypedStorageObject<UserStorageData>,
                   public IUser,
                   public IProgressData,
                   public ILevelData
{
public:
    // The storage command factories come with the other dependencies; the random source is the
    // run's seeded one when bound.
    void Construct(LevelFlowController& levelFlowController, IAnalyticsService& analyticsService,
                   ExhibitController& exhibitController, IRemoteConfigService& remoteConfigService,
                   LoadStorageDataCommand::Factory& loadCommandFactory,
                   SaveStorageDataCommand::Factory& saveCommandFactory, engine::Random* random);
    void Initialize();
    void Dispose();

    // [IUser]
    const engine::Event<CurrencyType, int>& CurrencyChanged() const override { return _currencyChanged; }
    // Refers to the live property through its read-only interface, so a caller can watch the
    // balance but not set it. The reference is valid only as long as this object lives.
    const engine::IReadOnlyReactiveProperty<int>& Money() const override { return _money; }
    const engine::IReadOnlyReactiveProperty<int>& Gems() const override { return _gems; }
    const engine::IReadOnlyReactiveDictionary<UpgradePerkType, int>& Upgrades() const override
    {
        return _upgrades;
    }
    const engine::IReadOnlyReactiveDictionary<CurrencyType, int>& DeliveredCurrencyOnMine() const override
    {
        return _deliveredCurrencyOnMine;
    }
    // Holds a list of parts for each model, while AppliedSkins holds a single part under the same
    // key. A model can thus own several parts but wear one at a time; the colours follow the same
    // pattern.
    const engine::IReadOnlyReactiveDictionary<SkinModelType, std::vector<SkinPartType>>&
    UnlockedSkins() const override
    {
        return _unlockedSkins;
    }
    const engine::IReadOnlyReactiveDictionary<SkinModelType, SkinPartType>& AppliedSkins() const override
    {
        return _appliedSkins;
    }
    const engine::IReadOnlyReactiveDictionary<SkinModelType, std::vector<SkinColorType>>&
    UnlockedSkinColors() const override
    {
        return _unlockedSkinColors;
    }
    const engine::IReadOnlyReactiveDictionary<SkinModelType, SkinColorType>& AppliedSkinColor() const override
    {
        return _appliedSkinColor;
    }
    // Returns the property itself, not a read-only view: a caller can set the flag as well as
    // watch it, without passing through PurchaseMine.
    engine::ReactiveProperty<bool>& IsMinePurchased() override { return _isMinePurchased; }

    bool CanPurchase(CurrencyType type, int count) const override;
    void SpendCurrency(CurrencyType type, int count) override;
    void ClaimReward(const RewardItem& reward) override;
    // The span only views the rewards, so the caller's storage has to stay alive for the whole
    // call.
    void ClaimReward(std::span<const RewardItem> rewards) override;
    void Upgrade(UpgradePerkType perkType) override;
    int GetUpgradeLevel(UpgradePerkType perkType) const override;
    void PurchaseMine() override;
    void DeliverCurrencyOnMine(CurrencyType type, int amount) override;
    int DeliveredCurrencyOnMineCount(CurrencyType type) override;
    void UnlockSkin(SkinModelType model, SkinPartType part) override;
    void ApplySkin(SkinModelType model, SkinPartType part) override;
    void UnlockSkin(SkinModelType model, SkinColorType color) override;
    void ApplySkin(SkinModelType model, SkinColorType color) override;

    // [IProgressData]
    int LevelIndex() const override { return _levelIndex.Value(); }
    void SetLevelIndex(int value) override;
    float Fuel() const override { return _fuel.Value(); }
    void SetFuel(float value) override;
    // LevelIndex() and Fuel() give the number at the moment of the call; these two properties are
    // for callers that need to hear of later changes.
    const engine::IReadOnlyReactiveProperty<int>& LevelIndexProperty() const override { return _levelIndex; }
    const engine::IReadOnlyReactiveProperty<float>& FuelProperty() const override { return _fuel; }
    const engine::IReadOnlyReactiveProperty<int>& BoeringSession() const override { return _boeringSession; }
    const engine::IReadOnlyReactiveCollection<ExhibitType>& AvailableExhibitGifts() const override
    {
        return _availableExhibitGifts;
    }
    // The inner std::set holds a part at most once, so collecting the same part again cannot add a
    // second entry. Collected and delivered parts live in separate dictionaries with the same
    // shape.
    const engine::IReadOnlyReactiveDictionary<ExhibitType, std::set<FossilPartType>>&
    CollectedFossils() const override
    {
        return _collectedFossils;
    }
    const engine::IReadOnlyReactiveDictionary<ExhibitType, std::set<FossilPartType>>&
    DeliveredFossils() const override
    {
        return _deliveredFossils;
    }
    void CompleteTutorial(TutorialType type) override;
    bool IsTutorialCompleted(TutorialType type) const override;
    void CollectGift(ExhibitType type) override;
    void CollectFossil(ExhibitType type, FossilPartType part) override;
    void DeliverFossil(ExhibitType type, FossilPartType part) override;
    void IncrementBoeringSession() override;

    // [ILevelData]
    const engine::IReadOnlyReactiveProperty<int>& DestroyedWallCount() const override
    {
        return _destroyedWallCount;
    }
    const engine::IReadOnlyReactiveCollection<ProposalType>& ActivatedProposals() const override
    {
        return _activatedProposals;
    }
    void Reset() override;
    void DestroyWall() override;
    void ActivateProposal(ProposalType type) override;
    bool IsProposalActivated(ProposalType type) const override;

    // The least fuel change that is written back; smaller changes wait for a bigger one.
    static constexpr float FUEL_SAVE_THRESHOLD = 5.0f;

private:
    // Gives one writable balance by currency, so that code handling a currency need not name
    // _money or _gems itself.
    engine::ReactiveProperty<int>& CurrencyProperty(CurrencyType type);
    // The const overload lets const methods such as CanPurchase read a balance without being able
    // to change it.
    const engine::ReactiveProperty<int>& CurrencyProperty(CurrencyType type) const;
    // Returns a mutable reference, so an assignment through it changes the record itself and not a
    // copy.
    UserStorageData& Record();
    // Kept apart from SubscribeWriteBack because the order matters: with the write-back already
    // listening, filling the live values would count as a series of changes to store.
    void RestoreFromRecord();
    void SubscribeWriteBack();
    // The member pointer selects which map of the record mirrors the given dictionary. K and V
    // appear in both parameters, so the types must match at compile time: _appliedSkins pairs with
    // &UserStorageData::AppliedSkins, giving SkinModelType and SkinPartType, whereas the unlocked
    // skins make V a vector.
    template <class K, class V>
    void SubscribeSkinWriteBack(const engine::ReactiveDictionary<K, V>& live,
                                std::map<K, V> UserStorageData::*field);

    // These pointers are borrowed from the references given to Construct; the objects behind them
    // must outlive their use here.
    LevelFlowController* _levelFlowController = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    ExhibitController* _exhibitController = nullptr;
    IRemoteConfigService* _remoteConfigService = nullptr;
    engine::Random* _random = nullptr;
    engine::Random _ownRandom; // used when no run-wide source is bound

    engine::Event<CurrencyType, int> _currencyChanged;
    engine::ReactiveProperty<int> _money;
    engine::ReactiveProperty<int> _gems;
    engine::ReactiveProperty<int> _boeringSession;
    engine::ReactiveProperty<int> _levelIndex;
    engine::ReactiveProperty<int> _destroyedWallCount;
    engine::ReactiveProperty<float> _fuel;
    engine::ReactiveProperty<bool> _isMinePurchased;
    // Starts without keys for a new player, so a missing perk is a normal case for anything that
    // reads a level.
    engine::ReactiveDictionary<UpgradePerkType, int> _upgrades;
    engine::ReactiveDictionary<CurrencyType, int> _deliveredCurrencyOnMine;
    // Has no accessor, unlike the other collections here: callers reach it only through
    // CompleteTutorial and IsTutorialCompleted.
    engine::ReactiveCollection<TutorialType> _completedTutorials;
    engine::ReactiveCollection<ExhibitType> _availableExhibitGifts;
    engine::ReactiveCollection<ProposalType> _activatedProposals;
    engine::ReactiveDictionary<ExhibitType, std::set<FossilPartType>> _collectedFossils;
    engine::ReactiveDictionary<ExhibitType, std::set<FossilPartType>> _deliveredFossils;
    engine::ReactiveDictionary<SkinModelType, std::vector<SkinPartType>> _unlockedSkins;
    engine::ReactiveDictionary<SkinModelType, SkinPartType> _appliedSkins;
    engine::ReactiveDictionary<SkinModelType, std::vector<SkinColorType>> _unlockedSkinColors;
    engine::ReactiveDictionary<SkinModelType, SkinColorType> _appliedSkinColor;

    // Declared after the reactive values, and members are destroyed in reverse order, so the
    // subscriptions go while the values they refer to still exist.
    SubscriptionContainer _subscriptions;
    engine::Subscription _finishedSubscription;
};
} // namespace game
