#pragma once
// Where the proxy password lives: the system's credential store when the application has
// one, else only this session's memory. Never the settings file.
#include <string>

namespace zarn {

class IZarnPasswordVault {
public:
    virtual ~IZarnPasswordVault() = default;
    // True when passwords outlive the session.
    virtual bool Persistent() const = 0;
    virtual std::string Load() = 0;
    virtual bool Store(const std::string& Password) = 0;
};

class TZarnSessionVault : public IZarnPasswordVault {
public:
    bool Persistent() const override { return false; }
    std::string Load() override { return FPassword; }
    bool Store(const std::string& Password) override {
        FPassword = Password;
        return true;
    }

private:
    std::string FPassword;
};

} // namespace zarn
