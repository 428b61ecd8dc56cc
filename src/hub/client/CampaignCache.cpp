/*
 * Keeps a text in two local files, the packed text and a hash of it made with the hub salt, and
 * gives it back only when the two still match. Save packs, hashes and writes; Load reads, checks
 * and unpacks, and answers an empty string at the first step that fails. The waits for the next
 * frame spread the work over several frames.
 */
#include "hub/client/CampaignCache.h"

#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/data/Packing.h"
#include "engine/data/SerializationHelper.h"

namespace wrenfall::CampaignCache {
namespace {

const QString LOCAL_CAMPAIGNS = u"campaigns.dat"_s;
const QString LOCAL_CAMPAIGNS_HASH = u"campaigns.dat.hash"_s;

QString MarkOf(const QString& packed) { return SerializationHelper::Hash(packed, GameSettings::Instance->HubSalt); }

QString LoadLocalFile(const QString& name)
{
    try {
        if (const auto content = Engine::Instance->Files.Read(name))
            return QString::fromUtf8(*content);
        // A missing file takes the same path as a failed read: a warning and a null string, which
        // Load treats as no cache.
        throw FileError(u"there is no such file"_s);
    } catch (const FileError& error) {
        Log::Warning(Format(u"Local file ${0} load error: {1}", name, error.Message()));
        return {};
    }
}

void SaveLocalFile(const QString& name, const QString& text)
{
    try {
        Engine::Instance->Files.Write(name, text.toUtf8());
    } catch (const FileError& error) {
        Log::Warning(Format(u"Local file ${0} save error: {1}", name, error.Message()));
    }
}

} // namespace

Task<QString> Load()
{
    const QString mark = LoadLocalFile(LOCAL_CAMPAIGNS_HASH);
    if (mark.isEmpty())
        co_return QString();
    co_await NextFrame{};

    const QString packed = LoadLocalFile(LOCAL_CAMPAIGNS);
    if (packed.isEmpty())
        co_return QString();
    co_await NextFrame{};

    // The hash covers the packed text, so a damaged file is turned away before unpacking, and a
    // changed salt makes an old cache count as absent.
    if (MarkOf(packed) != mark)
        co_return QString();
    co_await NextFrame{};

    try {
        const QString campaigns = UnpackText(packed);
        Log::Info(u"Kyn campaign data loaded from filesystem"_s);
        co_return campaigns;
    } catch (const Error&) {
        co_return QString();
    }
}

Routine Save(QString campaigns)
{
    const QString packed = co_await SerializationHelper::Zip(campaigns);
    co_await NextFrame{};
    const QString mark = MarkOf(packed);
    co_await NextFrame{};

    // Stopping between the two leaves a mark that does not fit, so the cache counts as absent.
    SaveLocalFile(LOCAL_CAMPAIGNS_HASH, mark);
    SaveLocalFile(LOCAL_CAMPAIGNS, packed);
    Log::Info(u"Kyn campaign data saved to filesystem"_s);
}

} // namespace wrenfall::CampaignCache
