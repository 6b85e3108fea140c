#pragma once
// The names of the entries of the windows' shared data store.
namespace game
{
class UIDataKeys
{
public:
    static constexpr const char* ProposalTypeKey = "ProposalTypeKey";
    static constexpr const char* ProposalActivationKey = "ProposalActivationKey";
    static constexpr const char* ProposalActivationCallbackKey = "ProposalActivationCallbackKey";
    static constexpr const char* SettingIsInvokedFromGameWindowKey = "SettingIsInvokedFromGameWindowKey";
    static constexpr const char* GiftDataKey = "GiftDataKey";
    static constexpr const char* UpgradeWindowTypesKey = "UpgradeWindowTypesKey";
    static constexpr const char* ShopWindowCategoryDataKey = "CategoryDataKey";
};
} // namespace game
