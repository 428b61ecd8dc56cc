/*
 * Builds answers from JSON or plain text as UTF-8 bytes. The packed form and the failure both end
 * in `FromJson` and so keep the default content type, while `Text` names its own.
 */
#include "backend/http/WebAnswer.h"

#include "engine/data/Json.h"
#include "engine/data/Packing.h"

namespace wrenfall::backend {

WebAnswer WebAnswer::FromJson(const Json& json, backend::Status status)
{
    return {.Status = status, .Body = JsonText(json).toUtf8()};
}

WebAnswer WebAnswer::Packed(const Json& json) { return FromJson(ToJson(PackText(JsonText(json)))); }

WebAnswer WebAnswer::Text(const QString& text, const QByteArray& contentType)
{
    return {.ContentType = contentType + "; charset=utf-8", .Body = text.toUtf8()};
}

WebAnswer WebAnswer::Failure(backend::Status status, const QString& reason)
{
    return FromJson({{"errorMessage", ToJson(reason)}}, status);
}

} // namespace wrenfall::backend
