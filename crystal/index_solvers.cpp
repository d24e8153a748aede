/*
 * Loops over the smaller indices, solves for the last one by a rounded square root, and keeps it
 * only if whole-number arithmetic gives back the sum exactly.
 */
#include "crystal/index_solvers.hpp"

namespace powder {
namespace {

std::vector<Hkl> tetragonal_pairs(int sum) {
    std::vector<Hkl> pairs;
    // The bound keeps h >= k: 25 gives 5 0 0 and 4 3 0, not 3 4 0.
    for (int k = 0; 2 * k * k <= sum; ++k) {
        const int h = rounded(std::sqrt(sum - k * k));
        if (h * h + k * k == sum) pairs.push_back({h, k, 0});
    }
    return pairs;
}

// 4 M - 3 k^2 = (2 h + k)^2, and h >= k as long as 3 k^2 <= M.
std::vector<Hkl> hexagonal_pairs(int sum) {
    std::vector<Hkl> pairs;
    for (int k = 0; 3 * k * k <= sum; ++k) {
        // For 7, k = 1 gives (5 - 1) / 2 = 2, hence 2 1 0.
        const int h = rounded((std::sqrt(4 * sum - 3 * k * k) - k) / 2);
        if (h * h + h * k + k * k == sum) pairs.push_back({h, k, 0});
    }
    return pairs;
}

std::vector<Hkl> cubic_triples(int sum) {
    std::vector<Hkl> triples;
    for (int h = 0; 3 * h * h <= sum; ++h) {
        // This start and bound keep h <= k <= l.
        for (int k = h; h * h + 2 * k * k <= sum; ++k) {
            const int l = rounded(std::sqrt(sum - h * h - k * k));
            if (h * h + k * k + l * l == sum) triples.push_back({h, k, l});
        }
    }
    return triples;
}

}  // namespace

std::vector<Hkl> decompose_index_sum(SystemCode system, int sum) {
    switch (system) {
        case TETRAGONAL: return tetragonal_pairs(sum);
        case HEXAGONAL: return hexagonal_pairs(sum);
        case CUBIC: return cubic_triples(sum);
        default: return {};
    }
}

}  // namespace powder
