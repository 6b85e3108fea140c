/*
 * Turns interface elements into screen positions a finger can press, and judges where a press
 * would land. PressPoint takes an element's rectangle from ScreenRect and tries points inside it
 * until PressReaches confirms that the canvas raycast ends on the target. OpenGround does the
 * reverse, trying fixed spots until IsOpenGround finds one whose press no button or plain panel
 * takes. FindButton compares names after Simplified has reduced them to lower-case letters and
 * digits. Nothing is cached, so answers hold for the layout at the moment of the call.
 */
#include "app/autopilot/ScreenProbe.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace app::autopilot
{
namespace
{
// `name` must already be simplified, while the words are simplified here. An empty list matches
// nothing, which is why leaving out `avoid` in FindButton excludes no button.
bool HoldsAny(const std::string& name, std::initializer_list<std::string_view> words)
{
    for (std::string_view word : words)
    {
        if (name.find(ScreenProbe::Simplified(word)) != std::string::npos)
            return true;
    }
    return false;
}
} // namespace

std::string ScreenProbe::Simplified(std::string_view name)
{
    std::string out;
    for (char c : name)
    {
        // The casts matter: the character functions are undefined for negative values, which a
        // plain char can hold for bytes outside ASCII.
        if (std::isalnum(static_cast<unsigned char>(c)))
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

engine::Vec2 ScreenProbe::ScreenSize() const
{
    auto* canvases = _world.Service<engine::ui::CanvasSystem>();
    // Without a canvas system a portrait size stands in, so callers that scale by the screen still
    // get non-zero sides.
    return canvases ? canvases->ScreenSize() : engine::Vec2(1080.0f, 1920.0f);
}

std::optional<engine::ui::Rect> ScreenProbe::ScreenRect(const engine::GameObject& element) const
{
    auto* rect = element.GetComponent<engine::ui::RectTransform>();
    auto* canvas = element.GetComponentInParent<engine::ui::Canvas>();
    if (!rect || !canvas)
        return std::nullopt;
    // The rectangle is in canvas units; the scale factor brings it to the pixels that raycasts and
    // presses use.
    return rect->WorldRect().Scaled(canvas->ScaleFactor());
}

bool ScreenProbe::PressReaches(engine::Vec2 point, const engine::GameObject& target) const
{
    auto* canvases = _world.Service<engine::ui::CanvasSystem>();
    engine::ui::Graphic* hit = canvases ? canvases->Raycast(point) : nullptr;
    // The raycast returns the topmost graphic, often a label or icon inside the button, so the
    // climb through the parents lets a hit on any descendant count for the target.
    for (engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
    {
        if (&t->Owner() == &target)
            return true;
    }
    return false;
}

std::optional<engine::Vec2> ScreenProbe::PressPoint(const engine::GameObject& target) const
{
    const auto rect = ScreenRect(target);
    if (!rect)
        return std::nullopt;
    // The centre first; a label or badge over it may swallow presses, so try around it too.
    static constexpr std::array<engine::Vec2, 5> SPOTS = {
        engine::Vec2{0.5f, 0.5f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.3f}, {0.5f, 0.7f}};
    for (engine::Vec2 spot : SPOTS)
    {
        // Spots are fractions of the rectangle: with min (100, 200) and size (200, 100), the spot
        // (0.3, 0.5) gives (160, 250).
        const engine::Vec2 point = rect->min + spot * rect->Size();
        if (PressReaches(point, target))
            return point;
    }
    return std::nullopt;
}

engine::ui::Button* ScreenProbe::FindButton(const engine::GameObject& root,
                                            std::initializer_list<std::string_view> words,
                                            std::initializer_list<std::string_view> avoid) const
{
    for (engine::ui::Button* button : root.GetComponentsInChildren<engine::ui::Button>())
    {
        if (!button->IsActiveAndEnabled() || !button->IsInteractable())
            continue;
        const std::string name = Simplified(button->Owner().Name());
        if (HoldsAny(name, words) && !HoldsAny(name, avoid))
            return button;
    }
    return nullptr;
}

bool ScreenProbe::IsOpenGround(engine::Vec2 point) const
{
    auto* canvases = _world.Service<engine::ui::CanvasSystem>();
    engine::ui::Graphic* hit = canvases ? canvases->Raycast(point) : nullptr;
    if (!hit)
        return true;
    // As the input system does it: the first handler up from the element takes the press, and an
    // element with none above it swallows the press.
    for (engine::Transform* t = &hit->GetTransform(); t; t = t->Parent())
    {
        for (const auto& component : t->Owner().Components())
        {
            auto* handler = dynamic_cast<engine::ui::PointerHandler*>(component.get());
            // The nearest active handler decides alone: a button means the ground is not open, any
            // other handler counts as the touch area. Disabled handlers are passed over and the
            // climb goes on.
            if (handler && handler->IsActiveAndEnabled())
                return dynamic_cast<engine::ui::Button*>(handler) == nullptr;
        }
        // The canvas's own components have been checked by now; handlers above it are not
        // considered.
        if (t->Owner().GetComponent<engine::ui::Canvas>())
            break;
    }
    return false;
}

std::optional<engine::Vec2> ScreenProbe::OpenGround() const
{
    const engine::Vec2 size = ScreenSize();
    // The lower middle is where a thumb rests; the HUD keeps to the edges.
    static constexpr std::array<engine::Vec2, 9> SPOTS = {engine::Vec2{0.5f, 0.3f},
                                                          {0.5f, 0.4f},
                                                          {0.5f, 0.2f},
                                                          {0.35f, 0.3f},
                                                          {0.65f, 0.3f},
                                                          {0.5f, 0.5f},
                                                          {0.3f, 0.45f},
                                                          {0.7f, 0.45f},
                                                          {0.5f, 0.6f}};
    for (engine::Vec2 spot : SPOTS)
    {
        // The order of the spots is the order of preference. On a 1080 by 1920 screen the first
        // one is (540, 576).
        const engine::Vec2 point = spot * size;
        if (IsOpenGround(point))
            return point;
    }
    return std::nullopt;
}
} // namespace app::autopilot
