#pragma once
// The window manager of the interface scene: one full window at a time with popups stacked over
// it, a way back to the previous window, and one key-value store through which callers pass
// arguments to the windows. A request that arrives while a switch is running is dropped.
#include <any>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Canvas;
}

namespace game
{
class Window;

using WindowData = std::unordered_map<std::string, std::any>;

class UISystem : public engine::Component
{
public:
    // Starts the switch and returns at once; hide animations make it finish over later frames.
    template <class T> void ShowWindow(const WindowData& data = {}) { RequestWindow(Find<T>(), data); }
    void ReturnToPreviousWindow();

    Window* CurrentWindow() const { return _current; }
    const WindowData& Data() const { return _data; }
    engine::ui::Canvas* Camera() const { return _camera; }
    bool IsSwitchingWindow() const { return _isSwitchingWindow; }
    const std::vector<Window*>& Stack() const { return _stack; }

    template <class T> T GetDataValue(const std::string& key, T defaultValue = T{}) const
    {
        auto it = _data.find(key);
        if (it == _data.end())
            return defaultValue;
        const T* value = std::any_cast<T>(&it->second);
        return value ? *value : defaultValue;
    }
    template <class T> void SetDataValue(const std::string& key, T value) { _data[key] = std::move(value); }

    // The first window of type T under the container, shown or not.
    template <class T> T* Find() const
    {
        for (Window* window : _windows)
        {
            if (auto* typed = dynamic_cast<T*>(window))
                return typed;
        }
        return nullptr;
    }

    // Debug builds: every window fully drawn or fully see-through.
    void ToggleUI(bool isActive);

    // Scene building.
    void SetWindowsContainer(engine::GameObject* container) { _windowsContainer = container; }
    void SetCamera(engine::ui::Canvas* camera) { _camera = camera; }

protected:
    void Awake() override;

private:
    void RequestWindow(Window* window, const WindowData& data);
    engine::Task<> SwitchAsync(Window& window);
    engine::Task<> ReturnAsync();

    std::vector<Window*> _stack;
    WindowData _data;
    engine::GameObject* _windowsContainer = nullptr;
    engine::ui::Canvas* _camera = nullptr;
    bool _isSwitchingWindow = false;
    std::vector<Window*> _windows;
    Window* _current = nullptr;
};
} // namespace game
