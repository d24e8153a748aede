#include "search/zone_listing.hpp"

#include "crystal/angles.hpp"
#include "textio/number_text.hpp"
#include "textio/run_error.hpp"

namespace powder::search {

ZoneReflection place_reflection(const ProfileHeader& header, const Zone& zone, Hkl hkl, Real q) {
    const std::optional<Real> two_theta = profile_two_theta(q, header.wavelength1);
    if (!two_theta) {
        throw RunError("the zone from 2-theta = " + short_text(zone.start_two_theta) +
                       " gets a reflection at d = " + short_text(d_of_q(q)) +
                       ", which wavelength1 cannot reach; the profile must end at a lower angle");
    }
    return {hkl, *two_theta, (*two_theta - zone.start_two_theta) / header.step_2theta + 1};
}

void ZoneListing::add_if_inside(const ZoneReflection& reflection) {
    if (reflection.position >= 1 && reflection.position <= zone.point_count() - 1)
        reflections.push_back(reflection);
}

QGrid zone_grid(const ProfileHeader& header, const Zone& zone, Real tolerance) {
    const auto q_at = [&](int point) {
        return profile_q(two_theta_at(header, zone, point), header.wavelength1);
    };
    return {q_at(2) + 2 * tolerance, q_at(zone.point_count()), tolerance};
}

ZoneListing list_zone_reflections(const ProfileHeader& header, const Zone& zone,
                                  const TrialCell& trial, const ReflectionGenerator& generator) {
    ZoneListing listing{header, zone};
    for (const Real q : zone_grid(header, zone, generator.zone_q_tolerance)) {
        generator.generate_reflections(trial, q, listing);
        if (listing.is_overfull()) break;
    }
    return listing;
}

}  // namespace powder::search
