// Our generated Write/Read against libprotobuf's own generated code for the same .proto files: random
// messages of every type, unknown fields included, must give the same bytes and the same fields.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <memory>
#include <random>
#include <set>

#include "ReferenceBridge.h"
#include "protocol/codec/MessageType.h"

namespace gp = google::protobuf;

namespace {

// Fills any libprotobuf message with random content through reflection, without knowing its type.
// fill() walks the fields, put() draws one value and calls fill() again for sub-messages, and
// addUnknown() adds fields that the type does not define. All draws come from one generator, so
// the seed and the order of calls fix the whole message.
class RandomMessages {
public:
    explicit RandomMessages(std::uint64_t seed) : rng_(seed) {}

    // Required scalars, enums among them, are set each time, other required fields in 85 percent
    // of cases and optional ones in 50. Repeated fields get 0 to 3 elements. Callers start at
    // depth 1, and from depth 8 on message fields stay empty, which ends the recursion for types
    // that contain themselves.
    void fill(gp::Message& m, int depth) {
        const gp::Descriptor* d = m.GetDescriptor();
        const gp::Reflection* r = m.GetReflection();
        for (int i = 0; i < d->field_count(); ++i) {
            const gp::FieldDescriptor* f = d->field(i);
            const bool scalar = f->type() != gp::FieldDescriptor::TYPE_STRING &&
                                f->type() != gp::FieldDescriptor::TYPE_MESSAGE;
            if (f->is_repeated()) {
                const int count = f->message_type() && depth >= kMaxDepth ? 0 : pick(4);
                for (int k = 0; k < count; ++k) put(m, r, f, depth);
            } else if ((f->is_required() && scalar) || chance(f->is_required() ? 85 : 50)) {
                // The depth limit goes before the required rule, so even a required sub-message
                // can be missing from the result.
                if (f->message_type() && depth >= kMaxDepth) continue;
                put(m, r, f, depth);
            }
        }
        if (chance(30)) addUnknown(*r->MutableUnknownFields(&m), d);
    }

private:
    static constexpr int kMaxDepth = 8;

    // Gives 0 to n - 1. n must be above zero, because it is the divisor.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    // Five of the six cases aim at edges: zero, -1 with its ten-byte varint, both extremes, and
    // -150 to 149, which crosses the step from one varint byte to two at 128.
    std::int64_t int64() {
        switch (pick(6)) {
            case 0:
                return 0;
            case 1:
                return -1;
            case 2:
                return INT64_MIN;
            case 3:
                return INT64_MAX;
            case 4:
                return pick(300) - 150;
            default:
                return static_cast<std::int64_t>(rng_());
        }
    }
    std::int32_t int32() {
        switch (pick(4)) {
            case 0:
                return INT32_MIN;
            case 1:
                return INT32_MAX;
            default:
                // The cast keeps the low 32 bits, so INT64_MAX becomes -1 and INT64_MIN becomes 0.
                return static_cast<std::int32_t>(int64());
        }
    }
    // One draw in four is a whole number from -500 to 499, the others are random bit patterns.
    // Patterns that are NaN or infinite are drawn again; a NaN is unequal to itself and would make
    // two matching messages look different. Bits must be as wide as F for the bit_cast to compile.
    template <class F, class Bits>
    F finite() {
        for (;;) {
            const F value =
                pick(4) == 0 ? static_cast<F>(pick(1000) - 500) : std::bit_cast<F>(static_cast<Bits>(rng_()));
            if (std::isfinite(value)) return value;
        }
    }
    // The characters are printable ASCII, 32 to 126, and so valid UTF-8. One text in twenty has
    // 130 to 329 characters, which makes its length prefix take two bytes.
    std::string text() {
        const int length = chance(5) ? 130 + pick(200) : pick(12);
        std::string out;
        for (int i = 0; i < length; ++i) out += static_cast<char>(' ' + pick(95));
        return out;
    }
    int enumValue(const gp::FieldDescriptor* f) {
        const gp::EnumDescriptor* e = f->enum_type();
        // Picks by index among the declared values and returns the number, which need not equal
        // the index.
        return e->value(pick(e->value_count()))->number();
    }

    // One value into a singular field, or one more element of a repeated one.
    void put(gp::Message& m, const gp::Reflection* r, const gp::FieldDescriptor* f, int depth) {
        const bool many = f->is_repeated();
        switch (f->cpp_type()) {
            case gp::FieldDescriptor::CPPTYPE_INT32:
                many ? r->AddInt32(&m, f, int32()) : r->SetInt32(&m, f, int32());
                break;
            case gp::FieldDescriptor::CPPTYPE_INT64:
                many ? r->AddInt64(&m, f, int64()) : r->SetInt64(&m, f, int64());
                break;
            case gp::FieldDescriptor::CPPTYPE_FLOAT: {
                const float v = finite<float, std::uint32_t>();
                many ? r->AddFloat(&m, f, v) : r->SetFloat(&m, f, v);
                break;
            }
            case gp::FieldDescriptor::CPPTYPE_DOUBLE: {
                const double v = finite<double, std::uint64_t>();
                many ? r->AddDouble(&m, f, v) : r->SetDouble(&m, f, v);
                break;
            }
            case gp::FieldDescriptor::CPPTYPE_STRING:
                many ? r->AddString(&m, f, text()) : r->SetString(&m, f, text());
                break;
            case gp::FieldDescriptor::CPPTYPE_ENUM:
                many ? r->AddEnumValue(&m, f, enumValue(f)) : r->SetEnumValue(&m, f, enumValue(f));
                break;
            case gp::FieldDescriptor::CPPTYPE_MESSAGE:
                // AddMessage and MutableMessage return a sub-message owned by m, so it is filled
                // in place. It counts as present even if nothing gets set in it.
                fill(many ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth + 1);
                break;
            default:
                // FAIL records the failure and returns from put() only, so fill() goes on with the
                // next field.
                FAIL() << "kind not in the protocol: " << f->full_name();
        }
    }
    // Adds one to three fields. Inside a group d is null, because no number is taken there.
    void addUnknown(gp::UnknownFieldSet& set, const gp::Descriptor* d, int nesting = 0) {
        for (int k = 1 + pick(3); k > 0; --k) {
            int number;
            // Draws again while the type defines the number, since a parser would read such a
            // field as a known one. One in five lies above 100000, where the tag needs three
            // bytes.
            do number = 1 + pick(120) + (chance(20) ? 100000 : 0);
            while (d && d->FindFieldByNumber(number));
            // Case 4, a group, can be drawn only at nesting 0 and 1, so groups go at most two
            // deep.
            switch (pick(nesting < 2 ? 5 : 4)) {
                case 0:
                    set.AddVarint(number, static_cast<std::uint64_t>(int64()));
                    break;
                case 1:
                    set.AddFixed32(number, static_cast<std::uint32_t>(rng_()));
                    break;
                case 2:
                    set.AddFixed64(number, rng_());
                    break;
                case 3:
                    set.AddLengthDelimited(number, text());
                    break;
                default:
                    addUnknown(*set.AddGroup(number), nullptr, nesting + 1);
                    break;
            }
        }
    }

    std::mt19937_64 rng_;
};

// The reference classes live in a package of their own: "game.protocol.Equip.EquipBuff" becomes
// "ref.protocol.Equip.EquipBuff".
std::string referenceName(std::string_view ours) {
    const std::string prefix = "game.protocol";
    std::string name(ours);
    EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
    return "ref.protocol" + name.substr(prefix.size());
}

// Returns null if no linked reference class has that name. The prototype belongs to the factory,
// while the new message belongs to the caller.
std::unique_ptr<gp::Message> newReference(std::string_view ours) {
    const gp::Descriptor* d =
        gp::DescriptorPool::generated_pool()->FindMessageTypeByName(referenceName(ours));
    if (!d) return nullptr;
    return std::unique_ptr<gp::Message>(gp::MessageFactory::generated_factory()->GetPrototype(d)->New());
}

// An empty result means equal. The report string has to be registered before Compare, which fills
// it.
std::string differences(const gp::Message& expected, const gp::Message& actual) {
    std::string report;
    gp::util::MessageDifferencer differ;
    differ.ReportDifferencesToString(&report);
    return differ.Compare(expected, actual) ? "" : report;
}

}  // namespace

TEST(ReferenceCrossCheck, EveryTypeAgreesWithLibprotobufBothWays) {
    constexpr int kRounds = 40;
    for (const BridgeType& type : bridgeTypes()) {
        SCOPED_TRACE(std::string(type.fullName));
        // Seeding by name gives each type its own sequence, whatever types ran before it.
        RandomMessages random(std::hash<std::string_view>{}(type.fullName));
        for (int round = 0; round < kRounds; ++round) {
            const auto original = newReference(type.fullName);
            ASSERT_NE(original, nullptr) << "no reference class";
            random.fill(*original, 1);
            // The Partial calls accept missing required fields, which fill() leaves behind now and
            // then.
            const std::string theirs = original->SerializePartialAsString();

            // Ours encodes: the same bytes, and libprotobuf reads back every field.
            const std::string ours = type.encodeOurs(*original);
            // ASSERT ends the whole test, so the first mismatch hides later types. The trace above
            // names the type that failed.
            ASSERT_EQ(ours, theirs) << original->DebugString();
            const auto parsed = newReference(type.fullName);
            ASSERT_TRUE(parsed->ParsePartialFromString(ours));
            ASSERT_EQ(differences(*original, *parsed), "");

            // Ours decodes libprotobuf's bytes into the same fields and unknown fields.
            const auto decoded = newReference(type.fullName);
            type.decodeOurs(theirs, *decoded);
            ASSERT_EQ(differences(*original, *decoded), "") << original->DebugString();
        }
    }
}

// Guards the test above: if the comparison skipped unknown fields, losing them in decoding would
// go unnoticed there.
TEST(ReferenceCrossCheck, UnknownFieldsTakePartInTheComparison) {
    const auto a = newReference("game.protocol.TestTest");
    const auto b = newReference("game.protocol.TestTest");
    a->GetReflection()->MutableUnknownFields(a.get())->AddVarint(50, 1);
    EXPECT_NE(differences(*a, *b), "");
}

// The bridge also covers the sample types, which are left out of the count that the type table
// must match.
TEST(ReferenceCrossCheck, TypeTableListsEveryProtocolMessageInFoldedOrder) {
    std::set<std::string> bridged;
    for (const BridgeType& type : bridgeTypes()) bridged.insert(std::string(type.fullName));
    const auto types = game::protocol::allMessageTypes();
    ASSERT_FALSE(types.empty());
    std::size_t protocolTypes = 0;
    for (const std::string& name : bridged)
        if (name.rfind("game.protocol.", 0) == 0 && name.rfind("game.protocol.sample.", 0) != 0)
            ++protocolTypes;
    EXPECT_EQ(types.size(), protocolTypes);
    auto folded = [](std::string_view s) {
        std::string out(s);
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_TRUE(bridged.count("game.protocol." + std::string(types[i]->name))) << types[i]->name;
        if (i > 0) {
            // Strictly less also rules out two names that differ only in case.
            EXPECT_LT(folded(types[i - 1]->name), folded(types[i]->name));
        }
        EXPECT_EQ(game::protocol::findMessageType(types[i]->name), types[i]);
        // A new message has no store for unknown bytes until one is asked for.
        EXPECT_EQ(types[i]->create()->extensionObject(), nullptr);
    }
    EXPECT_EQ(game::protocol::findMessageType("NoSuchType"), nullptr);
}
