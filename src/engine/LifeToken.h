// The life of an object or a component, which weak handles watch.
#pragma once

#include <memory>

namespace eng {

// Owned by every object and component; a copy is a new life, never a shared one.
class LifeToken {
public:
    LifeToken() : token_(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) : LifeToken() {}
    LifeToken& operator=(const LifeToken&) { return *this; }
    std::weak_ptr<char> weak() const { return token_; }
    bool alive() const { return token_ != nullptr; }
    void end() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

}  // namespace eng
