/*
 * Builds interface pieces by creating child objects in the world and giving them canvas components
 * in one shared style. Most builders go through Element, which makes the object and places its
 * rect, then add an image or label and return that component so the caller can adjust it further.
 * Panels, labels and icons give up raycasts, which leaves presses to the button faces. The game's
 * own icons come from the canvas atlas through Sprite, and PopAnimation hangs show or hide tweens
 * under an element that is already built.
 */
#include "content/ui/UiLook.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"
#include "game/ui/BounceButton.h"
#include "game/ui/SelfTweenController.h"
#include "game/ui/TweenAnimation.h"

namespace content
{
using engine::Color;
using engine::GameObject;
using engine::Vec2;

Color UiPalette::Panel()
{
    return Color::FromHex(0xFFF4DE);
}
Color UiPalette::PanelDark()
{
    // The second argument is the opacity, so at 0.72 a little of the scene still shows through.
    return Color::FromHex(0x2B1E16, 0.72f);
}
Color UiPalette::Backdrop()
{
    return Color::FromHex(0x140D08, 0.62f);
}
Color UiPalette::Ink()
{
    return Color::FromHex(0x4A3121);
}
Color UiPalette::Gold()
{
    return Color::FromHex(0xF6B93B);
}
Color UiPalette::Green()
{
    return Color::FromHex(0x5CC246);
}
Color UiPalette::Blue()
{
    return Color::FromHex(0x3E9BE0);
}
Color UiPalette::Red()
{
    return Color::FromHex(0xE5533D);
}
Color UiPalette::Outline()
{
    return Color::FromHex(0x3A2417);
}

GameObject& UiLook::Element(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                            Vec2 size)
{
    // The parent's transform is passed at creation, so the object already has its parent when the
    // rect is placed.
    GameObject& object = _world.CreateObject(name, &parent.GetTransform());
    object.AddComponent<engine::ui::RectTransform>().Place(anchor, position, size);
    return object;
}

GameObject& UiLook::Stretch(const std::string& name, GameObject& parent)
{
    GameObject& object = _world.CreateObject(name, &parent.GetTransform());
    object.AddComponent<engine::ui::RectTransform>().Stretch();
    return object;
}

engine::ui::Image& UiLook::Panel(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                                 Vec2 size, Color color, float radius, bool shadow)
{
    auto& image = Element(name, parent, anchor, position, size).AddComponent<engine::ui::Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    // The canvas has y pointing up, so the offset of -10 drops the shadow below the panel.
    if (shadow)
        image.SetShadow({Color{0.0f, 0.0f, 0.0f, 0.35f}, {0.0f, -10.0f}, 18.0f});
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::Label& UiLook::Text(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                                Vec2 size, const std::string& text, float fontSize, Color color,
                                bool outlined)
{
    auto& label = Element(name, parent, anchor, position, size).AddComponent<engine::ui::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    // Best fit may shrink a long text to half the asked size: a 40-unit label goes no lower than
    // 20.
    label.SetBestFit(true, fontSize * 0.5f);
    label.SetColor(color);
    // The outline scales with the font, so 40 units of text get a 3.2-unit outline.
    if (outlined)
        label.SetOutline(fontSize * 0.08f, UiPalette::Outline());
    label.SetRaycastTarget(false);
    return label;
}

engine::ui::Image& UiLook::Icon(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                                float size, engine::ui::IconType icon, Color tint)
{
    auto& image = Element(name, parent, anchor, position, {size, size}).AddComponent<engine::ui::Image>();
    image.SetIcon(icon);
    image.SetColor(tint);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::SpriteId UiLook::Sprite(UiIcon icon)
{
    auto* canvases = _world.Service<engine::ui::CanvasSystem>();
    // The first request for an icon paints it into the atlas; later ones find it there by name.
    return canvases ? UiLookIcons::SpriteIn(canvases->Atlas(), icon) : engine::ui::NO_SPRITE;
}

engine::ui::Image& UiLook::Icon(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                                float size, UiIcon icon, Color tint)
{
    auto& image = Element(name, parent, anchor, position, {size, size}).AddComponent<engine::ui::Image>();
    const engine::ui::SpriteId sprite = Sprite(icon);
    image.SetSprite(sprite);
    // Without an atlas to paint into, nothing is drawn rather than a plain square.
    image.SetColor(sprite == engine::ui::NO_SPRITE ? Color{tint.r, tint.g, tint.b, 0.0f} : tint);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

game::BounceButton& UiLook::Button(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                                   Vec2 size, Color color, const std::string& caption, float fontSize)
{
    GameObject& object = Element(name, parent, anchor, position, size);
    // Raycasts are not turned off here as they are in Panel and Icon, because this image has to
    // take the press.
    auto& face = object.AddComponent<engine::ui::Image>();
    face.SetColor(color);
    // Half the height as radius rounds the short ends fully: a pill when wide, a circle when both
    // sides are equal, which RoundButton relies on.
    face.SetCornerRadius(size.y * 0.5f);
    face.SetOutline(6.0f, Color::FromHex(0xFFFFFF, 0.85f));
    face.SetShadow({Color{0.0f, 0.0f, 0.0f, 0.4f}, {0.0f, -10.0f}, 14.0f});
    auto& button = object.AddComponent<game::BounceButton>();
    button.SetTargetGraphic(&face);
    button.SetScaleObjects({object.GetComponent<engine::ui::RectTransform>()}, 0.9f);
    // The label is inset by 20 units at each side and 8 above and below, so a 300 x 100 button
    // leaves 260 x 84 for its text.
    if (!caption.empty())
        Text("Caption", object, {0.5f, 0.5f}, {0.0f, 4.0f}, size - Vec2{40.0f, 16.0f}, caption, fontSize,
             Color{1.0f, 1.0f, 1.0f, 1.0f});
    return button;
}

game::BounceButton& UiLook::RoundButton(const std::string& name, GameObject& parent, Vec2 anchor,
                                        Vec2 position, float size, engine::ui::IconType icon, Color color)
{
    // The empty caption makes Button skip the label, so the font size of 0 is never used.
    game::BounceButton& button = Button(name, parent, anchor, position, {size, size}, color, "", 0.0f);
    Icon("Icon", button.Owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, size * 0.62f, icon);
    return button;
}

game::SelfTweenController& UiLook::PopAnimation(GameObject& target, bool show, float duration)
{
    // A show and a hide animation on the same target share one group, so it is added just once.
    if (!target.GetComponent<engine::ui::CanvasGroup>())
        target.AddComponent<engine::ui::CanvasGroup>();
    GameObject& object =
        _world.CreateObject(show ? "ShowAnimation" : "HideAnimation", &target.GetTransform());
    // Both tweens sit on the child object but act on the target, which keeps the show and hide
    // sets apart.
    auto& scale = object.AddComponent<game::TweenAnimation>();
    scale.SetTarget(&target);
    auto& fade = object.AddComponent<game::TweenAnimation>();
    fade.SetTarget(&target);
    if (show)
    {
        // OutBack carries the scale slightly past 1 before it settles, which gives the pop.
        scale.Setup(game::TweenAnimationKind::Scale, engine::Vec3{0.86f}, engine::Vec3{1.0f}, duration, 0.0f,
                    engine::Ease::OutBack);
        // The fade ends before the scale does: with a duration of 0.22 it takes 0.154, so the
        // overshoot is seen at full opacity.
        fade.Setup(game::TweenAnimationKind::Fade, engine::Vec3{0.0f}, engine::Vec3{1.0f}, duration * 0.7f);
    }
    else
    {
        // Hiding starts from the values showing ends on, so the two join without a jump.
        scale.Setup(game::TweenAnimationKind::Scale, engine::Vec3{1.0f}, engine::Vec3{0.92f}, duration, 0.0f,
                    engine::Ease::InQuad);
        fade.Setup(game::TweenAnimationKind::Fade, engine::Vec3{1.0f}, engine::Vec3{0.0f}, duration);
    }
    auto& controller = object.AddComponent<game::SelfTweenController>();
    // Called last, once both tweens are on the object.
    controller.Validate();
    return controller;
}
} // namespace content
