#include "app/showcase/showcase.h"

#include <gmock/gmock.h>

namespace {

class EveryScreenAndWindow : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EveryScreenAndWindow, OpensWithoutErrorsAndFitsTheScreen) {
    for (const app::Showcase& showcase : app::AllShowcases()) {
        EXPECT_THAT(app::VisitShowcase(showcase, {GetParam().first, GetParam().second}), testing::IsEmpty())
            << showcase.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryScreenAndWindow,
                         testing::Values(std::pair(1080, 1920), std::pair(1080, 2340),
                                         std::pair(1536, 2048)));

}  // namespace
