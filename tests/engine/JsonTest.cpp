/*
 * Checks that records survive the way through JSON text and back, that a fault in the text is
 * reported with its place, and that packed text is restored or refused. Crate serves as the sample
 * record for the JSON tests, with one field for each kind of value that needs its own treatment.
 */
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

struct Crate {
    enum class Size { Small, Large };

    QString Name;
    Size Kind = Size::Small;
    float Weight = 0;
    double Price = 0;
    std::vector<int> Marks;
    std::optional<bool> Sealed;

    // The keys are written in this order. "sealed" differs from its member's name, and MarkCount
    // is worked out from Marks and has no member of its own.
    JSON_FIELDS(REQUIRED_FIELD(Name), FIELD(Kind), FIELD(Weight), FIELD(Price), FIELD(Marks),
                field("sealed", self.Sealed), field.Computed("MarkCount", self.Marks.size()))
};

TEST(Json, ARecordComesBackAsItWasWrittenWithKeysInOrder)
{
    const QString text = uR"({"z":{"Name":"Ürn","Kind":1,"Weight":0.1,"Price":"Infinity","Marks":[2,1],"sealed":true,)"
                         R"("MarkCount":2},"a":{"Name":null,"Kind":0,"Weight":0.0,"Price":1e+120,"Marks":[],)"
                         R"("sealed":null,"MarkCount":0}})"_s;
    // The text must match to the letter: "z" stays before "a", infinity travels as a string
    // because JSON has no number for it, and a required Name may be null as long as its key is
    // there.
    EXPECT_EQ(ToJsonText(FromJsonText<Dictionary<Crate>>(text)), text);
}

TEST(Json, AFaultIsNamedByItsPlace)
{
    // The cut-off text is 8 bytes long, so its fault lies at byte 9, just past the end.
    const std::pair<QString, QString> cases[] = {
        {R"([{}])", "0.Name: a required key is missing"},
        {R"([{"Name":"a","Marks":[1,2.5]}])", "0.Marks.1: expected a whole number in range"},
        {R"([{"Name":"a","Marks":[3000000000]}])", "0.Marks.0: expected a whole number in range"},
        {R"([{"Name":"a","Price":"secret"}])", "0.Price: expected a number"},
        {R"([{"Name":"a","Price":1e999}])", "a number in the JSON is too large"},
        {R"([{"Name")", "invalid JSON at byte 9"},
        {QString(100'000, u'['), "the JSON is nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [&text = text] { FromJsonText<std::vector<Crate>>(text); };
        EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(testing::StrEq(message.toStdString())));
    }
}

TEST(Packing, SpeaksGzipAndRefusesDamage)
{
    // A fixed packed text pins the format, which a round trip alone would not notice changing.
    EXPECT_EQ(UnpackText(u"H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA=="_s), u"hello"_s);

    const QString text = u"Grüße "_s.repeated(10'000);
    const QString packed = PackText(text);
    EXPECT_EQ(UnpackText(packed), text);
    // Eight base64 characters hold at most 6 bytes, so the cut falls within gzip's 8-byte trailer
    // of checksum and length.
    for (const QString& damaged : {packed.left(packed.size() - 8), u"not base64!"_s, u""_s})
        EXPECT_THROW(UnpackText(damaged), Error);
    // This is intact but unpacks to 40 MiB, so it is refused for its size.
    EXPECT_THROW(Gunzip(Gzip(QByteArray(40 << 20, 'x'))), Error);
}

} // namespace
} // namespace wrenfall
