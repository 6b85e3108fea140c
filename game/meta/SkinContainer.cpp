/*
 * Makes one controller for body parts and one for colours, passes each selection to the one it
 * concerns, and merges their Applied events into its own. Construct must run before Initialize,
 * which builds both controllers from the stored pointers. The two optional fields record the last
 * selection, and each Select fills one and clears the other.
 */
#include "game/meta/SkinContainer.h"

#include "engine/core/Log.h"

namespace game
{
void SkinContainer::Construct(engine::di::Container* diContainer, IUser& user, SkinSettings& skinSettings)
{
    _diContainer = diContainer;
    _user = &user;
    _skinSettings = &skinSettings;
}

template <class T> std::unique_ptr<T> SkinContainer::MakeController()
{
    auto controller = std::make_unique<T>();
    // Injection goes through the base type because Construct is declared on SkinController, not on
    // the derived classes.
    if (_diContainer)
        _diContainer->Inject(static_cast<SkinController&>(*controller));
    else
        controller->Construct(*_user, *_skinSettings); // the same two, without a container bound
    return controller;
}

void SkinContainer::Initialize()
{
    _skinModelController = MakeController<game::SkinModelController>();
    _skinModelController->Init(SkinModelType::Default);
    _skinColorController = MakeController<game::SkinColorController>();
    _skinColorController->Init(SkinModelType::Default);
    // Nothing listens to the garage before the interface exists, so the first looks given above
    // need no announcing.
    _modelApplied = _skinModelController->Applied.Subscribe([this] { Applied.Raise(); });
    _colorApplied = _skinColorController->Applied.Subscribe([this] { Applied.Raise(); });
}

void SkinContainer::Select(SkinModelType skinModelType, SkinPartType skinPartType)
{
    QD_ASSERT(_skinModelController, "the garage selects looks once the project has started");
    _skinModelController->Select(skinModelType, skinPartType);
    _skinPartType = skinPartType;
    _skinColorType.reset();
    // Raised last, so a listener that calls GetLastSelectedSkinController already gets the part
    // controller holding the new selection.
    Selected.Raise(skinModelType, skinPartType, std::nullopt);
}

void SkinContainer::Select(SkinModelType skinModelType, SkinColorType skinColorType)
{
    QD_ASSERT(_skinColorController, "the garage selects looks once the project has started");
    _skinColorController->Select(skinModelType, skinColorType);
    _skinPartType.reset();
    _skinColorType = skinColorType;
    Selected.Raise(skinModelType, std::nullopt, skinColorType);
}

SkinController* SkinContainer::GetLastSelectedSkinController() const
{
    // The order of these checks does not matter, as both fields are never set together.
    if (_skinPartType)
        return _skinModelController.get();
    if (_skinColorType)
        return _skinColorController.get();
    return nullptr;
}
} // namespace game
