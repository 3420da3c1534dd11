#include "fortschritt.h"

namespace telidor::tool {

Fortschritt::Fortschritt(std::ostream& err, bool an, long long gesamt) : err_(err), an_(an), gesamt_(gesamt) {
    uhr_.start();
}

void Fortschritt::melde(long long gelesen, long long zeilen) {
    if (!an_ || uhr_.elapsed() < 200) return;
    uhr_.restart();
    std::string text = "plan: " + std::to_string(zeilen) + " Intervalle";
    if (gesamt_ > 0) text += ", " + std::to_string(gelesen * 100 / gesamt_) + " %";
    if (text.size() < breite_) text += std::string(breite_ - text.size(), ' ');
    breite_ = text.size();
    err_ << '\r' << text << std::flush;
}

void Fortschritt::ende() {
    if (!an_ || breite_ == 0) return;
    err_ << '\r' << std::string(breite_, ' ') << '\r' << std::flush;
    breite_ = 0;
}

}  // namespace telidor::tool
