#pragma once

namespace powder {

/// A crystal system, coded as in the input file: by the number of its first space group.
enum SystemCode : int {
    MONOCLINIC = 3,  ///< unique axis b
    ORTHORHOMBIC = 16,
    TETRAGONAL = 75,
    HEXAGONAL = 143,  ///< trigonal included, always in hexagonal axes
    CUBIC = 195,
};

}  // namespace powder
