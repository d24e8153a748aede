#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>

#include "crystal/real.hpp"

namespace powder {

/// Points in Q from `start` up to `limit`, twice the tolerance apart, so that their windows tile
/// the range. Each point is the stored sum of the one before and the step: rounding accumulates.
struct QGrid {
    Real start;
    Real limit;
    Real tolerance;

    /// False if the step is lost in the rounding of Q; such a grid must not be walked.
    bool advances() const {
        const Real farthest = std::max(std::abs(start), std::abs(limit));
        return Real(farthest + tolerance) > farthest;
    }

    /// The number of points, to within rounding.
    double size() const { return std::max(0.0, (limit - start) / (2 * tolerance) + 1); }

    struct Iterator {
        Real q;
        const QGrid* grid;

        Real operator*() const { return q; }
        void operator++() { q += 2 * grid->tolerance; }
        bool operator!=(std::default_sentinel_t) const { return q <= grid->limit; }
    };
    Iterator begin() const { return {start, this}; }
    static std::default_sentinel_t end() { return {}; }
};

}  // namespace powder
