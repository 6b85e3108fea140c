#pragma once
// The shipped balance files under assets/balance: one compact document per remote table (named by
// its remote key, these are the remote variables' defaults) and one file of designer values per
// settings asset.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace game
{
class BalanceAssets
{
public:
    // The folder holding the shipped balance files.
    static std::string Folder();
    // The text of "<folder>/<key>.json" without its trailing line break; empty (with a logged
    // error, the shipped files belong to the build) when the file cannot be read.
    static std::string BuiltInDocument(std::string_view key);
    // The parsed designer file "<folder>/<assetName>.json", or none with a warning.
    static std::optional<nlohmann::json> DesignerData(std::string_view assetName);

    static std::optional<std::string> ReadText(const std::string& path);
    // Warns that a served document did not read as its table, which therefore stays.
    static void ReportUnreadDocument(std::string_view key);
};
} // namespace game
