// The kinds of staffing target, in the order of the staffing window's list.
// The data file keeps a kind by its text; the search and the calculator read
// the same texts. "Max. Auslastung" (occupancy at most) is a kind of the
// combined targets only: the staffing window's list ends before it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace telidor {

enum class ZielArt { ServiceLevel, LostCalls, Auslastung, TrunkLoad, ASA, P0, MaxAuslastung };

// The texts of every kind (index = ZielArt): the command line and the day
// plan's target list offer them all.
inline constexpr std::array<std::string_view, 7> kAlleZielArten{
    "Service Level", "Lost Calls", "Auslastung", "Trunk Load", "ASA", "P(0)", "Max. Auslastung"};

// The staffing window's list: the kinds a single search knows, in list order.
inline constexpr std::array<std::string_view, 6> kZielArten{
    kAlleZielArten[0], kAlleZielArten[1], kAlleZielArten[2], kAlleZielArten[3], kAlleZielArten[4], kAlleZielArten[5]};

// The text of a kind.
constexpr std::string_view ZielArtText(ZielArt art) { return kAlleZielArten[static_cast<std::size_t>(art)]; }

// The kind of a text; nullopt for a text that names none.
constexpr std::optional<ZielArt> ZielArtAusText(std::string_view text) {
    for (std::size_t i = 0; i < kAlleZielArten.size(); ++i)
        if (kAlleZielArten[i] == text) return static_cast<ZielArt>(i);
    return std::nullopt;
}

// Whether the staffing window's search knows the kind; the others are
// searched as combined targets only.
constexpr bool EinzelnGesucht(ZielArt art) { return art != ZielArt::MaxAuslastung; }

}  // namespace telidor
