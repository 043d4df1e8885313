// One value of a property list: a string, number, boolean, date, data, array or dictionary.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace plat {

struct PlistValue;
using PlistArray = std::vector<PlistValue>;
using PlistDict = std::map<std::string, PlistValue>;

struct PlistValue {
    enum class Kind { String, Integer, Real, Boolean, Date, Data, Array, Dict };

    static PlistValue string(std::string text);
    static PlistValue integer(std::int64_t value);
    static PlistValue real(double value);
    static PlistValue boolean(bool value);
    static PlistValue date(std::string text);
    static PlistValue data(std::string base64);
    static PlistValue array(PlistArray items);
    static PlistValue dict(PlistDict entries);

    Kind kind() const { return kind_; }
    bool isContainer() const { return kind_ == Kind::Array || kind_ == Kind::Dict; }

    // The value as text: strings as they are, numbers in decimal, "true"/"false", dates and data as written;
    // empty for arrays and dictionaries.
    const std::string& text() const { return text_; }
    std::int64_t asInteger() const { return integer_; }
    double asReal() const { return real_; }
    bool asBoolean() const { return kind_ == Kind::Boolean && integer_ != 0; }
    // Empty unless the value is of that kind.
    const PlistArray& items() const { return items_; }
    const PlistDict& entries() const { return entries_; }

private:
    static PlistValue textual(Kind kind, std::string text);

    Kind kind_ = Kind::String;
    std::string text_;
    std::int64_t integer_ = 0;
    double real_ = 0.0;
    PlistArray items_;
    PlistDict entries_;
};

}  // namespace plat
