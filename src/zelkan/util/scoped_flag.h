#pragma once

namespace zelkan::util {

/// Holds a flag up until the end of the scope, however that is left.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag), _before(flag) { _flag = true; }
    ScopedFlag(const ScopedFlag&) = delete;
    ~ScopedFlag() { _flag = _before; }

private:
    bool& _flag;
    bool _before;
};

}  // namespace zelkan::util
