#pragma once
// Stand-in for the museum's exhibit model until the museum is built: no exhibit is assembled yet.
#include "game/shared/ExhibitType.h"

namespace game
{
class ExhibitController
{
public:
    void Initialize() {}
    void Dispose() {}

    bool IsExhibitFullyAssembled(ExhibitType) const { return false; }
};
} // namespace game
