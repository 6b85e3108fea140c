/*
 * Separates watching progress from changing it: readers subscribe to read-only reactive views,
 * while changes go through the setters and the tutorial, gift, fossil and session methods.
 */
#pragma once
#include <set>

#include "engine/reactive/Reactive.h"
#include "game/shared/ExhibitType.h"
#include "game/shared/FossilPartType.h"
#include "game/shared/TutorialType.h"

namespace game
{
// The player's day index, the drill's fuel, tutorials, fossils and gifts.
class IProgressData
{
public:
    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~IProgressData() = default;

    virtual int LevelIndex() const = 0;
    // Never below 0.
    virtual void SetLevelIndex(int value) = 0;
    virtual float Fuel() const = 0;
    // Never below 0; the drill keeps the upper bound.
    virtual void SetFuel(float value) = 0;

    // LevelIndex gives the plain number at the moment of the call; this property can also be
    // observed for changes.
    virtual const engine::IReadOnlyReactiveProperty<int>& LevelIndexProperty() const = 0;
    virtual const engine::IReadOnlyReactiveProperty<float>& FuelProperty() const = 0;
    virtual const engine::IReadOnlyReactiveProperty<int>& BoeringSession() const = 0;
    virtual const engine::IReadOnlyReactiveCollection<ExhibitType>& AvailableExhibitGifts() const = 0;
    // Collected and delivered parts are kept apart, grouped by exhibit. The set holds a part at
    // most once per exhibit.
    virtual const engine::IReadOnlyReactiveDictionary<ExhibitType, std::set<FossilPartType>>&
    CollectedFossils() const = 0;
    virtual const engine::IReadOnlyReactiveDictionary<ExhibitType, std::set<FossilPartType>>&
    DeliveredFossils() const = 0;

    virtual void CompleteTutorial(TutorialType type) = 0;
    virtual bool IsTutorialCompleted(TutorialType type) const = 0;
    virtual void CollectGift(ExhibitType type) = 0;
    virtual void CollectFossil(ExhibitType type, FossilPartType part) = 0;
    virtual void DeliverFossil(ExhibitType type, FossilPartType part) = 0;
    virtual void IncrementBoeringSession() = 0;
};
} // namespace game
