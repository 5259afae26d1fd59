// What the program knows about its own build.
#include <gtest/gtest.h>

#include "engine/application.h"

namespace Zorvikon::Testing {
namespace {

TEST(Application, ADevelopmentBuildIsWhatTheBuildWasConfiguredAs)
{
    Application application;
    EXPECT_EQ(application.IsDevelopmentBuild(), ZORVIKON_DEVELOPMENT_BUILD != 0);
    application.SetIsDevelopmentBuild(!application.IsDevelopmentBuild());
    EXPECT_NE(application.IsDevelopmentBuild(), ZORVIKON_DEVELOPMENT_BUILD != 0);
}

}  // namespace
}  // namespace Zorvikon::Testing
