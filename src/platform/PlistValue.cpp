// Construction of property-list values and their text forms.
#include "platform/PlistValue.h"

#include <charconv>
#include <cmath>

namespace plat {

// Builds each value from a default one by setting its kind and the fields that kind uses; the
// others stay zero or empty. Strings, dates and data go through textual(), which stores the text
// unchecked. Numbers and booleans store their text beside the native value, so text() has nothing
// to format later.
PlistValue PlistValue::textual(Kind kind, std::string text) {
    PlistValue v;
    v.kind_ = kind;
    v.text_ = std::move(text);
    return v;
}

PlistValue PlistValue::string(std::string text) { return textual(Kind::String, std::move(text)); }

PlistValue PlistValue::integer(std::int64_t value) {
    PlistValue v;
    v.kind_ = Kind::Integer;
    v.integer_ = value;
    // Lets asReal() serve integers too; beyond 2^53 it may be rounded, while integer_ stays exact.
    // The reverse does not hold: real(2.5) leaves asInteger() at 0.
    v.real_ = static_cast<double>(value);
    v.text_ = std::to_string(value);
    return v;
}

PlistValue PlistValue::real(double value) {
    PlistValue v;
    v.kind_ = Kind::Real;
    v.real_ = value;
    if (std::isnan(value)) {
        v.text_ = "nan";
    } else if (std::isinf(value)) {
        v.text_ = value < 0 ? "-inf" : "inf";
    } else {
        // Shortest text that reads back to the same double, without an exponent.
        char buf[400];
        // The longest fixed form of a double stays under 330 characters, so the buffer cannot run
        // out.
        auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        v.text_.assign(buf, res.ptr);
    }
    return v;
}

PlistValue PlistValue::boolean(bool value) {
    PlistValue v;
    v.kind_ = Kind::Boolean;
    v.integer_ = value ? 1 : 0;
    v.text_ = value ? "true" : "false";
    return v;
}

PlistValue PlistValue::date(std::string text) { return textual(Kind::Date, std::move(text)); }

PlistValue PlistValue::data(std::string base64) { return textual(Kind::Data, std::move(base64)); }

PlistValue PlistValue::array(PlistArray items) {
    PlistValue v;
    v.kind_ = Kind::Array;
    v.items_ = std::move(items);
    return v;
}

PlistValue PlistValue::dict(PlistDict entries) {
    PlistValue v;
    v.kind_ = Kind::Dict;
    v.entries_ = std::move(entries);
    return v;
}

}  // namespace plat
