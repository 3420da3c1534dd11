// A small writer for the calculator's one JSON object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace telidor::tool {

class JsonObjekt {
public:
    JsonObjekt& zahl(const std::string& name, double v);  // 17 significant digits; null when not finite
    JsonObjekt& zahl(const std::string& name, std::optional<double> v);
    JsonObjekt& ganz(const std::string& name, std::int64_t v);
    JsonObjekt& wahr(const std::string& name, bool v);
    JsonObjekt& text(const std::string& name, const std::string& v);
    JsonObjekt& text(const std::string& name, const char* v) { return text(name, std::string(v)); }
    JsonObjekt& text(const std::string& name, const std::optional<std::string>& v);
    JsonObjekt& null(const std::string& name);
    JsonObjekt& objekt(const std::string& name, const JsonObjekt& o);
    JsonObjekt& texte(const std::string& name, const std::vector<std::string>& v);
    std::string str() const;

private:
    JsonObjekt& roh(const std::string& name, const std::string& wert);
    std::vector<std::string> teile_;
};

std::string JsonText(const std::string& s);

}  // namespace telidor::tool
