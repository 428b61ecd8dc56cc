/*
 * Parses and prints JSON and converts the basic types to and from it. The templates in Json.h end
 * up here for single values, and problems are reported as `JsonError`, whose path grows outward
 * from the failing value. Floating-point values that JSON cannot hold travel as texts.
 */
#include "engine/data/Json.h"

#include "engine/Numbers.h"

namespace wrenfall {
namespace {

// Copying and printing recurse, so a hostile text must not nest without end.
constexpr int MAX_DEPTH = 64;

// JSON has no numbers for these, and money can outgrow a double.
constexpr char INFINITY_TEXT[] = "Infinity";
constexpr char MINUS_INFINITY_TEXT[] = "-Infinity";
constexpr char NAN_TEXT[] = "NaN";

QString TextOf(const Json& json) { return QString::fromStdString(json.get_ref<const std::string&>()); }

} // namespace

JsonError::JsonError(const QString& problem, const QString& path)
    : Error(path.isEmpty() ? problem : Format(u"{0}: {1}", path, problem)), problem(problem), path(path)
{
}

JsonError JsonError::Inside(const QString& key) const
{
    // Called once per level on the way out: a problem at `hp` passes through `2` and `units` and
    // ends as `units.2.hp`.
    return JsonError(problem, path.isEmpty() ? key : key + u'.' + path);
}

Json ParseJson(const QByteArray& utf8)
{
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH)
            throw JsonError(u"the JSON is nested too deeply"_s);
        return true;
    };
    // `limitDepth` throws through the parser; its `JsonError` matches neither handler below and
    // reaches the caller as it is.
    try {
        return Json::parse(utf8.begin(), utf8.end(), limitDepth);
    } catch (const Json::parse_error& error) {
        // Only the position is passed on, since the library's own message can quote the text.
        throw JsonError(Format(u"invalid JSON at byte {0}", error.byte));
    } catch (const Json::out_of_range&) {
        throw JsonError(u"a number in the JSON is too large"_s);
    }
}

QString JsonText(const Json& json, int indent)
{
    return QString::fromStdString(json.dump(indent, ' ', false, Json::error_handler_t::replace));
}

Json ToJson(float value)
{
    // Through its shortest text, so that 0.1f is written as 0.1.
    return ToJson(std::isfinite(value) ? ToText(value).toDouble() : double{value});
}

Json ToJson(double value)
{
    if (std::isnan(value))
        return NAN_TEXT;
    if (std::isinf(value))
        return value > 0 ? INFINITY_TEXT : MINUS_INFINITY_TEXT;
    return value;
}

Json ToJson(const QString& text) { return text.isNull() ? Json() : Json(text.toStdString()); }

void ReadJson(const Json& json, bool& value)
{
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json.is_number_integer()) {
        // Any whole number but 0 is true; a float such as 1.0 is refused below.
        value = json.get<qint64>() != 0;
    } else {
        const QString text = json.is_string() ? TextOf(json).toLower() : QString();
        detail::Expect(text == u"true" || text == u"false", "true or false");
        value = text == u"true";
    }
}

void ReadJson(const Json& json, float& value) { value = static_cast<float>(FromJson<double>(json)); }

void ReadJson(const Json& json, double& value)
{
    bool isNumber = true;
    if (json.is_number())
        value = json.get<double>();
    else if (json == INFINITY_TEXT || json == MINUS_INFINITY_TEXT)
        value = json == INFINITY_TEXT ? HUGE_VAL : -HUGE_VAL;
    else if (json.is_string())
        value = TextOf(json).toDouble(&isNumber);
    else
        isNumber = false;
    // `value` may already be overwritten here: a text such as `abc` leaves 0 in it.
    detail::Expect(isNumber, "a number");
}

void ReadJson(const Json& json, QString& text)
{
    // Numbers and bools come out as JSON spells them, such as 7 and true; lists and objects are
    // refused.
    detail::Expect(json.is_primitive(), "a text");
    if (json.is_null())
        text = QString();
    else
        text = json.is_string() ? TextOf(json) : JsonText(json);
}

namespace detail {

qint64 ReadInteger(const Json& json, qint64 min, qint64 max)
{
    bool isWhole = false;
    qint64 value = 0;
    if (json.is_number_float()) {
        value = Saturate<qint64>(json.get<double>());
        // Converted back, 3 equals 3.0 but not 3.5, so only a float without a fraction passes.
        isWhole = static_cast<double>(value) == json.get<double>();
    } else if (json.is_number()) {
        value = json.get<qint64>();
        // An unsigned number above the signed maximum wraps to a negative one:
        // 18446744073709551615 turns into -1 and is refused.
        isWhole = value >= 0 || !json.is_number_unsigned();
    } else if (json.is_string()) {
        value = TextOf(json).toLongLong(&isWhole);
    }
    Expect(isWhole && value >= min && value <= max, "a whole number in range");
    return value;
}

void Expect(bool isRightType, const char* expected)
{
    if (!isRightType)
        throw JsonError(Format(u"expected {0}", expected));
}

const Json* FindMember(const Json& object, const char* key)
{
    // The result points into `object` and lasts only as long as that member does.
    const auto member = object.find(key);
    return member == object.end() ? nullptr : &*member;
}

void SetMember(Json& object, std::string key, Json value) { object[std::move(key)] = std::move(value); }

} // namespace detail
} // namespace wrenfall
