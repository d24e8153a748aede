/*
 * Decides which reflections an extinction class lets through and which space groups belong to it.
 * Each crystal system has its own condition codes, a function that tests one code on one hkl, and
 * a table of classes; SYSTEM_TABLES ties them together. A class number leads first to a system's
 * table, by the last number in it, and then to a row by subtraction, so the order and completeness
 * of the rows are part of the logic. The tables are constant, so calls may come in any order.
 */
#include "crystal/extinction.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace powder {
namespace {

/// One reflection condition of one system; 0 is an empty slot.
using ConditionCode = int;

/// A class's row of the ReflectionConditionTable and its entries of the SpaceGroupClassTable.
/// Both lists are padded with zeros.
struct ClassRow {
    // Numbers must rise by one from row to row, because row_of turns them into an index by
    // subtraction; a row left out would shift the classes after it.
    ExtinctionClass number;
    std::array<ConditionCode, 4> conditions;
    // A full row has no closing zero: class 72 uses all sixteen places. A zero in front marks a
    // number that is not in use.
    std::array<int, 16> space_groups;
};

// Comparing with 0 also works for negative sums, where the remainder of an odd number is -1: h + k
// = -3 is odd.
constexpr bool even(int x) {
    return x % 2 == 0;
}

// Reflection conditions and space groups as in International Tables for Crystallography, vol. A.
// A condition reads "outside the zone || the rule within it".
// clang-format off

namespace monoclinic {

// Codes have a meaning only together with the meets function beside them: 1 is C_CENTRED here but
// A_CENTRED in the orthorhombic list. They start at 1 because 0 marks an empty slot.
enum : ConditionCode {
    C_CENTRED   = 1,
    C_GLIDE_H0L = 2,
    SCREW_0K0   = 3,
};

bool meets(ConditionCode condition, Hkl hkl) {
    const auto [h, k, l] = hkl;
    switch (condition) {
        case C_CENTRED:   return even(h + k);
        case C_GLIDE_H0L: return k != 0 || even(l);
        case SCREW_0K0:   return h != 0 || l != 0 || even(k);
        // A new code needs its own case: the default accepts whatever reaches it, and nothing
        // would be excluded.
        default:          return true;
    }
}

// Conditions that follow from others are left out. Class 6 has no SCREW_0K0, since C_CENTRED with
// h = 0 already asks for an even k.
constexpr ClassRow TABLE[] = {
    {2, {},                       {3, 6, 10}},
    {3, {SCREW_0K0},              {4, 11}},
    {4, {C_GLIDE_H0L},            {7, 13}},
    {5, {C_GLIDE_H0L, SCREW_0K0}, {14}},
    {6, {C_CENTRED},              {5, 8, 12}},
    {7, {C_CENTRED, C_GLIDE_H0L}, {9, 15}},
};

}  // namespace monoclinic

namespace orthorhombic {

enum : ConditionCode {
    A_CENTRED   = 1,
    I_CENTRED   = 2,
    F_CENTRED   = 3,
    A_GLIDE_HK0 = 4,
    N_GLIDE_HK0 = 5,
    D_GLIDE_HK0 = 6,
    C_GLIDE_0KL = 7,
    B_GLIDE_0KL = 8,
    N_GLIDE_0KL = 9,
    D_GLIDE_0KL = 10,
    C_GLIDE_H0L = 11,
    A_GLIDE_H0L = 12,
    N_GLIDE_H0L = 13,
    D_GLIDE_H0L = 14,
    SCREW_H00   = 15,
    SCREW_0K0   = 16,
    SCREW_00L   = 17,
};

bool meets(ConditionCode condition, Hkl hkl) {
    const auto [h, k, l] = hkl;
    switch (condition) {
        case A_CENTRED:   return even(k + l);
        case I_CENTRED:   return even(h + k + l);
        // The three sums are even just when h, k and l are all even or all odd: 1 1 1 passes, 2 1
        // 1 fails.
        case F_CENTRED:   return even(h + k) && even(h + l) && even(k + l);
        case A_GLIDE_HK0: return l != 0 || even(h);
        case N_GLIDE_HK0: return l != 0 || even(h + k);
        case D_GLIDE_HK0: return l != 0 || (h + k) % 4 == 0;
        case C_GLIDE_0KL: return h != 0 || even(l);
        case B_GLIDE_0KL: return h != 0 || even(k);
        case N_GLIDE_0KL: return h != 0 || even(k + l);
        case D_GLIDE_0KL: return h != 0 || (k + l) % 4 == 0;
        case C_GLIDE_H0L: return k != 0 || even(l);
        case A_GLIDE_H0L: return k != 0 || even(h);
        case N_GLIDE_H0L: return k != 0 || even(h + l);
        case D_GLIDE_H0L: return k != 0 || (h + l) % 4 == 0;
        case SCREW_H00:   return k != 0 || l != 0 || even(h);
        case SCREW_0K0:   return h != 0 || l != 0 || even(k);
        case SCREW_00L:   return h != 0 || k != 0 || even(l);
        default:          return true;
    }
}

// Each row holds for one choice of axes: class 9 tests h00 but not 0k0 or 00l. Class 12 lists no
// SCREW_00L, since C_GLIDE_0KL with k = 0 already asks for an even l.
constexpr ClassRow TABLE[] = {
    { 8, {},                                                 {16, 25, 47}},
    { 9, {SCREW_H00},                                        {17}},
    {10, {SCREW_H00, SCREW_0K0},                             {18}},
    {11, {SCREW_00L, SCREW_H00, SCREW_0K0},                  {19}},
    {12, {C_GLIDE_0KL},                                      {26, 28, 51}},
    {13, {N_GLIDE_0KL},                                      {31, 59}},
    {14, {B_GLIDE_0KL, A_GLIDE_H0L},                         {32, 55}},
    {15, {C_GLIDE_0KL, A_GLIDE_H0L},                         {29, 57}},
    {16, {C_GLIDE_0KL, C_GLIDE_H0L},                         {27, 49}},
    {17, {N_GLIDE_0KL, A_GLIDE_H0L},                         {33, 62}},
    {18, {N_GLIDE_0KL, C_GLIDE_H0L},                         {30, 53}},
    {19, {N_GLIDE_0KL, N_GLIDE_H0L},                         {34, 58}},
    {20, {A_GLIDE_HK0, B_GLIDE_0KL, C_GLIDE_H0L},            {61}},
    {21, {A_GLIDE_HK0, C_GLIDE_0KL, C_GLIDE_H0L},            {54}},
    {22, {N_GLIDE_HK0, B_GLIDE_0KL, A_GLIDE_H0L},            {50}},
    {23, {N_GLIDE_HK0, B_GLIDE_0KL, C_GLIDE_H0L},            {60}},
    {24, {N_GLIDE_HK0, C_GLIDE_0KL, C_GLIDE_H0L},            {56}},
    {25, {A_GLIDE_HK0, N_GLIDE_0KL, N_GLIDE_H0L},            {52}},
    {26, {N_GLIDE_HK0, N_GLIDE_0KL, N_GLIDE_H0L},            {48}},
    {27, {A_CENTRED},                                        {21, 35, 38, 65}},
    {28, {A_CENTRED, SCREW_H00},                             {20}},
    {29, {A_CENTRED, A_GLIDE_H0L},                           {36, 40, 63}},
    {30, {A_CENTRED, B_GLIDE_0KL},                           {39, 67}},
    {31, {A_CENTRED, B_GLIDE_0KL, A_GLIDE_H0L},              {41, 64}},
    {32, {A_CENTRED, A_GLIDE_HK0, A_GLIDE_H0L},              {37, 66}},
    {33, {A_CENTRED, A_GLIDE_HK0, B_GLIDE_0KL, A_GLIDE_H0L}, {68}},
    {34, {I_CENTRED},                                        {23, 24, 44, 71}},
    {35, {I_CENTRED, B_GLIDE_0KL},                           {46, 74}},
    {36, {I_CENTRED, B_GLIDE_0KL, A_GLIDE_H0L},              {45, 72}},
    {37, {I_CENTRED, A_GLIDE_HK0, B_GLIDE_0KL, C_GLIDE_H0L}, {73}},
    {38, {F_CENTRED},                                        {22, 42, 69}},
    {39, {F_CENTRED, D_GLIDE_0KL, D_GLIDE_H0L},              {43}},
    {40, {F_CENTRED, D_GLIDE_HK0, D_GLIDE_0KL, D_GLIDE_H0L}, {70}},
};

}  // namespace orthorhombic

namespace tetragonal {

enum : ConditionCode {
    I_CENTRED         = 1,
    N_GLIDE_HK0       = 2,
    A_GLIDE_HK0       = 3,
    C_GLIDE_H0L       = 4,
    N_GLIDE_H0L       = 5,
    SCREW_H00         = 6,
    SCREW_41          = 7,
    SCREW_42          = 8,
    D_GLIDE_HHL_MINUS = 9,
    D_GLIDE_HHL       = 10,
    C_GLIDE_HHL       = 11,
    A_GLIDE_H0L       = 12,
};

// With h >= k, the zone h0l stands for 0kl too.
bool meets(ConditionCode condition, Hkl hkl) {
    const auto [h, k, l] = hkl;
    switch (condition) {
        case I_CENTRED:         return even(h + k + l);
        case N_GLIDE_HK0:       return l != 0 || even(h + k);
        // With h >= k, hk0 stands for kh0 too, so one even index is enough: 2 1 0 and 3 2 0 pass,
        // 3 1 0 fails. For h00 it asks nothing of h; I_CENTRED does that in the classes concerned.
        case A_GLIDE_HK0:       return l != 0 || even(h) || even(k);
        case C_GLIDE_H0L:       return k != 0 || even(l);
        case N_GLIDE_H0L:       return k != 0 || even(h + l);
        case SCREW_H00:         return k != 0 || l != 0 || even(h);
        case SCREW_41:          return h != 0 || k != 0 || l % 4 == 0;
        case SCREW_42:          return h != 0 || k != 0 || even(l);
        // Gives the same verdict as D_GLIDE_HHL: the two sums differ by 2l, and l is even whenever
        // either is a multiple of 4. 1 1 2 gives 0 and 4 and passes both; 1 1 0 fails both.
        case D_GLIDE_HHL_MINUS: return h != k || (2 * h - l) % 4 == 0;
        case D_GLIDE_HHL:       return h != k || (2 * h + l) % 4 == 0;
        case C_GLIDE_HHL:       return h != k || even(l);
        case A_GLIDE_H0L:       return k != 0 || even(h);
        default:                return true;
    }
}

// Class 48 needs SCREW_41 because I_CENTRED alone would admit 0 0 2. Class 70 goes without it: 00l
// has h = k, so D_GLIDE_HHL already asks for l divisible by 4.
constexpr ClassRow TABLE[] = {
    {41, {},                                                       {75, 81, 83, 89, 99, 111, 115, 123}},
    {42, {SCREW_42},                                               {77, 84, 93}},
    {43, {SCREW_41},                                               {76, 78, 91, 95}},
    {44, {N_GLIDE_HK0},                                            {85, 129}},
    {45, {N_GLIDE_HK0, SCREW_42},                                  {86}},
    {46, {I_CENTRED},                                              {79, 82, 87, 97, 107, 119, 121, 139}},
    {47, {I_CENTRED, SCREW_41},                                    {80, 98}},
    {48, {I_CENTRED, A_GLIDE_HK0, SCREW_41},                       {88}},
    {49, {SCREW_H00},                                              {90, 113}},
    {50, {SCREW_H00, SCREW_42},                                    {94}},
    {51, {SCREW_H00, SCREW_41},                                    {92, 96}},
    {52, {A_GLIDE_H0L},                                            {100, 117, 127}},
    {53, {C_GLIDE_H0L},                                            {101, 116, 132}},
    {54, {N_GLIDE_H0L},                                            {102, 118, 136}},
    {55, {C_GLIDE_HHL},                                            {105, 112, 131}},
    {56, {SCREW_H00, C_GLIDE_HHL},                                 {114}},
    {57, {A_GLIDE_H0L, C_GLIDE_HHL},                               {106, 135}},
    {58, {C_GLIDE_H0L, C_GLIDE_HHL},                               {103, 124}},
    {59, {N_GLIDE_H0L, C_GLIDE_HHL},                               {104, 128}},
    {60, {N_GLIDE_HK0, A_GLIDE_H0L},                               {125}},
    {61, {N_GLIDE_HK0, C_GLIDE_H0L},                               {138}},
    {62, {N_GLIDE_HK0, N_GLIDE_H0L},                               {134}},
    {63, {N_GLIDE_HK0, C_GLIDE_HHL},                               {137}},
    {64, {N_GLIDE_HK0, A_GLIDE_H0L, C_GLIDE_HHL},                  {133}},
    {65, {N_GLIDE_HK0, C_GLIDE_H0L, C_GLIDE_HHL},                  {130}},
    {66, {N_GLIDE_HK0, N_GLIDE_H0L, C_GLIDE_HHL},                  {126}},
    {67, {I_CENTRED, C_GLIDE_H0L},                                 {108, 120, 140}},
    {68, {I_CENTRED, D_GLIDE_HHL},                                 {109, 122}},
    {69, {I_CENTRED, C_GLIDE_H0L, D_GLIDE_HHL},                    {110}},
    {70, {I_CENTRED, A_GLIDE_HK0, D_GLIDE_HHL},                    {141}},
    {71, {I_CENTRED, A_GLIDE_HK0, C_GLIDE_H0L, D_GLIDE_HHL_MINUS}, {142}},
};

}  // namespace tetragonal

namespace hexagonal {

enum : ConditionCode {
    R_CENTRED   = 1,
    C_GLIDE_H0L = 3,
    SCREW_61    = 6,
    SCREW_63    = 7,
    SCREW_31    = 8,
    C_GLIDE_HHL = 9,
};

// h k l and k h l share a powder line, so an R lattice shows it if either of them is present.
bool meets(ConditionCode condition, Hkl hkl) {
    const auto [h, k, l] = hkl;
    switch (condition) {
        // 1 0 1 gives 2 and 0 and passes on the second sum; 1 0 0 gives 1 and -1 and fails.
        case R_CENTRED:   return (h - k + l) % 3 == 0 || (-h + k + l) % 3 == 0;
        case C_GLIDE_H0L: return k != 0 || even(l);
        case SCREW_61:    return h != 0 || k != 0 || l % 6 == 0;
        case SCREW_63:    return h != 0 || k != 0 || even(l);
        case SCREW_31:    return h != 0 || k != 0 || l % 3 == 0;
        case C_GLIDE_HHL: return h != k || even(l);
        default:          return true;
    }
}

// The empty rows 76 and 77 must stay: they put class 78 at index 78 - 72 = 6. extinction_classes
// leaves them out, while is_reflection_allowed would accept any reflection for them.
constexpr ClassRow TABLE[] = {
    {72, {},                         {143, 147, 149, 150, 156, 157, 162, 164,
                                      168, 174, 175, 177, 183, 187, 189, 191}},
    {73, {SCREW_31},                 {144, 145, 151, 152, 153, 154, 171, 172,
                                      180, 181}},
    {74, {R_CENTRED},                {146, 148, 155, 160, 166}},
    {75, {SCREW_63},                 {173, 176, 182}},
    {76, {},                         {}},  // not in use
    {77, {},                         {}},  // not in use
    {78, {R_CENTRED, C_GLIDE_H0L},   {161, 167}},
    {79, {SCREW_61},                 {169, 170, 178, 179}},
    {80, {C_GLIDE_HHL},              {159, 163, 186, 190, 194}},
    {81, {C_GLIDE_H0L},              {158, 165, 185, 188, 193}},
    {82, {C_GLIDE_H0L, C_GLIDE_HHL}, {184, 192}},
};

}  // namespace hexagonal

namespace cubic {

enum : ConditionCode {
    F_CENTRED   = 1,
    I_CENTRED   = 2,
    D_GLIDE_0KL = 3,
    N_GLIDE_0KL = 4,
    A_GLIDE_0KL = 5,
    N_GLIDE_HHL = 6,
    D_GLIDE_HHL = 7,
    SCREW_41    = 8,
    SCREW_21    = 9,
};

// With h <= k <= l, the zone hhl appears as hkk too.
bool meets(ConditionCode condition, Hkl hkl) {
    const auto [h, k, l] = hkl;
    switch (condition) {
        case F_CENTRED:   return even(h + k) && even(h + l) && even(k + l);
        case I_CENTRED:   return even(h + k + l);
        case D_GLIDE_0KL: return h != 0 || (k + l) % 4 == 0;
        case N_GLIDE_0KL: return h != 0 || even(k + l);
        // Sorting hides which index came first, so one even index suffices: 0 1 2 passes, 0 1 3
        // fails. For 00l the zero k is even and any l passes.
        case A_GLIDE_0KL: return h != 0 || even(k) || even(l);
        // The index to test is the one outside the equal pair, l in hhl but h in hkk: 1 1 2
        // passes, 1 2 2 fails. With all three equal both halves apply.
        case N_GLIDE_HHL: return (h != k || even(l)) && (k != l || even(h));
        case D_GLIDE_HHL: return (h != k || (2 * h + l) % 4 == 0) &&
                                 (k != l || (2 * k + h) % 4 == 0);
        // The sorted order moves a lone nonzero index into l, so this covers all three axes.
        case SCREW_41:    return h != 0 || k != 0 || l % 4 == 0;
        case SCREW_21:    return h != 0 || k != 0 || even(l);
        default:          return true;
    }
}

// Class 85 names SCREW_21 because A_GLIDE_0KL alone would let 0 0 1 through; in class 88 I_CENTRED
// does that work. Class 90 needs no SCREW_41, since D_GLIDE_0KL with k = 0 already asks for l
// divisible by 4.
constexpr ClassRow TABLE[] = {
    {83, {},                                    {195, 200, 207, 215, 221}},
    {84, {SCREW_21},                            {198, 208}},
    {85, {A_GLIDE_0KL, SCREW_21},               {205}},
    {86, {N_GLIDE_0KL},                         {201, 224}},
    {87, {I_CENTRED},                           {197, 199, 204, 211, 217, 229}},
    {88, {I_CENTRED, A_GLIDE_0KL},              {206}},
    {89, {F_CENTRED},                           {196, 202, 209, 216, 225}},
    {90, {F_CENTRED, D_GLIDE_0KL},              {203, 227}},
    {91, {SCREW_41},                            {212, 213}},
    {92, {N_GLIDE_HHL},                         {218, 223}},
    {93, {N_GLIDE_0KL, N_GLIDE_HHL},            {222}},
    {94, {I_CENTRED, SCREW_41},                 {214}},
    {95, {I_CENTRED, D_GLIDE_HHL},              {220}},
    {96, {I_CENTRED, A_GLIDE_0KL, D_GLIDE_HHL}, {230}},
    {97, {F_CENTRED, SCREW_41},                 {210}},
    {98, {F_CENTRED, N_GLIDE_HHL},              {219, 226}},
    {99, {F_CENTRED, D_GLIDE_0KL, N_GLIDE_HHL}, {228}},
};

}  // namespace cubic

/// A system's classes, each with its space groups.
using SpaceGroupClassTable = std::span<const ClassRow>;

/// The same rows, with what their condition codes mean in the system.
struct ReflectionConditionTable {
    SystemCode system;
    SpaceGroupClassTable rows;
    bool (*meets)(ConditionCode, Hkl);
};

// Must stay in order of class number, as table_of takes the first table that reaches far enough.
constexpr ReflectionConditionTable SYSTEM_TABLES[] = {
    {MONOCLINIC,   monoclinic::TABLE,   monoclinic::meets},
    {ORTHORHOMBIC, orthorhombic::TABLE, orthorhombic::meets},
    {TETRAGONAL,   tetragonal::TABLE,   tetragonal::meets},
    {HEXAGONAL,    hexagonal::TABLE,    hexagonal::meets},
    {CUBIC,        cubic::TABLE,        cubic::meets},
};

// clang-format on

const ReflectionConditionTable& table_of(ExtinctionClass extinction_class) {
    // Class 45 is beyond 7 and 40 but not 71, so the tetragonal table is found. The class must not
    // exceed 99, the last number here.
    return *std::ranges::find_if(SYSTEM_TABLES, [&](const ReflectionConditionTable& table) {
        return extinction_class <= table.rows.back().number;
    });
}

// Class 45 in the tetragonal rows gives 45 - 41 = 4, the fifth row. The class must belong to
// `rows`; is_reflection_allowed and space_groups see to this by taking them from table_of.
const ClassRow& row_of(SpaceGroupClassTable rows, ExtinctionClass extinction_class) {
    return rows[extinction_class - rows.front().number];
}

}  // namespace

std::vector<ExtinctionClass> extinction_classes(SystemCode system) {
    std::vector<ExtinctionClass> classes;
    // The system must be one of the five in SYSTEM_TABLES, as the search result is used directly.
    const SpaceGroupClassTable rows =
        std::ranges::find(SYSTEM_TABLES, system, &ReflectionConditionTable::system)->rows;
    for (const ClassRow& row : rows)
        if (row.space_groups.front() != 0) classes.push_back(row.number);
    return classes;
}

// One unmet condition excludes the reflection. For class 5, 0 1 0 passes C_GLIDE_H0L because k is
// not 0, then fails SCREW_0K0. The index domain matters: cubic SCREW_41 rejects 0 0 2 but would
// pass 2 0 0.
bool is_reflection_allowed(Hkl hkl, ExtinctionClass extinction_class) {
    const ReflectionConditionTable& table = table_of(extinction_class);
    for (const ConditionCode condition : row_of(table.rows, extinction_class).conditions)
        if (condition != 0 && !table.meets(condition, hkl)) return false;
    return true;
}

std::vector<int> space_groups(ExtinctionClass extinction_class) {
    const auto& groups = row_of(table_of(extinction_class).rows, extinction_class).space_groups;
    // The search for 0 stops at the padding or, in a full row, at the end. The braces choose the
    // iterator-range constructor, since the iterators do not convert to int.
    return {groups.begin(), std::ranges::find(groups, 0)};
}

}  // namespace powder
