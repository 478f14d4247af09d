#pragma once
#include <string>

namespace testsupport {

// Puts the calling thread into a network namespace of its own, with only the loopback up, for as long
// as the object lives; processes forked meanwhile start in it too. Needs root (or CAP_SYS_ADMIN):
// `ok()` is false, with the reason in `error()`, where that is missing.
class PrivateNetwork {
  public:
    PrivateNetwork();
    ~PrivateNetwork();
    PrivateNetwork(const PrivateNetwork&) = delete;
    PrivateNetwork& operator=(const PrivateNetwork&) = delete;
    bool ok() const { return _ok; }
    const std::string& error() const { return _error; }
    // Every packet inside the namespace is dropped while cut (nftables). False when that fails (no
    // nft here).
    bool cut(bool on);

  private:
    int _previous = -1;
    bool _entered = false;
    bool _ok = false;
    bool _cut = false;
    std::string _error;
};

}  // namespace testsupport
