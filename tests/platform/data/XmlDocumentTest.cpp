// The XML layer that save files and the level file are read through.
#include "platform/data/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace bc {
namespace {

// Puts the inside text in the innermost element, where it is as deep as it can be.
std::string Nested(int depth, const std::string& inside = "") {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "<e>";
    s += inside;
    for (int i = 0; i < depth; ++i) s += "</e>";
    return s;
}

TEST(XmlDocumentTest, NestingUpToTheLimitReadsAndDeeperIsRefused) {
    // The outer r counts as a level, so kMaxDepth - 1 inside it is exactly at the limit and
    // kMaxDepth is one over. Text and comments in the deepest element add no level.
    const struct {
        std::string text;
        bool reads;
    } cases[] = {
        {Nested(XmlDocument::kMaxDepth), true},
        {Nested(XmlDocument::kMaxDepth, "text<!-- note -->"), true},
        {"<r>" + Nested(3) + Nested(XmlDocument::kMaxDepth - 1) + "<x/></r>", true},  // the deepest branch counts
        {Nested(XmlDocument::kMaxDepth + 1), false},
        {"<r>" + Nested(1) + Nested(XmlDocument::kMaxDepth) + "</r>", false},
        {Nested(1'000'000), false},
    };
    for (const auto& c : cases) {
        // The longest case is a million levels, about seven megabytes of text, so only its start
        // goes into the trace.
        SCOPED_TRACE(c.text.substr(0, 80));
        std::string error;
        const auto doc = XmlDocument::Parse(c.text, &error);
        EXPECT_EQ(doc.has_value(), c.reads) << error;
        if (!c.reads) {
            EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
        }
        if (doc) {
            // Written text must read back and come out the same when written again.
            EXPECT_EQ(XmlDocument::Parse(doc->Write())->Write(), doc->Write());
        }
    }
}

}  // namespace
}  // namespace bc
