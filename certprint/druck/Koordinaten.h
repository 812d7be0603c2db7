#pragma once
// The coordinate file of a certificate template as the writers' table: one row per line
// (a line feed ends a line, a carriage return before it goes), its first three TAB-separated
// fields as x, y and field name; further fields are ignored, missing ones are empty.

#include "dienste/TVexaCommons.h"

#include <string_view>
#include <vector>

namespace certprint {

std::vector<TVexaCommons::TKoordinatenzeile> KoordinatenAusText(std::string_view text);

} // namespace certprint
