#include "platform/data/Json.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace bc {

struct Json::Impl {
    nlohmann::json value;
};

Json::Json() : impl_(std::make_unique<Impl>()) {}
Json::Json(bool v) : Json() { impl_->value = v; }
Json::Json(int v) : Json() { impl_->value = v; }
Json::Json(std::int64_t v) : Json() { impl_->value = v; }
Json::Json(double v) : Json() {
    // JSON has no NaN or infinity; they travel as null.
    if (std::isfinite(v)) impl_->value = v;
}
Json::Json(const char* v) : Json(std::string_view(v ? v : "")) {}
Json::Json(std::string_view v) : Json() { impl_->value = std::string(v); }
Json::Json(const Json& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
Json::Json(Json&& other) noexcept : impl_(std::move(other.impl_)) {}
Json& Json::operator=(const Json& other) {
    if (this != &other) impl_ = std::make_unique<Impl>(*other.impl_);
    return *this;
}
Json& Json::operator=(Json&& other) noexcept {
    impl_ = std::move(other.impl_);
    return *this;
}
Json::~Json() = default;

Json Json::Object() {
    Json j;
    j.impl_->value = nlohmann::json::object();
    return j;
}

Json Json::Array() {
    Json j;
    j.impl_->value = nlohmann::json::array();
    return j;
}

Json Json::Parse(std::string_view text, std::string* error) {
    Json j;
    try {
        j.impl_->value = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        j.impl_->value = nullptr;
    }
    return j;
}

Json Json::ReadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return Json();
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), error);
}

bool Json::isNull() const { return !impl_ || impl_->value.is_null(); }
bool Json::isObject() const { return impl_ && impl_->value.is_object(); }
bool Json::isArray() const { return impl_ && impl_->value.is_array(); }
bool Json::isNumber() const { return impl_ && impl_->value.is_number(); }
bool Json::isString() const { return impl_ && impl_->value.is_string(); }
bool Json::isBool() const { return impl_ && impl_->value.is_boolean(); }

bool Json::Has(std::string_view key) const { return isObject() && impl_->value.contains(key); }

Json Json::operator[](std::string_view key) const {
    Json out;
    if (isObject()) {
        auto it = impl_->value.find(key);
        if (it != impl_->value.end()) out.impl_->value = *it;
    }
    return out;
}

Json Json::operator[](std::size_t index) const {
    Json out;
    if (isArray() && index < impl_->value.size()) out.impl_->value = impl_->value[index];
    return out;
}

std::size_t Json::size() const { return (isArray() || isObject()) ? impl_->value.size() : 0; }

std::vector<std::string> Json::keys() const {
    std::vector<std::string> out;
    if (isObject())
        for (auto it = impl_->value.begin(); it != impl_->value.end(); ++it) out.push_back(it.key());
    return out;
}

double Json::Number(double fallback) const { return isNumber() ? impl_->value.get<double>() : fallback; }

int Json::Int(int fallback) const {
    if (!isNumber()) return fallback;
    const double d = impl_->value.get<double>();
    if (!std::isfinite(d) || d < -2147483648.0 || d > 2147483647.0) return fallback;
    return static_cast<int>(d);
}

std::string Json::String(std::string_view fallback) const {
    return isString() ? impl_->value.get<std::string>() : std::string(fallback);
}

bool Json::Bool(bool fallback) const { return isBool() ? impl_->value.get<bool>() : fallback; }

Json& Json::Set(std::string_view key, Json value) {
    if (!isObject()) impl_->value = nlohmann::json::object();
    impl_->value[std::string(key)] = std::move(value.impl_->value);
    return *this;
}

Json& Json::Push(Json value) {
    if (!isArray()) impl_->value = nlohmann::json::array();
    impl_->value.push_back(std::move(value.impl_->value));
    return *this;
}

std::string Json::Dump() const {
    // Invalid UTF-8 in a string is replaced rather than throwing mid-answer.
    return impl_->value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace bc
