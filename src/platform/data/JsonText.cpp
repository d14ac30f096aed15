#include "platform/data/JsonText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>
#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace isles {

namespace {

// Numbers come as their text and are converted as nlohmann-json converts them (below).
constexpr unsigned kReadFlags = rapidjson::kParseNumbersAsStringsFlag;
constexpr unsigned kCheckUtf8 = rapidjson::kParseValidateEncodingFlag;

// True when every byte is below 0x80: such text needs no check of its UTF-8 (scene data nearly
// always is; the check costs a quarter of the reading).
bool asciiOnly(std::string_view text) {
    std::uint64_t seen = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        seen |= word;
    }
    for (; i < text.size(); ++i) seen |= static_cast<unsigned char>(text[i]);
    return (seen & 0x8080808080808080ull) == 0;
}

// Hands the reader's events on to the document. It stops the reader (which recurses) at the depth
// limit, and at a string holding half of a surrogate pair (written as \udc00), which the reader lets
// through but nlohmann-json refuses: such text goes to nlohmann-json for its message.
struct CheckedEvents {
    JsonDocument& d;
    int depth = 0;
    bool tooDeep = false;

    static bool validText(const char* s, rapidjson::SizeType n) {
        // UTF-8 of U+D800..U+DFFF: 0xED followed by 0xA0..0xBF.
        for (const char* p = s; (p = static_cast<const char*>(std::memchr(p, '\xED', std::size_t(s + n - p))));) {
            if (++p < s + n && static_cast<unsigned char>(*p) >= 0xA0) return false;
        }
        return true;
    }
    bool deeper() {
        if (++depth <= kMaxJsonDepth) return true;
        tooDeep = true;
        return false;
    }

    bool Null() { return d.Null(); }
    bool Bool(bool b) { return d.Bool(b); }
    bool Int(int i) { return d.Int(i); }
    bool Uint(unsigned u) { return d.Uint(u); }
    bool Int64(int64_t i) { return d.Int64(i); }
    bool Uint64(uint64_t u) { return d.Uint64(u); }
    bool Double(double x) { return d.Double(x); }
    // As nlohmann-json reads a number: a whole one (no fraction, no exponent) is an unsigned or a
    // signed 64-bit int when it fits, anything else a double from strtod; a double beyond the range
    // is refused (and explained by nlohmann-json). The text is NUL-ended.
    bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
        char* end = nullptr;
        if (!std::memchr(s, '.', n) && !std::memchr(s, 'e', n) && !std::memchr(s, 'E', n)) {
            errno = 0;
            if (s[0] != '-') {
                const unsigned long long u = std::strtoull(s, &end, 10);
                if (errno == 0 && end == s + n) return d.Uint64(u);
            } else {
                const long long i = std::strtoll(s, &end, 10);
                if (errno == 0 && end == s + n) return d.Int64(i);
            }
        }
        const double x = std::strtod(s, &end);
        return end == s + n && std::isfinite(x) && d.Double(x);
    }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return validText(s, n) && d.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return validText(s, n) && d.Key(s, n, copy); }
    bool StartObject() { return deeper() && d.StartObject(); }
    bool EndObject(rapidjson::SizeType n) { return --depth, d.EndObject(n); }
    bool StartArray() { return deeper() && d.StartArray(); }
    bool EndArray(rapidjson::SizeType n) { return --depth, d.EndArray(n); }
};

void fromNlohmann(const nlohmann::json& j, JsonValue& out, JsonDocument::AllocatorType& a) {
    switch (j.type()) {
    case nlohmann::json::value_t::object:
        out.SetObject();
        for (auto it = j.begin(); it != j.end(); ++it) {
            JsonValue key(it.key().data(), rapidjson::SizeType(it.key().size()), a), value;
            fromNlohmann(it.value(), value, a);
            out.AddMember(key, value, a);
        }
        return;
    case nlohmann::json::value_t::array:
        out.SetArray();
        for (const auto& e : j) {
            JsonValue value;
            fromNlohmann(e, value, a);
            out.PushBack(value, a);
        }
        return;
    case nlohmann::json::value_t::string: {
        const auto& s = j.get_ref<const std::string&>();
        out.SetString(s.data(), rapidjson::SizeType(s.size()), a);
        return;
    }
    case nlohmann::json::value_t::boolean: out.SetBool(j.get<bool>()); return;
    case nlohmann::json::value_t::number_integer: out.SetInt64(j.get<std::int64_t>()); return;
    case nlohmann::json::value_t::number_unsigned: out.SetUint64(j.get<std::uint64_t>()); return;
    case nlohmann::json::value_t::number_float: out.SetDouble(j.get<double>()); return;
    default: out.SetNull(); return;
    }
}

} // namespace

int jsonNestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if ((c == ']' || c == '}') && depth > 0) --depth;
    }
    return deepest;
}

bool parseJsonText(const std::string& text, JsonDocument& out, std::string& error) {
    rapidjson::ParseResult result;
    bool deep = false;
    // The reader takes '\0' for the end of the text: text with a NUL of its own is left to
    // nlohmann-json, which refuses it. ASCII text is read straight from the NUL-ended string; other
    // text through a stream that knows the length (the UTF-8 check reads on past a broken last
    // character) and skips a BOM at the start, as nlohmann-json does.
    const bool ascii = asciiOnly(text);
    auto read = [&](JsonDocument& d) {
        if (std::memchr(text.data(), '\0', text.size())) return false;
        CheckedEvents events{d};
        rapidjson::Reader reader;
        if (ascii) {
            rapidjson::StringStream in(text.c_str());
            result = reader.Parse<kReadFlags>(in, events);
        } else {
            rapidjson::MemoryStream bytes(text.data(), text.size());
            rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
            result = reader.Parse<kReadFlags | kCheckUtf8>(in, events);
        }
        deep = events.tooDeep;
        return !result.IsError();
    };
    result.Set(rapidjson::kParseErrorTermination);
    out.Populate(read);
    if (!result.IsError()) return true;
    // Text nested too deep is refused as such, whatever else is wrong with it.
    if (deep || jsonNestingDepth(text) > kMaxJsonDepth) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels of arrays and objects";
        return false;
    }
    // nlohmann-json says what is wrong and where; the few texts only it reads (a number that
    // overflows into a float) are taken from it.
    try {
        const nlohmann::json j = nlohmann::json::parse(text.begin(), text.end());
        out.SetNull();
        fromNlohmann(j, out, out.GetAllocator());
        return true;
    } catch (const nlohmann::json::exception& e) {
        // The library's own text, without its "[json.exception.xxx.nnn] " tag.
        std::string what = e.what();
        if (const std::size_t tag = what.find("] "); what.rfind("[json.exception.", 0) == 0 && tag != std::string::npos)
            what.erase(0, tag + 2);
        error = what;
        return false;
    }
}

nlohmann::json toNlohmannJson(const JsonValue& v) {
    switch (v.GetType()) {
    case rapidjson::kObjectType: {
        nlohmann::json j = nlohmann::json::object();
        for (const auto& m : v.GetObject()) j[std::string(jsonString(m.name))] = toNlohmannJson(m.value);
        return j;
    }
    case rapidjson::kArrayType: {
        nlohmann::json j = nlohmann::json::array();
        for (const auto& e : v.GetArray()) j.push_back(toNlohmannJson(e));
        return j;
    }
    case rapidjson::kStringType: return std::string(jsonString(v));
    case rapidjson::kTrueType: return true;
    case rapidjson::kFalseType: return false;
    case rapidjson::kNumberType:
        if (v.IsDouble()) return v.GetDouble();
        if (v.IsUint64()) return v.GetUint64();
        return v.GetInt64();
    default: return nullptr;
    }
}

std::string describeJson(const JsonValue& v) {
    std::string s = toNlohmannJson(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (s.size() > 40) {
        // Cut on a character boundary.
        std::size_t cut = 37;
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
        s = s.substr(0, cut) + "...";
    }
    return s;
}

bool jsonToFloat(const JsonValue& v, float& out) {
    if (!v.IsNumber()) return false;
    const double d = v.GetDouble();
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
    out = float(d);
    return true;
}

const JsonValue* jsonFind(const JsonValue& obj, std::string_view key) {
    for (auto it = obj.MemberEnd(); it != obj.MemberBegin();) {
        --it;
        if (it->name.GetStringLength() == key.size() && std::memcmp(it->name.GetString(), key.data(), key.size()) == 0)
            return &it->value;
    }
    return nullptr;
}

std::vector<std::string_view> jsonKeys(const JsonValue& obj) {
    std::vector<std::string_view> keys;
    keys.reserve(obj.MemberCount());
    for (const auto& m : obj.GetObject()) keys.push_back(jsonString(m.name));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

} // namespace isles
