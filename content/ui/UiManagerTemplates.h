#pragma once
// The spawn templates of the interface's persistent managers: the curtain between days, the
// countdown before an interstitial and the toast, each on its own canvas over the interface.
namespace engine
{
class World;
}

namespace content
{
class UiManagerTemplates
{
public:
    static void Register(engine::World& world);
};
} // namespace content
