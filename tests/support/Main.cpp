#include "host/app/Toolkit.h"
#include "tests/support/Assertions.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

/// Set up only when tests are run, so that listing them needs no display.
class TToolkitEnvironment : public testing::Environment
{
    void SetUp() override { aToolkit.emplace(OnAssertion); }
    void TearDown() override { aToolkit.reset(); }

    std::optional<TToolkit> aToolkit;
};

} // namespace

int main(int pCount, char** pArguments)
{
    testing::InitGoogleTest(&pCount, pArguments);
    testing::AddGlobalTestEnvironment(new TToolkitEnvironment);
    return RUN_ALL_TESTS();
}
