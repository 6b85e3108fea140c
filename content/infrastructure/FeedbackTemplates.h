#pragma once
// The templates of the feedback and pool managers made once at start-up, and of the general pooled
// objects (3D sound emitters, currency tokens) and the one-shot effects.
namespace engine
{
class World;
}

namespace content
{
class FeedbackTemplates
{
public:
    static constexpr const char* POOLED_AUDIO = "Pooled/Audio";
    static constexpr const char* COIN_CURRENCY = "Pooled/CoinCurrency";
    static constexpr const char* GEM_CURRENCY = "Pooled/GemCurrency";

    static void Register(engine::World& world);
};
} // namespace content
