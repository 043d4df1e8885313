// The close of a paying popup: it runs once per showing, so a second press, or one during the closing tween, pays
// nothing.
#pragma once

class CloseOnce {
public:
    // The popup was shown: its next close may pay.
    void opened() { closing_ = false; }
    // True for the first close after an opening; every later one until the next opening is refused.
    bool begin() {
        if (closing_) return false;
        closing_ = true;
        return true;
    }
    bool closing() const { return closing_; }

private:
    bool closing_ = false;
};
