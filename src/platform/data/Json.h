#pragma once
// A JSON document: what content files and the automation protocol are
// written in. A value type; reading a missing key or index gives null.
//
// Reading never copies: a key or index read gives a view that shares the
// parsed document, so a deep or large document costs nothing to walk. A
// value is copied only when it is changed while shared (copy on write), so
// changing one Json never changes another.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bc {

class Json {
public:
    // Documents nested deeper than this are refused when read: nothing the
    // game reads comes near it, and the writer walks nesting recursively.
    static constexpr int kMaxDepth = 64;

    Json();  // null
    Json(std::nullptr_t) : Json() {}
    Json(bool v);
    Json(int v);
    Json(std::int64_t v);
    Json(double v);
    Json(float v) : Json(static_cast<double>(v)) {}
    Json(const char* v);
    Json(std::string_view v);
    Json(const std::string& v) : Json(std::string_view(v)) {}
    Json(const Json& other) = default;
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other) = default;
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Object();
    static Json Array();
    // Null with `error` set when the text is not JSON, repeats a key within
    // one object or nests deeper than kMaxDepth.
    static Json Parse(std::string_view text, std::string* error = nullptr);
    // Null with `error` set when the file cannot be read or does not parse.
    static Json ReadFile(const std::string& path, std::string* error = nullptr);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isNumber() const;
    bool isString() const;
    bool isBool() const;

    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json operator[](std::size_t index) const;
    Json operator[](int index) const { return (*this)[static_cast<std::size_t>(index)]; }
    std::size_t size() const;  // elements of an array or object, else 0
    std::vector<std::string> keys() const;

    // The value when it has that type and fits it, else the fallback: 1e39
    // is no float and 1e10 no int (Int truncates 1.5 to 1).
    double Number(double fallback = 0) const;
    float Float(float fallback = 0) const;
    int Int(int fallback = 0) const;
    std::string String(std::string_view fallback = {}) const;
    bool Bool(bool fallback = false) const;

    Json& Set(std::string_view key, Json value);
    Json& Push(Json value);

    // One line, no spaces.
    std::string Dump() const;

private:
    struct Document;

    Json(std::shared_ptr<Document> doc, const void* node) : doc_(std::move(doc)), node_(node) {}
    // True when no other Json sees this document and this is its root.
    bool OwnsAlone() const;
    void* Writable();  // this value alone, owned, ready to change

    std::shared_ptr<Document> doc_;  // null for the shared null value
    const void* node_;  // the value inside doc_ (the parser library's type)
};

}  // namespace bc
