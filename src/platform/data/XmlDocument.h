#pragma once
// An XML document of plain records: elements holding elements or text. What
// the level file and the developer save file are written in. Game code
// reaches XML only through this; a node is a light handle into its document
// and lives as long as the document does.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bc {

class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return node_ != nullptr; }
    std::string name() const;
    // The first child element of that name; an empty node when there is none.
    XmlNode Child(std::string_view name) const;
    // Every child element of that name, in document order.
    std::vector<XmlNode> Children(std::string_view name) const;
    // Every child element whatever its name, in document order.
    std::vector<XmlNode> Elements() const;
    // The text inside the element (its first text or CDATA child).
    std::string Text() const;
    // The attribute's value; empty when the element has no such attribute.
    std::string Attribute(std::string_view name) const;
    bool HasAttribute(std::string_view name) const;

    // Appends a child element; on an empty node, does nothing and gives one.
    XmlNode Append(std::string_view name);
    XmlNode AppendText(std::string_view name, std::string_view text);
    void SetAttribute(std::string_view name, std::string_view value);

private:
    friend class XmlDocument;
    explicit XmlNode(void* node) : node_(node) {}
    void* node_ = nullptr;
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&& other);
    XmlDocument& operator=(XmlDocument&& other);
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Nothing, with `error` saying where and why, when the text is not
    // well-formed XML or has no root element.
    // Documents nested deeper than kMaxDepth elements are refused too: no
    // record of the game comes near it, and writing one back indents each
    // level, so a deep one would cost memory by the square of its depth.
    static constexpr int kMaxDepth = 64;
    static std::optional<XmlDocument> Parse(std::string_view text, std::string* error = nullptr);

    XmlNode Root() const;
    // Every element of that name anywhere in the document, in document order.
    // Walks without recursion, so a deeply nested document cannot exhaust
    // the stack.
    std::vector<XmlNode> FindAll(std::string_view name) const;
    // The first of those, or an empty node.
    XmlNode FindFirst(std::string_view name) const;
    // Starts the document afresh with a root element of that name.
    XmlNode SetRoot(std::string_view name);

    // UTF-8 text with an XML declaration, indented two spaces per level.
    std::string Write() const;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace bc
