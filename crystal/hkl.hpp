#pragma once

namespace powder {

/// The Miller indices of a reflection. Of those that the lattice lays on one powder line, each
/// system uses the ones in its index domain:
///
///     monoclinic              h of either sign, k >= 0, l >= 0
///     orthorhombic            h, k, l >= 0
///     tetragonal, hexagonal   h >= k >= 0, l >= 0
///     cubic                   0 <= h <= k <= l
struct Hkl {
    int h = 0;
    int k = 0;
    int l = 0;

    bool operator==(const Hkl&) const = default;
};

}  // namespace powder
