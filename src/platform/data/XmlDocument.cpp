/*
 * Wraps pugixml so that callers see plain handles and standard strings. An XmlNode holds pugixml's
 * internal node pointer, which Node turns back into a library object for each call; it owns
 * nothing and is usable only while its document lives. Parse loads the text, then requires a root
 * element and limits the nesting before handing the document out. For writing, SetRoot starts a
 * new tree, the Append calls and SetAttribute fill it, and Write turns it into text.
 */
#include "platform/data/XmlDocument.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <utility>

namespace bc {
namespace {
pugi::xml_node Node(void* handle) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(handle)); }
// pugixml takes null-terminated names, which a string_view does not promise; the temporary copy
// lasts until the call using it ends.
std::string Own(std::string_view s) { return std::string(s); }

// The deepest element nesting below `root`, walked without recursion; stops
// counting once past `limit`.
int Depth(pugi::xml_node root, int limit) {
    // `depth` counts the steps taken down from the root's children, so an element there counts as
    // depth + 1. For <a><b/></a>, a gives 1 and b gives 2.
    int depth = 0, deepest = 0;
    pugi::xml_node n = root.first_child();
    while (n && deepest <= limit) {
        if (n.type() == pugi::node_element) deepest = std::max(deepest, depth + 1);
        if (n.first_child()) {
            n = n.first_child();
            ++depth;
            continue;
        }
        // Climbs until some ancestor has a next sibling, undoing one level of depth per step;
        // reaching the root means everything has been visited.
        while (n && !n.next_sibling() && n != root) {
            n = n.parent();
            --depth;
        }
        if (!n || n == root) break;
        n = n.next_sibling();
    }
    return deepest;
}
}  // namespace

// Kept on the heap so that moving an XmlDocument moves only the pointer, and node handles already
// given out stay valid.
struct XmlDocument::Impl {
    pugi::xml_document doc;
};

std::string XmlNode::name() const { return node_ ? Node(node_).name() : ""; }

XmlNode XmlNode::Child(std::string_view name) const {
    if (!node_) return {};
    // When there is no such child the internal pointer is null, giving an empty XmlNode. The
    // accessors test for that, so a chain of Child calls needs no checks in between.
    return XmlNode(Node(node_).child(Own(name).c_str()).internal_object());
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
    std::vector<XmlNode> found;
    if (!node_) return found;
    const std::string wanted(name);
    for (pugi::xml_node child : Node(node_).children(wanted.c_str())) found.push_back(XmlNode(child.internal_object()));
    return found;
}

std::vector<XmlNode> XmlNode::Elements() const {
    std::vector<XmlNode> found;
    if (!node_) return found;
    // Text and other non-element nodes are children too in pugixml, so they are filtered out here.
    for (pugi::xml_node child : Node(node_).children())
        if (child.type() == pugi::node_element) found.push_back(XmlNode(child.internal_object()));
    return found;
}

std::string XmlNode::Attribute(std::string_view name) const {
    if (!node_) return "";
    // A missing attribute reads as empty text, the same as one set to ""; HasAttribute tells the
    // two apart.
    return Node(node_).attribute(Own(name).c_str()).value();
}

bool XmlNode::HasAttribute(std::string_view name) const { return node_ && Node(node_).attribute(Own(name).c_str()); }

// Gives the first piece of text directly inside the element: <a>x<b/>y</a> yields x.
std::string XmlNode::Text() const { return node_ ? Node(node_).text().get() : ""; }

XmlNode XmlNode::Append(std::string_view name) {
    if (!node_) return {};
    return XmlNode(Node(node_).append_child(Own(name).c_str()).internal_object());
}

XmlNode XmlNode::AppendText(std::string_view name, std::string_view text) {
    XmlNode child = Append(name);
    if (child) Node(child.node_).text().set(Own(text).c_str());
    return child;
}

void XmlNode::SetAttribute(std::string_view name, std::string_view value) {
    if (node_) Node(node_).append_attribute(Own(name).c_str()).set_value(Own(value).c_str());
}

XmlDocument::XmlDocument() : impl_(new Impl) {}
XmlDocument::~XmlDocument() { delete impl_; }
// The source receives a fresh Impl because the other methods use impl_ without testing it for
// null.
XmlDocument::XmlDocument(XmlDocument&& other) : impl_(std::exchange(other.impl_, new Impl)) {}
XmlDocument& XmlDocument::operator=(XmlDocument&& other) {
    // After the swap the old tree belongs to `other` and is freed along with it.
    std::swap(impl_, other.impl_);
    return *this;
}

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, std::string* error) {
    XmlDocument document;
    // parse_default leaves comments and whitespace-only text out of the tree, so Write will not
    // give them back.
    const pugi::xml_parse_result result =
        document.impl_->doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        if (error) *error = std::string(result.description()) + " at byte " + std::to_string(result.offset);
        return std::nullopt;
    }
    if (!document.impl_->doc.document_element()) {
        if (error) *error = "no root element";
        return std::nullopt;
    }
    // Depth stops soon after passing the limit, so a very deep document is not walked to its end.
    if (Depth(document.impl_->doc, kMaxDepth) > kMaxDepth) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " elements";
        return std::nullopt;
    }
    return document;
}

XmlNode XmlDocument::Root() const { return XmlNode(impl_->doc.document_element().internal_object()); }

std::vector<XmlNode> XmlDocument::FindAll(std::string_view name) const {
    std::vector<XmlNode> found;
    const std::string wanted(name);
    pugi::xml_node root = impl_->doc;
    pugi::xml_node at = root.first_child();
    while (at) {
        if (at.type() == pugi::node_element && wanted == at.name()) found.push_back(XmlNode(at.internal_object()));
        // Going down before moving sideways yields matches in document order, an outer element
        // before those nested in it. The root element itself can match.
        if (at.first_child()) {
            at = at.first_child();
            continue;
        }
        while (at && at != root && !at.next_sibling()) at = at.parent();
        if (!at || at == root) break;
        at = at.next_sibling();
    }
    return found;
}

XmlNode XmlDocument::FindFirst(std::string_view name) const {
    // Walks the whole document and collects every match even though one is returned, so repeated
    // calls on a large tree add up.
    std::vector<XmlNode> all = FindAll(name);
    return all.empty() ? XmlNode() : all.front();
}

XmlNode XmlDocument::SetRoot(std::string_view name) {
    // Destroys the existing tree, so every XmlNode taken from it earlier becomes invalid.
    impl_->doc.reset();
    // Added before the root element because an XML declaration must come first in the text.
    pugi::xml_node declaration = impl_->doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    return XmlNode(impl_->doc.append_child(Own(name).c_str()).internal_object());
}

std::string XmlDocument::Write() const {
    std::ostringstream out;
    impl_->doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace bc
