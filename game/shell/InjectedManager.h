#pragma once
// [SECTION] InjectedManager<T>: base of the persistent managers, each made once from its spawn
// template "InjectedManagers/<TypeName>" and living for the whole run.
#include <string>

#include "engine/core/Component.h"

namespace game
{
template <class T> class InjectedManager : public engine::Component
{
public:
    // The template's name: the folder, a slash and T's simple type name (T::TYPE_NAME).
    static std::string GetManager() { return std::string(FOLDER) + "/" + T::TYPE_NAME; }

    static constexpr const char* FOLDER = "InjectedManagers";

protected:
    // Subclasses call the base first.
    virtual void Init() {}
    virtual void DeInit() {}

    void Awake() override { Init(); }
    void OnDestroy() override { DeInit(); }
};
} // namespace game
