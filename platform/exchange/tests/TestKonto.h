#pragma once
// The account of the exchange tests. KeinPasswortImLog.cmake reads the password from this
// file and checks that no test output shows it.

namespace testkonto {
inline constexpr const char* Benutzer = "aussteller@example.org";
inline constexpr const char* Passwort = "Kw7-geheim-Xq41";
} // namespace testkonto
