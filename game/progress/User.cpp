/*
 * Holds the player's live progress in reactive values and mirrors it into one stored record.
 * Initialize loads the record, pushes it into the live values and only then subscribes handlers
 * that copy changes back and, except for activated offers and small fuel changes, save them. The
 * gameplay methods therefore change just the live values and leave storing to the handlers.
 * Construct must run before Initialize, which reaches the storage commands, the level flow and the
 * remote settings through its pointers. Dispose saves once more and drops the subscriptions.
 */
#include "game/progress/User.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/config/IRemoteConfigService.h"
#include "game/museum/ExhibitController.h"
#include "game/progress/CurrencyHelper.h"
#include "game/services/IAnalyticsService.h"
#include "game/shell/LevelFlowController.h"

namespace game
{
namespace
{
template <class T> void Refill(engine::ReactiveCollection<T>& collection, const std::vector<T>& items)
{
    // The loop walks the record's own container, so no write-back handler may be active yet: it
    // could assign the half-filled live list over the one being read.
    collection.Clear();
    for (const T& item : items)
        collection.Add(item);
}

template <class K, class V>
void Refill(engine::ReactiveDictionary<K, V>& dictionary, const std::map<K, V>& items)
{
    dictionary.Clear();
    for (const auto& [key, value] : items)
        dictionary.Add(key, value);
}

// Entries made before the record was read stay where the record has none for their key. The
// record is left as it was: they reach it with the next change of the same dictionary.
template <class K, class V>
void RefillKeeping(engine::ReactiveDictionary<K, V>& dictionary, const std::map<K, V>& items)
{
    std::map<K, V> merged = items;
    // emplace does nothing for a key already present, so the record wins: a record of {A: 1} and a
    // live {A: 0, B: 0} give {A: 1, B: 0}.
    for (const auto& [key, value] : dictionary.Items())
        merged.emplace(key, value);
    Refill(dictionary, merged);
}
} // namespace

void User::Construct(LevelFlowController& levelFlowController, IAnalyticsService& analyticsService,
                     ExhibitController& exhibitController, IRemoteConfigService& remoteConfigService,
                     LoadStorageDataCommand::Factory& loadCommandFactory,
                     SaveStorageDataCommand::Factory& saveCommandFactory, engine::Random* random)
{
    StorageObject::Construct(loadCommandFactory, saveCommandFactory);
    _levelFlowController = &levelFlowController;
    _analyticsService = &analyticsService;
    _exhibitController = &exhibitController;
    _remoteConfigService = &remoteConfigService;
    _random = random ? random : &_ownRandom;
}

// Fetches the record afresh on each call because Load may replace the object; a reference kept
// across a Load could dangle.
UserStorageData& User::Record()
{
    UserStorageData* record = ConcreteData();
    QD_ASSERT(record, "the progress record is always a UserStorageData");
    return *record;
}

// [Life cycle]

void User::Initialize()
{
    // Comes first because the restore copies from this record. With no stored key the record stays
    // the default one, so the restore works on a first start too.
    Load();
    _finishedSubscription = _levelFlowController->Finished.Subscribe(
        [this](bool) { _fuel.SetValue(_remoteConfigService->BoerInitialFuelValue()); });
    // Has to precede the write-back. Property handlers fire on subscription with the current live
    // value, which would replace loaded balances with unrestored ones.
    RestoreFromRecord();
    SubscribeWriteBack();
}

void User::Dispose()
{
    // Saves before unsubscribing, which also stores offers that were only copied into the record.
    Save();
    _subscriptions.FreeAllSubscribers();
    _finishedSubscription.Dispose();
}

void User::RestoreFromRecord()
{
    UserStorageData& record = Record();
    _money.SetValue(record.MoneyCount);
    _gems.SetValue(record.GemCount);
    _boeringSession.SetValue(record.BoeringSession);
    Refill(_upgrades, record.Upgrades);
    _isMinePurchased.SetValue(record.IsMinePurchased);
    Refill(_deliveredCurrencyOnMine, record.DeliveredCurrencyOnMine);
    _levelIndex.SetValue(record.LevelIndex);
    // Until the first tutorial is done every start begins with the initial tank.
    if (std::find(record.CompletedTutorials.begin(), record.CompletedTutorials.end(),
                  TutorialType::Initial) == record.CompletedTutorials.end())
        record.Fuel = _remoteConfigService->BoerInitialFuelValue();
    // Live value and record agree after this, even when the initial tank was just put in, so the
    // fuel handler's first run finds no difference.
    _fuel.SetValue(record.Fuel);
    Refill(_completedTutorials, record.CompletedTutorials);
    Refill(_availableExhibitGifts, record.AvailableExhibitGifts);
    Refill(_collectedFossils, record.CollectedFossils);
    Refill(_deliveredFossils, record.DeliveredFossils);
    _destroyedWallCount.SetValue(record.DestroyedWallCount);
    Refill(_activatedProposals, record.ActivatedProposals);
    // Bought looks are progress too: they come back with the rest. The garage starts before the
    // progress is read and gives a new player the free looks; those stay unless the record holds
    // a choice of its own (the settings name them again on every start, so they need no saving).
    RefillKeeping(_unlockedSkins, record.UnlockedSkins);
    RefillKeeping(_appliedSkins, record.AppliedSkins);
    RefillKeeping(_unlockedSkinColors, record.UnlockedSkinColors);
    RefillKeeping(_appliedSkinColor, record.AppliedSkinColor);
}

// Ties one live skin dictionary to one record map, named by a pointer to member, so the four
// dictionaries share this code. The dictionary is captured by reference and must outlast the
// subscriptions.
template <class K, class V>
void User::SubscribeSkinWriteBack(const engine::ReactiveDictionary<K, V>& live,
                                  std::map<K, V> UserStorageData::*field)
{
    // A first unlock adds its model's entry, later ones replace it: both are written.
    auto copy = [this, &live, field]
    {
        // Copies the whole dictionary, not just the changed entry, which carries along the entries
        // RefillKeeping kept outside the record.
        Record().*field = live.Items();
        Save();
    };
    _subscriptions.Subscribe(live.ObserveAdd(), [copy](const engine::DictionaryAddEvent<K, V>&) { copy(); });
    _subscriptions.Subscribe(live.ObserveReplace(),
                             [copy](const engine::DictionaryReplaceEvent<K, V>&) { copy(); });
}

// Each handler copies the new value into the record and saves the whole record. Property handlers
// run once at once with the current value, which saves the unchanged record a few times at start.
void User::SubscribeWriteBack()
{
    auto& s = _subscriptions;
    s.Subscribe(_money, [this](int v) { Record().MoneyCount = v, Save(); });
    s.Subscribe(_gems, [this](int v) { Record().GemCount = v, Save(); });
    // Only replacements are watched, so the zero entry Upgrade adds is not saved by itself; the
    // assignment after it is.
    s.Subscribe(_upgrades.ObserveReplace(),
                [this](const engine::DictionaryReplaceEvent<UpgradePerkType, int>& e)
                {
                    Record().Upgrades[e.Key] = e.NewValue;
                    Save();
                });
    s.Subscribe(_isMinePurchased, [this](bool v) { Record().IsMinePurchased = v, Save(); });
    // Reading a count for the first time adds a zero entry; ignoring additions keeps that read
    // from causing a save.
    s.Subscribe(_deliveredCurrencyOnMine.ObserveReplace(),
                [this](const engine::DictionaryReplaceEvent<CurrencyType, int>& e)
                {
                    Record().DeliveredCurrencyOnMine[e.Key] = e.NewValue;
                    Save();
                });
    s.Subscribe(_levelIndex, [this](int v) { Record().LevelIndex = v, Save(); });
    // Fuel burns in small ticks; only a change of FUEL_SAVE_THRESHOLD or more is worth a write.
    s.Subscribe(_fuel,
                [this](float v)
                {
                    // Compares with the last recorded fuel, not the last tick, so small burns add
                    // up. Were the threshold 1 and the record 50, 49.6 would be skipped and 48.9
                    // saved as the new base.
                    if (std::fabs(v - Record().Fuel) < FUEL_SAVE_THRESHOLD)
                        return;
                    Record().Fuel = v;
                    Save();
                });
    s.Subscribe(_completedTutorials.ObserveAdd(),
                [this](const engine::CollectionAddEvent<TutorialType>&)
                {
                    Record().CompletedTutorials = _completedTutorials.Items();
                    Save();
                });
    s.Subscribe(_availableExhibitGifts.ObserveCountChanged(),
                [this](int)
                {
                    Record().AvailableExhibitGifts = _availableExhibitGifts.Items();
                    Save();
                });
    using FossilReplace = engine::DictionaryReplaceEvent<ExhibitType, std::set<FossilPartType>>;
    s.Subscribe(_collectedFossils.ObserveReplace(),
                [this](const FossilReplace& e)
                {
                    Record().CollectedFossils[e.Key] = e.NewValue;
                    Save();
                });
    s.Subscribe(_deliveredFossils.ObserveReplace(),
                [this](const FossilReplace& e)
                {
                    Record().DeliveredFossils[e.Key] = e.NewValue;
                    Save();
                });
    s.Subscribe(_boeringSession, [this](int v) { Record().BoeringSession = v, Save(); });
    s.Subscribe(_destroyedWallCount, [this](int v) { Record().DestroyedWallCount = v, Save(); });
    // The day's offers ride along with the next save of anything else.
    s.Subscribe(_activatedProposals.ObserveCountChanged(),
                [this](int) { Record().ActivatedProposals = _activatedProposals.Items(); });
    SubscribeSkinWriteBack(_unlockedSkins, &UserStorageData::UnlockedSkins);
    SubscribeSkinWriteBack(_appliedSkins, &UserStorageData::AppliedSkins);
    SubscribeSkinWriteBack(_unlockedSkinColors, &UserStorageData::UnlockedSkinColors);
    SubscribeSkinWriteBack(_appliedSkinColor, &UserStorageData::AppliedSkinColor);
}

// [Currency]

engine::ReactiveProperty<int>& User::CurrencyProperty(CurrencyType type)
{
    // Reuses the const overload's switch. Casting const away is allowed because this object is not
    // const here.
    return const_cast<engine::ReactiveProperty<int>&>(std::as_const(*this).CurrencyProperty(type));
}

const engine::ReactiveProperty<int>& User::CurrencyProperty(CurrencyType type) const
{
    switch (type)
    {
    case CurrencyType::Coin:
        return _money;
    case CurrencyType::Gem:
        return _gems;
    default:
        break;
    }
    // Types without a balance end here, so a spend or reward of one throws before any balance
    // changes.
    throw std::invalid_argument("Not found CurrencyType - " + EnumToString(type));
}

bool User::CanPurchase(CurrencyType type, int count) const
{
    if (type != CurrencyType::Coin && type != CurrencyType::Gem)
        return true; // adverts and free prices are not paid from a balance
    return CurrencyProperty(type).Value() >= count;
}

// Does not look at the balance, so CanPurchase has to be asked first: 30 less 50 would leave -20.
void User::SpendCurrency(CurrencyType type, int count)
{
    auto& balance = CurrencyProperty(type);
    balance.SetValue(balance.Value() - count);
    _analyticsService->TrackResourceEvent(count > 0, EnumToString(type), static_cast<float>(balance.Value()));
    _currencyChanged.Raise(type, count);
}

void User::ClaimReward(const RewardItem& reward)
{
    CurrencyType type = CurrencyHelper::GetCurrencyType(reward.RewardType);
    // Drawn once and kept, since a second draw could give the event another count than the
    // balance.
    int count = reward.RewardCount(*_random);
    auto& balance = CurrencyProperty(type);
    balance.SetValue(balance.Value() + count);
    _currencyChanged.Raise(type, count);
}

void User::ClaimReward(std::span<const RewardItem> rewards)
{
    for (const RewardItem& reward : rewards)
        ClaimReward(reward);
}

// [Upgrades and mine]

void User::Upgrade(UpgradePerkType perkType)
{
    // A perk never bought is added at 0 and then set to 1; a perk at 3 just becomes 4.
    if (!_upgrades.ContainsKey(perkType))
        _upgrades.Add(perkType, 0);
    // An assignment, so observers of replacements see every level-up, the first included.
    _upgrades.Set(perkType, *_upgrades.Find(perkType) + 1);
}

int User::GetUpgradeLevel(UpgradePerkType perkType) const
{
    // A perk without an entry is level 0, and unlike the mine count, asking does not create one.
    const int* level = _upgrades.Find(perkType);
    return level ? *level : 0;
}

void User::PurchaseMine()
{
    if (_isMinePurchased.Value())
        return;
    _isMinePurchased.SetValue(true);
    _analyticsService->TrackMineBought();
}

// Not const, because the first read for a currency creates the zero entry that
// DeliverCurrencyOnMine needs.
int User::DeliveredCurrencyOnMineCount(CurrencyType type)
{
    if (!_deliveredCurrencyOnMine.ContainsKey(type))
        _deliveredCurrencyOnMine.Add(type, 0);
    return *_deliveredCurrencyOnMine.Find(type);
}

void User::DeliverCurrencyOnMine(CurrencyType type, int amount)
{
    // The payment view reads the count first, which makes the entry; without it nothing is owed.
    const int* delivered = _deliveredCurrencyOnMine.Find(type);
    if (!delivered)
        return;
    // With 40 delivered and an amount of 10, observers get the running total, 50.
    _deliveredCurrencyOnMine.Set(type, *delivered + amount);
}

// [Skins]

void User::UnlockSkin(SkinModelType model, SkinPartType part)
{
    // Edits a copy and assigns the complete list, since write-back reacts to dictionary entries
    // and not to changes inside a list.
    std::vector<SkinPartType> parts;
    _unlockedSkins.TryGetValue(model, parts);
    parts.push_back(part);
    _unlockedSkins.Set(model, std::move(parts));
}

void User::ApplySkin(SkinModelType model, SkinPartType part)
{
    if (!_appliedSkins.ContainsKey(model))
        _appliedSkins.Add(model, part);
    _appliedSkins.Set(model, part);
}

void User::UnlockSkin(SkinModelType model, SkinColorType color)
{
    std::vector<SkinColorType> colors;
    _unlockedSkinColors.TryGetValue(model, colors);
    colors.push_back(color);
    _unlockedSkinColors.Set(model, std::move(colors));
}

// Colors have their own dictionary, so applying one leaves the model's chosen part as it is.
void User::ApplySkin(SkinModelType model, SkinColorType color)
{
    if (!_appliedSkinColor.ContainsKey(model))
        _appliedSkinColor.Add(model, color);
    _appliedSkinColor.Set(model, color);
}

// [Progress]

void User::SetLevelIndex(int value)
{
    // A negative index such as -1 becomes 0; there is no upper limit here.
    _levelIndex.SetValue(std::max(value, 0));
}

void User::SetFuel(float value)
{
    // NaN fails the <= test, so isfinite is what turns it into 0; infinity goes the same way,
    // while 12.5 passes unchanged.
    _fuel.SetValue(value <= 0.0f || !std::isfinite(value) ? 0.0f : value);
}

void User::CompleteTutorial(TutorialType type)
{
    // Write-back watches additions, and this check keeps a repeated completion from adding a
    // duplicate and saving again.
    if (!_completedTutorials.Contains(type))
        _completedTutorials.Add(type);
}

bool User::IsTutorialCompleted(TutorialType type) const
{
    return std::find(_completedTutorials.begin(), _completedTutorials.end(), type) !=
           _completedTutorials.end();
}

void User::CollectGift(ExhibitType type)
{
    _availableExhibitGifts.Remove(type);
}

void User::CollectFossil(ExhibitType type, FossilPartType part)
{
    std::set<FossilPartType> collected;
    _collectedFossils.TryGetValue(type, collected);
    if (!_collectedFossils.ContainsKey(type))
        _collectedFossils.Add(type, {});
    collected.insert(part);
    _collectedFossils.Set(type, std::move(collected));
    _analyticsService->TrackFossilCollect(type, part);
}

void User::DeliverFossil(ExhibitType type, FossilPartType part)
{
    const std::set<FossilPartType>* collectedNow = _collectedFossils.Find(type);
    // Nothing has been changed yet, so an unmatched delivery leaves both dictionaries as they
    // were.
    if (!collectedNow)
    {
        engine::Log::Error("User: a fossil of " + EnumToString(type) +
                           " is delivered but none was collected");
        return;
    }
    if (!_deliveredFossils.ContainsKey(type))
        _deliveredFossils.Add(type, {});
    // Works on a copy, because the pointer refers to the live entry that Set is about to replace.
    std::set<FossilPartType> collected = *collectedNow;
    // The part moves from one set to the other: with collected {1, 2} and delivered {}, delivering
    // 2 gives {1} and {2}.
    collected.erase(part);
    _collectedFossils.Set(type, std::move(collected));
    std::set<FossilPartType> delivered = *_deliveredFossils.Find(type);
    delivered.insert(part);
    _deliveredFossils.Set(type, std::move(delivered));
    _analyticsService->TrackFossilDelivery(type, part);
    // Asked after both dictionaries are updated, so the answer can take this part into account.
    if (_exhibitController->IsExhibitFullyAssembled(type))
    {
        _availableExhibitGifts.Add(type);
        _analyticsService->TrackExhibitAssemble(type);
    }
}

void User::IncrementBoeringSession()
{
    _boeringSession.SetValue(_boeringSession.Value() + 1);
}

// [Day counters]

void User::Reset()
{
    // A changed count is saved by its handler; the cleared offers reach the record and wait for a
    // later save.
    _destroyedWallCount.SetValue(0);
    _activatedProposals.Clear();
}

void User::DestroyWall()
{
    _destroyedWallCount.SetValue(_destroyedWallCount.Value() + 1);
}

void User::ActivateProposal(ProposalType type)
{
    // A repeated activation adds nothing and leaves the record untouched.
    if (!_activatedProposals.Contains(type))
        _activatedProposals.Add(type);
}

bool User::IsProposalActivated(ProposalType type) const
{
    return _activatedProposals.Contains(type);
}
} // namespace game
