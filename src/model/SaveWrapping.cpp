/*
 * Turns workshops into packed text with a hash, and back again. The hash covers the unpacked JSON,
 * so reading unpacks first, then compares, and decodes only on a match. Seed and hash form
 * therefore have to be the ones the stored hash was made with. The core and the event workshop
 * take the same path but do not depend on each other.
 */
#include "model/SaveWrapping.h"

#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "engine/data/SerializationHelper.h"
#include "model/GameModel.h"

namespace wrenfall {
namespace {

QString CoreJson(const SaveWrapper& wrapper)
{
    // The core data may also be plain JSON. Its braces are not Base64 characters, which tells the
    // two forms apart.
    return SerializationHelper::IsBase64String(wrapper.Savedata) ? UnpackText(wrapper.Savedata) : wrapper.Savedata;
}

std::shared_ptr<GameModel> DecodeChecked(const QString& json, const QString& hash, const QString& storedHash)
{
    Log::Info(Format(u"{0} vs {1}", hash, storedHash));
    if (hash != storedHash)
        throw Error(u"Hash doesn't match"_s);
    return FromJsonText<std::shared_ptr<GameModel>>(json);
}

} // namespace

SaveWrapper WrapSave(const GameModel* coreGame, const GameModel* eventGame, const QString& seed)
{
    SaveWrapper wrapper;
    if (coreGame) {
        const QString json = ToJsonText(*coreGame);
        wrapper.Savedata = PackText(json);
        wrapper.VH4SH = wrapper.CoreHash(json, HashForm::Local, seed);
    }
    if (eventGame) {
        const QString json = ToJsonText(*eventGame);
        wrapper.EventSavedata = PackText(json);
        wrapper.EventVH4SH = wrapper.EventHash(json, HashForm::Local, seed);
    }
    return wrapper;
}

UnwrappedSave UnwrapSave(const SaveWrapper& wrapper, HashForm form, const QString& seed)
{
    UnwrappedSave save;
    try {
        // Null means that there is no such workshop, which is not an error.
        if (!wrapper.Savedata.isNull()) {
            const QString json = CoreJson(wrapper);
            save.CoreGame = DecodeChecked(json, wrapper.CoreHash(json, form, seed), wrapper.VH4SH);
        }
    } catch (const std::exception& error) {
        save.Error = Format(u"Invalid savegame1: {0}", error.what());
    }
    // A separate block, so that a damaged core workshop does not keep the event workshop from
    // being read. If both fail, `Error` holds the second message.
    try {
        if (!wrapper.EventSavedata.isNull()) {
            const QString json = UnpackText(wrapper.EventSavedata);
            save.EventGame = DecodeChecked(json, wrapper.EventHash(json, form, seed), wrapper.EventVH4SH);
        }
    } catch (const std::exception& error) {
        save.Error = Format(u"Invalid savegame2: {0}", error.what());
    }
    return save;
}

void SignAsServer(SaveWrapper& wrapper, const QString& seed)
{
    // Only the hashes are replaced. The packed texts stay as they are.
    if (!wrapper.Savedata.isNull())
        wrapper.VH4SH = wrapper.CoreHash(CoreJson(wrapper), HashForm::Server, seed);
    if (!wrapper.EventSavedata.isNull())
        wrapper.EventVH4SH = wrapper.EventHash(UnpackText(wrapper.EventSavedata), HashForm::Server, seed);
}

} // namespace wrenfall
