/*
 * Turns records, lists, dictionaries, enums and nullable values into JSON and back by overloads
 * that call each other for the parts. A record lists its members in a static `Fields`, and the
 * same function runs with a `FieldWriter` to write and with a `FieldReader` to read. `FromJson`
 * starts with a fresh value and lets `ReadJson` fill it; on the way out of a failure, `ReadInside`
 * adds the key or index to the path of the error.
 */
#pragma once

#include "engine/Error.h"
#include "engine/data/Dictionary.h"
#include "engine/data/JsonFwd.h"
#include "engine/data/Record.h"

#include <nlohmann/json.hpp>

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

/// Reading and writing records. Include this from .cpp files; a header needs only Record.h.
///
/// JSON null is a null QString, an empty optional or pointer, and on reading also an empty list or dictionary.
/// A type with a form of its own declares `Json ToJson(const T&)` and `void ReadJson(const Json&, T&)` beside itself.
namespace wrenfall {

/// Text that is no JSON, or JSON of the wrong shape. The message names the place and never quotes a value.
class JsonError : public Error {
public:
    explicit JsonError(const QString& problem, const QString& path = {});
    JsonError Inside(const QString& key) const;

private:
    QString problem;
    QString path;
};

Json ParseJson(const QByteArray& utf8);
inline Json ParseJson(const QString& text) { return ParseJson(text.toUtf8()); }
/// Compact, unless an indent is given.
QString JsonText(const Json& json, int indent = -1);

namespace detail {
struct FieldWriter;
struct FieldReader;
qint64 ReadInteger(const Json& json, qint64 min, qint64 max);
void Expect(bool isRightType, const char* expected);
} // namespace detail

// Only the call with a reader is checked here; writing also needs `Fields` to take a const record.
template <class T>
concept Record = requires(T& record, detail::FieldReader& reader)
{
    T::Fields(record, reader);
};
template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;
template <class T>
concept Enumeration = std::is_enum_v<T>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>> || std::same_as<T, QStringList>;
template <class T>
concept Nullable = std::same_as<T, std::optional<typename T::value_type>> || std::same_as<
    T, std::shared_ptr<typename T::element_type>> || std::same_as<T, std::unique_ptr<typename T::element_type>>;

// The overloads are declared before their bodies, because a list of optional numbers, for example,
// has no wrenfall type in it: argument-dependent lookup would not find a `ToJson` that comes
// later. `same_as` keeps out pointers, which convert to bool.
Json ToJson(std::same_as<bool> auto value) { return value; }
Json ToJson(WholeNumber auto value) { return value; }
Json ToJson(Enumeration auto value) { return static_cast<qint64>(value); }
Json ToJson(float value);
Json ToJson(double value);
Json ToJson(const QString& text);
// Restricted to `Json` itself, since many types convert to it implicitly and would end up here.
Json ToJson(const std::same_as<Json> auto& json) { return json; }
Json ToJson(const List auto& list);
Json ToJson(const Nullable auto& value);
Json ToJson(const Record auto& record);
template <class T>
Json ToJson(const Dictionary<T>& dictionary);

// Servers are loose about quotes, so a number or a bool is also read from a text, and a text from either.
void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, QString& text);
inline void ReadJson(const Json& json, Json& value) { value = json; }
template <WholeNumber T>
void ReadJson(const Json& json, T& value);
template <Enumeration T>
void ReadJson(const Json& json, T& value);
template <List T>
void ReadJson(const Json& json, T& list);
template <Nullable T>
void ReadJson(const Json& json, T& value);
template <Record T>
void ReadJson(const Json& json, T& record);
template <class T>
void ReadJson(const Json& json, Dictionary<T>& dictionary);

/// Throws `JsonError`.
template <class T>
T FromJson(const Json& json)
{
    // Members that the JSON leaves out keep what this initialization gives them.
    T value{};
    ReadJson(json, value);
    return value;
}

/// From a QString or UTF-8 bytes. Throws `JsonError`.
template <class T>
T FromJsonText(const auto& text)
{
    return FromJson<T>(ParseJson(text));
}

QString ToJsonText(const auto& value) { return JsonText(ToJson(value)); }

namespace detail {

const Json* FindMember(const Json& object, const char* key);
void SetMember(Json& object, std::string key, Json value);

template <class T>
void ReadInside(const auto& key, const Json& json, T& value)
{
    try {
        ReadJson(json, value);
    } catch (const JsonError& error) {
        throw error.Inside(ToText(key));
    }
}

struct FieldWriter {
    Json& Object;

    void operator()(const char* key, const auto& value) { SetMember(Object, key, ToJson(value)); }
    void Required(const char* key, const auto& value) { (*this)(key, value); }
    void Computed(const char* key, const auto& value) { (*this)(key, value); }
};

struct FieldReader {
    const Json& Object;

    void operator()(const char* key, auto& value)
    {
        // An absent key leaves the value as it was. A null counts as present and is passed on, so
        // it empties an optional but is an error for an int.
        if (const Json* member = FindMember(Object, key))
            ReadInside(key, *member, value);
    }
    void Required(const char* key, auto& value)
    {
        if (!FindMember(Object, key))
            throw JsonError(u"a required key is missing"_s, ToText(key));
        (*this)(key, value);
    }
    // Written but not read back, so a key of this kind in the JSON is ignored.
    void Computed(const char*, const auto&) {}
};

} // namespace detail

Json ToJson(const List auto& list)
{
    // Made an array at once, so that an empty list is written as [] and not as null.
    Json array = Json::array();
    for (const auto& element : list)
        array.push_back(ToJson(element));
    return array;
}

Json ToJson(const Nullable auto& value) { return value ? ToJson(*value) : Json(); }

Json ToJson(const Record auto& record)
{
    Json object = Json::object();
    detail::FieldWriter writer{object};
    record.Fields(record, writer);
    return object;
}

template <class T>
Json ToJson(const Dictionary<T>& dictionary)
{
    Json object = Json::object();
    for (const auto& [key, value] : dictionary)
        detail::SetMember(object, key.toStdString(), ToJson(value));
    return object;
}

template <WholeNumber T>
void ReadJson(const Json& json, T& value)
{
    using Limits = std::numeric_limits<T>;
    // `ReadInteger` takes signed bounds, so the upper one is cut to fit: 255 for a quint8, but
    // 9223372036854775807 for a quint64.
    constexpr auto max = std::min<quint64>(Limits::max(), std::numeric_limits<qint64>::max());
    value = static_cast<T>(detail::ReadInteger(json, Limits::min(), max));
}

template <Enumeration T>
void ReadJson(const Json& json, T& value)
{
    // Only the range of the underlying type is checked; a number without an enumerator is stored
    // as well.
    value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
}

template <List T>
void ReadJson(const Json& json, T& list)
{
    detail::Expect(json.is_array() || json.is_null(), "a list");
    list.clear();
    for (const Json& element : json) {
        typename T::value_type value{};
        // The size so far is the index of this element, so a problem in the third one is reported
        // at 2.
        detail::ReadInside(list.size(), element, value);
        list.push_back(std::move(value));
    }
}

template <Nullable T>
void ReadJson(const Json& json, T& value)
{
    if (json.is_null())
        return value.reset();
    // Only an optional has `emplace`; a shared pointer takes over the unique one. Either way the
    // old content is replaced, so nothing of it shows through where the JSON lacks a key.
    if constexpr (requires { value.emplace(); })
        value = typename T::value_type{};
    else
        value = std::make_unique<typename T::element_type>();
    ReadJson(json, *value);
}

template <Record T>
void ReadJson(const Json& json, T& record)
{
    // Unlike a list or dictionary, a record does not accept null.
    detail::Expect(json.is_object(), "an object");
    detail::FieldReader reader{json};
    T::Fields(record, reader);
}

template <class T>
void ReadJson(const Json& json, Dictionary<T>& dictionary)
{
    detail::Expect(json.is_object() || json.is_null(), "an object");
    dictionary.Clear();
    for (auto member = json.begin(); member != json.end(); ++member) {
        const QString key = QString::fromStdString(member.key());
        // `operator[]` adds a default entry before the read, which follows the JSON's iteration
        // order and leaves the entry there if the read throws.
        detail::ReadInside(key, member.value(), dictionary[key]);
    }
}

} // namespace wrenfall
