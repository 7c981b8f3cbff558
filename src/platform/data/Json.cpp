/*
 * Wraps the nlohmann JSON library behind a small value type. Parse feeds the library's parser
 * events to Builder, which fills a Document; each Json then holds a shared pointer to a document
 * and the address of one value inside it. Reads hand out further views of the same document. Every
 * change goes through Writable, which first gives the Json a document of its own unless it already
 * has one to itself.
 */
#include "platform/data/Json.h"

#include <cmath>
#include <optional>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/RegularFile.h"

namespace bc {

// Stays at a fixed address behind a shared pointer, so node addresses inside root remain good
// while any view holds the document.
struct Json::Document {
    nlohmann::json root;
};

namespace {
using Value = nlohmann::json;

// One shared value for every Json without a document. It is never written to: with doc_ empty,
// Writable makes a copy first.
const Value& NullValue() {
    static const Value null;
    return null;
}

// node must not be a null pointer; the constructors and moves keep node_ pointing at a real value,
// if only NullValue.
const Value& V(const void* node) { return *static_cast<const Value*>(node); }

// Builds the document as the parser reads it, one value at a time with a
// stack of the open arrays and objects (never recursion), and stops at the
// first repeated key or a nesting deeper than the limit: a repeated key in a
// command would silently mean only its last value.
class Builder {
public:
    explicit Builder(Value& root) : root_(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool v) { return Add(v); }
    bool number_integer(Value::number_integer_t v) { return Add(v); }
    bool number_unsigned(Value::number_unsigned_t v) { return Add(v); }
    bool number_float(Value::number_float_t v, const std::string&) { return Add(v); }
    bool string(std::string& v) { return Add(std::move(v)); }
    bool binary(Value::binary_t&) { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) { return Open(Value::object()); }
    bool start_array(std::size_t) { return Open(Value::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& k) {
        // Earlier keys already have their values in the object by now, so looking there is enough
        // to find a repeat.
        if (open_.back()->contains(k)) return Fail("the key \"" + k + "\" appears twice in one object");
        key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) { return Fail(e.what()); }

    const std::string& error() const { return error_; }

private:
    // Puts a value at the root, at the end of the open array or under the last key read, and
    // returns its final address so that Open can keep it.
    Value* Place(Value v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Value& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        Value& slot = parent[key_];
        slot = std::move(v);
        return &slot;
    }
    bool Add(Value v) {
        Place(std::move(v));
        return true;
    }
    bool Open(Value container) {
        // Tested before the container is placed: 64 levels are accepted and the 65th is refused.
        if (open_.size() >= static_cast<std::size_t>(Json::kMaxDepth))
            return Fail("nested deeper than " + std::to_string(Json::kMaxDepth) + " levels");
        open_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    // Returning false is what makes the parser stop.
    bool Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    Value& root_;
    std::vector<Value*> open_;  // stay valid: only the innermost container grows
    std::string key_;
    std::string error_;
};
}  // namespace

Json::Json() : node_(&NullValue()) {}
Json::Json(bool v) : Json() { *static_cast<Value*>(Writable()) = v; }
Json::Json(int v) : Json() { *static_cast<Value*>(Writable()) = v; }
Json::Json(std::int64_t v) : Json() { *static_cast<Value*>(Writable()) = v; }
Json::Json(double v) : Json() {
    // JSON has no NaN or infinity; they travel as null.
    if (std::isfinite(v)) *static_cast<Value*>(Writable()) = v;
}
// Without this overload a string literal would convert to bool. A null pointer is replaced first,
// as a string_view cannot be built from one; the result is a string, not JSON null.
Json::Json(const char* v) : Json(std::string_view(v ? v : "")) {}
Json::Json(std::string_view v) : Json() { *static_cast<Value*>(Writable()) = std::string(v); }
// The moved-from object must stop pointing into a document it no longer holds, so it reads as null
// afterwards.
Json::Json(Json&& other) noexcept : doc_(std::move(other.doc_)), node_(other.node_) { other.node_ = &NullValue(); }
Json& Json::operator=(Json&& other) noexcept {
    // Without this test a self-move would reset the value to null.
    if (this != &other) {
        doc_ = std::move(other.doc_);
        node_ = other.node_;
        other.node_ = &NullValue();
    }
    return *this;
}
Json::~Json() = default;

// A view of a child does not count even when it holds the last reference, because its value is
// only part of the document.
bool Json::OwnsAlone() const { return doc_ && doc_.use_count() == 1 && node_ == &doc_->root; }

void* Json::Writable() {
    if (!OwnsAlone()) {
        // Copies just the value in view, not the document around it. The copy is complete before
        // doc_ is replaced, since that may free the document node_ points into.
        auto own = std::make_shared<Document>(Document{V(node_)});
        doc_ = std::move(own);
        node_ = &doc_->root;
    }
    return &doc_->root;
}

Json Json::Object() {
    Json j;
    *static_cast<Value*>(j.Writable()) = Value::object();
    return j;
}

Json Json::Array() {
    Json j;
    *static_cast<Value*>(j.Writable()) = Value::array();
    return j;
}

Json Json::Parse(std::string_view text, std::string* error) {
    auto doc = std::make_shared<Document>();
    Builder builder(doc->root);
    // On failure the half-built document is dropped. On success error is left untouched, so a
    // caller that tests it should start with it empty.
    if (!Value::sax_parse(text, &builder)) {
        if (error) *error = builder.error().empty() ? "not JSON" : builder.error();
        return Json();
    }
    // Taken before the call, because doc may already be emptied when the other argument is
    // evaluated.
    const Value* root = &doc->root;
    return Json(std::move(doc), root);
}

Json Json::ReadFile(const std::string& path, std::string* error) {
    std::string why;
    const std::optional<std::string> text = RegularFile::Read(path, &why);
    if (!text) {
        if (error) *error = path + ": " + why;
        return Json();
    }
    Json j = Parse(*text, &why);
    // Judged by the message, not the result, since a file holding just null also gives a null
    // Json.
    if (!why.empty() && error) *error = path + ": " + why;
    return j;
}

bool Json::isNull() const { return V(node_).is_null(); }
bool Json::isObject() const { return V(node_).is_object(); }
bool Json::isArray() const { return V(node_).is_array(); }
bool Json::isNumber() const { return V(node_).is_number(); }
bool Json::isString() const { return V(node_).is_string(); }
bool Json::isBool() const { return V(node_).is_boolean(); }

// True for a key whose value is null, which operator[] cannot tell from a missing one.
bool Json::Has(std::string_view key) const { return isObject() && V(node_).contains(key); }

Json Json::operator[](std::string_view key) const {
    if (!isObject()) return Json();
    const auto it = V(node_).find(key);
    if (it == V(node_).end()) return Json();
    // The view shares ownership, so it stays valid after the Json it came from is gone.
    return Json(doc_, &*it);
}

Json Json::operator[](std::size_t index) const {
    // A negative int index arrives here as a huge size_t and gives null too.
    if (!isArray() || index >= V(node_).size()) return Json();
    return Json(doc_, &V(node_)[index]);
}

std::size_t Json::size() const { return (isArray() || isObject()) ? V(node_).size() : 0; }

// The library's default object type is sorted, so keys come in key order, not in the order of the
// text.
std::vector<std::string> Json::keys() const {
    std::vector<std::string> out;
    if (isObject())
        for (auto it = V(node_).begin(); it != V(node_).end(); ++it) out.push_back(it.key());
    return out;
}

double Json::Number(double fallback) const { return isNumber() ? V(node_).get<double>() : fallback; }

float Json::Float(float fallback) const {
    if (!isNumber()) return fallback;
    const double d = V(node_).get<double>();
    // Written as a negated test so that NaN also takes the fallback.
    if (!(std::fabs(d) <= double(std::numeric_limits<float>::max()))) return fallback;
    return static_cast<float>(d);
}

int Json::Int(int fallback) const {
    if (!isNumber()) return fallback;
    const double d = V(node_).get<double>();
    // Checked before the cast, which is undefined out of range. 2147483647.5 is refused although
    // it would truncate to a valid int.
    if (!std::isfinite(d) || d < -2147483648.0 || d > 2147483647.0) return fallback;
    return static_cast<int>(d);
}

std::string Json::String(std::string_view fallback) const {
    return isString() ? V(node_).get<std::string>() : std::string(fallback);
}

bool Json::Bool(bool fallback) const { return isBool() ? V(node_).get<bool>() : fallback; }

// Replaces an existing entry. A Json that is not an object becomes an empty one first and loses
// its old value.
Json& Json::Set(std::string_view key, Json value) {
    Value& self = *static_cast<Value*>(Writable());
    if (!self.is_object()) self = Value::object();
    // Moves the tree when no one else can see it and copies it otherwise. In j.Set("a", j) the
    // argument shares the document, so Writable gives j its own copy and no cycle can form.
    self[std::string(key)] = value.OwnsAlone() ? std::move(value.doc_->root) : V(value.node_);
    return *this;
}

// Turns anything but an array into an empty array first, then moves or copies the value by the
// same test as Set.
Json& Json::Push(Json value) {
    Value& self = *static_cast<Value*>(Writable());
    if (!self.is_array()) self = Value::array();
    self.push_back(value.OwnsAlone() ? std::move(value.doc_->root) : V(value.node_));
    return *this;
}

// Writes only the value in view, so a child gives its own part of the document.
std::string Json::Dump() const {
    // Invalid UTF-8 in a string is replaced rather than throwing mid-answer.
    return V(node_).dump(-1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace bc
