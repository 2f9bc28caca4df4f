// Names table-driven test cases after the Name field of their parameter.
#pragma once

#include <gtest/gtest.h>
#include <string>

namespace qel::test {

struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& param) const {
        return param.param.Name;
    }
};

} // namespace qel::test
