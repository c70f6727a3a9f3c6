#pragma once

namespace zelvik {

// How a file write ended: the system's error number of the step that failed.
class WriteOutcome {
public:
    static WriteOutcome written() { return WriteOutcome(0); }
    static WriteOutcome failed(int systemError);

    bool ok() const { return error_ == 0; }
    explicit operator bool() const { return ok(); }
    // No room left on the device, or the user's disk quota used up.
    bool diskFull() const;
    int systemError() const { return error_; }

private:
    explicit WriteOutcome(int error) : error_(error) {}
    int error_;
};

}  // namespace zelvik
