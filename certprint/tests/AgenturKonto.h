#pragma once
// The agency account of the agency tests. The password check of the test run reads the
// password from this file and fails when any output of the tests shows it.

namespace agenturkonto {
inline constexpr const char* Benutzer = "aussteller@example.org";
inline constexpr const char* Passwort = "Ag9-vertraulich-Tz63";
} // namespace agenturkonto
