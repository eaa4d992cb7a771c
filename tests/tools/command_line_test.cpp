/*
 * Checks that an option name standing where another option's value belongs ends in BAD_USAGE, and
 * that the work handed to RunCommandLine is then not run.
 */
#include "common/command_line.h"

#include <gmock/gmock.h>

namespace {

TEST(CommandLine, RefusesAnOptionWhereItsValueBelongs) {
    std::string out;
    std::string headers;
    CLI::App app;
    app.add_option("--out", out);
    app.add_option("--headers", headers);
    bool hasWorked = false;
    char* argv[] = {const_cast<char*>("pack"), const_cast<char*>("--out"), const_cast<char*>("--headers")};
    EXPECT_EQ(tools::RunCommandLine(app, 3, argv, [&] { hasWorked = true; }), tools::BAD_USAGE);
    EXPECT_FALSE(hasWorked);
}

}  // namespace
