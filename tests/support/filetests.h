// The test files of one kind share one executable; "--file=tst_name.cpp" runs only the tests
// written in that file, so that each file is still its own test run and a failure names it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace pageloom {

// Takes "--file=..." out of the arguments before anything else reads them. False when the
// named file has no test here: a misspelt or missing file must not pass by running nothing.
inline bool selectTestsOfFile(int& argc, char** argv) {
    static const char kOption[] = "--file=";
    std::string file;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kOption, sizeof kOption - 1) == 0)
            file = argv[i] + sizeof kOption - 1;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    if (file.empty()) return true;
    const std::string ending = "/" + file;
    std::string filter;
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            const std::string where = test.file();
            if (where != file && !where.ends_with(ending)) continue;
            if (!filter.empty()) filter += ':';
            filter += std::string(test.test_suite_name()) + '.' + test.name();
        }
    }
    if (filter.empty()) {
        std::fprintf(stderr, "no test is written in %s\n", file.c_str());
        return false;
    }
    GTEST_FLAG_SET(filter, filter);
    return true;
}

}  // namespace pageloom
