/*
 * Keeps non-owning pointers, so both objects must outlive the controller.
 */
#include "game/meta/SkinController.h"

namespace game
{
void SkinController::Construct(IUser& user, SkinSettings& skinSettings)
{
    _user = &user;
    _skinSettings = &skinSettings;
}
} // namespace game
