// The kinds of staffing target, in the order of the staffing window's list.
// The data file keeps a kind by its text; the search and the calculator read
// the same texts.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace telidor {

enum class ZielArt { ServiceLevel, LostCalls, Auslastung, TrunkLoad, ASA, P0 };

// The list texts, in list order (index = ZielArt).
inline constexpr std::array<std::string_view, 6> kZielArten{
    "Service Level", "Lost Calls", "Auslastung", "Trunk Load", "ASA", "P(0)"};

// The list text of a kind.
constexpr std::string_view ZielArtText(ZielArt art) { return kZielArten[static_cast<std::size_t>(art)]; }

// The kind of a list text; nullopt for a text that names none.
constexpr std::optional<ZielArt> ZielArtAusText(std::string_view text) {
    for (std::size_t i = 0; i < kZielArten.size(); ++i)
        if (kZielArten[i] == text) return static_cast<ZielArt>(i);
    return std::nullopt;
}

}  // namespace telidor
