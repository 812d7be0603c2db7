#pragma once
// For tests: the German locale of a desktop (decimal comma) for the test's scope, and the
// one before it back afterwards. scripts/test generates de_DE.UTF-8 where it is missing.

#include <clocale>
#include <string>

class TDeutschesGebietsschema {
public:
    TDeutschesGebietsschema() : vorher_(std::setlocale(LC_ALL, nullptr))
    {
        gesetzt_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~TDeutschesGebietsschema() { std::setlocale(LC_ALL, vorher_.c_str()); }
    TDeutschesGebietsschema(const TDeutschesGebietsschema&) = delete;
    TDeutschesGebietsschema& operator=(const TDeutschesGebietsschema&) = delete;

    // Whether the locale is in force and its decimal mark is the comma.
    bool Gesetzt() const { return gesetzt_ && std::localeconv()->decimal_point[0] == ','; }
    static constexpr const char* Hinweis = "de_DE.UTF-8 is not installed (scripts/test generates it)";

private:
    std::string vorher_;
    bool gesetzt_ = false;
};
