// In every game test a component that Instantiate can't copy is a failure, not a silent gap in
// the copy.
#include <gtest/gtest.h>

#include "engine/core/object.h"

namespace {

struct LoudCopies : ::testing::Environment {
    void SetUp() override {
        eng::OnUncopyable([](const std::string& message) { ADD_FAILURE() << message; });
    }
    void TearDown() override { eng::OnUncopyable(nullptr); }
};

[[maybe_unused]] ::testing::Environment* const kLoudCopies = ::testing::AddGlobalTestEnvironment(new LoudCopies);

}  // namespace
