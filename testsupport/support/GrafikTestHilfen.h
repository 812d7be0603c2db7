#pragma once
// grafiktest::TUmgebung, TOrdner: shared by the drawing tests, a fresh folder per test, the
// Qt application the fonts and picture readers need (the drawing texts are datacore's own).

#include "support/TestDateien.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace grafiktest {

using TOrdner = TTempOrdner;
using ::Inhalt;
using ::Schreiben;

// One application for the whole program.
class TUmgebung : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "datacore_grafik_tests";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            App = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { App.reset(); }

private:
    std::unique_ptr<QGuiApplication> App;
};

} // namespace grafiktest
