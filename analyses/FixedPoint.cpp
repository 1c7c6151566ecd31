/*
 * Rounds a double on its decimal digits instead of in binary arithmetic: the shortest round-trip
 * digits are split into whole and fraction text, padded, cut and, where needed, incremented as
 * strings.
 */
#include "analyses/FixedPoint.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace morvane {

std::string FixedText(double v, int decimals) {
    // Infinity and NaN are written without an exponent, so the search for 'e' below would find
    // nothing.
    if (!std::isfinite(v)) return "nan";
    // Shortest round-trip digits and exponent: v = 0.d1d2d3... x 10^exponent.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const std::size_t e = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    // Scientific form keeps one digit before the point and the form used here keeps none, hence
    // the 1 added: 5e-02 gives -1, which puts one zero ahead of the 5.
    const int exponent = std::atoi(sci.c_str() + e + 1) + 1;

    // Integer and fraction digits, padded with zeros so that the fraction
    // holds one digit beyond the places kept.
    std::string whole, fraction;
    if (exponent <= 0) {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    } else if (exponent >= static_cast<int>(digits.size())) {
        whole = digits + std::string(exponent - digits.size(), '0');
    } else {
        whole = digits.substr(0, exponent);
        fraction = digits.substr(exponent);
    }
    if (static_cast<int>(fraction.size()) < decimals + 1)
        fraction.append(decimals + 1 - fraction.size(), '0');

    std::string kept = whole + fraction.substr(0, decimals);
    if (fraction[decimals] >= '5') {  // halves go away from zero
        int i = static_cast<int>(kept.size()) - 1;
        // A carry runs left through nines and may add a digit: 9.996 to two places keeps 999,
        // becomes 1000 and reads 10.00.
        for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
        if (i < 0) kept = std::string(1, '1') + kept;
        else ++kept[i];
    }
    // Counted from the end, because the carry may have lengthened the whole part.
    const std::size_t point = kept.size() - decimals;
    std::string text = kept.substr(0, point);
    const std::size_t nonZero = text.find_first_not_of('0');
    text = nonZero == std::string::npos ? "0" : text.substr(nonZero);
    if (decimals > 0) {
        text += '.';
        text += kept.substr(point);
    }

    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    if (v < 0 && !zero) text = std::string(1, '-') + text;
    return text;
}

}  // namespace morvane
