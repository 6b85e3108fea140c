#pragma once
// Builds small interface trees for the canvas and input tests.
#include <string>

#include "engine/canvas/Ui.h"
#include "engine/core/World.h"

namespace uitest
{
using namespace engine;
using namespace engine::ui;
using engine::ui::Image; // not the screenshot image of the renderer

struct UiScene
{
    World world;
    CanvasSystem canvases{world};
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;

    // A canvas made for the design resolution, on a screen of `screen` pixels.
    explicit UiScene(Vec2 screen = {540.0f, 960.0f}, float match = 0.0f)
    {
        canvases.SetScreenSize(screen);
        root = &world.CreateObject("Canvas");
        root->AddComponent<RectTransform>();
        canvas = &root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>().SetMatchWidthOrHeight(match);
    }

    // An element anchored at a point of its parent (all anchors and the pivot at `anchor`).
    GameObject& Element(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size)
    {
        GameObject& object = world.CreateObject(name, &(parent ? parent : root)->GetTransform());
        object.AddComponent<RectTransform>().Place(anchor, position, size);
        return object;
    }

    Image& Panel(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                 Color color = {1.0f, 1.0f, 1.0f, 1.0f})
    {
        Image& image = Element(name, parent, anchor, position, size).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    // Screen pixels of a canvas point.
    Vec2 Screen(Vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }
};
} // namespace uitest
