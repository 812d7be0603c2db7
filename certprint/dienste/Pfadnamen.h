#pragma once
// The file name within a path, as the archive dialog and the agency's copies take it.

#include <string>

namespace certprint {

// What follows the last "/" or "\" of the path; the whole path when it has neither.
inline std::string NurName(const std::string& pfad)
{
    const size_t s = pfad.find_last_of("/\\");
    return s == std::string::npos ? pfad : pfad.substr(s + 1);
}

} // namespace certprint
