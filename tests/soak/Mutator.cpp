/*
 * Turns one input into a damaged copy, with every choice drawn through Below, so that the seed and
 * the order of calls settle the outcome. Packed and RehashedSave take a text out of its wrapping,
 * hand it to Json and wrap the result again, so the damage lies behind the outer layer. Json
 * changes one node of the parsed tree and writes the tree out. What cannot be unwrapped falls back
 * to Json, and what cannot be parsed falls back to Bytes, which takes even an empty input.
 */
#include "soak/Mutator.h"

#include "engine/Error.h"
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "model/records/SaveWrapper.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace wrenfall::soak {
namespace {

using Node = nlohmann::ordered_json;

// Lists a node before its children, so the list always holds at least the root, and the whole
// document can be picked too. The pointers lead into the tree and hold only until it changes.
void Collect(Node& node, std::vector<Node*>& nodes)
{
    nodes.push_back(&node);
    if (node.is_structured()) {
        for (Node& child : node)
            Collect(child, nodes);
    }
}

/// The game server's bodies name their members without quotes, and write True and False; JSON after all.
QByteArray Strict(const QByteArray& loose)
{
    static const QRegularExpression bareName(uR"(([{,]\s*)([A-Za-z_][A-Za-z0-9_]*)(\s*):)"_s);
    static const QRegularExpression bareTruth(uR"((:\s*)(True|False)\b)"_s);
    QString text = QString::fromUtf8(loose);
    text.replace(bareName, uR"(\1"\2"\3:)"_s);
    // True and true are equally long, as are False and false, so the end of the match still fits
    // the changed text.
    for (auto match = bareTruth.match(text); match.hasMatch(); match = bareTruth.match(text, match.capturedEnd()))
        text.replace(match.capturedStart(2), match.capturedLength(2), match.captured(2).toLower());
    return text.toUtf8();
}

Node Parsed(const QByteArray& input)
{
    // The last argument turns exceptions off: a failed parse gives a discarded value, which the
    // caller must test for.
    Node root = Node::parse(input.constData(), input.constData() + input.size(), nullptr, false);
    if (!root.is_discarded())
        return root;
    const QByteArray strict = Strict(input);
    return Node::parse(strict.constData(), strict.constData() + strict.size(), nullptr, false);
}

/// Stands for a number that JSON cannot hold, written into the text after it is made.
const std::string UNWRITABLE = "\x01unwritable\x01";

} // namespace

QByteArray Mutator::Mutate(const QByteArray& input)
{
    switch (Below(3)) {
    case 0: return Json(input);
    case 1: return Packed(input);
    default: return Bytes(input);
    }
}

QByteArray Mutator::Bytes(const QByteArray& input)
{
    QByteArray output = input;
    // Gives 0 to the size inclusive, as the end is a valid place to cut or insert; the bit flips
    // pull it back to the last byte.
    const auto at = [&] { return static_cast<qsizetype>(Below(static_cast<int>(output.size()) + 1)); };
    switch (Below(7)) {
    case 0:
        for (int flips = 1 + Below(4); flips > 0 && !output.isEmpty(); --flips) {
            const qsizetype index = std::min(at(), output.size() - 1);
            output[index] = static_cast<char>(output[index] ^ (1 << Below(8)));
        }
        return output;
    case 1: output.truncate(at()); return output;
    case 2: return {};
    case 3: {
        // Past what any reader of ours takes in one piece, so that its limit is what stops it.
        const QByteArray filler = output.isEmpty() ? QByteArray("{\"a\":[") : output;
        // 5 << 18 is 1310720 bytes, so the six-byte filler is repeated 218453 times, while an
        // input larger than that is kept once.
        return filler.repeated(std::max<qsizetype>(1, (5 << 18) / filler.size()));
    }
    case 4: {
        static const QByteArray strays[] = {
            QByteArray(1, '\0'), "\xff\xfe", "\"", "\\", "{", "]", "\r\n", "%00", "\xc3", "\xf0\x9f\x92", "'; --"};
        output.insert(at(), strays[Below(std::size(strays))]);
        return output;
    }
    case 5: {
        const qsizetype from = at();
        // The slice goes in before itself, so 10 bytes repeated 3 times then stand 4 times in a
        // row. Near the end of the text the slice is shorter, or empty.
        return output.insert(from, output.mid(from, Below(200)).repeated(1 + Below(50)));
    }
    default: {
        static const QByteArray prefixes[] = {"null", "[]", "{}", "\"\"", "0", "-1", "1e999", "true"};
        return prefixes[Below(std::size(prefixes))];
    }
    }
}

QByteArray Mutator::Json(const QByteArray& input)
{
    Node root = Parsed(input);
    if (root.is_discarded())
        return Bytes(input);
    std::vector<Node*> nodes;
    Collect(root, nodes);
    Node& target = *nodes[static_cast<size_t>(Below(static_cast<int>(nodes.size())))];
    switch (Below(16)) {
    case 14: target = UNWRITABLE; break;
    case 15:
        if (target.is_object())
            target[std::string(1 + Below(3), 'x')] = Node::array({-1, 1e308, "", nullptr});
        else
            target = "\xf0\x9f\x90\xa6 ../../etc \" \\ ' ; DROP TABLE players; --";
        break;
    case 0: target = nullptr; break;
    // True becomes false; false and whatever is no boolean become true. The first test keeps get
    // from throwing on other types.
    case 1: target = !target.is_boolean() || !target.get<bool>(); break;
    case 2: target = -1; break;
    case 3: target = 0; break;
    case 4: target = 1e308; break;
    case 5: target = -1e308; break;
    case 6: target = std::numeric_limits<std::int64_t>::max(); break;
    case 7: target = std::numeric_limits<std::int64_t>::min(); break;
    case 8: target = ""; break;
    case 9: target = std::string(100000, 'x'); break;
    case 10: target = Node::array(); break;
    case 11: target = Node::object(); break;
    case 12: target = Node::array({target, target}); break;
    // Only 13 comes here. An object loses its first member, since nlohmann's object iterators,
    // unlike those of arrays, cannot be moved by an offset.
    default:
        if (target.is_object() && !target.empty())
            target.erase(target.begin());
        else if (target.is_array() && !target.empty())
            target.erase(target.begin() + Below(static_cast<int>(target.size())));
        else
            target = 3.5;
    }
    std::string text = root.dump(-1, ' ', false, Node::error_handler_t::replace);
    // dump escapes the control characters and adds quotes, so the marker is sought in its dumped
    // form. Replacing the quotes with it leaves a bare number, as in {"a":NaN}.
    const std::string written = Node(UNWRITABLE).dump();
    if (const size_t at = text.find(written); at != std::string::npos) {
        static const char* const numbers[] = {"NaN",  "Infinity", "-Infinity",        "1e400",   "-0",
                                              "0x1F", "007",      "9007199254740993", "1.5e-400"};
        text.replace(at, written.size(), numbers[Below(std::size(numbers))]);
    }
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray Mutator::Packed(const QByteArray& input)
{
    QByteArray text = input.trimmed();
    const bool quoted = text.startsWith('"') && text.endsWith('"') && text.size() > 1;
    if (quoted)
        text = text.mid(1, text.size() - 2);
    try {
        const QString packed = PackText(QString::fromUtf8(Json(UnpackText(QString::fromLatin1(text)).toUtf8())));
        return quoted ? '"' + packed.toLatin1() + '"' : packed.toLatin1();
    } catch (const Error&) {
        return Json(input);
    }
}

QByteArray Mutator::RehashedSave(const QByteArray& input, const QString& seed)
{
    try {
        auto wrapper = FromJsonText<SaveWrapper>(QString::fromUtf8(input));
        if (wrapper.Savedata.isNull())
            return Json(input);
        const bool packed = !wrapper.Savedata.trimmed().startsWith(u'{');
        const QString json =
            QString::fromUtf8(Json((packed ? UnpackText(wrapper.Savedata) : wrapper.Savedata).toUtf8()));
        wrapper.Savedata = packed ? PackText(json) : json;
        // The hash is taken over the damaged plain JSON, before packing, whichever form the
        // wrapper holds.
        wrapper.VH4SH = wrapper.CoreHash(json, HashForm::Local, seed);
        return ToJsonText(wrapper).toUtf8();
    } catch (const Error&) {
        return Json(input);
    }
}

} // namespace wrenfall::soak
