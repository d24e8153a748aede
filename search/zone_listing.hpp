// The reflections that a trial cell and its class put into a zone.
#pragma once

#include <vector>

#include "crystal/extinction.hpp"
#include "crystal/q_grid.hpp"
#include "search/zones.hpp"

namespace powder::search {

constexpr int MAX_ZONE_REFLECTIONS = 20;

struct TrialCell {
    ExtinctionClass trial_class;
    ReciprocalCell terms;
};

/// The K-alpha-1 peak of a reflection.
struct ZoneReflection {
    Hkl hkl;
    Real two_theta;
    Real position;  ///< in points; the zone's first point is 1
};

/// A Q beyond the reach of the wavelength is a RunError.
ZoneReflection place_reflection(const ProfileHeader& header, const Zone& zone, Hkl hkl, Real q);

/// A zone's list in the making.
struct ZoneListing {
    const ProfileHeader& header;
    const Zone& zone;
    Real tolerance;  ///< how far in Q a reflection may lie from a point of the grid
    std::vector<ZoneReflection> reflections{};

    ZoneReflection place(Hkl hkl, Real q) const { return place_reflection(header, zone, hkl, q); }

    /// Adds the reflection unless it lies before the zone's first point or in its last step.
    void add_if_inside(const ZoneReflection& reflection);

    bool is_overfull() const { return reflections.size() > MAX_ZONE_REFLECTIONS; }
};

struct ReflectionGenerator {
    Real zone_q_tolerance;
    /// Adds the allowed reflections within the listing's tolerance of `q`; may give up on an
    /// overfull list.
    void (*generate_reflections)(const TrialCell&, Real q, ZoneListing&);
};

/// From one step in Q above the zone's second point up to its last point.
QGrid zone_grid(const ProfileHeader& header, const Zone& zone, Real tolerance);

/// The windows of a grid leave out both ends of a zone, and all of a narrow one. Where that would
/// cost the zone the top of its peak, it gets a finer tolerance than that of the system.
ReflectionGenerator generator_for_zone(const ProfileHeader& header, const Zone& zone,
                                       ReflectionGenerator of_system);

/// In the order of the grid points. An overfull list is left incomplete.
ZoneListing list_zone_reflections(const ProfileHeader& header, const Zone& zone,
                                  const TrialCell& trial, const ReflectionGenerator& generator);

}  // namespace powder::search
