// What tetragonal and hexagonal line lists share: Q = A M + C l^2 and one axis setting.
#pragma once

#include "indexing/index_pattern.hpp"

namespace powder::indexing::uniaxial {

AxisSetting start_setting(SystemCode system, const StartCell& start);

/// dufaleth's Q term.
double stored_candidate_window(const IndexedLine& indexed, const WindowedCell& cell);

FigureOfMerit figure_of_merit(double q_term, Real q, const ClassWeight& weight);

/// The errors keep the signs of the window terms.
struct RefinedCell {
    Real a;
    Real c;
    Real da;
    Real dc;
};

RefinedCell refined_cell(SystemCode system, const WindowedCell& cell);

/// Both systems have the same tables, and the same message for a line without indices.
ReportForm report_form(decltype(ReportForm::print_title) print_title,
                       decltype(ReportForm::print_cell_and_volume) print_cell_and_volume,
                       std::string_view no_class_message);

void print_groups_and_name(ReportWriter& report, ExtinctionClass best_class, const char* name);

/// `base_area` is the area of the cell's base in units of a^2.
void print_volume(ReportWriter& report, const RefinedCell& cell, Real base_area);

}  // namespace powder::indexing::uniaxial
