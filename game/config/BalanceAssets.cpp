/*
 * Loads the shipped balance files from the "balance" folder under QD_ASSETS_DIR. Both loaders
 * build a path from Folder() and read it through ReadText, which reports failure as an empty
 * optional. They differ in what a failure means: BuiltInDocument logs an error and gives empty
 * text, while DesignerData logs a warning and gives no value. Nothing is cached, so each call
 * opens the file again.
 */
#include "game/config/BalanceAssets.h"

#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace game
{
std::string BalanceAssets::Folder()
{
    return std::string(QD_ASSETS_DIR) + "/balance";
}

std::optional<std::string> BalanceAssets::ReadText(const std::string& path)
{
    // Binary mode keeps the bytes as stored, so a "\r\n" ending arrives unchanged on every
    // platform.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    // An empty file ends up as an empty string, which callers can tell from the nullopt of a file
    // that did not open.
    text << file.rdbuf();
    return text.str();
}

std::string BalanceAssets::BuiltInDocument(std::string_view key)
{
    std::string path = Folder() + "/" + std::string(key) + ".json";
    auto text = ReadText(path);
    if (!text)
    {
        engine::Log::Error("The shipped balance document " + path + " cannot be read");
        return {};
    }
    // Removes all line breaks at the end, in either style: "{}\r\n" becomes "{}". Breaks inside
    // the document stay.
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r'))
        text->pop_back();
    return *text;
}

std::optional<nlohmann::json> BalanceAssets::DesignerData(std::string_view assetName)
{
    std::string path = Folder() + "/" + std::string(assetName) + ".json";
    auto text = ReadText(path);
    if (!text)
    {
        engine::Log::Warning("The designer file " + path +
                             " cannot be read; its settings keep their defaults");
        return std::nullopt;
    }
    try
    {
        // Parse throws on malformed text and on an empty file; the handler below turns that into
        // "no data".
        return nlohmann::json::parse(*text);
    }
    catch (const nlohmann::json::exception& e)
    {
        engine::Log::Warning("The designer file " + path + " is not JSON (" + e.what() +
                             "); its settings keep their defaults");
        return std::nullopt;
    }
}

void BalanceAssets::ReportUnreadDocument(std::string_view key)
{
    engine::Log::Warning("The balance document " + std::string(key) +
                         " is empty, not JSON or not the table's form; the current table stays");
}
} // namespace game
