// The JSON reader that command lines and content files go through.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/Json.h"

namespace bc {
namespace {

// `depth` arrays or objects inside each other around a 1.
std::string Nested(int depth, bool objects) {
    // Depth 2 gives [[1]] for arrays and {"a":{"a":1}} for objects.
    std::string s;
    for (int i = 0; i < depth; ++i) s += objects ? "{\"a\":" : "[";
    s += "1";
    for (int i = 0; i < depth; ++i) s += objects ? "}" : "]";
    return s;
}

TEST(JsonTest, NestingUpToTheLimitReadsAndDeeperIsRefusedWithoutCrashing) {
    struct Case {
        int depth;
        bool objects;
        bool reads;
    };
    // Each limit is tried at its exact edge and one past it, for arrays and for objects. The
    // 100,000 levels are there because a parser that recursed without a limit could run out of
    // stack on them.
    const Case cases[] = {
        {Json::kMaxDepth, false, true},     {Json::kMaxDepth, true, true}, {Json::kMaxDepth + 1, false, false},
        {Json::kMaxDepth + 1, true, false}, {100'000, false, false},       {100'000, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.depth) + (c.objects ? " objects" : " arrays"));
        std::string error;
        const Json j = Json::Parse(Nested(c.depth, c.objects), &error);
        if (c.reads) {
            EXPECT_TRUE(error.empty()) << error;
            Json inner = j;
            // Takes off one layer per step, so the 1 is reached only if exactly depth layers were
            // kept.
            for (int i = 0; i < c.depth; ++i) inner = c.objects ? inner["a"] : inner[0];
            EXPECT_EQ(inner.Int(), 1);
            EXPECT_EQ(Json::Parse(j.Dump()).Dump(), j.Dump()) << "what is read can be written back";
        } else {
            EXPECT_TRUE(j.isNull());
            // The message spells out 64, so changing Json::kMaxDepth means changing this text too.
            EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
        }
    }
}

TEST(JsonTest, ARepeatedKeyInOneObjectIsRefused) {
    // Keys are compared within a single object, at any level: a repeat inside a nested object is
    // refused, while a parent and its child may share a key.
    const struct {
        const char* text;
        bool reads;
    } cases[] = {
        {R"({"op":"scene","op":"quit"})", false},
        {R"({"a":{"b":1,"b":1}})", false},
        {R"([{"k":1},{"k":2}])", true},  // the same key in two objects
        {R"({"k":{"k":1}})", true},
        {R"({"op":"scene","OP":"quit"})", true},  // keys are case-sensitive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const Json j = Json::Parse(c.text, &error);
        EXPECT_EQ(error.empty(), c.reads) << error;
        // A null result and a filled error must go together, so a caller can rely on either one.
        EXPECT_EQ(j.isNull(), !c.reads);
        if (!c.reads) {
            EXPECT_NE(error.find("appears twice"), std::string::npos) << error;
        }
    }
}

TEST(JsonTest, BadTextIsNullWithAReason) {
    // Among these are a trailing comma, a missing comma, a number too large for a double, a second
    // value after the first, and half of a surrogate pair.
    for (const char* text : {"", "{", "{\"a\":1,}", "[1 2]", "1e999", "{} {}", "\"\\ud800\""}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_TRUE(Json::Parse(text, &error).isNull());
        EXPECT_FALSE(error.empty());
    }
}

TEST(JsonTest, NumbersThatDoNotFitTheAskedTypeGiveTheFallback) {
    // The fallback of -7 equals none of the numbers in the texts, so seeing it means the value was
    // not converted. Fractions are cut toward zero for Int, so -2.5 gives -2. 3.4e38 still fits a
    // float but not an int, 1e39 fits neither, and 2147483648 is one past the largest int. A
    // number inside quotes is still a string and is not converted.
    const struct {
        const char* text;
        float asFloat;
        int asInt;
    } cases[] = {
        {"1.5", 1.5f, 1},
        {"-2.5", -2.5f, -2},
        {"3.4e38", 3.4e38f, -7},
        {"1e39", -7.0f, -7},
        {"-1e300", -7.0f, -7},
        {"2147483647", 2147483647.0f, 2147483647},
        {"2147483648", 2147483648.0f, -7},
        {"\"12\"", -7.0f, -7},
        {"null", -7.0f, -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Json j = Json::Parse(c.text);
        EXPECT_EQ(j.Float(-7.0f), c.asFloat);
        EXPECT_EQ(j.Int(-7), c.asInt);
    }
}

TEST(JsonTest, ReadsAreViewsAndChangesNeverReachAnotherValue) {
    Json doc = Json::Parse(R"({"list":[1,{"x":2}],"name":"ox"})");
    // Taken before both changes below, so it shows whether replacing the list in doc disturbs a
    // value read from it earlier.
    const Json list = doc["list"];
    Json copy = doc;
    copy.Set("name", "mule");
    doc.Set("list", 5);
    EXPECT_EQ(list.size(), 2u) << "a view keeps what it saw";
    EXPECT_EQ(list[1]["x"].Int(), 2);
    EXPECT_EQ(doc["name"].String(), "ox");
    EXPECT_EQ(copy["name"].String(), "mule");
    EXPECT_EQ(copy["list"].size(), 2u);
    EXPECT_EQ(doc["list"].Int(), 5);

    Json built = Json::Object().Set("inner", Json::Array().Push(1));
    Json inner = built["inner"];
    // Pushes to the value read out, not to the array inside built: that one keeps its single
    // element while inner has two.
    inner.Push(2);
    EXPECT_EQ(built["inner"].size(), 1u);
    EXPECT_EQ(inner.size(), 2u);
    // What goes in is built as it stood before the call, so the result holds one nested copy and
    // no cycle that would keep Dump from ending.
    built.Set("self", built);
    EXPECT_EQ(built.Dump(), R"({"inner":[1],"self":{"inner":[1]}})");
    // A missing key reads as null, and indexing null by key or by position gives null again, so a
    // long path needs no checks on the way.
    EXPECT_TRUE(doc["missing"]["deeper"][3].isNull());
}

}  // namespace
}  // namespace bc
