#pragma once
// The interface scene "UICommon": every window of the day, the balance bar, the flying currency
// and the touch area with the visible stick, laid out for the 1080 x 1920 portrait screen. It
// survives the day loads.
namespace engine
{
class World;
struct SceneContext;
} // namespace engine

namespace content
{
class UICommonScene
{
public:
    static constexpr const char* NAME = "UICommon";
    // The game's store page, opened by the rate-us popup.
    static constexpr const char* STORE_URL =
        "https://play.google.com/store/apps/details?id=com.quarryday.game";

    // Registers the scene and the interface's manager templates (fader, countdown, toast).
    static void Register(engine::World& world);
    static void Build(engine::SceneContext& context);
};
} // namespace content
