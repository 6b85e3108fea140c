/*
 * Carries a window from its hidden start through showing and hiding. Show and Hide fix the order
 * of the steps and raise the shared events, while subclasses supply the virtual hooks in between.
 * Currency changes trigger Refresh only while the window is enabled.
 */
#include "game/ui/Window.h"

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/progress/IUser.h"
#include "game/ui/SelfTweenController.h"

namespace game
{
void Window::Construct(IUser* user, UISystem& uiSystem)
{
    _user = user;
    _uiSystem = &uiSystem;
}

float Window::HideTime() const
{
    return _onHideAnimation ? _onHideAnimation->LongestAnimationTime() : 0.0f;
}

void Window::OnEnable()
{
    if (_user)
        _currencySubscription = _user->CurrencyChanged().Subscribe([this](CurrencyType, int) { Refresh(); });
}

void Window::OnDisable()
{
    _currencySubscription = {};
    _container.FreeAllSubscribers();
}

void Window::Start()
{
    // Zero stands for no listener yet, so a repeated Start does not add a second one.
    if (_backButton && _backClick == 0)
        _backClick = _backButton->Clicked.Add([this] { OnBackButtonClicked(); });
}

void Window::Preload()
{
    Owner().SetActive(false);
}

void Window::OnShow()
{
    // An active window does not replay its animation, though Show still raises Shown and refreshes
    // it.
    if (Owner().IsActiveSelf())
        return;
    Owner().SetActive(true);
    if (_onShowAnimation)
        _onShowAnimation->Play();
}

void Window::Show()
{
    OnShow();
    Shown.Raise(*this);
    AfterShown();
    // Last, so that it draws from the state OnShow and AfterShown have prepared.
    Refresh();
}

engine::Task<> Window::Hide(bool isAnimationNeeded)
{
    co_await OnHide(isAnimationNeeded);
    Hidden.Raise(*this);
}

engine::Task<> Window::OnHide(bool isAnimationNeeded)
{
    if (isAnimationNeeded && _onHideAnimation)
    {
        _onHideAnimation->Play();
        // The object must stay active until the longest animation ends, or it would vanish at
        // once.
        co_await GetWorld().Tasks().Delay(_onHideAnimation->LongestAnimationTime(), DestroyToken());
    }
    Owner().SetActive(false);
}

void Window::OnBackButtonClicked()
{
    if (_uiSystem)
        _uiSystem->ReturnToPreviousWindow();
}
} // namespace game
