#pragma once
// Small archives built for a test.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "history/Draw.h"

namespace morvane::testing {

// A draw of the regular numbers in the order given and a bonus number.
inline Draw MakeDraw(std::initializer_list<int> regular, int bonus) {
    Draw d;
    int p = 1;
    for (int n : regular) d[p++] = static_cast<std::uint8_t>(n);
    d[8] = static_cast<std::uint8_t>(bonus);
    return d;
}

// Draw i holds i+1 .. i+7 (mod 47) and the bonus i+8 (mod 47): every run of 47
// draws holds each number seven times as a regular number and once as bonus.
inline std::vector<Draw> CyclicArchive(int draws) {
    std::vector<Draw> archive;
    for (int i = 0; i < draws; ++i) {
        auto n = [i](int k) { return (i + k) % 47 + 1; };
        Draw d = MakeDraw({n(0), n(1), n(2), n(3), n(4), n(5), n(6)}, n(7));
        std::sort(d.values.begin(), d.values.begin() + 7);
        archive.push_back(d);
    }
    return archive;
}

}  // namespace morvane::testing
