#include "json.h"

#include <cmath>
#include <cstdio>

namespace telidor::tool {

std::string JsonText(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

JsonObjekt& JsonObjekt::roh(const std::string& name, const std::string& wert) {
    teile_.push_back(JsonText(name) + ":" + wert);
    return *this;
}

JsonObjekt& JsonObjekt::zahl(const std::string& name, double v) {
    if (!std::isfinite(v)) return null(name);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return roh(name, buf);
}

JsonObjekt& JsonObjekt::zahl(const std::string& name, std::optional<double> v) {
    return v ? zahl(name, *v) : null(name);
}

JsonObjekt& JsonObjekt::ganz(const std::string& name, std::int64_t v) { return roh(name, std::to_string(v)); }
JsonObjekt& JsonObjekt::wahr(const std::string& name, bool v) { return roh(name, v ? "true" : "false"); }
JsonObjekt& JsonObjekt::text(const std::string& name, const std::string& v) { return roh(name, JsonText(v)); }
JsonObjekt& JsonObjekt::text(const std::string& name, const std::optional<std::string>& v) {
    return v ? text(name, *v) : null(name);
}
JsonObjekt& JsonObjekt::null(const std::string& name) { return roh(name, "null"); }
JsonObjekt& JsonObjekt::objekt(const std::string& name, const JsonObjekt& o) { return roh(name, o.str()); }

JsonObjekt& JsonObjekt::texte(const std::string& name, const std::vector<std::string>& v) {
    std::string a = "[";
    for (std::size_t i = 0; i < v.size(); ++i) a += (i ? "," : "") + JsonText(v[i]);
    return roh(name, a + "]");
}

std::string JsonObjekt::str() const {
    std::string s = "{";
    for (std::size_t i = 0; i < teile_.size(); ++i) s += (i ? "," : "") + teile_[i];
    return s + "}";
}

}  // namespace telidor::tool
