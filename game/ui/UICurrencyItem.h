#pragma once
// One balance counter of the currency bar: the number, punched when it changes, and a button.
#include "engine/canvas/Button.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/progress/IUser.h"
#include "game/ui/UISystem.h"

namespace engine::ui
{
class Label;
}

namespace game
{
class UICurrencyItem : public engine::Component
{
public:
    static constexpr float PUNCH_SCALE = 1.2f;
    static constexpr float PUNCH_TIME = 0.075f;

    void Construct(IUser* user, UISystem* uiSystem)
    {
        _user = user;
        _uiSystem = uiSystem;
    }
    void SetParts(engine::ui::Button* button, engine::ui::Label* moneyLabel)
    {
        _button = button;
        _moneyLabel = moneyLabel;
    }

    virtual int Count() const = 0;
    virtual void OnButtonClicked() = 0;

    void Refresh();
    void Hide();
    int ShownCount() const { return _count; }
    int Punches() const { return _punches; }

protected:
    void Awake() override;
    void Start() override;

    IUser* _user = nullptr;
    UISystem* _uiSystem = nullptr;

private:
    engine::ui::Button* _button = nullptr;
    engine::ui::Label* _moneyLabel = nullptr;
    int _count = 0;
    int _punches = 0;
    engine::Tween _sequence;
};

// The coins; its button leads to the shop's coin offers.
class UICurrencyCoinItem : public UICurrencyItem
{
public:
    int Count() const override { return _user ? _user->Money().Value() : 0; }
    void OnButtonClicked() override {} // opens the shop's coin page once the shop exists
};

// The gems; its button leads to the shop's gem offers.
class UICurrencyGemItem : public UICurrencyItem
{
public:
    int Count() const override { return _user ? _user->Gems().Value() : 0; }
    void OnButtonClicked() override {} // opens the shop's gem page once the shop exists
};
} // namespace game
