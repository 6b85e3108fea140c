/*
 * Collects and preloads the windows, then moves between them with a stack whose back is the
 * topmost one. RequestWindow filters requests and stores their data before SwitchAsync works on
 * the stack, so a window finds its arguments when shown. A popup is pushed on top, while a full
 * window first unwinds what is open.
 */
#include "game/ui/UISystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ui/GameWindow.h"
#include "game/ui/UIUtils.h"
#include "game/ui/Window.h"

namespace game
{
void UISystem::Awake()
{
    engine::GameObject& container = _windowsContainer ? *_windowsContainer : Owner();
    _windows = container.GetComponentsInChildren<Window>(true);
    for (Window* window : _windows)
        window->Preload();

    // The reference resolution stands in when there is no canvas system to ask.
    engine::Vec2 screen = UIUtils::ReferenceResolution;
    if (auto* canvases = GetWorld().Service<engine::ui::CanvasSystem>())
        screen = canvases->ScreenSize();
    UIUtils::SetScreenSize(screen);
    if (auto* scaler = Owner().GetComponentInParent<engine::ui::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(UIUtils::GetMatchWidthOrHeight(screen));
    GetWorld().MarkPersistent(Owner());
}

void UISystem::RequestWindow(Window* window, const WindowData& data)
{
    // A dropped request leaves the stored data untouched too.
    if (_isSwitchingWindow || !window || window == _current)
        return;
    _isSwitchingWindow = true;
    _current = window;
    // Merged key by key: values from earlier requests stay until they are overwritten.
    for (const auto& [key, value] : data)
        _data[key] = value;
    SwitchAsync(*window).Forget();
}

engine::Task<> UISystem::SwitchAsync(Window& window)
{
    // The flag drops however the switch ends, a cancelled hide included.
    struct SwitchGuard
    {
        bool& flag;
        ~SwitchGuard() { flag = false; }
    } guard{_isSwitchingWindow};

    if (window.IsPopup())
    {
        window.GetTransform().SetAsLastSibling();
        _stack.push_back(&window);
        window.Show();
        co_return;
    }
    while (!_stack.empty())
    {
        Window* top = _stack.back();
        // A window already in the stack is unwound to and shown again, not pushed a second time.
        if (top == &window)
        {
            window.Show();
            co_return;
        }
        _stack.pop_back();
        // Only the last two windows leave with their animation: the ones under them are covered.
        co_await top->Hide(_stack.size() < 2);
    }
    _stack.push_back(&window);
    window.Show();
}

void UISystem::ReturnToPreviousWindow()
{
    ReturnAsync().Forget();
}

engine::Task<> UISystem::ReturnAsync()
{
    if (!_stack.empty())
    {
        Window* top = _stack.back();
        _stack.pop_back();
        co_await top->Hide(true);
    }
    if (!_stack.empty())
        _current = _stack.back(); // still on screen under the popup: not shown again
    else
        ShowWindow<GameWindow>();
}

void UISystem::ToggleUI(bool isActive)
{
#ifndef NDEBUG
    for (Window* window : _windows)
    {
        // A window without a canvas group gets one on the first toggle and keeps it.
        auto* group = window->Owner().GetComponent<engine::ui::CanvasGroup>();
        if (!group)
            group = &window->Owner().AddComponent<engine::ui::CanvasGroup>();
        group->SetAlpha(isActive ? 1.0f : 0.0f);
    }
#else
    (void)isActive;
#endif
}
} // namespace game
