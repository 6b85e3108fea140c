#pragma once
// [SECTION] SkinContainer: the garage's looks for the whole run: the body-part and colour
// controllers, which kind of look was selected last, and the events the garage listens to.
#include <memory>
#include <optional>

#include "engine/di/Container.h"
#include "engine/reactive/Event.h"
#include "game/meta/SkinColorController.h"
#include "game/meta/SkinModelController.h"

namespace game
{
class SkinContainer
{
public:
    // The container injects the controllers it makes; without one they get the same two here.
    void Construct(engine::di::Container* diContainer, IUser& user, SkinSettings& skinSettings);
    // Makes both controllers and gives each model its applied (or first Free) look.
    void Initialize();

    // On every selection: the model, and the selected part or the selected colour.
    engine::Event<SkinModelType, std::optional<SkinPartType>, std::optional<SkinColorType>> Selected;
    // After either controller has applied a look.
    engine::Event<> Applied;

    void Select(SkinModelType skinModelType, SkinPartType skinPartType);
    void Select(SkinModelType skinModelType, SkinColorType skinColorType);
    // The controller of the kind of look selected last; null before the first selection.
    SkinController* GetLastSelectedSkinController() const;

    // Null before Initialize.
    game::SkinModelController* SkinModelController() const { return _skinModelController.get(); }
    game::SkinColorController* SkinColorController() const { return _skinColorController.get(); }

private:
    template <class T> std::unique_ptr<T> MakeController();

    engine::di::Container* _diContainer = nullptr;
    IUser* _user = nullptr;
    SkinSettings* _skinSettings = nullptr;
    std::unique_ptr<game::SkinModelController> _skinModelController;
    std::unique_ptr<game::SkinColorController> _skinColorController;
    std::optional<SkinPartType> _skinPartType;
    std::optional<SkinColorType> _skinColorType;
    engine::Subscription _modelApplied;
    engine::Subscription _colorApplied;
};
} // namespace game
