#pragma once
// A carrier of cargo: its joined rock stacks and, where it has them, barrels and fossil parts.
// Every carrier sets itself up the same way, so the interface carries that one set-up.
#include <memory>

#include "game/transit/BackpackResourceController.h"

namespace game
{
class IFossilBackpack;
class IFuelBackpack;
class IResourceBackpack;

class IBackpack
{
public:
    virtual ~IBackpack() = default;

    BackpackResourceController* ResourceContainer() const { return _resourceContainer.get(); }
    void SetResourceContainer(std::unique_ptr<BackpackResourceController> controller)
    {
        _resourceContainer = std::move(controller);
    }
    IFuelBackpack* FuelContainer() const { return _fuelContainer; }
    void SetFuelContainer(IFuelBackpack* fuel) { _fuelContainer = fuel; }
    IFossilBackpack* FossilContainer() const { return _fossilContainer; }
    void SetFossilContainer(IFossilBackpack* fossil) { _fossilContainer = fossil; }

    virtual void Init(IResourceBackpack& resourceBackpack, IFuelBackpack* fuelBackpack,
                      IFossilBackpack* fossilBackpack)
    {
        _resourceContainer = std::make_unique<BackpackResourceController>();
        _fuelContainer = fuelBackpack;
        _fossilContainer = fossilBackpack;
        _resourceContainer->AppendResourceBackpack(resourceBackpack);
    }
    virtual void AppendBackpack(IResourceBackpack& backpack)
    {
        _resourceContainer->AppendResourceBackpack(backpack);
    }

private:
    std::unique_ptr<BackpackResourceController> _resourceContainer;
    IFuelBackpack* _fuelContainer = nullptr;
    IFossilBackpack* _fossilContainer = nullptr;
};
} // namespace game
