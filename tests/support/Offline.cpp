// Every test runs offline: reachability is a fixed "not reachable" unless a test sets a probe or an answer.
#include <gtest/gtest.h>

#include "platform/Reachability.h"

namespace {

class Offline : public ::testing::Environment {
public:
    void SetUp() override {
        plat::Reachability::setInternetReachability(plat::NetworkReachability::NotReachable);
    }
};

[[maybe_unused]] ::testing::Environment* const offline = ::testing::AddGlobalTestEnvironment(new Offline);

}  // namespace
