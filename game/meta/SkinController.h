#pragma once
#include "engine/reactive/Event.h"
#include "game/infrastructure/SubscriptionContainer.h"
#include "game/meta/SkinSettings.h"
#include "game/progress/IUser.h"
#include "game/shared/PriceData.h"
#include "game/shared/SkinModelType.h"

namespace game
{
// One kind of look (body parts or colours) of the garage: which one is selected, and whether the
// selection is owned and applied. Looks are bought and chosen through IUser.
class SkinController
{
public:
    virtual ~SkinController() = default;

    void Construct(IUser& user, SkinSettings& skinSettings);

    // Raised after every apply.
    engine::Event<> Applied;

    // Selects the model's applied look, or applies its first Free one when none is applied yet.
    virtual void Init(SkinModelType skinModelType) = 0;
    virtual bool IsUnlocked() const = 0;
    // Owns and applies the selection; the caller pays for it.
    virtual void Unlock() = 0;
    virtual bool IsApplied() const = 0;
    virtual void Apply() = 0;
    virtual PriceData GetPriceData() const = 0;

protected:
    void OnApplied() { Applied.Raise(); }

    IUser* _user = nullptr;
    SkinSettings* _skinSettings = nullptr;
    // The selection follows the applied look when it changes from elsewhere (the stored progress
    // is restored after the garage starts).
    SubscriptionContainer _subscriptions;
};
} // namespace game
