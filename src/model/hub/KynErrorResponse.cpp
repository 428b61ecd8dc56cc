/*
 * Converts hub error codes to and from JSON by their position in one list of names.
 */
#include "model/hub/KynErrorResponse.h"

namespace wrenfall {
namespace {

const QStringList CODE_NAMES{u"AUTH_FAILED"_s, u"UNKNOWN_AUTH_PROVIDER"_s};

} // namespace

Json ToJson(KynErrorCodes code)
{
    const int number = static_cast<int>(code);
    // A code without a name is written as its number in text.
    return ToJson(CODE_NAMES.value(number, ToText(number)));
}

void ReadJson(const Json& json, KynErrorCodes& code)
{
    const qsizetype named = CODE_NAMES.indexOf(FromJson<QString>(json));
    code = static_cast<KynErrorCodes>(named >= 0 ? named : FromJson<int>(json));
}

} // namespace wrenfall
