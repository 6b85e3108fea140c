#pragma once
#include "engine/reactive/Reactive.h"
#include "game/shared/ProposalType.h"

namespace game
{
// The running day's counters.
class ILevelData
{
public:
    virtual ~ILevelData() = default;

    virtual const engine::IReadOnlyReactiveProperty<int>& DestroyedWallCount() const = 0;
    virtual const engine::IReadOnlyReactiveCollection<ProposalType>& ActivatedProposals() const = 0;

    // A day is over: its counters start again.
    virtual void Reset() = 0;
    virtual void DestroyWall() = 0;
    virtual void ActivateProposal(ProposalType type) = 0;
    virtual bool IsProposalActivated(ProposalType type) const = 0;
};
} // namespace game
