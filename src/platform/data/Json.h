#pragma once
// A JSON document: what content files and the automation protocol are
// written in. A value type; reading a missing key or index gives null.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bc {

class Json {
public:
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
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Object();
    static Json Array();
    // Null with `error` set when the text is not JSON.
    static Json Parse(std::string_view text, std::string* error = nullptr);
    // Null with `error` set when the file cannot be read or is not JSON.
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

    // The value when it has that type, else the fallback.
    double Number(double fallback = 0) const;
    float Float(float fallback = 0) const { return static_cast<float>(Number(fallback)); }
    int Int(int fallback = 0) const;
    std::string String(std::string_view fallback = {}) const;
    bool Bool(bool fallback = false) const;

    Json& Set(std::string_view key, Json value);
    Json& Push(Json value);

    // One line, no spaces.
    std::string Dump() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bc
