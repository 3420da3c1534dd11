// How messages quote the cells of a planner's files.
#include <gtest/gtest.h>

#include <string>

#include "texte/echo.h"

namespace telidor::texte {
namespace {

TEST(Echo, SteuerzeichenUndLaenge) {
    const std::string sechzig(60, 'a');
    const struct {
        std::string ein, aus;
    } faelle[] = {
        {"", ""},
        {"Mo 08:00", "Mo 08:00"},
        {"a\tb\rc\nd", "a\\tb\\rc\\nd"},
        {std::string("\x01\x1b\x7f", 3), "\\x01\\x1b\\x7f"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"Köpfe", "Köpfe"},
        // 60 characters stand whole; the 61st is cut, a multi-byte one as one character.
        {sechzig, sechzig},
        {sechzig + "b", sechzig + "…"},
        {std::string(59, 'a') + "ü", std::string(59, 'a') + "ü"},
        {std::string(59, 'a') + "üü", std::string(59, 'a') + "ü…"},
        {std::string(60, 'a') + "\t", sechzig + "…"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Echo(f.ein), f.aus) << f.ein;
        EXPECT_EQ(Zitat(f.ein), "\"" + f.aus + "\"") << f.ein;
    }
}

}  // namespace
}  // namespace telidor::texte
